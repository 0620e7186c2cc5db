// The runners, played by finger: the globe, the four lessons, free play with its coins and bumps,
// and the end; and their rules on a road of the test's own.
#include <map>
#include <set>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/arcade/runner/RunningParts.h"
#include "games/support/ArcadePlays.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// The reference belongs to the scene now open. After a scene change it has to be asked for again,
// as the replay below does.
RunningWorldController& worldOf(Visit& visit) {
    return *visit["world"].get<RunningWorldController>();
}

// Screen pixels run down from the top.
const Vec2 right{1, 0}, left{-1, 0}, up{0, -1}, down{0, 1};

// Obstacles of the pool in play, nearest first, that have not yet reached the avatar.
std::vector<Handle<RunningObstacle>> ahead(Visit& visit) {
    std::vector<Handle<RunningObstacle>> coming;
    for (const auto& each : visit["world"].getAllInChildren<RunningObstacle>()) {
        // Lanes 0 to 2 are the track, while 3 and 4 are the roadsides, which the runner never
        // meets. An obstacle's z grows as it approaches, so the upper bound drops those that have
        // reached the avatar and the lower one those that have barely set out.
        if (each->laneId <= 2 && each->object().z < 3.2f && each->object().z > -9)
            coming.push_back(each);
    }
    // The greatest z is the nearest, hence the descending order. The steering below relies on it,
    // as it stops at the first obstacle that matters.
    std::ranges::sort(coming,
                      [](const auto& a, const auto& b) { return a->object().z > b->object().z; });
    return coming;
}

// The player's lane, 0 to 2 from the left, that faces an anchor.
int playerLaneOf(int anchor) {
    // Anchors are numbered middle, left, right, and the player's lanes from left to right, so 0
    // becomes 1, 1 becomes 0 and 2 stays 2. A roadside anchor would come out as 2 as well, so
    // callers must leave those out first, as ahead() does.
    return anchor == 0 ? 1 : anchor == 1 ? 0 : 2;
}

// Runs for coins and away from the rest, as a child who has got the hang of it, until the game
// ends or the time is up.
void runForCoins(Visit& visit, float seconds) {
    RunningPlayerController& runner = runnerOf(visit);
    // Decides afresh every twentieth of a second from what is on the road, keeping no plan between
    // steps. Only these waits count towards the time allowed.
    for (float spent = 0; spent < seconds && !runner.gameOver; spent += 0.05f) {
        visit.wait(0.05f);
        const auto coming = ahead(visit);
        // Staying in the lane is the default, so an empty road causes no swipe.
        int wanted = runner.desiredLane;
        bool jump = false;
        for (const auto& obstacle : coming) {
            const int lane = playerLaneOf(obstacle->laneId);
            if (obstacle->isCoin) {
                // A coin still further off than -4 does not draw the runner yet, but it ends the
                // search all the same, so nothing behind it is considered.
                if (obstacle->object().z > -4) wanted = lane;
                break;
            }
            // Compared with the lane the runner is heading for, so that a change already under way
            // is not ordered twice.
            if (lane != runner.desiredLane) continue;
            if (obstacle->jumpObstacle) {
                // The jump waits until the obstacle is close, past 1.4. One that is further off is
                // passed over for now, and the search goes on behind it: with a log at 0 in this
                // lane and a coin at -2 in the left one, jump stays false and the coin sets wanted
                // to 0.
                jump = obstacle->object().z > 1.4f;
                if (!jump) continue;
                break;
            }
            // Anywhere but here.
            wanted = runner.desiredLane == 1 ? 0 : 1;
            // From the middle the way out is to the left, and from either side it is to the
            // middle, so one swipe is enough to get clear.
            break;
        }
        // At most one swipe is made in each step. When a jump is chosen, wanted still equals the
        // present lane, so a runner already in the air makes no swipe at all.
        if (jump && runner.IsGrounded()) {
            swipe(visit, up);
        } else if (wanted != runner.desiredLane) {
            // A swipe moves one lane. Going from 0 to 2 takes two steps of the loop, the second
            // decided on a fresh look at the road.
            swipe(visit, wanted > runner.desiredLane ? right : left);
        }
    }
}

