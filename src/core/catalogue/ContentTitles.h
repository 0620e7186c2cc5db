// The Arabic titles by which a notification can name a song, a video or a game. The first title
// found in a message wins, so one that contains another comes before it.
#pragma once

#include <string>
#include <vector>

namespace Nimbrook::ParentsSectionData {

struct EpisodeTitles {
    int wheelPosition;  // On the songs and the videos wheel alike.
    std::string buttonName;
    std::string song;
    std::string video;
};

struct GameTitle {
    // The button of a game of the list (core/catalogue/Games.h), or of one that the app does not
    // have.
    std::string buttonName;
    std::string title;
};

const std::vector<EpisodeTitles>& episodeTitles();
const std::vector<GameTitle>& gameTitles();

}  // namespace Nimbrook::ParentsSectionData
