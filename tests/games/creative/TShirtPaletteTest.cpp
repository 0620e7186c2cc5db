// The T-shirt's pattern palette, in a scene of the test's own: it shares the covers' code, pops its
// buttons in, and takes part in a lesson.
#include "analytics/Tracker.h"
#include "core/AppManager.h"
#include "games/creative/decoration/DecorationAnalyticsTracker.h"
#include "games/creative/decoration/PatternPalette.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using Decoration::TShirtPalette;

// Lays out a shirt, its hidden pattern and a hidden panel of three buttons. The buttons are made
// before the palette is added, because its setup takes their handles.
void buildWardrobe(Object& scene) {
    addTracker<DecorationAnalyticsTracker>(scene.child("analytics"),
                                           DecorationAnalyticsTracker::book);
    auto& shirt = scene.child("shirt").sprite("prop/t-shirt", 0);
    auto& pattern = shirt.child("pattern").sprite(Picture(), 1).inactive();
    auto& panel = scene.child("patterns").at(4, 0).inactive();
    std::vector<Handle<Object>> buttons;
    for (int index = 0; index < 3; ++index) {
        // Heights run 2, 0, -2 for indexes 0 to 2.
        auto& button = panel.child(fmt::format("pattern{}", index)).at(0, 2 - 2.f * index);
        button.sprite("craft/swatch", 5).collider({1.2f, 1.2f}).button();
        buttons.emplace_back(button);
    }
    // Patterns and buttons pair up by index, so both lists need the same order: pattern1 puts on
    // craft/cover-dots.
    panel.add<TShirtPalette>(TShirtPalette::Setup{
        .patterns = {"craft/cover-stripes", "craft/cover-dots", "craft/cover-stars"},
        .buttons = buttons,
        .shirt = shirt,
        .pattern = pattern.get<Sprite>()});
}

TShirtPalette& palette(Visit& visit) {
    return *visit["patterns"].get<TShirtPalette>();
}

// Gives an empty name while the pattern is out of view, which is how the test tells that no choice
// has been taken.
std::string shown(Visit& visit) {
    return visit.sees("shirt/pattern") ? visit["shirt/pattern"].get<Sprite>()->picture.name() : "";
}

TEST(TShirtPalette, PopsInAndTakesOneChoiceForEachStepOfALesson) {
    Visit visit({.child = Child::girl, .scenes = {{"Wardrobe", buildWardrobe}}});
    visit.open("Wardrobe");
    visit.wait(0.5f);
    SceneManager::root().find("patterns")->setActive(true);
    // The buttons come one after another.
    visit.wait(0.2f);
    // Checked 0.2 s after the panel opens, in mid-pop; by 0.8 s the last button has its full size.
    EXPECT_GT(visit["pattern0"].scale.x, visit["pattern2"].scale.x);
    visit.wait(0.6f);
    EXPECT_FLOAT_EQ(visit["pattern2"].scale.x, 1);

    // Not yet asked for: nothing happens.
    visit.tap("pattern1");
    EXPECT_EQ(shown(visit), "");
    int handedOn = 0;
    // Asking for a part lets one choice through, and that choice calls back once.
    palette(visit).onShowTutorialPart([&] { ++handedOn; });
    visit.tap("pattern1");
    EXPECT_EQ(shown(visit), "craft/cover-dots");
    visit.wait(0.05f);
    EXPECT_GT(visit["shirt"].scale.x, 1) << "it bounces";
    visit.tap("pattern2");
    EXPECT_EQ(shown(visit), "craft/cover-dots") << "one choice, then the lesson goes on";
    EXPECT_EQ(handedOn, 1);
    const auto tracker = DecorationAnalyticsTracker::Instance();
    // Three taps so far but one counted: those before the request and after the choice leave no
    // trace.
    EXPECT_EQ(tracker->coverUseCount, 1);
    EXPECT_EQ(tracker->isStartedInt, 1);

    // Out of view, the buttons go; once the lesson is seen, every choice counts.
    visit["patterns"].setActive(false);
    // Back at zero, so that the next opening pops them in afresh.
    EXPECT_FLOAT_EQ(SceneManager::root().find("patterns/pattern0")->scale.x, 0);
    hub().setTutorialSeen(true);
    SceneManager::root().find("patterns")->setActive(true);
    visit.wait(0.7f);
    EXPECT_FLOAT_EQ(visit["shirt"].scale.x, 1);
    for (const char* button : {"pattern2", "pattern0"}) visit.tap(button);
    EXPECT_EQ(shown(visit), "craft/cover-stripes");
    // The one from the lesson plus these two; the callback stays at one call.
    EXPECT_EQ(tracker->coverUseCount, 3);
    EXPECT_EQ(handedOn, 1);
}

}  // namespace
}  // namespace Nimbrook
