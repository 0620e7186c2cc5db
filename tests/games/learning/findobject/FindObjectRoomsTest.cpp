// The rooms of hidden things, played by finger: the narrated first visit with its hand, a wrong
// choice, the finds, the bag and the end screen, then a visit without the hand that hints.
#include <algorithm>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/LearningPlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/render/Renderer.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace HiddenThings;

// Things that ride the airport belt. They can be out of sight when the test wants them, so a tap
// on one has to wait until it can be touched.
const std::vector<std::string> belt = {"luggage", "backpack", "handbag", "wrapped-gift", "guitar"};

TEST(FindObjectRooms, TheBedroomIsPlayedFromTheHandToTheSuitcaseAndAgainWithAHint) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::FIND_THE_OBJECTS_GAME_TRAVELING);
    ASSERT_TRUE(visit.hears("travel/intro-1-girl", 3));
    // The asked-for things are read from the running game, not written down here, so the test
    // follows whatever the strip holds. After the replay they are read anew, and the first list
    // must not be used for the second visit.
    const auto names = wanted(visit);
    ASSERT_EQ(names.size(), 6u);
    EXPECT_TRUE(visit.hears("travel/intro-2-girl", 8));
    ASSERT_TRUE(visit.sees("hand", 8));
    visit.wait(2);
    // Come to the thing, the hand beckons without a rest: it swells over half a second and
    // starts again from its own size.
    {
        // All three start from the present size, not from 0 or 1, so the first frame can neither
        // count as a restart nor widen the range.
        float previous = visit["hand"].scale.x, smallest = previous, largest = previous;
        int restarts = 0;
        for (float time = 0; time < 2; time += Remote::frameSeconds) {
            visit.frame();
            const float now = visit["hand"].scale.x;
            smallest = std::min(smallest, now);
            largest = std::max(largest, now);
            // A fall of more than 5 % within one frame is a restart. Jumping back from 1.2 to 1
            // leaves 0.83 of the size before, well under 0.95, while a hand that is still swelling
            // is never smaller than it was.
            restarts += now < previous * 0.95f;
            previous = now;
        }
        // The ratio is measured, not the size itself, so the hand may be drawn at any scale of its
        // own.
        EXPECT_NEAR(largest / smallest, 1.2f, 0.05f);
        // Swells of half a second make about four restarts in 2 s. Three are enough, because the
        // measuring may begin and end partway through a swell.
        EXPECT_GE(restarts, 3) << "in 2 s";
    }
    const auto first = lit(visit, bedroomThings);
    ASSERT_TRUE(isWanted(names, first)) << first;
    visit.snap("start");
    EXPECT_TRUE(breathes(visit, "cat"));

    // Until the shown thing is chosen, nothing else answers.
    const auto other =
        *std::find_if(names.begin(), names.end(), [&](const auto& name) { return name != first; });
    visit.forgetSounds();
    visit.tap(other);
    visit.wait(1.5f);
    // A sprite still switched on shows that the thing has not been taken.
    EXPECT_TRUE(visit[other].get<Sprite>()->isEnabled());
    // The bare folder name stands for any effect, so neither the sparkle of a find nor the sound
    // of a wrong choice may come.
    EXPECT_FALSE(visit.hears("fx/"));

    visit.tap(first);
    EXPECT_FALSE(visit.sees("hand"));
    // The cat purrs at the find, on the spot.
    ASSERT_TRUE(visit.hears("fx/sparkle", 1));
    EXPECT_TRUE(answersWith(visit, "cat", "travel/cat-happy"));
    expectFound(visit, first);

    // The hand moves on to another thing of the strip.
    ASSERT_TRUE(visit.sees("hand", 4));
    visit.wait(1.6f);
    const auto second = lit(visit, bedroomThings);
    ASSERT_TRUE(isWanted(names, second)) << second;
    // The first thing has already been found, so a light still resting on it would mean the lesson
    // had not moved on.
    ASSERT_NE(second, first);

    // A thing that is not asked for, and the cat, only say no.
    const auto notWanted = *std::find_if(bedroomThings.begin(), bedroomThings.end(),
                                         [&](const auto& name) { return !isWanted(names, name); });
    visit.forgetSounds();
    visit.tap(notWanted);
    EXPECT_TRUE(visit.hears("fx/wrong", 1));
    EXPECT_TRUE(shakesItsHead(visit, "cat"));
    EXPECT_TRUE(visit.hears("rooms/not-this-girl", 1.5f));
    visit.snap("wrong");
    visit.wait(0.5f);
    visit.forgetSounds();
    visit.tap("cat");
    EXPECT_TRUE(visit.hears("fx/wrong", 1));
    // The voice spoke for the wrong choice just before. This one gets the plain sound and the
    // shorter name checks that no form of the line follows, whichever child is playing.
    EXPECT_FALSE(visit.hears("rooms/not-this", 1.5f));
    EXPECT_TRUE(visit[notWanted].get<Sprite>()->isEnabled());

    visit.tap(second);
    expectFound(visit, second);
    EXPECT_TRUE(visit.hears("travel/second-find-girl", 3));
    visit.snap("mid-play");
    for (const auto& name : names) {
        // The two things of the lesson are already found, and waiting to touch them again would
        // fail.
        if (name == first || name == second) continue;
        ASSERT_TRUE(visit.canTouch(name, 3)) << name;
        visit.tap(name);
        visit.wait(0.3f);
    }
    EXPECT_TRUE(visit.hears("travel/ending-girl", 6));
    // The bag grows into view, and its scale coming close to 1 is taken as its arrival. The zip is
    // listened for only after that.
    ASSERT_TRUE(visit.waitUntil([&] { return visit["bag"].scale.x > 0.95f; }, 6));
    EXPECT_TRUE(visit.hears("rooms/zip", 1));
    visit.wait(1);
    visit.snap("bag");
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::FIND_THE_OBJECTS_GAME_TRAVELING));
    const auto events = sentEvents("FTO_Traveling_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "exitApplication avatarGender wrongAttempts totalItemsCount correctItemsFound");
    EXPECT_EQ(event.text("category"), "Trying");
    EXPECT_EQ(event.text("gameName"), "FTO_Traveling_Game");
    EXPECT_EQ(event.text("avatarGender"), "female");
    // The two wrong attempts are the thing not asked for and the cat. The early tap on another
    // wanted thing, made while only the lit one answered, is not counted.
    expectIntegers(event, {{"isCompleted", 1},
                           {"isStarted", 1},
                           {"isReplayed", 1},
                           {"isNext", 0},
                           {"gameExit", 0},
                           {"homeButton", 0},
                           {"isDemoCompleted", 1},
                           {"wrongAttempts", 2},
                           {"totalItemsCount", 6},
                           {"correctItemsFound", 6}});

    // Seen once: no narration and no hand, any thing first, and a spotlight after a while.
    const auto again = wanted(visit);
    EXPECT_FALSE(visit.sees("hand", 3));
    visit.tap(again[3]);
    expectFound(visit, again[3]);
    // Two waits in a row fix the time of the hint: none in the first 10 s, then one within the
    // next 10.
    EXPECT_FALSE(visit.sees("spotlight", 10));
    ASSERT_TRUE(visit.sees("spotlight", 10));
    const auto hinted = lit(visit, bedroomThings);
    // The hint has to point at something still to be found, so the thing just taken is ruled out.
    EXPECT_TRUE(isWanted(again, hinted) && hinted != again[3]) << hinted;
    EXPECT_TRUE(visit.logged("Can use Hint"));
    EXPECT_TRUE(visit.logged("hint found match True"));
    // The first visit's countdown ran out while the tutorial was still unseen.
    EXPECT_TRUE(visit.logged("Can't use Hints"));
    visit.wait(0.6f);
    visit.snap("hint");
    visit.back();
    visit.wait(1);
    const auto left = sentEvents("FTO_Traveling_Game").at(1);
    EXPECT_EQ(left.integer("gameExit"), 1);
    EXPECT_EQ(left.integer("homeButton"), 1);
    // The report speaks of this pass alone: no hand was shown in it, so no lesson is counted,
    // although the pass before completed one.
    EXPECT_EQ(left.integer("isDemoCompleted"), 0);
    EXPECT_EQ(left.integer("correctItemsFound"), 1);
}

