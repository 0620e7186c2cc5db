// The trampoline in the garden and in the bathroom: the lines and the hand, the avatar's fall, the
// drag that catches it, the items, and the miss that ends the game.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/arcade/trampoline/TrampolineAnalyticsTracker.h"
#include "games/arcade/trampoline/TrampolineController.h"
#include "games/support/ArcadePlays.h"
#include "games/support/OnScreen.h"
#include "platform/animation/Skeleton.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// One that can still be collected, if any.
Handle<Object> anItem(Visit& visit) {
    for (const auto& item : visit["items"].children()) {
        const auto area = item->get<Collider>();
        if (item->isActive() && area && area->isEnabled()) return item;
    }
    return nullptr;
}

// Which way the avatar should go for the item nearest it sideways: -1 left, 1 right, 0 up.
int towardsAnItem(Visit& visit, float from) {
    Handle<Object> nearest;
    for (const auto& item : visit["items"].children()) {
        const auto area = item->get<Collider>();
        if (!item->isActive() || !area || !area->isEnabled()) continue;
        if (!nearest ||
            std::abs(item->position().x - from) < std::abs(nearest->position().x - from))
            nearest = item;
    }
    if (!nearest || std::abs(nearest->position().x - from) < 1.5f) return 0;
    return nearest->position().x < from ? -1 : 1;
}

// As a child who has got the hang of it: once the avatar falls, a finger keeps the trampoline
// under where it will come down, landing it on the side that throws it towards an item; each
// moment is also looked at, until the game ends or the time is up.
void keepTheTrampolineUnderTheAvatar(Visit& visit, float seconds,
                                     const std::function<void()>& look) {
    constexpr float partOffset = 0.95f;
    const Vec2 size = Screen::size();
    const auto pixelAt = [&](float x) {
        return Vec2(std::clamp(camera().worldToScreen({x, 0}).x, 1.f, size.x - 1), size.y * 0.75f);
    };
    for (float spent = 0; spent < seconds && !hub().gameEnd;) {
        visit.wait(0.1f);
        spent += 0.1f;
        look();
        if (bodyOf(visit).velocity.y > -1) continue;
        const float start = visit["trampoline"].position().x;
        visit.down(pixelAt(start));
        const float grip = start - camera().screenToWorld(pixelAt(start)).x;
        visit.forgetSounds();
        for (; spent < seconds && !hub().gameEnd; spent += 0.05f) {
            const float landing = landingX(visit);
            const float wanted = landing - towardsAnItem(visit, landing) * partOffset;
            visit.move(pixelAt(wanted - grip));
            visit.wait(0.05f);
            look();
            if (visit.hears("trampoline/bounce") || visit.hears("trampoline/splash")) break;
        }
        visit.up();
    }
}

