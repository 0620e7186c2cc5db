// How the songs and videos screens show an episode: its pictures, and its titles for children.
#pragma once

#include <span>
#include <string>

#include "core/catalogue/ParentsSectionData.h"
#include "platform/render/Picture.h"

namespace Nimbrook {

struct EpisodeLook {
    ParentsSectionData::ButtonType episode;
    // In the sheets episodes (a scene of it) and episodes-round (its middle, for its song).
    std::string picture;
    std::string songTitle;
    std::string videoTitle;
};

// In the order of the songs and the videos wheels, which is that in which messages name them.
std::span<const EpisodeLook> mediaWheelOrder();
const EpisodeLook& lookOf(ParentsSectionData::ButtonType episode);

}  // namespace Nimbrook