TEST(FindObjectRooms, TheGardenCupboardsOpenAndTheEmptyOneClosesAgain) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::FIND_THE_OBJECTS_GAME_GARBAGE);
    ASSERT_TRUE(visit.hears("garden-shed/intro-1-boy", 3));
    const auto names = wanted(visit);
    ASSERT_TRUE(visit.sees("hand", 10));
    visit.wait(2);
    // The hand shows a thing out in the open, never one shut in a cupboard.
    const auto first = lit(visit, gardenThings);
    ASSERT_TRUE(isWanted(names, first)) << first;

    // Before the first find, a cupboard stays shut.
    visit.tap("corner-cupboard");
    visit.wait(0.5f);
    EXPECT_TRUE(visit.sees("corner-cupboard/closed"));
    EXPECT_TRUE(breathes(visit, "dweller-vesko"));
    // Touched, Vesko waves back.
    visit.tap("dweller-vesko");
    EXPECT_TRUE(answersWith(visit, "dweller-vesko", "cast/vesko-wave"));
    visit.tap(first);
    ASSERT_TRUE(visit.hears("fx/sparkle", 1));
    EXPECT_TRUE(answersWith(visit, "dweller-vesko", "cast/vesko-cheer"));
    expectFound(visit, first);

    // The next is only lit, without the hand.
    ASSERT_TRUE(visit.waitUntil([&] { return !lit(visit, gardenThings).empty(); }, 5));
    visit.wait(1.2f);
    const auto second = lit(visit, gardenThings);
    ASSERT_TRUE(isWanted(names, second) && second != first) << second;
    EXPECT_FALSE(visit.sees("hand"));
    visit.tap(second);
    expectFound(visit, second);

    // Then the hand shows the cupboard whose first thing is one of the strip's: the battery
    // comes first in the low one, the jar is alone in the one on the wall.
    const std::string shown = isWanted(names, "battery") ? "low-cupboard"
                              : isWanted(names, "jar")   ? "wall-cupboard"
                                                         : "";
    // The battery was asked about before the jar, so when the strip holds both, the low cupboard
    // is the one the hand has to show.
    EXPECT_EQ(visit.sees("hand", 4), !shown.empty());
    if (!shown.empty()) {
        visit.wait(1.6f);
        // The pause lets the light come to rest. After it, the light has to stand on the cupboard
        // itself, within 0.05 of its position.
        EXPECT_LT(glm::distance(visit["spotlight"].position(), visit[shown].position()), 0.05f);
        visit.snap("cupboard-shown");
    }

    visit.forgetSounds();
    visit.tap("corner-cupboard");
    EXPECT_TRUE(visit.hears("fx/door", 0.5f));
    EXPECT_TRUE(visit.sees("corner-cupboard/open"));
    EXPECT_FALSE(visit.sees("corner-cupboard/closed"));
    visit.wait(5.5f);
    // Still open after 5.5 s and shut within one more, so the empty cupboard closes by itself
    // roughly 5.5 to 6.5 s after the tap.
    EXPECT_TRUE(visit.sees("corner-cupboard/open"));
    EXPECT_TRUE(visit.sees("corner-cupboard/closed", 1));

    EXPECT_FALSE(visit.sees("battery"));
    visit.tap("low-cupboard");
    visit.tap("wall-cupboard");
    // The battery was out of sight just before, and waiting until it can be touched shows that the
    // open door really gives access to it.
    ASSERT_TRUE(visit.canTouch("battery", 1));
    visit.wait(0.5f);
    visit.snap("cupboards-open");
    // With the half second before it, this wait lasts as long as the empty cupboard needed to fall
    // shut, so a door on the same clock would have closed by now.
    visit.wait(6);
    EXPECT_TRUE(visit.sees("battery")) << "a cupboard with something inside stays open";

    visit.forgetSounds();
    visit.tap("broom");
    EXPECT_TRUE(visit.hears("rooms/not-this-boy", 2));
    for (const auto& name : names) {
        if (name == first || name == second) continue;
        ASSERT_TRUE(visit.canTouch(name, 3)) << name;
        visit.tap(name);
        visit.wait(0.3f);
    }
    EXPECT_TRUE(visit.hears("garden-shed/ending-boy", 6));
    ASSERT_TRUE(visit.waitUntil([&] { return visit["bag"].scale.x > 0.95f; }, 6));
    visit.wait(1);
    visit.snap("sack");
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.tap("btnNextGame");
    visit.wait(1);
    const auto events = sentEvents("FTO_Garbage_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text("category"), "Trying");
    EXPECT_EQ(events[0].text("avatarGender"), "male");
    // The broom is the one wrong attempt. Opening cupboards, the empty one included, and touching
    // Vesko cost nothing.
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isNext", 1},
                               {"gameExit", 0},
                               {"isDemoCompleted", 1},
                               {"wrongAttempts", 1},
                               {"correctItemsFound", 6}});
}