TEST(Trampoline, TheGardenIsPlayedFromItsLinesToAMissAndAgainWithoutThem) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::TRAMPOLINE_GAME_GARBAGE);
    const float floating = height(visit);
    hearTheGardensLesson(visit);
    ASSERT_FALSE(HasFailure());

    // Caught again and again, the avatar rises higher, and the camera with it.
    float highestCamera = 0;
    for (int bounce = 0; bounce < 6; ++bounce) {
        ASSERT_TRUE(catchTheAvatar(visit)) << "bounce " << bounce;
        visit.wait(0.3f);
        while (bodyOf(visit).velocity.y > 0) {
            visit.wait(0.05f);
            highestCamera = std::max(highestCamera, camera().object().position().y);
        }
        if (bounce == 4) visit.snap("high");
    }
    EXPECT_GT(highestCamera, 6) << "the camera follows the avatar up";
    EXPECT_TRUE(visit.sees("outline")) << "the guide shows where the trampoline waits";

    // An item touched is collected, and another takes its place a little later.
    const auto tracker = TrampolineAnalyticsTracker::Instance();
    const int collected = tracker->collectedItemsCount;
    const auto before = visit["items"].children();
    const Handle<Object> item = anItem(visit);
    ASSERT_TRUE(item);
    visit["character"].setPosition(item->position() - Vec2(0, 0.5f));
    bodyOf(visit).velocity = {};
    visit.wait(0.1f);
    EXPECT_EQ(tracker->collectedItemsCount, collected + 1);
    EXPECT_TRUE(visit.sees("starBurst"));
    const auto aNewOne = [&] {
        for (const auto& child : visit["items"].children()) {
            if (child->get<Collider>() && std::ranges::find(before, child) == before.end()) {
                return true;
            }
        }
        return false;
    };
    bool replaced = false;
    for (int bounce = 0; bounce < 8 && !replaced; ++bounce) {
        ASSERT_TRUE(catchTheAvatar(visit));
        if (bounce == 0) {
            EXPECT_FALSE(item) << "it has shrunk away";
        }
        replaced = aNewOne();
    }
    EXPECT_TRUE(replaced);

    // A miss: the trampoline is far away when the avatar comes down.
    ASSERT_TRUE(missTheAvatar(visit));
    EXPECT_FALSE(hub().isWon);
    visit.snap("missed");

    const int caught = tracker->collectedItemsCount;
    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::TRAMPOLINE_GAME_GARBAGE));
    const auto events = sentEvents("Trampoline_Garbage_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp offlineSession isReplayed "
              "isDemoCompleted isCompleted collectedItemsCount totalItemsCount userScore "
              "homeButton exitApplication avatarGender");
    const auto total = events[0].integer("totalItemsCount");
    EXPECT_GE(total, 25);
    EXPECT_LE(total, 39);
    expectIntegers(events[0], {{"isReplayed", 1},
                               {"isDemoCompleted", 1},
                               {"isCompleted", 1},
                               {"collectedItemsCount", caught},
                               {"userScore", caught}});
    EXPECT_EQ(events[0].text("category"), "Littering");

    // Heard once: no lines, and the fall starts a moment after the overlay has opened.
    visit.forgetSounds();
    const float start = height(visit);
    EXPECT_FLOAT_EQ(start, floating);
    EXPECT_TRUE(visit.waitUntil([&] { return height(visit) < start - 0.2f; }, 1));
    // Only a child who then waits a while is told again how to play.
    for (const char* line : {"trampoline/welcome", "trampoline/litter-intro", "trampoline/drag"}) {
        EXPECT_FALSE(visit.hears(line, 1)) << line;
    }
}

// Left alone after the lines, the avatar hops on the spot and the camera rests, for as long as the
// child waits; the first touch throws it up as before, and the camera follows.
TEST(Trampoline, LeftAloneTheAvatarHopsOnTheSpotUntilTheChildTakesTheTrampoline) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::TRAMPOLINE_GAME_BATH);
    ASSERT_TRUE(visit.hears("trampoline/drag-girl", 8));
    const float home = camera().object().position().y;
    const float matTop = topOf(visit, "collideCenter");
    ASSERT_TRUE(visit.hears("trampoline/splash", 6)) << "it comes down onto the mat";
    float highest = matTop;
    bool toldAgain = false;
    for (int hop = 0; hop < 5; ++hop) {
        visit.forgetSounds();
        ASSERT_TRUE(visit.waitUntil(
            [&] {
                highest = std::max(highest, height(visit));
                EXPECT_FLOAT_EQ(camera().object().position().y, home) << "hop " << hop;
                return visit.hears("trampoline/splash");
            },
            6))
            << "hop " << hop;
        toldAgain = toldAgain || visit.hears("trampoline/drag-girl");
    }
    EXPECT_GT(highest, matTop + 0.5f) << "it hops";
    EXPECT_TRUE(toldAgain) << "the child is told again what to do";
    // Between two hops it stands on the mat, and breathes.
    const auto& figure = *visit["avatar"].get<Skeleton>();
    visit.wait(0.5f);
    const Vec2 feet = visit["character"].position();
    const Vec2 head = figure.bonePosition("head");
    visit.wait(0.8f);
    EXPECT_EQ(visit["character"].position(), feet);
    EXPECT_GT(glm::distance(figure.bonePosition("head"), head), 0.003f) << "a breath";
    EXPECT_LT(highest, matTop + 3) << "low";
    EXPECT_NEAR(visit["character"].position().x, visit["trampoline"].position().x, 0.1f);
    EXPECT_FALSE(hub().gameEnd);

    visit.tap(Vec2(640, 600));
    EXPECT_TRUE(visit.waitUntil([&] { return camera().object().position().y > home + 0.3f; }, 4))
        << "thrown up, and followed";
}

