/*
 * Opens popups over small scenes and checks how they pause the app, block what lies beneath and
 * bring in their buttons one after another. Closing a popup by its button or by deactivating it
 * has to lift the pause again.
 */
#include "core/popups/Popups.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

void emptyScene(Object&) {}

TEST(Popup, PausesAndPopsItsActiveButtonsInTurnAfterADelay) {
    Visit visit({.scenes = {{"Test", [](Object& root) {
                                 root.child("toy").sprite("ui/star").collider();
                             }}}});
    visit.open("Test");
    const Popup popup = addPopup(SceneManager::root(), "popup");
    auto& first = popup.addButton("first", "ui/ok", {-300, 0});
    // Stands between the other two to show that an inactive button is passed over and does not pop
    // up.
    auto& hidden = popup.addButton("hidden", "ui/ok", {0, 0}).inactive();
    auto& second = popup.addButton("second", "ui/ok", {300, 0});

    popup.controller.popUpButtons();
    EXPECT_TRUE(hub().paused);
    // The first button starts between 1 and 1.2 s after the call and the second between 1.2 and
    // 1.32 s, so each check falls between two starts.
    visit.wait(1);
    EXPECT_FALSE(visit.canTouch("toy"));
    EXPECT_EQ(first.scale.x, 0);
    visit.wait(0.2f);
    EXPECT_GT(first.scale.x, 0);
    EXPECT_EQ(second.scale.x, 0);
    visit.wait(0.12f);
    EXPECT_GT(second.scale.x, 0);
    EXPECT_EQ(hidden.scale.x, 0);

    // An entrance that is started again is not overtaken by the earlier one.
    popup.controller.popUpButtons();
    visit.wait(1);
    EXPECT_EQ(second.scale.x, 0);
    EXPECT_EQ(popup.controller.mask->size.x, 0);

    popup.controller.object().setActive(false);
    EXPECT_FALSE(hub().paused);
    // Entrances still pending when the popup is closed must not go on and play their sounds.
    visit.forgetSounds();
    visit.wait(1);
    EXPECT_THAT(visit.sounds(), testing::IsEmpty());
    EXPECT_TRUE(visit.canTouch("toy"));
}

TEST(Popup, OfALostConnectionOpensAtOnceOnTheSongsWheelAndLoadsItAgain) {
    Visit visit({.size = squareScreen, .scenes = {{Scenes::SONGS_SCREEN, emptyScene}}});
    visit.open(Scenes::SONGS_SCREEN);
    const Handle popup = addConnectionLostPopup(SceneManager::root());
    popup->popUpButtons();
    ASSERT_TRUE(visit.canTouch("btnOk", 0.6f));
    visit.wait(1);
    visit.snap("open");
    visit.tap("btnOk");
    visit.settle();
    EXPECT_EQ(visit.scene(), Scenes::SONGS_SCREEN);
    // The scene has the same name before and after, so the emptied handle is what shows that it
    // was really loaded again.
    EXPECT_FALSE(popup);
    EXPECT_FALSE(hub().paused);
}

TEST(Popup, ThatAsksForARestOpensByItselfAndClosesOnOk) {
    Visit visit({.scenes = {{"Test", emptyScene}}});
    visit.open("Test");
    auto& popup = addOneHourUsePopup(SceneManager::root());
    // Activating it is enough: unlike the popups above, it gets no call to bring in its buttons.
    popup.setActive(true);
    visit.wait(2.5f);
    EXPECT_TRUE(hub().paused);
    visit.snap("open");
    visit.tap("btnOk");
    EXPECT_FALSE(popup.isActive());
    EXPECT_FALSE(hub().paused);
}

}  // namespace
}  // namespace Nimbrook