TEST(FindObjectRooms, TheAirportBeltGoesRoundAndStopsWhileTheHandShowsAThing) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::FIND_THE_OBJECTS_GAME_AIRPORT);
    ASSERT_TRUE(visit.hears("airport/intro-1-girl", 3));
    const auto names = wanted(visit);

    // The guitar goes into the right curtain, and comes back out of the left one.
    ASSERT_TRUE(visit.waitUntil([&] { return !visit.canTouch("guitar"); }, 3));
    EXPECT_FALSE(visit.sees("guitar/sparkles"));
    ASSERT_TRUE(visit.canTouch("guitar", 14));
    // Checked as soon as the guitar can be touched again: an x below -5 shows that it came back on
    // the left and did not turn round at the right.
    EXPECT_LT(visit["guitar"].position().x, -5);
    visit.snap("belt");

    ASSERT_TRUE(visit.sees("hand", 10));
    visit.wait(2);
    const auto first = lit(visit, hallThings);
    ASSERT_TRUE(isWanted(names, first)) << first;
    visit.snap("start");
    // The luggage may be behind a curtain when the belt stops. Then there is no position to keep,
    // and the comparison a second later is skipped. Where it is seen, the two positions must be
    // exactly equal, since a belt that stands still moves nothing.
    const Vec2 luggageStands = visit.sees("luggage") ? visit["luggage"].position() : Vec2{};
    visit.wait(1);
    if (visit.sees("luggage")) {
        EXPECT_EQ(visit["luggage"].position(), luggageStands);
    }
    EXPECT_TRUE(breathes(visit, "dweller-mirel"));
    visit.tap(first);
    ASSERT_TRUE(visit.hears("fx/sparkle", 1));
    EXPECT_TRUE(answersWith(visit, "dweller-mirel", "cast/mirel-cheer"));
    expectFound(visit, first);

    // Each thing of the strip can be reached in time, wherever the belt has taken it.
    ASSERT_TRUE(visit.sees("hand", 6));
    visit.wait(1.6f);
    const auto second = lit(visit, hallThings);
    ASSERT_TRUE(isWanted(names, second) && second != first) << second;
    visit.tap(second);
    expectFound(visit, second);
    const auto notWanted = *std::find_if(belt.begin(), belt.end(),
                                         [&](const auto& name) { return !isWanted(names, name); });
    // The thing chosen for the mistake may be on the hidden part of the belt, so it gets the same
    // 14 s to come round as the guitar did.
    ASSERT_TRUE(visit.canTouch(notWanted, 14));
    visit.forgetSounds();
    visit.tap(notWanted);
    EXPECT_TRUE(visit.hears("rooms/not-this-girl", 2));
    for (const auto& name : names) {
        if (name == first || name == second) continue;
        ASSERT_TRUE(visit.canTouch(name, 14)) << name;
        visit.tap(name);
        visit.wait(0.3f);
    }
    EXPECT_TRUE(visit.hears("airport/ending-girl", 6));
    ASSERT_TRUE(visit.waitUntil([&] { return visit["bag"].scale.x > 0.95f; }, 6));
    visit.wait(2);
    visit.snap("rucksack");
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.back();
    visit.wait(1);
    const auto events = sentEvents("FTO_Airport_Game");
    ASSERT_EQ(events.size(), 1u);
    // The visit was left by going back from the end screen, so the session is reported both as
    // completed and as left for home.
    expectIntegers(
        events[0],
        {{"isCompleted", 1}, {"homeButton", 1}, {"wrongAttempts", 1}, {"correctItemsFound", 6}});
}

