/*
 * Steps through the games by next and previous and by a chosen section, letting each change of
 * screen settle before it compares the scene that is showing.
 */
#include "core/AppManager.h"
#include "core/ShellVisit.h"
#include "core/catalogue/ParentsSectionData.h"

namespace Nimbrook::ParentsSectionData {
namespace {

TEST(GameSteps, WalkThePlayingOrderAndWrapRound) {
    ShellVisit visit;
    const auto step = [&](const std::function<void()>& action) {
        action();
        visit.settle();
        return visit.scene();
    };

    visit.open("Snake&LadderGame");
    // The snake game is last in the order, so next wraps to the first; previous at the first does
    // not wrap and stays put.
    EXPECT_EQ(step(getNextGame), "FTOTraveling");
    EXPECT_EQ(step(getPrevGame), "FTOTraveling");
    EXPECT_EQ(step(getNextGame), "TagineGame");
    EXPECT_EQ(hub().getUserSelection(AppManager::SectionTypes::game), 35);
    EXPECT_EQ(hub().activeSectionLevel1, "TagineGame");

    EXPECT_EQ(step([] { loadActiveSectionContent(ButtonType::GARBAGE, ContentType::songs); }),
              "TagineGame");
    EXPECT_EQ(step([] { loadActiveSectionContent(ButtonType::GARBAGE, ContentType::games); }),
              "FTOTrash");
    EXPECT_EQ(step(getNextGame), "TagineGame");
}

}  // namespace
}  // namespace Nimbrook::ParentsSectionData
