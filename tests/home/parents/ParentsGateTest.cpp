// The gate before the parents' section, on a home screen that is nothing but it and its button.
#include "analytics/AppMetricDataAnalyticsTracker.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "home/parents/ParentsGate.h"
#include "platform/device/Preferences.h"
#include "support/GateAnswer.h"

namespace Nimbrook {
namespace {

// A visit whose home screen is built here, with the hidden counter showing how often the gate has
// reported that it closed.
struct GateVisit : Visit {
    explicit GateVisit(Child child = Child::boy, Vec2 size = wideScreen)
        : Visit({.size = size, .child = child, .scenes = {{Scenes::HOME_SCREEN, home(this)}}}) {
        // Opened in the body, not by the base: the scene's callback writes to hidden, whose
        // initialiser runs after the base is built. An earlier count would be reset to 0.
        open(Scenes::HOME_SCREEN);
    }

    static Template home(GateVisit* visit) {
        return [visit](Object& scene) {
            scene.child("backdrop").sprite("parents-room/backdrop", -10);
            addParentsGate(scene);
            auto& canvas = scene.canvas("buttons");
            canvas.child("categoryParentsButton")
                .sized(300, 300)
                .image("sections/lock")
                .button(canvas, [visit, &canvas] {
                    // Called when the gate has gone away without a right answer. It holds a
                    // pointer to the visit, which must therefore outlive the scene.
                    openParentsGate(canvas, [visit] { ++visit->hidden; });
                });
            hub().hideLoadingScreen();
        };
    }

    PinCodeParentsController& gate() { return *(*this)["pincode"].get<PinCodeParentsController>(); }

    void openGate() {
        tap("categoryParentsButton");
        wait(1.2f);
    }
    std::vector<int> answer() { return gateAnswer(*this, "pincode"); }
    void press(int key) { tap("btnNumber" + std::to_string(key)); }
    // Fields count from 1. An empty text means that no key has been taken for that field.
    std::string star(int field) {
        return (*this)["field" + std::to_string(field) + "/star"].get<Text>()->text;
    }

    int hidden = 0;
};

TEST(ParentsGate, AsksThreeWordsAndOpensTheParentsSectionForTheirNumbers) {
    // No child means no profile yet, which the checks at the end depend on.
    GateVisit visit(Child::none);
    visit.openGate();
    EXPECT_TRUE(hub().paused);
    const auto keys = visit.answer();
    ASSERT_EQ(keys.size(), 3u);
    for (const int key : keys) EXPECT_LE(key, 9);
    visit.snap("asking");

    visit.press(keys[0]);
    EXPECT_EQ(visit.star(1), "*");
    EXPECT_EQ(visit.star(2), "");
    visit.press(keys[1]);
    EXPECT_EQ(visit.star(2), "*");
    visit.snap("two-pressed");
    visit.press(keys[2]);
    EXPECT_EQ(visit.star(3), "*");
    EXPECT_TRUE(visit.arrivesAt(Scenes::PARENTS_SCREEN));
    // A right answer changes the scene without calling the hidden callback.
    EXPECT_EQ(visit.hidden, 0);

    // A fresh install has its first profile now, so back can leave the section.
    EXPECT_EQ(prefs().getInt("profilesCount"), 1);
    EXPECT_EQ(prefs().getString("gender_1"), "boy");
    EXPECT_EQ(prefs().getInt("activePlayerIndex"), 1);
    visit.back();
    EXPECT_TRUE(visit.arrivesAt(Scenes::HOME_SCREEN));
}

// Neither the album nor the settings open over the gate: the header is dead while it asks.
TEST(ParentsGate, CoversTheHeaderWhileItAsks) {
    GateVisit visit;
    visit.openGate();
    for (const char* button : {"btnSettings", "btnStickersBook"}) {
        EXPECT_FALSE(visit.canTouch(button)) << button;
        // The tap is made even though the button should be out of reach, to show that it neither
        // opens a screen nor counts as a key.
        visit.tap(button);
        visit.wait(0.4f);
    }
    EXPECT_FALSE(visit.sees("settingsScreen"));
    EXPECT_FALSE(visit.sees("stickerAlbum"));
    EXPECT_EQ(visit.gate().keypressedCount, 0);
    visit.tap("btnClose");
    visit.wait(0.5f);
    EXPECT_TRUE(visit.canTouch("btnSettings"));
}

TEST(ParentsGate, TheLastWordIsAskedTwiceAsOftenAndEveryWordMayRepeat) {
    GateVisit visit;
    visit.openGate();
    auto& gate = visit.gate();
    // Ten draws share nine words: 0 gives one, 8 gives nine, and 9 gives nine again, so nine comes
    // up twice as often as any other.
    EXPECT_EQ(gate.getNumber(9), "تسعة");
    EXPECT_EQ(gate.getNumber(8), "تسعة");
    EXPECT_EQ(gate.getNumber(0), "واحد");
    // The expected answer is the three words joined without a gap. Setting it here asks for nine
    // three times, without relying on chance.
    gate.fullNum = "تسعةتسعةتسعة";
    for (int press = 0; press < 3; ++press) visit.press(9);
    EXPECT_TRUE(visit.arrivesAt(Scenes::PARENTS_SCREEN));
}

TEST(ParentsGate, AWrongAnswerCountsShakesAndClosesTakingNoMorePresses) {
    GateVisit visit;
    visit.openGate();
    auto keys = visit.answer();
    // Turns the last key into another that exists: 3 becomes 4, and 9 wraps round to 1. The result
    // stays within 1 to 9 and differs from the right one.
    keys[2] = keys[2] % 9 + 1;
    for (const int key : keys) visit.press(key);
    visit.wait(0.2f);
    visit.snap("shaking");
    // Neither a fourth key nor close may act during the shake, so the count stays at three.
    visit.press(1);
    visit.tap("btnClose");
    EXPECT_EQ(visit.gate().keypressedCount, 3);
    EXPECT_EQ(AppMetricDataAnalyticsTracker::Instance()->parentalGateIncorrectAttempts, 1);

    // About 1.3 seconds after the last key the gate has not yet reported closing; by about 1.9 it
    // has, once.
    visit.wait(1.1f);
    EXPECT_EQ(visit.hidden, 0);
    visit.wait(0.6f);
    EXPECT_EQ(visit.hidden, 1);
    EXPECT_FALSE(visit.sees("pincode"));
    EXPECT_FALSE(hub().paused);
    EXPECT_EQ(visit.scene(), Scenes::HOME_SCREEN);
}

TEST(ParentsGate, CloseTakesNoKeyAsItShrinksAndLeavesTheScreenUsable) {
    GateVisit visit(Child::girl, squareScreen);
    visit.openGate();
    visit.snap("asking");
    visit.tap("btnClose");
    // These are the right keys, pressed while the gate is shrinking. If they counted, the parents'
    // section would open after the child had closed the gate.
    const auto keys = visit.answer();
    for (const int key : keys) visit.press(key);
    EXPECT_EQ(visit.gate().keypressedCount, 0);
    visit.wait(0.5f);
    EXPECT_EQ(visit.hidden, 1);
    EXPECT_FALSE(hub().paused);
    EXPECT_FALSE(visit.sees("pincode"));
    EXPECT_TRUE(visit.canTouch("categoryParentsButton"));

    // A new showing starts afresh.
    visit.openGate();
    EXPECT_EQ(visit.star(1), "");
    EXPECT_TRUE(visit.canTouch("btnNumber1"));
}

}  // namespace
}  // namespace Nimbrook
