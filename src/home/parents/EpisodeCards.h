// What the parents' section shows of each episode: its picture, its title and its tip, and the
// tip read aloud. The catalogue has tips for the first six episodes only; the later ones are here.
#pragma once

#include <string>

#include "core/catalogue/ParentsSectionData.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"

namespace Nimbrook {

struct EpisodeCard {
    Picture picture;
    std::string title;
    // A line feed parts its paragraphs.
    std::string tip;
};

EpisodeCard episodeCard(ParentsSectionData::ButtonType episode);
AudioClip spokenTip(ParentsSectionData::ButtonType episode);

}  // namespace Nimbrook
