/*
 * Plays at the scene that holds the sub wheel through a simulated visit: drags turn the wheel,
 * waits let the turn settle, and a tap or a press of back leaves the scene. SubVisit opens that
 * scene before a test body begins, so button 0 is centred at the start of each test.
 */
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "home/sub/RotationSubController.h"
#include "home/sub/SubNavigationScene.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace Scenes;

struct SubVisit : Visit {
    SubVisit()
        : Visit(
              {.child = Child::boy,
               .scenes = {{"NavigatorSub", buildSubNavigationScene},
                          {COOKING_GAME_TAJEEN, [](Object& scene) { scene.child("standIn"); }}}}) {
        open("NavigatorSub");
    }
    RotationSubController& wheel() { return *(*this)["subWheel"].get<RotationSubController>(); }

    const Vec2 middle = wideScreen / 2.f;
    const Vec2 nearTheRight{1180, 360}, nearTheLeft{100, 360};
};

TEST(SubWheel, HasAPlaceForEachGameAndStepsFromWhereItStands) {
    SubVisit visit;
    auto& wheel = visit.wheel();
    EXPECT_EQ(wheel.buttonCount(), 36);
    EXPECT_EQ(camera().object().localPosition, Vec2(0, 108));
    // 36 buttons share the circle, so neighbours stand 360 / 36 = 10 degrees apart on a radius of
    // 108.
    EXPECT_NEAR(wheel.button(1).localPosition.x, 108 * std::sin(glm::radians(10.f)), 1e-3f);
    visit.snap("arrived");

    visit.drag(visit.middle, visit.nearTheRight);
    visit.wait(0.9f);
    // A drag to the right brings in the button before, and before 0 comes 35.
    EXPECT_EQ(wheel.buttonIndex(), 35);
    EXPECT_NEAR(visit["wheel"].rotation, -10, 0.01f);
    visit.drag(visit.middle, visit.nearTheLeft);
    visit.wait(0.9f);
    EXPECT_EQ(wheel.buttonIndex(), 0);

    // However long the drag, a release in the middle springs back.
    visit.drag(visit.nearTheLeft, visit.middle + Vec2(100, 0));
    visit.wait(0.9f);
    // That drag covered 640 units, more than the 540 that turned the wheel above, so the place of
    // release decides and not the length.
    EXPECT_EQ(wheel.buttonIndex(), 0);
    EXPECT_NEAR(visit["wheel"].rotation, 0, 0.01f);
}

TEST(SubWheel, IgnoresPressesUntilATurnHasSettled) {
    SubVisit visit;
    visit.drag(visit.middle, visit.nearTheRight);
    // During the turn, and just after it.
    visit.wait(0.1f);
    visit.drag(visit.middle, visit.nearTheRight);
    visit.drag(visit.middle, visit.nearTheRight);
    visit.wait(0.9f);
    // Three drags were made and one counted: 35, not 33.
    EXPECT_EQ(visit.wheel().buttonIndex(), 35);
    visit.drag(visit.middle, visit.nearTheRight);
    visit.wait(0.9f);
    EXPECT_EQ(visit.wheel().buttonIndex(), 34);
}

TEST(SubWheel, OpensTheCentredGameOnATapAndGoesHomeOnBack) {
    SubVisit visit;
    // 36 turns are a full round, so a missing button ends the loop and fails the check below
    // instead of turning for ever.
    for (int turn = 0; turn < 36 && visit.wheel().centeredButton().name != "btnGameCookingTajeen";
         ++turn) {
        visit.drag(visit.middle, visit.nearTheLeft);
        visit.wait(0.9f);
    }
    EXPECT_EQ(visit.wheel().centeredButton().name, "btnGameCookingTajeen");
    visit.tap(visit.middle);
    EXPECT_TRUE(visit.arrivesAt(COOKING_GAME_TAJEEN, 5));

    visit.open("NavigatorSub");
    visit.back();
    visit.wait(0.1f);
    EXPECT_EQ(visit.scene(), HOME_SCREEN);
}

}  // namespace
}  // namespace Nimbrook
