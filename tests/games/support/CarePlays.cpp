// The care games' moves, shared by each game's own play-through and the family's.
#include "games/support/CarePlays.h"
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/header/HeaderGameProgressController.h"
#include "games/care/babycare/BabyAnalyticsTracker.h"
#include "games/care/washing/WashingAnalyticsTracker.h"
#include "games/care/washing/WashingRules.h"
#include "games/support/OnScreen.h"
#include "platform/render/Renderer.h"
#include "support/Reported.h"

namespace Nimbrook {

namespace BabyCarePlay {
using BabyCare::BabyAnalyticsTracker;

Spot world(Vec2 at) {
    return Spot::inWorld(at);
}

// The needs whose buttons a finger would reach now.
std::vector<std::string> touchableNeeds(Visit& visit) {
    // Filled in the order of needNames, so the front entry is predictable: with "eat" and "bath"
    // both in reach, "eat" comes first. playRound relies on this for its pick.
    std::vector<std::string> found;
    for (const char* need : needNames) {
        if (visit.canTouch(fmt::format("btn-{}", need))) found.emplace_back(need);
    }
    return found;
}

// Shakes what is held from side to side, or up and down, about where it is.
void shake(Visit& visit, Vec2 at, Vec2 swing, int times) {
    // Each turn is two slides of 0.08 s, so 8 turns take about 1.3 s. The finger ends at the point
    // minus the swing, not back in the middle, and stays down for the caller to lift.
    for (int turn = 0; turn < times; ++turn) {
        visit.slide(world(at + swing), 0.08f);
        visit.slide(world(at - swing), 0.08f);
    }
}

// Carries out the need whose item is out.
void doNeed(Visit& visit, const std::string& need) {
    // A failed ASSERT leaves only this function: playRound carries on and its check of the bar
    // then reports the need too. A name outside the five does nothing.
    if (need == "sleep") {
        ASSERT_TRUE(visit.canTouch("light-switch", 3));
        visit.tap("light-switch");
    } else if (need == "play") {
        ASSERT_TRUE(visit.canTouch("rattle", 3));
        // Read before the press, so that the shaking is centred on where the rattle lay.
        const Vec2 at = visit["rattle"].position();
        visit.down("rattle");
        shake(visit, at, {1.3f, 0}, 8);
        visit.up();
    } else if (need == "eat") {
        ASSERT_TRUE(visit.canTouch("bottle", 3));
        const Vec2 at = visit["bottle"].position();
        visit.down("bottle");
        shake(visit, at, {0, 1.1f}, 8);
        // Checked before the finger lifts, because the shake and the carrying to the baby are one
        // press: the slide below takes over from where the shaking ended.
        ASSERT_TRUE(visit.sees("drag-item")) << "the milk is ready to give";
        visit.slide("centre", 0.4f);
        visit.wait(0.1f);
        visit.up();
    } else if (need == "diaper") {
        ASSERT_TRUE(visit.canTouch("diaper-pile", 3));
        visit.drag("diaper-pile", "centre", 0.4f);
    } else if (need == "bath") {
        ASSERT_TRUE(visit.canTouch("soap", 3));
        const Vec2 baby = visit["centre"].position();
        visit.down("soap");
        visit.slide(world(baby), 0.3f);
        shake(visit, baby, {0.8f, 0.3f}, 8);
        visit.up();
    }
}

// One round: the buttons drop, the child picks one of those in reach and does it.
std::string playRound(Visit& visit, int round) {
    // The wait's lambda writes here on each look, so after the wait it holds the buttons that
    // ended it, or nothing after a timeout.
    std::vector<std::string> reachable;
    // EXPECT and not ASSERT, since gtest's fatal checks return without a value and this function
    // returns a string. The empty case is handled by hand below.
    EXPECT_TRUE(visit.waitUntil(
        [&] {
            reachable = touchableNeeds(visit);
            return !reachable.empty();
        },
        12))
        << "round " << round;
    if (reachable.empty()) return {};
    const std::string need = reachable.front();
    visit.tap(fmt::format("btn-{}", need));
    visit.wait(0.8f);
    EXPECT_TRUE(touchableNeeds(visit).empty()) << "the buttons go up once one is chosen";
    doNeed(visit, need);
    // Compares for equality, so a need must add exactly one step: in round 3 the bar has to stand
    // at 3, neither 2 nor 4. Rounds therefore count from 1.
    EXPECT_TRUE(visit.waitUntil([&] { return barSteps() == round; }, 2)) << need;
    visit.wait(0.6f);
    visit.snap("done-" + need);
    return need;
}
}  // namespace BabyCarePlay

void playBabyCare(Visit& visit) {
    using namespace BabyCarePlay;
    visit.wait(4);
    EXPECT_TRUE(touchableNeeds(visit).empty()) << "the buttons wait out of reach";
    visit.snap("start");
    ASSERT_TRUE(visit.hears("babycare/cry", 4));
    visit.wait(1.5f);
    visit.snap("crying");

    // Only the button that the hand shows answers.
    std::vector<std::string> indicated;
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            indicated = touchableNeeds(visit);
            return !indicated.empty();
        },
        4));
    // Exactly one, as the loop below takes the front entry for the hand's choice and taps the
    // other four.
    ASSERT_EQ(indicated.size(), 1u);
    for (const char* other : needNames) {
        if (other == indicated.front()) continue;
        visit.tap(fmt::format("btn-{}", other));
    }
    visit.wait(0.5f);
    // One item for each need. The indicated button was not tapped either, so none of the five may
    // be out.
    for (const char* item : {"light-switch", "rattle", "bottle", "diaper-pile", "soap"}) {
        EXPECT_FALSE(visit.sees(item)) << item;
    }

    // A set, so that a repeat shows: five rounds with one need served twice would leave four
    // entries.
    std::set<std::string> done;
    for (int round = 1; round <= 5; ++round) {
        const auto need = playRound(visit, round);
        done.insert(need);
    }
    EXPECT_EQ(done.size(), 5u) << "each need once";
    EXPECT_TRUE(visit.hears("babycare/end-girl", 6));
    const auto tracker = trackerOf<BabyAnalyticsTracker>();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->isCompleted, 1);
    ASSERT_TRUE(visit.reachesEndScreen(10));
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");
}

