// Nablus soap, boiled, poured and wrapped.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// A forward declaration is enough, as the builder takes a reference.
class Object;

void buildSoapScene(Object& scene);

// Ties the soap's scene, builder, button, card and session name into one catalogue entry; inline
// lets several sources include it.
inline Game soapGame() {
    return {.scene = Scenes::MAKING_NABLUS_SOAP,
            .build = buildSoapScene,
            .button = "btnGameMakingNablusSoap",
            .onWheel = true,
            .card = "soap",
            .title = "صُنْعُ الصَّابُونِ",
            .session = AnalyticsNames::MakingSoapSessionFileName,
            .category = "Cleaning",
            .replay = {32, ReplayKind::soapMaking}};
}

}  // namespace Nimbrook
