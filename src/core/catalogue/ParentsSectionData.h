// The fixed catalogue of the series' 18 episodes and of the games, and the steps from game to game.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbrook::ParentsSectionData {

enum class ButtonType {
    TRY_NEW_THINGS,
    SPORTS_DAY,
    BOOK_EXCHANGE,
    VOREZ_ZAVEL_RAINBOW,
    NEIGHBOR,
    GARBAGE,
    EPISODE7,
    EPISODE8,
    EPISODE9,
    EPISODE10,
    EPISODE11,
    EPISODE12,
    EPISODE13,
    EPISODE14,
    EPISODE15,
    EPISODE16,
    EPISODE17,
    EPISODE18,
};

enum class ContentType { videos, songs, games };

struct EpisodeGame {
    std::string scene;  // Empty where the episode lists a game that the app does not have.
    std::string analyticsName;
};

struct Episode {
    ButtonType type;
    std::string buttonName;
    std::string mediaName;  // The episode's name in analytics events; never shown.
    // Ids at the video service, unless the installation's settings name others.
    std::string videoId;
    std::string songId;
    std::array<EpisodeGame, 3> games;
    std::string color;  // RRGGBB, without a leading '#'.
    // For parents. Only the first six episodes have these; a line feed parts a tip's paragraphs.
    std::string title{};
    std::string tip{};
};

// In the order of ButtonType.
const std::vector<Episode>& episodes();
const Episode& episode(ButtonType type);
// Null when no episode has that button.
const Episode* findEpisode(std::string_view buttonName);

// The episodes' button names, in the order of ButtonType.
const std::vector<std::string>& getListContents();

// The scenes of the wheel's games in the order of the games wheel. Profiles store positions in it.
const std::vector<std::string>& getListGamesInOrder();
// A scene's position in that order, or -1.
int gamePosition(std::string_view scene);

// Loads the game one position down from the active one, wrapping round, and centres the games
// wheel on it.
void getNextGame();
// Loads the game one position down too, but stops at the first and stores nothing.
void getPrevGame();
// The first of the episode's games that this build holds, or none.
const EpisodeGame* firstGameOfThisBuild(ButtonType sectionName);
// Loads that game. Videos and songs are not opened from here.
void loadActiveSectionContent(ButtonType sectionName, ContentType contentType);

}  // namespace Nimbrook::ParentsSectionData
