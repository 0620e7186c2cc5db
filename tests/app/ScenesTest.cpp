#include <cctype>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "core/catalogue/ParentsSectionData.h"
#include "drive/Monkey.h"
#include "support/DamageProof.h"
#include "support/OpenedScenes.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Nothing of one run is left for the next: statics, cached instances, the clock.
TEST(App, StartsTheSameEachTimeInOneProcess) {
    std::string first;
    for (int run = 0; run < 3; ++run) {
        Visit visit;
        visit.wait(9);
        visit.tap("btnSettings");
        visit.wait(1);
        std::string seen = visit.tree();
        for (const auto& clip : visit.sounds()) seen += clip + "\n";
        if (run == 0) first = seen;
        EXPECT_EQ(seen, first) << "run " << run;
    }
    EXPECT_THAT(first, testing::HasSubstr("settingsScreen"));
}

// Each scene of the table opens through the overlay and finds every picture and clip it names:
// a missing one is logged as a defect, which fails the visit with its name.
class EveryScene : public testing::TestWithParam<std::string> {};

// Enough for presses on the overlay, the header and the settings in every scene, and quick under
// the sanitizers.
constexpr int smallFingersInputs = 150;

TEST_P(EveryScene, OpensWithAllThatItNames) {
    Visit visit({.child = Child::girl});
    visit.open(GetParam());
    visit.wait(2);
    EXPECT_EQ(visit.scene(), GetParam());
}

// A short run of random presses: no crash, no defect, never two lines at once, and an adult can
// still get home.
TEST_P(EveryScene, SurvivesSmallFingers) {
    Visit visit({.child = Child::girl});
    visit.open(GetParam());
    EXPECT_NO_THROW(monkey(visit, smallFingersInputs, 1));
    EXPECT_EQ(visit.scene(), Scenes::HOME_SCREEN);
    EXPECT_THAT(visit.linesHeardTogether(), testing::IsEmpty());
}

// Every frame, through the overlay and a child's presses and drags, drawn only where something
// changed, holds the same pixels as if it had been drawn whole.
TEST_P(EveryScene, DrawsOnlyWhatChangedToTheSamePixels) {
    Visit visit({.size = {480, 270}, .child = Child::girl, .draws = true});
    visit.settle();
    const Proving proving;
    visit.open(GetParam());
    for (int press = 0; press < 4; ++press) {
        std::vector<Vec2> points;
        for (const auto& [object, point] : touchables()) {
            if (!object->path().starts_with("AppManager/")) points.push_back(point);
        }
        if (points.empty()) break;
        const Vec2 point = points[press * 7 % points.size()];
        press % 2 ? visit.drag(point, point + Vec2(60, -40)) : visit.tap(point);
        visit.wait(0.4f);
    }
    EXPECT_GT(damageProof().frames, 150);
    EXPECT_EQ(damageProof().differing, 0) << damageProof().firstDifference;
}

INSTANTIATE_TEST_SUITE_P(App, EveryScene, testing::ValuesIn(openedScenes()),
                         [](const auto& info) { return sceneTestName(info.param); });

// Next on each game's end screen opens the game one place down the wheel, round to the last
// from the first, and from a game that is not on the wheel.
TEST(App, NextAfterEachGameFollowsTheWheelThroughEveryGame) {
    Visit visit({.child = Child::boy});
    const auto& wheel = ParentsSectionData::getListGamesInOrder();
    ASSERT_EQ(wheel.size(), 36u);
    for (const Game& game : games()) {
        const std::string scene(game.scene);
        ASSERT_TRUE(SceneManager::hasScene(scene)) << scene;
        const int place = ParentsSectionData::gamePosition(scene);
        const std::string& next = wheel[place <= 0 ? wheel.size() - 1 : std::size_t(place - 1)];
        visit.open(scene);
        hub().isWon = true;
        hub().ShowEndScreen(0);
        ASSERT_TRUE(visit.reachesEndScreen()) << scene;
        visit.tap("btnNextGame");
        EXPECT_TRUE(visit.arrivesAt(next, 10)) << scene << " to " << next;
    }
    EXPECT_FALSE(visit.logged("there is no scene"));
}

}  // namespace
}  // namespace Nimbrook
