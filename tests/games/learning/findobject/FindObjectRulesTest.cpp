// The rules of the rooms of hidden things, in a room of the test's own.
#include "games/learning/findobject/FTOAnalyticsTracker.h"
#include "games/learning/findobject/FindObjectRoom.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace FindObject;

// Six things standing in a row, and a cat that is never asked for.
void rowOfThings(Object& scene) {
    RoomDescription room{.sheet = "travel", .bag = "suitcase"};
    const std::vector<std::string> names = {"camera", "socks",      "compass",
                                            "kite",   "teddy-bear", "ticket"};
    for (std::size_t index = 0; index < names.size(); ++index) {
        room.things.push_back({.name = names[index],
                               .category = CustomTypes::ObjectCategory::inplace,
                               .at = {-5 + 2.f * index, 0}});
    }
    room.decoys = {{"cat", {0, 2.5f}}};
    buildRoom(scene, room);
}

TEST(FindObjectRules, TheShuffleMovesEveryThingFromItsPlace) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Visit visit({.seed = seed, .scenes = {{"Test", rowOfThings}}});
        visit.open("Test");
        const auto level = LevelManager::Instance();
        ASSERT_TRUE(level);
        ASSERT_EQ(level->roomObjects.size(), 6u);
        for (int index = 0; index < 6; ++index) {
            EXPECT_NE(level->roomObjects[index]->itemId, index) << "seed " << seed;
        }
    }
}

TEST(FindObjectRules, AThingCountsOnceAndADecoyNeverFindsAnything) {
    Visit visit({.scenes = {{"Test", rowOfThings}}});
    visit.open("Test");
    const auto level = LevelManager::Instance();
    ASSERT_TRUE(level);
    level->canInteract = true;
    auto& first = *level->roomObjects.front();
    // A choice that comes again, as the lens or a decoy's routine may bring it, is no new find.
    first.ItemClicked();
    visit.wait(0.1f);
    first.ItemClicked();
    visit.wait(3);
    EXPECT_EQ(level->counter, 1);
    EXPECT_TRUE(first.solved);
    // The decoy answers and says no, but finds nothing.
    visit.forgetSounds();
    visit.tap("cat");
    EXPECT_TRUE(visit.hears("fx/wrong", 1));
    visit.tap("cat");
    visit.wait(2);
    EXPECT_EQ(level->counter, 1);
    EXPECT_EQ(FTOAnalyticsTracker::Instance()->wrongAttempts, 2);
}

}  // namespace
}  // namespace Nimbrook