// A touch skips the lines: play starts once, and the lines that were still to come change
// nothing, not even the end screen's pause.
TEST(Trampoline, ATouchStartsPlayOnceAndTheSkippedLinesLeaveItAlone) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::TRAMPOLINE_GAME_GARBAGE);
    ASSERT_TRUE(visit.hears("trampoline/welcome-boy", 1));
    visit.tap(Vec2(640, 300));
    visit.wait(0.6f);
    EXPECT_FALSE(visit.sees("tutorial"));
    const auto tune = visit["sounds/tune"].get<AudioSource>();
    const float gravityScale = bodyOf(visit).gravityScale;
    EXPECT_GT(gravityScale, 0);
    // Missed at once.
    ASSERT_TRUE(visit.waitUntil([&] { return bodyOf(visit).velocity.y < -1; }, 3));
    dragTrampolineTo(visit, 5);
    float lastTime = tune->time();
    for (int check = 0; check < 10; ++check) {
        visit.wait(1);
        EXPECT_FLOAT_EQ(bodyOf(visit).gravityScale, hub().gameEnd ? 0 : gravityScale);
        EXPECT_GE(tune->time(), lastTime) << "the tune never starts again";
        lastTime = tune->time();
    }
    ASSERT_TRUE(visit.reachesEndScreen(1));
    EXPECT_TRUE(hub().paused);
    EXPECT_FALSE(visit.hears("trampoline/drag-boy"));
}

// Items in reach of the avatar twice as they shrink count once.
TEST(Trampoline, AnItemIsCountedOnceWhileItShrinks) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::TRAMPOLINE_GAME_BATH);
    visit.tap(Vec2(640, 300));
    visit.wait(1);
    auto& item = *anItem(visit);
    EXPECT_TRUE(item.name.starts_with("germ")) << item.name;
    const Vec2 at = item.position() - Vec2(0, 0.5f);
    visit["character"].setPosition(at);
    bodyOf(visit).velocity = {};
    visit.wait(0.1f);
    visit["character"].setPosition(at + Vec2(3, 0));
    visit.wait(0.06f);
    visit["character"].setPosition(at);
    visit.wait(0.1f);
    const auto tracker = TrampolineAnalyticsTracker::Instance();
    EXPECT_EQ(tracker->collectedItemsCount, 1);
    EXPECT_NEAR(starShare(visit), 1.f / (tracker->totalItemsCount - 1), 0.01f);
}

// The bar is full, and the game won, one item short of the level's count.
TEST(Trampoline, AllButOneOfTheLevelsItemsWinTheGame) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::TRAMPOLINE_GAME_GARBAGE);
    visit.tap(Vec2(640, 300));
    visit.wait(1);
    const auto tracker = TrampolineAnalyticsTracker::Instance();
    const int steps = tracker->totalItemsCount;
    // The avatar is held in the air, and carried to each item in turn.
    const auto hover = [&](Vec2 at) {
        visit["character"].setPosition(at);
        bodyOf(visit).velocity = {};
        visit.wait(0.1f);
    };
    for (int tries = 0; tries < 2000 && !hub().gameEnd; ++tries) {
        const auto next = anItem(visit);
        hover(next ? next->position() - Vec2(0, 0.5f) : Vec2(0, 30));
    }
    EXPECT_EQ(tracker->collectedItemsCount, steps - 1);
    ASSERT_TRUE(visit.reachesEndScreen(3));
    EXPECT_TRUE(hub().isWon);
    EXPECT_EQ(tracker->isCompleted, 1);
}

// Contacts rest for a moment after each bounce; an avatar that comes to lie on the ground then
// still ends the game.
TEST(Trampoline, AnAvatarThatLiesOnTheGroundAfterABounceEndsTheGame) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::TRAMPOLINE_GAME_GARBAGE);
    visit.tap(Vec2(640, 300));
    ASSERT_TRUE(catchTheAvatar(visit));
    visit.wait(0.15f);
    const auto controller = visit["trampoline"].get<TrampolineController>();
    ASSERT_FALSE(controller->canDetect());
    dragTrampolineTo(visit, 5);
    visit["character"].setPosition({-3, topOf(visit, "ground")});
    bodyOf(visit).velocity = {};
    ASSERT_TRUE(visit.reachesEndScreen(3));
    EXPECT_FALSE(hub().isWon);
}