namespace WashingPlay {
using namespace Washing;

// Where the section buttons rest on the panel.
constexpr float restY = -290;

WashingHub& game() {
    return *WashingHub::Instance();
}

Spot world(Vec2 at) {
    return Spot::inWorld(at);
}

Vec2 at(Visit& visit, const char* name) {
    return visit[name].position();
}

// Back and forth between two points of the world, the finger held down.
void rub(Visit& visit, Vec2 from, Vec2 to, int strokes, float seconds) {
    // A stroke is there and back, two slides of the given seconds: 10 strokes at 0.1 s last 2 s.
    for (int stroke = 0; stroke < strokes; ++stroke) {
        visit.slide(world(from), seconds);
        visit.slide(world(to), seconds);
    }
}

// A towel held over a part and rubbed there for a while.
void dryWithTowel(Visit& visit, Vec2 part, float seconds, Vec2 reach) {
    // Leaves the finger down so that the caller can go on to another part, as dryHands does. Each
    // caller has to end with visit.up().
    visit.down("towel");
    visit.slide(world(part), 0.3f);
    // A stroke here lasts 0.2 s, two slides of 0.1 s, hence the division: 2.4 s gives 12 strokes.
    rub(visit, part - reach, part + reach, static_cast<int>(seconds / 0.2f), 0.1f);
}

// The soap, held, rubbed over one hand.
void soapHand(Visit& visit, Vec2 hand, int strokes) {
    // The soap must already be held, and is still held on return. At the default 0.08 s a slide,
    // 26 strokes rub for about 4.2 s.
    visit.slide(world(hand), 0.2f);
    rub(visit, hand - Vec2(1.3f, 0), hand + Vec2(1.3f, 0), strokes);
}

// The towel over the left hand and then the right one.
void dryHands(Visit& visit, Vec2 left, Vec2 right) {
    dryWithTowel(visit, left, 2);
    // Still the press begun in dryWithTowel, so the towel passes from hand to hand without being
    // let go.
    visit.slide(world(right), 0.3f);
    rub(visit, right - Vec2(0.5f, 0), right + Vec2(0.5f, 0), 10, 0.1f);
    visit.up();
}

// Until the panel is back, each button where it rests.
bool waitForButtons(Visit& visit) {
    const auto resting = [&](const char* name) {
        const auto button = findActive(name);
        // An inactive button counts as not resting, and the small tolerance allows for float error
        // at the end of its slide.
        return button && std::abs(button->localPosition.y - restY) < 0.01f;
    };
    const bool back = visit.waitUntil(
        [&] {
            return resting("btnWashHands") && resting("btnWashFace") && resting("btnBrushTeeth");
        },
        8);
    // Buttons in place are not enough: the hub must also have left the section, or the next tap
    // could come while the last one is still open.
    return back && game().GetActiveGame() == Section::Idle;
}

void startHands(Visit& visit) {
    visit.tap("btnWashHands");
    visit.wait(1.2f);
}

// From the sink to the towel.
void finishHands(Visit& visit) {
    visit.tap("sink");
    ASSERT_TRUE(visit.sees("stream")) << "the water runs";
    visit.tap("soap");
    visit.wait(0.8f);
    ASSERT_EQ(game().handsStep(), HandsStep::HandsWashing);
    // Taken once, before the soaping, and used again for the towel.
    const Vec2 left = at(visit, "hand-left"), right = at(visit, "hand-right");
    visit.down("soap");
    soapHand(visit, left, 26);
    soapHand(visit, right, 3);
    visit.up();
    ASSERT_TRUE(visit.hears("washing/hands-3", 2)) << "the rinse starts";
    ASSERT_TRUE(visit.waitUntil([] { return game().CanDryHands(); }, 5));
    dryHands(visit, left, right);
}

void washFace(Visit& visit) {
    visit.tap("btnWashFace");
    visit.wait(1);
    visit.tap("sink");
    // Without the soap, the face comes up by itself a second later.
    ASSERT_TRUE(visit.waitUntil([] { return game().CanWashFaceWithWater(); }, 2));
    visit.wait(0.8f);
    visit.tap("face-area");
    ASSERT_TRUE(visit.waitUntil([] { return game().CanDryFace(); }, 6));
    visit.wait(0.8f);
    visit.snap("face-drying");
    dryWithTowel(visit, at(visit, "face-area"), 2.4f, {1, 0.4f});
    visit.up();
}

void brushTeethFromTube(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("tube", 3));
    visit.wait(0.6f);
    visit.tap("tube");
    ASSERT_TRUE(visit.canTouch("brush", 4));
    ASSERT_TRUE(visit.waitUntil([] { return game().CanBrushTeeth(); }, 2));
    visit.wait(0.8f);
    visit.snap("brushing");
    // The grip, so that the tip at its left goes over the teeth and off them again.
    const Vec2 mouth = at(visit, "teeth-row");
    // The finger holds the brush by its own position, but the tip has to meet the teeth. With the
    // tip 2 units left of the grip, the offset is (-2, 0) and the grip goes 2 units right of the
    // mouth.
    const Vec2 tipFromGrip = at(visit, "brush-tip") - at(visit, "brush");
    const Vec2 grip = mouth - tipFromGrip;
    visit.down("brush");
    rub(visit, grip - Vec2(1.8f, 0), grip + Vec2(1.8f, 0), 6, 0.15f);
    visit.up();
    ASSERT_TRUE(visit.canTouch("mouth-rinse", 2))
        << "the brush goes down and the mouth can be rinsed";
    visit.tap("mouth-rinse");
    ASSERT_TRUE(visit.waitUntil([] { return game().CanDryMouth(); }, 4));
    visit.wait(0.8f);
    dryWithTowel(visit, mouth, 2.4f);
    visit.up();
}