TEST(Runner, IsTaughtByHandThenRunForTwentyCoinsToTheEnd) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::RUNNING_GAME);
    visit.wait(3);
    visit.snap("globe");
    learnToRun(visit, "runner/street-journey-girl");
    EXPECT_TRUE(visit.hears("runner/run-ready-girl", 2));
    EXPECT_TRUE(visit.sees("lives"));
    auto tracker = RunningAnalyticsTracker::Instance();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->demoCompleted, 1);
    EXPECT_EQ(tracker->isStarted, 0) << "no free swipe yet";
    visit.wait(3);
    visit.snap("running");

    // The runner's shadow stays on the ground through a jump, smaller while it is high.
    RunningPlayerController& runner = runnerOf(visit);
    Object& shadow = visit["player/shadow"];
    // Both values are taken while the runner stands, as the measure for the shadow during the jump
    // and after it.
    const float ground = shadow.position().y;
    const float restWidth = shadow.scale.x;
    EXPECT_NEAR(ground, runner.object().position().y, 0.05f);
    swipe(visit, up);
    // The shadow is judged only once the runner is more than a unit up, when a shadow tied to the
    // body would clearly have left the ground.
    ASSERT_TRUE(visit.waitUntil([&] { return runner.object().position().y > ground + 1; }, 1));
    EXPECT_NEAR(shadow.position().y, ground, 0.05f);
    EXPECT_LT(shadow.scale.x, restWidth);
    EXPECT_TRUE(runner.skeletonAnimation()->isRunning()) << "the runner is drawn in the air";
    visit.snap("jump");
    ASSERT_TRUE(visit.waitUntil([&] { return runner.IsGrounded(); }, 3));
    // A moment for the shadow to return to its full width after the landing is noticed.
    visit.wait(0.1f);
    EXPECT_FLOAT_EQ(shadow.scale.x, restWidth);

    // Standing in front of what comes: a bump, a blink, a heart gone.
    RunningWorldController& world = worldOf(visit);
    Handle<RunningObstacle> barrier;
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            for (const auto& each : ahead(visit)) {
                // The list runs from nearest to furthest and later matches replace earlier ones,
                // so the furthest barrier is kept. Being still beyond -2, it leaves time to change
                // lanes in front of it.
                if (!each->isCoin && each->object().z < -2) barrier = each;
            }
            return static_cast<bool>(barrier);
        },
        40));
    // Swipes one lane at a time until the runner heads for the barrier's lane: from lane 0 to a
    // barrier at anchor 2, that is two swipes to the right.
    while (runner.desiredLane != playerLaneOf(barrier->laneId)) {
        swipe(visit, playerLaneOf(barrier->laneId) > runner.desiredLane ? right : left);
    }
    visit.forgetSounds();
    // The run starts with ten lives. The hearts are numbered from 0, so the first one lost is
    // life-9.
    ASSERT_TRUE(visit.waitUntil([&] { return runner.attempts < 10; }, 5));
    EXPECT_TRUE(visit.hears("runner/run-bump"));
    // This flag marks the whole spell after a bump, not a single blink: the drawing goes off and
    // on while it is set, and must be on again once it is cleared.
    EXPECT_TRUE(runner.invisible);
    EXPECT_FALSE(visit.sees("life-9"));
    EXPECT_TRUE(
        visit.waitUntil([&] { return !runner.skeletonAnimation()->object().isActive(); }, 0.3f))
        << "it blinks";
    visit.snap("bumped");
    visit.wait(0.7f);
    EXPECT_FALSE(runner.invisible);
    EXPECT_TRUE(runner.skeletonAnimation()->object().isActive());
    EXPECT_EQ(tracker->lifeLeft, runner.attempts);

    // Four hundred seconds is only a ceiling, since the loop ends as soon as the game is over. The
    // counter below counts coins, and the twentieth wins.
    runForCoins(visit, 400);
    ASSERT_TRUE(runner.gameOver) << runner.passedOsbtacleCounter << " coins, " << runner.attempts
                                 << " lives";
    EXPECT_EQ(runner.passedOsbtacleCounter, 20);
    EXPECT_TRUE(world.gameOver);
    EXPECT_TRUE(visit.hears("runner/run-won-girl", 2));
    ASSERT_TRUE(visit.reachesEndScreen(10));
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");

    // Kept as a plain number now, because the report is compared with it after the replay has
    // replaced this scene and its runner.
    const int livesLeft = runner.attempts;
    visit.tap("btnReplay");
    // The replay leads to the scene of the same name, so the change must be seen to begin first;
    // otherwise the arrival could be taken from the run just finished.
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::RUNNING_GAME));
    const auto events = sentEvents("Running_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "exitApplication avatarGender incorrectHighBarrier incorrectLogBarrier "
              "incorrectLowbarrier userScore lifeLeft");
    EXPECT_EQ(events[0].text("category"), "Health");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"isReplayed", 1},
                               {"gameExit", 0},
                               {"isDemoCompleted", 1},
                               {"userScore", 20},
                               {"lifeLeft", livesLeft}});
    // At least the bump taken on purpose above. Which of the three kinds it was depends on the
    // barrier that came, so only their sum can be checked.
    EXPECT_GE(events[0].integer("incorrectHighBarrier") + events[0].integer("incorrectLogBarrier") +
                  events[0].integer("incorrectLowbarrier"),
              1);

    // Seen once: the run starts after the globe, with no lesson.
    ASSERT_TRUE(visit.waitUntil([&] { return worldOf(visit).completedTutorial; }, 20));
    // Both controllers are looked up anew, since those held above belong to the scene that was
    // replaced.
    EXPECT_TRUE(runnerOf(visit).enableMovement);
    EXPECT_FALSE(visit.sees("lesson-0"));
}

