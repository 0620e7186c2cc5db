/*
 * Checks the general wheel apart from any real scene, with numbered buttons and a subclass that
 * records taps. WheelVisit builds the scenery and the wheel in a bare scene, waits until the
 * buttons stand, and then lets a test swipe, tap or press the arrows. Results are read from the
 * centred index, the wheel's angle, the names of the active buttons and the recorded taps.
 */
#include "home/wheel/Wheel.h"
#include "home/wheel/WheelScenery.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// A wheel with nothing of its own but a count of the taps on its centred button.
class CountingWheel : public Wheel {
public:
    using Wheel::Wheel;

    std::vector<int> taps;
    // Handed to the wheel by acceptsInput(), so a test can refuse input in the middle of a press.
    bool listening = true;
    // Read in onBuilt(). WheelVisit sets it just after adding the wheel, which works because
    // onBuilt() comes later than that.
    std::optional<int> startAt;

private:
    void onBuilt() override {
        if (startAt) centerOn(*startAt);
    }
    bool acceptsInput() const override { return listening; }
    void onCenterTapped() override { taps.push_back(buttonIndex()); }
};

std::vector<WheelButton> numbered(int count) {
    std::vector<WheelButton> buttons;
    for (int i = 0; i < count; ++i) {
        buttons.push_back({fmt::format("button{}", i), [](Object& button) {
                               addWheelCard(button, "game-cards/tagine", "طاجين");
                           }});
    }
    return buttons;
}

struct WheelVisit {
    explicit WheelVisit(int count, WheelTuning tuning = {}, std::optional<int> startAt = {})
        : visit(bareVisit([=, this](Object& scene) {
              // The lambda holds copies of the arguments, so it does not lean on the constructor's
              // parameters when the scene is built again by restart().
              const auto parts =
                  buildWheelScenery(scene, WheelSky::day, tuning.places, tuning.radius);
              wheel = scene.child("rules").add<CountingWheel>(parts, numbered(count), tuning);
              wheel->startAt = startAt;
          })) {
        // Long enough for the slowest wheel here: 5 buttons at 0.3 s each take 1.5 s.
        visit.wait(1.5f);
        visit.snap("built");
    }

    CountingWheel* operator->() { return wheel.get(); }
    // The only button to be seen.
    std::string shown() {
        // Names are joined, so a second active button would give "button0button1" and fail the
        // comparison.
        std::string names;
        for (int i = 0; i < wheel->buttonCount(); ++i) {
            if (wheel->button(i).isActive()) names += wheel->button(i).name;
        }
        return names;
    }
    float angle() { return visit["wheel"].rotation; }

    // Must stay declared before visit: the build may assign it while visit is being constructed,
    // and a later member's initialisation would then wipe the handle.
    Handle<CountingWheel> wheel;
    Visit visit;
};

const Vec2 middle = wideScreen / 2.f;
// A drag of a fifth of the screen's width, and one of a tenth.
const Vec2 longDrag{256, 0}, shortDrag{128, 0};

TEST(Wheel, StandsItsButtonsOnACircleWhoseTopTheCameraSees) {
    {
        WheelVisit five(5, {.places = 5, .buildInterval = 0.3f});
        EXPECT_EQ(camera().object().localPosition, Vec2(0, 30));
        auto& second = five->button(1);
        // Five places are 72 degrees apart, so on a radius of 30 button 1 stands at about (28.5,
        // 9.3).
        EXPECT_NEAR(second.localPosition.x, 30 * std::sin(glm::radians(72.f)), 1e-4f);
        EXPECT_NEAR(second.localPosition.y, 30 * std::cos(glm::radians(72.f)), 1e-4f);
        EXPECT_EQ(second.rotation, -72);
        EXPECT_EQ(five.shown(), "button0");
    }
    WheelVisit twelve(12, {.places = 6});
    // With 12 buttons on 6 places, button 6 is a full 360 degrees round and lands on button 0. The
    // distance is compared with a tolerance since the sine of a full turn is not exactly 0 in
    // floats.
    EXPECT_NEAR(glm::distance(twelve->button(6).localPosition, twelve->button(0).localPosition), 0,
                1e-4f);
    // The angle is not brought back into one turn: 7 * 60 = 420.
    EXPECT_EQ(twelve->button(7).rotation, -420);
}

TEST(Wheel, IgnoresPressesUntilTheLastButtonIsBuilt) {
    WheelVisit wheel(5, {.places = 5, .buildInterval = 0.3f});
    // The constructor has already waited for the buttons, so the scene starts over to catch the
    // wheel while it is still being built.
    wheel.visit.restart();
    wheel.visit.drag(middle, middle + longDrag);
    wheel.visit.tap(middle);
    EXPECT_TRUE(wheel->taps.empty());
    wheel.visit.wait(1.5f);
    EXPECT_EQ(wheel->buttonIndex(), 0);
    wheel.visit.tap(middle);
    EXPECT_EQ(wheel->taps, std::vector{0});
}