void brushTeeth(Visit& visit) {
    // Cleared first, so that the whoosh heard below belongs to this tap and not to an earlier
    // section.
    visit.forgetSounds();
    visit.tap("btnBrushTeeth");
    EXPECT_TRUE(visit.hears("fx/whoosh", 1)) << "the camera goes to the mouth";
    brushTeethFromTube(visit);
}

bool ticked(Visit& visit, const char* button) {
    const auto tick = visit[button].find("tick");
    const auto face = visit[button].get<Renderer>();
    // Both signs are needed: the tick showing, and the button's own colour darkened to a red below
    // 0.6.
    return tick && tick->isActive() && face && face->color.r < 0.6f;
}
}  // namespace WashingPlay

void playWashing(Visit& visit) {
    using namespace WashingPlay;
    ASSERT_TRUE(visit.canTouch("btnWashHands", 3));
    visit.snap("start");
    visit.forgetSounds();
    visit.tap("btnWashHands");
    visit.wait(1.2f);
    ASSERT_TRUE(visit.sees("dirt")) << "dirty hands rise before the sink";
    EXPECT_FALSE(visit.hears("fx/whoosh")) << "the camera is there already";
    ASSERT_TRUE(visit.hears("washing/title-hands", 2));
    // Too early for the towel: nothing is dried, and the duck shakes its head.
    visit.forgetSounds();
    visit.tap("towel");
    EXPECT_TRUE(visit.hears("fx/wrong", 1));
    EXPECT_EQ(game().handsStep(), HandsStep::Idle);
    visit.tap("sink");
    visit.tap("soap");
    visit.wait(0.8f);
    const Vec2 left = at(visit, "hand-left"), right = at(visit, "hand-right");
    visit.down("soap");
    soapHand(visit, left, 26);
    // One hand alone is not enough.
    visit.up();
    visit.wait(0.5f);
    EXPECT_EQ(game().handsStep(), HandsStep::HandsWashing);
    visit.snap("soaping");
    // A second press that soaps only the right hand. The rinse follows, so the left hand's rubbing
    // has to count across the lift.
    visit.down("soap");
    soapHand(visit, right, 3);
    visit.up();
    ASSERT_TRUE(visit.waitUntil([] { return game().CanDryHands(); }, 5));
    EXPECT_FALSE(visit.sees("dirt")) << "the rinse washed it away";
    dryHands(visit, left, right);
    EXPECT_TRUE(visit.waitUntil([] { return barSteps() == 1; }, 1));
    ASSERT_TRUE(waitForButtons(visit));
    EXPECT_TRUE(ticked(visit, "btnWashHands"));
    // The counterpart of the check above: finishing one section must not tick another.
    EXPECT_FALSE(ticked(visit, "btnWashFace"));
    visit.snap("hands-done");

    brushTeeth(visit);
    EXPECT_TRUE(visit.waitUntil([] { return barSteps() == 2; }, 1));
    ASSERT_TRUE(waitForButtons(visit));
    EXPECT_TRUE(ticked(visit, "btnBrushTeeth"));

    washFace(visit);
    EXPECT_TRUE(visit.waitUntil([] { return barSteps() == 3; }, 1));
    EXPECT_FALSE(isChangingScene());
    // Falls short of the three seconds on purpose; the 2 s allowed below then reach past them.
    visit.wait(2.5f);
    EXPECT_FALSE(visit.canTouch("endScreen/btnReplay")) << "the end screen waits three seconds";
    ASSERT_TRUE(visit.reachesEndScreen(2));
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");
}

}  // namespace Nimbrook