TEST(Runner, TheSavannahsAnimalsSpeakAndTenBumpsEndTheRun) {
    Visit visit({.size = widestScreen, .child = Child::boy});
    visit.open(Scenes::RUNNING_TANZANIA);
    learnToRun(visit, "runner/savannah-journey-boy");
    visit.wait(4);
    visit.snap("running");
    RunningPlayerController& runner = runnerOf(visit);
    EXPECT_FLOAT_EQ(runner.LANE_OFFSET, 6.4f);

    // The child stands in the middle and takes what comes.
    bool giraffe = false, elephant = false, misplaced = false;
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            for (const auto& each : visit["world"].getAllInChildren<RunningObstacle>()) {
                // Noted on every check and not once at the end: obstacles are used again, so the
                // mark of a collision need not last until the run is over.
                if (each->obstacleCollidedWithPlayer && each->isGeraffe) giraffe = true;
                if (each->obstacleCollidedWithPlayer && each->isElephant) elephant = true;
                // Roadside pieces belong in lanes 3 and 4, so only the others count as misplaced,
                // and only while they are in play.
                if (!each->isRoadside() && each->object().isActiveSelf() && each->laneId > 2)
                    misplaced = true;
            }
            return runner.gameOver;
        },
        300));
    EXPECT_FALSE(misplaced) << "random lanes are the three of the track";
    // What comes is drawn at random, so an animal may never have been met. The line is required
    // only if one was.
    EXPECT_TRUE(!giraffe || visit.hears("runner/run-giraffe-boy"));
    EXPECT_TRUE(!elephant || visit.hears("runner/run-elephant-boy"));
    ASSERT_TRUE(visit.reachesEndScreen(10));
    EXPECT_FALSE(hub().isWon);
    visit.back();
    visit.wait(1);
    const auto event = sentEvents("Running_Tanzania_Game").at(0);
    EXPECT_EQ(event.text("category"), "Trying");
    // Leaving from the end screen does not count as giving up: the run is complete and gameExit
    // stays 0.
    expectIntegers(event, {{"isCompleted", 1},
                           {"gameExit", 0},
                           {"lifeLeft", 0},
                           {"userScore", runner.passedOsbtacleCounter}});
    // Ten lives went, one to a bump, and each bump falls under one of the three kinds, so the
    // counts add up to ten.
    EXPECT_EQ(event.integer("incorrectHighBarrier") + event.integer("incorrectLogBarrier") +
                  event.integer("incorrectLowbarrier"),
              10);
}