TEST(FindObjectRooms, TheGladeIsSearchedWithTheLensHeldOverEachThing) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::FIND_THE_OBJECTS_GAME_FORREST);
    // The globe of the flight comes first. The lens has nothing in it until the flight is over and
    // the glade's first line is heard.
    ASSERT_TRUE(visit.sees("globe", 1));
    EXPECT_FALSE(visit.sees("lens/content"));
    ASSERT_TRUE(visit.hears("forest/intro-1-boy", 10));
    EXPECT_FALSE(visit.sees("globe"));
    ASSERT_TRUE(visit.sees("lens/content"));
    EXPECT_FLOAT_EQ(camera().size, 6.9f);
    const auto names = wanted(visit);
    ASSERT_TRUE(visit.sees("hand", 10));
    visit.wait(2);
    const auto first = lit(visit, gladeThings);
    ASSERT_TRUE(isWanted(names, first)) << first;
    visit.snap("start");
    EXPECT_TRUE(breathes(visit, "dweller-tarlo"));
    EXPECT_TRUE(breathes(visit, "rabbit"));

    // A tap finds nothing here.
    visit.forgetSounds();
    visit.tap(first);
    visit.wait(2);
    // The thing is a wanted one and the light is on it, so only the way of touching it can be the
    // reason that it stays.
    EXPECT_TRUE(visit[first].get<Sprite>()->isEnabled());
    EXPECT_FALSE(visit.hears("fx/"));

    // Held a second, taken away and brought back a second: still not long enough.
    const Vec2 restsAt = visit["lens"].position();
    visit.down(fingerOver(visit[first].position()));
    visit.wait(1);
    // Leaving the thing has to start the count afresh. Added up, the two holds of a second would
    // reach the 2 s that are enough further down, and the sparkle would be heard.
    visit.slide(fingerOver(nothingThere), 0.3f);
    visit.wait(0.5f);
    visit.slide(fingerOver(visit[first].position()), 0.3f);
    visit.wait(1);
    visit.snap("lens-held");
    EXPECT_FALSE(visit.hears("fx/sparkle"));
    EXPECT_FLOAT_EQ(visit["lens"].scale.x, 1);
    visit.up();
    visit.wait(0.3f);
    // Let go, the lens shrinks below the full size it has in the hand and rests away from where it
    // first lay.
    EXPECT_LT(visit["lens"].scale.x, 1);
    EXPECT_NE(visit["lens"].position(), restsAt);
    // Taken up again where it rests, over the thing, it has to come to it anew.
    visit.down(fingerOver(visit[first].position()));
    visit.wait(2);
    visit.up();
    EXPECT_FALSE(visit.hears("fx/sparkle"));
    // The same 2 s that brought nothing when the lens was picked up on the spot are enough once it
    // has been carried to the thing.
    holdLensOver(visit, first, 2);
    expectFound(visit, first);
    visit.snap("found");

    ASSERT_TRUE(visit.sees("hand", 6));
    visit.wait(1.6f);
    const auto second = lit(visit, gladeThings);
    ASSERT_TRUE(isWanted(names, second) && second != first) << second;
    // Any thing of the glade that the strip does not ask for will do, and it differs with what was
    // asked this time.
    const auto notWanted = *std::find_if(gladeThings.begin(), gladeThings.end(),
                                         [&](const auto& name) { return !isWanted(names, name); });
    visit.forgetSounds();
    holdLensOver(visit, notWanted, 2);
    EXPECT_TRUE(visit.hears("fx/wrong", 1));
    EXPECT_TRUE(visit.hears("rooms/not-this-boy", 2));
    holdLensOver(visit, second, 2);
    expectFound(visit, second);
    EXPECT_TRUE(visit.hears("forest/second-find-boy", 3));
    for (const auto& name : names) {
        if (name == first || name == second) continue;
        holdLensOver(visit, name, 2);
        visit.wait(0.2f);
    }
    EXPECT_TRUE(visit.hears("forest/ending-boy", 6));
    // There is no bag in the forest, and the lens is put down.
    EXPECT_FALSE(visit.sees("bag"));
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");
    visit.back();
    visit.wait(1);
    const auto events = sentEvents("FTO_Forest_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text("category"), "Environment");
    // Only the full hold over the unasked thing counts as wrong. The tap and the holds that were
    // broken off leave no trace in the report.
    expectIntegers(
        events[0],
        {{"isCompleted", 1}, {"isStarted", 1}, {"wrongAttempts", 1}, {"correctItemsFound", 6}});
}