TEST(Trampoline, TheBathPushesHarderAndSplashes) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::TRAMPOLINE_GAME_BATH);
    EXPECT_TRUE(visit.hears("trampoline/germs-intro", 1));
    EXPECT_FALSE(visit.hears("trampoline/welcome"));
    visit.tap(Vec2(640, 300));
    const auto controller = visit["trampoline"].get<TrampolineController>();
    // Dropped onto the middle of the mat again and again.
    std::vector<int> pushes;
    for (int bounce = 0; bounce < 6; ++bounce) {
        visit["character"].setPosition({visit["trampoline"].position().x, 3});
        bodyOf(visit).velocity = {};
        visit.forgetSounds();
        ASSERT_TRUE(visit.hears("trampoline/splash", 3)) << bounce;
        if (bounce == 0) {
            EXPECT_TRUE(visit.sees("splash", 0.2f));
            visit.snap("splash");
        }
        visit.wait(0.15f);
        pushes.push_back(controller->springForce());
        visit.wait(0.35f);
    }
    EXPECT_EQ(std::vector<int>(pushes.begin(), pushes.begin() + 3),
              (std::vector<int>{510, 570, 630}));
    for (std::size_t bounce = 3; bounce < pushes.size(); ++bounce) {
        EXPECT_GE(pushes[bounce], 770);
        EXPECT_LE(pushes[bounce], 1348);
    }
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("Trampoline_Bathroom_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength offlineSession userId deviceId homeButton "
              "exitApplication isReplayed isDemoCompleted isCompleted userScore "
              "collectedItemsCount totalItemsCount avatarGender");
    expectIntegers(records[0], {{"homeButton", 1}, {"isDemoCompleted", 1}, {"isCompleted", 0}});
    EXPECT_EQ(records[0].text("category"), "Cleaning");
}

// The bathroom, kept under the avatar by a finger: it never leaves the screen nor flies
// under the header, bounces back off the walls, and collects every item that the bar asks for.
TEST(Trampoline, KeptUnderTheAvatarByAFingerTheBathIsWonAndTheAvatarStaysInView) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::TRAMPOLINE_GAME_BATH);
        visit.tap(Vec2(size.x / 2, size.y * 0.8f));
        const auto tracker = TrampolineAnalyticsTracker::Instance();
        int outOfView = 0;
        float lowestX = 0, highestX = 0;
        keepTheTrampolineUnderTheAvatar(visit, 900, [&] {
            if (!clearOfTheHeader(screenRect(visit["avatar"]), size)) ++outOfView;
            lowestX = std::min(lowestX, visit["character"].position().x);
            highestX = std::max(highestX, visit["character"].position().x);
            if (tracker->collectedItemsCount == 10 && outOfView == 0) visit.snap("mid-play");
        });
        EXPECT_EQ(outOfView, 0) << size.x;
        EXPECT_TRUE(hub().isWon) << size.x << ": " << tracker->collectedItemsCount << " of "
                                 << tracker->totalItemsCount - 1 << ", between " << lowestX
                                 << " and " << highestX;
        ASSERT_TRUE(visit.reachesEndScreen(3));
        visit.snap(fmt::format("won-{}x{}", size.x, size.y));
    }
}

TEST(Trampoline, TheWallsStandAtTheEdgesOfNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        for (const auto& scene : {Scenes::TRAMPOLINE_GAME_GARBAGE, Scenes::TRAMPOLINE_GAME_BATH}) {
            Visit visit({.size = size, .child = Child::girl});
            visit.open(scene);
            visit.wait(1);
            const float edge = camera().visibleRect().max.x;
            EXPECT_NEAR(visit["wallR"].position().x, edge, 0.01f);
            EXPECT_NEAR(visit["wallL"].position().x, -edge, 0.01f);
            for (const char* name : {"trampoline", "character"}) {
                EXPECT_TRUE(withinReach(visit, name, size, {.fingerSized = false})) << name;
            }
            visit.snap(fmt::format("{}-{}x{}", scene, size.x, size.y));
        }
    }
}

}  // namespace
}  // namespace Nimbrook