// A lesson that waits says what to do, and says it again after a while of nothing, while the hand
// keeps showing the swipe.
TEST(Runner, AWaitingLessonSaysWhatToDoAgainAndItsHandKeepsShowingIt) {
    Visit visit({.size = squareScreen, .child = Child::boy});
    visit.open(Scenes::RUNNING_TANZANIA);
    RunningPlayerController& runner = runnerOf(visit);
    // The three lessons that wait for a swipe, in the order they come. The fourth, the coin, is
    // not in the table: it is awaited after the loop, with no swipe.
    const struct {
        Vec2 swipe;
        const char* line;
    } lessons[] = {{right, "runner/lesson-right-boy"},
                   {left, "runner/lesson-left-boy"},
                   {up, "runner/lesson-jump-boy"}};
    for (int lesson = 0; lesson < 3; ++lesson) {
        // Forgotten before the lesson is reached, so that its first line is caught even if it
        // begins together with the pause.
        visit.forgetSounds();
        ASSERT_TRUE(visit.waitUntil([&] { return runner.waitsForSwipe; }, 25)) << lesson;
        EXPECT_TRUE(visit.hears(lessons[lesson].line, 1)) << "at once";
        // Forgotten again, so that the first saying cannot pass for the repeat.
        visit.forgetSounds();
        // The two corners of the box the hand moves in. They start at the same point, so a hand
        // that stood still would give a distance of 0.
        Vec2 lowest = visit["hand"].position(), highest = lowest;
        float handBottom = 0;
        for (float spent = 0; spent < 9; spent += 0.1f) {
            visit.wait(0.1f);
            lowest = glm::min(lowest, visit["hand"].position());
            highest = glm::max(highest, visit["hand"].position());
            // Pixels run down the screen, so the largest y over the whole sweep is the lowest
            // point the hand's picture reaches.
            handBottom = std::max(handBottom, screenRect(visit["hand"]).max.y);
        }
        EXPECT_LE(handBottom, squareScreen.y) << "the hand stays whole on the screen";
        EXPECT_TRUE(visit.hears(lessons[lesson].line)) << "again, after a while of nothing";
        EXPECT_GT(glm::distance(lowest, highest), 2) << "the hand sweeps";
        EXPECT_TRUE(visit.sees("hand"));
        if (lesson == 0) visit.snap("waiting");
        // The right swipe comes only after the nine seconds of waiting, and lets the next lesson
        // begin.
        swipe(visit, lessons[lesson].swipe);
    }
    ASSERT_TRUE(visit.waitUntil([&] { return runner.enableMovement; }, 10)) << "the coin";
}

TEST(Runner, AChildWhoLeavesDuringTheLessonsIsTaughtAgain) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::RUNNING_GAME);
    // The globe comes before the first lesson, hence the long allowance.
    ASSERT_TRUE(visit.sees("lesson-0", 20));
    visit.back();
    ASSERT_TRUE(visit.arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN));
    const auto event = sentEvents("Running_Game").at(0);
    // Leaving halfway through still sends a report: nothing started, nothing completed, and all
    // ten lives untouched.
    expectIntegers(event, {{"isStarted", 0},
                           {"isDemoCompleted", 0},
                           {"isCompleted", 0},
                           {"gameExit", 1},
                           {"lifeLeft", 10}});
    visit.open(Scenes::RUNNING_GAME);
    // Leaving early must not mark the lessons as seen; only then do they come again.
    EXPECT_TRUE(visit.sees("lesson-0", 20));
}

}  // namespace
}  // namespace Nimbrook