TEST(FindObjectRooms, TheLensIsLargeEnoughForAFingerAtRestAndHeldOnEveryScreen) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::FIND_THE_OBJECTS_GAME_FORREST);
        ASSERT_TRUE(visit.sees("lens/content", 12));
        visit.wait(1);
        const float finger = fingerSize * size.y / canvasHeight;
        const auto across = [&] {
            // The smaller of width and height is taken, so a glass that is wide but flat could not
            // pass.
            const Vec2 seen = shownRect(visit["lens/content/glass"]).size();
            return std::min(seen.x, seen.y);
        };
        EXPECT_GE(across(), finger) << "at rest, " << size.x;
        EXPECT_TRUE(wholeInView(visit, "lens", size)) << size.x;
        visit.snap(fmt::format("{}x{}-lens", size.x, size.y));
        // The finger goes down where there is nothing to find, so the lens grows in the hand
        // without a find or a mistake changing the scene.
        visit.down(fingerOver(nothingThere));
        visit.wait(0.6f);
        // Held, the glass has to be half as large again as a finger, which would otherwise cover
        // what it shows.
        EXPECT_GE(across(), finger * 1.5f) << "held, " << size.x;
        visit.up();
    }
}

TEST(FindObjectRooms, AGladeLeftDuringTheFlightIsReportedUnstarted) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::FIND_THE_OBJECTS_GAME_FORREST);
    ASSERT_TRUE(visit.sees("globe", 1));
    // The globe is still up when the visit is left, so the search has not begun. The report comes
    // all the same, with nothing found but the full six things as its total.
    visit.wait(1);
    visit.back();
    visit.wait(1);
    const auto events = sentEvents("FTO_Forest_Game");
    ASSERT_EQ(events.size(), 1u);
    expectIntegers(
        events[0],
        {{"isStarted", 0}, {"gameExit", 1}, {"correctItemsFound", 0}, {"totalItemsCount", 6}});
}

