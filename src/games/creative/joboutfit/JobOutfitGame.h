// The avatar dressed for each job.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// Declared only, as the builder takes it by reference.
class Object;

void buildJobOutfitScene(Object& scene);

// The session name and the category are also written in JobOutfitAnalyticsTracker's table, so a
// change to either concerns both places.
inline Game jobOutfitGame() {
    return {.scene = Scenes::OUTFIT_JOBS,
            .build = buildJobOutfitScene,
            .button = "btnGameJobsOutfit",
            .onWheel = true,
            .card = "job-outfit",
            .title = "أَزْيَاءُ الْمِهَنِ",
            .session = AnalyticsNames::JobsOutfitSessionFileName,
            .category = "People",
            .replay = {45, ReplayKind::jobOutfit}};
}

}  // namespace Nimbrook