namespace Nimbrook {
namespace {

// Makes a template for one kind of obstacle. The rules are copied into it, so one template can
// build several obstacles alike. The volume is a trigger: it reports a touch without pushing.
Template kindOf(RunningObstacle::Setup rules) {
    return [rules](Object& obstacle) {
        obstacle.add<Volume>({.size = {1, 1, 0.6f}, .isTrigger = true});
        obstacle.add<RunningObstacle>(rules);
    };
}

const RunningObstacle::Setup plain{}, coinRules{.isCoin = true};

// Five lanes at the near end, a destroyer a little past them, and a world sending those kinds.
Template roadOf(std::vector<Template> kinds, int drawnLanes = 5) {
    // The template owns its list of kinds, since it may run after this function has returned.
    return [kinds = std::move(kinds), drawnLanes](Object& scene) {
        auto& lanes = scene.child("lanes");
        std::vector<Handle<Object>> anchors;
        // Middle, left, right, then the left and right roadsides. A lane's number is its place in
        // this list, so changing the order would change what every laneId here means.
        for (const float x : {0.f, -5.f, 5.f, -11.f, 11.f}) {
            auto& anchor = lanes.child("lane").at(x, 0);
            anchor.z = -10;
            anchors.emplace_back(&anchor);
        }
        auto& laneController = lanes.add<RunningLaneController>(anchors);
        auto& destroyer = scene.child("destroyer");
        destroyer.z = -8;
        // Wide enough to span all five lanes, from -11 to 11, so that no obstacle gets by. From
        // the anchors at -10 it is only two units away, which keeps each trip short.
        destroyer.add<Volume>({.size = {80, 30, 1}, .isTrigger = true});
        destroyer.add<Destroyer>();
        scene.child("world").add<RunningWorldController>(
            {.Assets = kinds, .drawnLanes = drawnLanes, .lanes = laneController});
    };
}

TEST(RunnerRules, ThePoolAlwaysHoldsACoin) {
    // One coin among twenty kinds, for a pool of ten. If ten different kinds were drawn blindly,
    // the coin would be in half the pools, and twelve seeds in a row would all have it about once
    // in 4096 tries.
    std::vector<Template> kinds(19, kindOf(plain));
    kinds.push_back(kindOf(coinRules));
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Visit visit({.seed = seed, .scenes = {{"Test", roadOf(kinds)}}, .bare = true});
        const auto& pool = worldOf(visit).InstantiatedAssets;
        ASSERT_EQ(pool.size(), 10u) << seed;
        EXPECT_TRUE(std::ranges::any_of(pool, [](const auto& each) { return each->isCoin; }))
            << seed;
    }
}

TEST(RunnerRules, LanesFollowTheKindAndNoLaneComesThreeTimes) {
    const struct {
        const char* kind;
        int drawnLanes;
        // Names the one rule to switch on for the case; null leaves the obstacle with none.
        bool RunningObstacle::*flag;
        // The history the draw starts from: the lane used last, and how often it has already been
        // repeated. With 2 and 1, lane 2 has come twice running, so a third time is refused and
        // only 0 and 1 remain. With no repeats, the last lane may come again.
        int cached, repeats;
        // Every lane that may come, in rising order, because the set it is compared with is
        // sorted.
        std::vector<int> lanes;
    } cases[] = {
        {"any of the savannah's three", 3, nullptr, 0, 0, {0, 1, 2}},
        {"any of five", 5, nullptr, 0, 0, {0, 1, 2, 3, 4}},
        {"left roadside", 3, &RunningObstacle::isLeftEnvSideObstacle, 0, 0, {3}},
        {"right roadside", 3, &RunningObstacle::isRightEnvSideObstacle, 0, 0, {4}},
        {"middle, even when repeated", 5, &RunningObstacle::isCenterObstacle, 0, 1, {0}},
        {"left", 5, &RunningObstacle::isLeftObstacle, 0, 0, {1}},
        {"left, moved on a repeat", 5, &RunningObstacle::isLeftObstacle, 1, 1, {0, 2, 3, 4}},
        {"a third time in a row", 3, nullptr, 2, 1, {0, 1}},
        {"the only lane, repeated", 1, nullptr, 0, 1, {0}},
    };
    for (const auto& each : cases) {
        auto visit = bareVisit(roadOf({kindOf(plain)}, each.drawnLanes));
        RunningWorldController& world = worldOf(visit);
        RunningObstacle& obstacle = *world.InstantiatedAssets.at(0);
        // All four flags are cleared first, so that only the flag of this case can decide the
        // lane.
        obstacle.isLeftEnvSideObstacle = obstacle.isRightEnvSideObstacle = false;
        obstacle.isCenterObstacle = obstacle.isLeftObstacle = false;
        if (each.flag) obstacle.*each.flag = true;
        std::set<int> seen;
        // Enough draws to see every lane allowed: if five were equally likely, a given one would
        // be missed with a chance of 0.8 to the power 200, about 4e-20.
        for (int draw = 0; draw < 200; ++draw) {
            // Put back before each draw, so that all of them start from the same history, whatever
            // the draw before left behind.
            world.cachedLaneId = each.cached;
            world.sameLaneCounter = each.repeats;
            seen.insert(world.laneFor(obstacle));
        }
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), each.lanes) << each.kind;
    }
}