TEST(FindObjectRooms, EveryRoomIsPlayedToTheEndOnNarrowAndWidestScreens) {
    // The pairs hold references, so the scene names and the lists of things are not copied and
    // have to outlive this array.
    const std::pair<const std::string&, const std::vector<std::string>&> rooms[] = {
        {Scenes::FIND_THE_OBJECTS_GAME_TRAVELING, bedroomThings},
        {Scenes::FIND_THE_OBJECTS_GAME_GARBAGE, gardenThings},
        {Scenes::FIND_THE_OBJECTS_GAME_AIRPORT, hallThings},
        {Scenes::FIND_THE_OBJECTS_GAME_FORREST, gladeThings}};
    for (const auto& [scene, things] : rooms) {
        for (const Vec2 size : {squareScreen, widestScreen}) {
            Visit visit({.size = size, .child = Child::boy});
            visit.open(scene);
            findEveryThing(visit, things);
            // HasFailure stays true for the rest of the test once anything has failed, so later
            // rooms and sizes are named as well. The first one named is where to look.
            EXPECT_FALSE(HasFailure()) << scene << " at " << size.x;
        }
    }
}

TEST(FindObjectRooms, EveryThingIsInReachOnNarrowAndWideScreens) {
    const struct {
        std::string scene;
        // Only a reference to the list is kept here, whereas the scene and the intro are strings
        // of the entry's own.
        const std::vector<std::string>& things;
        std::string intro;
    } rooms[] = {{Scenes::FIND_THE_OBJECTS_GAME_TRAVELING, bedroomThings, "travel/intro-1-boy"},
                 {Scenes::FIND_THE_OBJECTS_GAME_GARBAGE, gardenThings, "garden-shed/intro-1-boy"},
                 {Scenes::FIND_THE_OBJECTS_GAME_AIRPORT, hallThings, "airport/intro-1-boy"},
                 {Scenes::FIND_THE_OBJECTS_GAME_FORREST, gladeThings, "forest/intro-1-boy"}};
    for (const auto& room : rooms) {
        for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
            Visit visit({.size = size, .child = Child::boy});
            visit.open(room.scene);
            // The wait is as long as the glade needs, whose first line comes only after the
            // flight.
            ASSERT_TRUE(visit.hears(room.intro, 10));
            // The glade is as wide on every screen; 16:9 and the widest keep the scene's view.
            if (room.scene == Scenes::FIND_THE_OBJECTS_GAME_FORREST) {
                // To show the same width, a narrower screen needs a taller view, hence 9.32
                // against 6.9.
                EXPECT_FLOAT_EQ(camera().size, size == squareScreen ? 9.32f : 6.9f);
            }
            // Shut in a cupboard, a thing is out of reach until the cupboard opens.
            if (room.scene == Scenes::FIND_THE_OBJECTS_GAME_GARBAGE) {
                for (const auto* cupboard : {"low-cupboard", "wall-cupboard", "corner-cupboard"}) {
                    // Being on the screen is not enough: a cupboard also has to be clear of the
                    // board that carries the strip.
                    EXPECT_TRUE(withinReach(visit, cupboard, size, {.clearOf = "strip/board"}))
                        << size.x;
                }
            }
            for (const auto& thing : room.things) {
                // What is not on show at this moment is passed over, so the check covers only the
                // things that could be touched now.
                if (visit.sees(thing)) {
                    EXPECT_TRUE(withinReach(visit, thing, size, {.clearOf = "strip/board"}))
                        << size.x;
                }
            }
            visit.wait(2);
            visit.snap(fmt::format("{}-{}x{}", room.scene, size.x, size.y));
        }
    }
}

}  // namespace
}  // namespace Nimbrook