TEST(Wheel, SwipesStepOneButtonBothWaysAndShortDragsSpringBack) {
    WheelVisit wheel(36);
    wheel.visit.drag(middle, middle + longDrag);
    wheel.visit.wait(0.5f);
    EXPECT_EQ(wheel->buttonIndex(), 35);
    // One step turns 60 degrees although there are 36 buttons, so several buttons share a place
    // and only the centred one may be active.
    EXPECT_NEAR(wheel.angle(), -60, 1e-3f);
    EXPECT_EQ(wheel.shown(), "button35");

    wheel.visit.drag(middle, middle - longDrag);
    // No wait lies between the two drags, yet both count: 35 to 0 to 1, and from -60 to 60
    // degrees.
    wheel.visit.drag(middle, middle - longDrag);
    wheel.visit.wait(0.5f);
    EXPECT_EQ(wheel->buttonIndex(), 1);
    EXPECT_NEAR(wheel.angle(), 60, 1e-3f);

    wheel.visit.down(middle);
    wheel.visit.slide(middle + shortDrag, 0.3f);
    // The wheel follows the finger before the release, so it has already left 60.
    EXPECT_LT(wheel.angle(), 59);
    wheel.visit.up();
    wheel.visit.wait(0.3f);
    EXPECT_EQ(wheel->buttonIndex(), 1);
    EXPECT_NEAR(wheel.angle(), 60, 1e-3f);
    EXPECT_TRUE(wheel->taps.empty());
}

TEST(Wheel, OpensTheCentredButtonOnlyOnATapInTheMiddleOfTheScreen) {
    WheelVisit wheel(6, {}, 4);
    EXPECT_EQ(wheel.shown(), "button4");
    // However far the finger goes up or down.
    wheel.visit.drag(middle + Vec2(0, -100), middle + Vec2(3, 120), 0.2f);
    wheel.visit.tap({300, 650});
    wheel.visit.tap({640, 80});
    wheel.visit.drag(middle, middle + Vec2(8, 0), 0.2f);
    // One tap in all: 3 units sideways still pass for a tap, 8 do not, and the two taps away from
    // the middle are ignored.
    EXPECT_EQ(wheel->taps, std::vector{4});
    EXPECT_EQ(wheel->buttonIndex(), 4);
}

TEST(Wheel, ArrowsStepTheWayTheirSwipesWouldAndWrap) {
    WheelVisit wheel(6);
    wheel.visit.tap("btnNext");
    wheel.visit.wait(0.5f);
    // Next lowers the index, as a swipe to the right does: 0 wraps to 5.
    EXPECT_EQ(wheel->buttonIndex(), 5);
    wheel.visit.tap("btnPrev");
    wheel.visit.tap("btnPrev");
    wheel.visit.wait(0.5f);
    // Two presses in a row both count: 5 to 0 to 1.
    EXPECT_EQ(wheel->buttonIndex(), 1);
    EXPECT_EQ(wheel.shown(), "button1");
    EXPECT_TRUE(wheel->taps.empty());
}

TEST(Wheel, DropsAPressUnderWayWhileInputIsRefused) {
    WheelVisit wheel(6);
    const Vec2 arrowHome = wheel.visit["btnNext"].localPosition;
    wheel->listening = false;
    wheel.visit.tap("btnNext");
    wheel.visit.wait(0.1f);
    EXPECT_EQ(wheel.visit["btnNext"].localPosition, arrowHome)
        << "an arrow that does nothing stays";
    wheel->listening = true;
    wheel.visit.down(middle);
    wheel.visit.slide(middle - longDrag, 0.2f);
    wheel->listening = false;
    wheel.visit.wait(0.1f);
    // Input is accepted again before the finger lifts, so a press that had merely been put on hold
    // would step here. The index staying at 0 shows that it was dropped.
    wheel->listening = true;
    wheel.visit.up();
    wheel.visit.wait(0.5f);
    EXPECT_EQ(wheel->buttonIndex(), 0);
    wheel.visit.tap("btnNext");
    wheel.visit.wait(0.5f);
    EXPECT_EQ(wheel->buttonIndex(), 5);
}

TEST(Wheel, CountsAStoredIndexThatNamesNoButtonAsTheFirst) {
    // The valid indexes are 0 to 5, so these are one below, one just past the end and one far
    // beyond.
    for (const int stored : {-1, 6, 99}) {
        WheelVisit wheel(6, {}, stored);
        EXPECT_EQ(wheel->buttonIndex(), 0) << stored;
        EXPECT_EQ(wheel.shown(), "button0") << stored;
    }
}

}  // namespace
}  // namespace Nimbrook