TEST(RunnerRules, ThePaceQuickensToATenthOfASecondAndKeepsGoing) {
    auto visit = bareVisit(roadOf({kindOf(plain)}));
    RunningWorldController& world = worldOf(visit);
    world.StartGameWithoutTutorial();
    std::map<int, float> boundAfter;
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            // Files the present bound under the time in tenths of a second, the latest reading
            // replacing earlier ones. Rounding keeps a time such as 0.4999 under 5, where cutting
            // off would put it under 4.
            boundAfter[static_cast<int>(std::lround(world.timeConsumed * 10))] =
                world.maximumWaveDelay;
            // Times from about 3.15 to 3.25 round to 32, so stopping here makes sure that the last
            // key checked below has been filled.
            return world.timeConsumed > 3.25f;
        },
        120));
    // The bound holds at 2.5 through the fourth tenth, then loses 0.1 with each one: 2.4 at the
    // fifth, 2.4 - 22 * 0.1 = 0.2 at the 27th and 0.1 at the 28th, where it stays. A tenth never
    // recorded would read as 0 and fail.
    EXPECT_FLOAT_EQ(boundAfter[4], 2.5f);
    EXPECT_NEAR(boundAfter[5], 2.4f, 1e-4f);
    EXPECT_NEAR(boundAfter[27], 0.2f, 1e-4f);
    EXPECT_NEAR(boundAfter[28], 0.1f, 1e-4f);
    EXPECT_NEAR(boundAfter[32], 0.1f, 1e-4f);
}

TEST(RunnerRules, ACoinCountsOnceEachTimeItComes) {
    Handle<Object> coinObject;
    auto visit = bareVisit([&](Object& scene) {
        auto& player = scene.child("player");
        player.add<Volume>({.size = {1, 2, 0.2f}, .isTrigger = true});
        player.add<RunningPlayerController>(RunningPlayerController::Setup{});
        auto& coin = scene.child("coin");
        coinObject = &coin;
        coin.add<Volume>({.size = {1, 1, 0.6f}, .isTrigger = true});
        // Held still on the spot where the player stands, so that the two touch from the start and
        // the coin cannot travel away.
        coin.add<RunningObstacle>(coinRules).canMove = false;
    });
    RunningPlayerController& runner = runnerOf(visit);
    visit.wait(0.1f);
    EXPECT_EQ(runner.passedOsbtacleCounter, 1);
    // Aside and back while it shrinks.
    auto touch = visit["player"].get<Volume>();
    // Switching the player's volume off and on makes a second touch with the same coin, which must
    // not count while the coin is on its way out.
    touch->setEnabled(false);
    visit.wait(0.1f);
    touch->setEnabled(true);
    visit.wait(0.1f);
    EXPECT_EQ(runner.passedOsbtacleCounter, 1);
    visit.wait(0.5f);
    EXPECT_FALSE(visit.sees("coin"));
    // Switching the coin on again stands for its next trip from the pool. It is held still once
    // more so that it stays on the player, and this time the touch counts.
    coinObject->setActive(true);
    coinObject->get<RunningObstacle>()->canMove = false;
    visit.wait(0.1f);
    EXPECT_EQ(runner.passedOsbtacleCounter, 2) << "the next time it comes";
}

}  // namespace
}  // namespace Nimbrook
