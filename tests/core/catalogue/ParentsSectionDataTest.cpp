/*
 * Checks the fixed tables of the parents' section against one another: episodes found by type and
 * by button, games by scene name, and titles by their place on the wheel. The tables are read
 * directly, without a scene.
 */
#include "core/catalogue/ParentsSectionData.h"

#include <set>

#include "core/catalogue/ContentTitles.h"

namespace Nimbrook::ParentsSectionData {
namespace {

TEST(Catalogue, FindsEveryEpisodeByTypeAndButtonAndGivesItIdsOfItsOwn) {
    std::set<std::string> ids;
    for (const auto& entry : episodes()) {
        EXPECT_EQ(&episode(entry.type), &entry);
        EXPECT_EQ(findEpisode(entry.buttonName), &entry);
        EXPECT_FALSE(entry.games.front().scene.empty());
        EXPECT_EQ(entry.tip.empty(), entry.type > ButtonType::GARBAGE);
        ids.insert({entry.videoId, entry.songId});
    }
    // Each entry adds its video id and its song id, so an id used twice would leave fewer than 36.
    EXPECT_EQ(ids.size(), 36u);
    EXPECT_EQ(findEpisode("btnGameBlocks"), nullptr);
}

TEST(Catalogue, StoresTheGamesInTheOrderOfTheWheel) {
    const auto& games = getListGamesInOrder();
    EXPECT_EQ(std::set(games.begin(), games.end()).size(), 36u);
    EXPECT_EQ(gamePosition("FTOTraveling"), 0);
    EXPECT_EQ(gamePosition("Snake&LadderGame"), 1);
    EXPECT_EQ(gamePosition("TagineGame"), 35);
    EXPECT_EQ(gamePosition("FTOTrash"), -1);
}

TEST(Catalogue, PutsEachTitleWhereItsEpisodeStandsOnTheWheel) {
    // The wheel starts with the first episode and runs backwards.
    for (const auto& titles : episodeTitles()) {
        // Position 0 reads index 0, position 1 reads index 17 and position 17 reads index 1. The
        // remainder keeps position 0 from reading index 18.
        EXPECT_EQ(getListContents()[(18 - titles.wheelPosition) % 18], titles.buttonName);
    }
    EXPECT_EQ(episodeTitles().back().video, "اليوم الرياضي");
    EXPECT_EQ(episodeTitles().back().buttonName, "btnSportDay");
}

}  // namespace
}  // namespace Nimbrook::ParentsSectionData
