// The throw matches, played by finger: the court between two children, and the park against the
// computer, each from the choice of players to the end screen.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/arcade/throwmatch/ThrowMatch.h"
#include "games/support/ArcadePlays.h"
#include "games/support/OnScreen.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// Matches are driven at three depths: whole games by finger through the shared helpers, single
// turns that start from firstTurn, and direct calls on the thrown object or the match where exact
// forces or one shared frame matter. Finger tests take the ball's resting place before the swipe
// and hand it to waitForResult, then read the slot picture, the points or the next turn. Direct
// tests read the body's velocity straight after the call and put the ball back before the next
// one. The full games also check the analytics record, sent or queued, once the scene has been
// left.
TEST(ThrowMatch, TwoChildrenPlayTheCourtTurnAboutToTheEndScreen) {
    Visit visit({.size = squareScreen, .child = Child::girl});
    visit.open(Scenes::BASKETBALL);
    playCourtBetweenTwo(visit);
    // A fatal failure inside the helper returns from the helper alone; this keeps the checks below
    // from running on a half-played match.
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(hub().isWon);
    EXPECT_TRUE(visit.hears("hoops/win-girl", 3));
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::BASKETBALL));
    const auto events = sentEvents("Basketball_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "userId deviceId sessionLength timestamp gameName offlineSession homeButton "
              "exitApplication category isCompleted isStarted isReplayed gameExit "
              "isDemoCompleted homeButton avatarGender wrongAttempts totalItemsCount "
              "UserPlaysAgainstComputer TotalAttempts CorrectAttempts");
    EXPECT_EQ(events[0].text("category"), "Behaviour");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"isDemoCompleted", 1},
                               {"gameExit", 0},
                               {"wrongAttempts", 2},
                               {"totalItemsCount", 6},
                               {"UserPlaysAgainstComputer", 0},
                               {"TotalAttempts", 5},
                               {"CorrectAttempts", 3}});
    // The court shows its hand in every match.
    EXPECT_TRUE(visit.canTouch("btnOnePlayer", 5));
    visit.tap("btnOnePlayer");
    EXPECT_TRUE(visit.sees("hand", 6));
}

// Two sessions share one visit: a full match against the computer, then a match for two left
// before any throw. The second shows both that the hand stays away and that the queue keeps the
// earlier record.
TEST(ThrowMatch, TheParkAgainstTheComputerIsQueuedOfflineAndShowsItsHandOnlyOnce) {
    Visit visit({.size = widestScreen, .child = Child::boy, .offline = true});
    visit.open(Scenes::GARBAGE_THROW_GAME);
    playParkAgainstTheComputer(visit, "boy");
    ASSERT_FALSE(HasFailure());
    // The outcome is not fixed in advance, so the flag is held against the match's own result: it
    // must be set for any result other than a loss.
    EXPECT_EQ(hub().isWon, matchOf(visit).result() != MatchResult::lost);
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::GARBAGE_THROW_GAME));
    const auto records = queuedRecords("RecycleBin_Game");
    ASSERT_EQ(records.size(), 1u);
    // The queued record orders its names differently from the sent event and says demoCompleted,
    // without the "is".
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted isNext offlineSession "
              "userId deviceId avatarGender UserPlaysAgainstComputer TotalAttempts "
              "CorrectAttempts gameName wrongAttempts totalItemsCount isReplayed homeButton "
              "gameExit demoCompleted exitApplication");
    expectIntegers(records[0], {{"isCompleted", 1},
                                {"isStarted", 1},
                                {"demoCompleted", 1},
                                {"UserPlaysAgainstComputer", 1},
                                {"TotalAttempts", 2},
                                {"CorrectAttempts", 2},
                                {"wrongAttempts", 3},
                                {"totalItemsCount", 6}});

    // Seen once, the hand is not shown again, and the flags stay 0.
    ASSERT_TRUE(visit.canTouch("btnTwoPlayers", 6));
    visit.tap("btnTwoPlayers");
    // The turn must have begun before the hand is looked for, or its absence would prove nothing.
    ASSERT_TRUE(visit.waitUntil([&] { return matchOf(visit).canThrow(); }, 5));
    EXPECT_FALSE(visit.sees("hand"));
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto again = queuedRecords("RecycleBin_Game");
    // The first session's record is still waiting, so the new one is the second entry, at index 1.
    ASSERT_EQ(again.size(), 2u);
    expectIntegers(again[1], {{"isStarted", 0},
                              {"demoCompleted", 0},
                              {"isCompleted", 0},
                              {"gameExit", 1},
                              {"UserPlaysAgainstComputer", 0}});
}

// Opens the match, chooses two children and waits for the first turn.
ThrownObject& firstTurn(Visit& visit, const std::string& scene, const std::string& thrown) {
    visit.open(scene);
    // EXPECT is used here because ASSERT needs a function that returns void, and this one returns
    // a reference. After a failure it therefore carries on, and the caller goes on too.
    EXPECT_TRUE(visit.canTouch("btnTwoPlayers", 6));
    visit.tap("btnTwoPlayers");
    EXPECT_TRUE(visit.waitUntil([&] { return matchOf(visit).canThrow(); }, 8));
    return *visit[thrown].get<ThrownObject>();
}

// What the child flicks is a finger large on every shape, and shrinks as it flies off.
TEST(ThrowMatch, TheBallAndThePaperAreFingerSized) {
    for (const auto& [scene, thrown] : {std::pair{Scenes::BASKETBALL, "basketball"},
                                        std::pair{Scenes::GARBAGE_THROW_GAME, "TrashObject"}}) {
        for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
            Visit visit({.size = size, .child = Child::boy});
            firstTurn(visit, scene, thrown);
            EXPECT_TRUE(withinReach(visit, thrown, size)) << scene << " " << size.x;
            // The size at rest is taken on the screen before the swipe, as the later check is
            // relative: a ball 120 pixels high must be under 60 after 0.4 seconds.
            const float atRest = screenRect(visit[thrown]).size().y;
            swipe(visit, thrown, Swipe::in);
            visit.wait(0.4f);
            EXPECT_LT(screenRect(visit[thrown]).size().y, 0.5f * atRest) << scene;
        }
    }
}

// A child who does not throw is shown again how to: the hand swipes and the instruction is said
// once more, in the form for whoever's turn it is; the throw sends the hand away.
TEST(ThrowMatch, AChildWhoWaitsIsShownHowToThrowAgain) {
    for (const auto& [scene, thrown, line] :
         {std::tuple{Scenes::BASKETBALL, "basketball", "hoops/swipe-up"},
          std::tuple{Scenes::GARBAGE_THROW_GAME, "TrashObject", "litter/swipe-up"}}) {
        Visit visit({.child = Child::girl});
        firstTurn(visit, scene, thrown);
        const Vec2 home = visit[thrown].position();
        // One throw is made first so that the long wait falls in a later turn, when the hand shown
        // at the start is gone.
        swipe(visit, thrown, Swipe::in);
        ASSERT_TRUE(waitForResult(visit, thrown, 1, 0, home)) << scene;
        ASSERT_TRUE(visit.waitUntil([&] { return matchOf(visit).canThrow(); }, 8)) << scene;
        EXPECT_FALSE(visit.sees("hand")) << scene;
        visit.forgetSounds();
        // The line must stay unsaid for 8 seconds and then come within 2, so the reminder is due 8
        // to 10 seconds into the turn.
        EXPECT_FALSE(visit.hears(line, 8)) << scene;
        EXPECT_TRUE(visit.hears(line, 2)) << scene;
        EXPECT_TRUE(visit.sees("hand")) << scene;
        visit.wait(1);
        EXPECT_GT(visit["hand"].opacity, 0.9f) << scene;
        visit.snap(fmt::format("hint-{}", thrown));
        swipe(visit, thrown, Swipe::in);
        // The hand is given up to a second to go, so this polls instead of looking once.
        EXPECT_TRUE(visit.waitUntil([&] { return !visit.sees("hand"); }, 1)) << scene;
    }
}

// A touch that throws nothing, a tap or a stroke too short, leaves nothing behind, however long the
// child then thinks: the throw after it is judged as if it came first, in either place, alone or
// with a friend.
TEST(ThrowMatch, AThrowAfterATouchThatThrewNothingScoresAsItWould) {
    enum class Touch { tap, shortStroke };
    const std::tuple<std::string, std::string, std::string, const char*> places[] = {
        {Scenes::BASKETBALL, "basketball", "btnOnePlayer", "hoops/hit"},
        {Scenes::BASKETBALL, "basketball", "btnTwoPlayers", "hoops/hit"},
        {Scenes::GARBAGE_THROW_GAME, "TrashObject", "btnOnePlayer", "litter/hit"},
        {Scenes::GARBAGE_THROW_GAME, "TrashObject", "btnTwoPlayers", "litter/hit"}};
    // Four places and two touches make eight matches, each in a fresh Visit so that no touch can
    // affect the next case.
    for (const auto& [scene, thrown, players, hitLine] : places) {
        for (const Touch touch : {Touch::tap, Touch::shortStroke}) {
            const std::string label = fmt::format("{} {} {}", scene, players,
                                                  touch == Touch::tap ? "tap" : "short stroke");
            Visit visit({.child = Child::girl});
            visit.open(scene);
            ASSERT_TRUE(visit.canTouch(players, 6)) << label;
            visit.tap(players);
            ASSERT_TRUE(visit.waitUntil([&] { return matchOf(visit).canThrow(); }, 8)) << label;
            const Vec2 home = visit[thrown].position();
            if (touch == Touch::tap) {
                visit.tap(Spot::inWorld(home));
            } else {
                // The stroke goes upwards like a real throw, so its direction is not what keeps it
                // from throwing.
                visit.drag(Spot::inWorld(home), Spot::inWorld(home + Vec2(0, 0.6f)), 0.2f);
            }
            // This outlasts the 8 quiet seconds before the reminder, so the throw is also tried
            // after a long pause.
            visit.wait(8.5f);
            ASSERT_TRUE(matchOf(visit).canThrow()) << label << ": it threw nothing";
            // The comparison is exact: the ball must not have shifted at all, since the swipe and
            // the wait for its result both start from this place.
            EXPECT_EQ(visit[thrown].position(), home) << label;
            visit.forgetSounds();
            swipe(visit, thrown, Swipe::in);
            ASSERT_TRUE(waitForResult(visit, thrown, 1, 0, home)) << label;
            // Had the touch used up a throw, slot 0 would already be filled and this hit would
            // land elsewhere.
            EXPECT_EQ(slotPicture(visit, 1, 0), "versus/slot-in") << label;
            EXPECT_EQ(matchOf(visit).points(1), 1) << label;
            EXPECT_TRUE(visit.hears(hitLine)) << label;
        }
    }
}

TEST(ThrowMatch, ASwipeThrowsOnlyUpwardsAndHoldsItsForceWithinThePlacesBounds) {
    struct Case {
        // A negative y is a finger moving up, and a negative x is one moving right: {-3, -4} goes
        // 3 right and 4 up, and the ball flies right and up.
        Vec2 direction;
        float seconds;
        // The ball's velocity just after, which is the impulse over its mass; none if it stays.
        std::optional<Vec2> impulse;
    };
    // From the swipe's start to its end is minus the direction.
    const std::vector<std::tuple<std::string, std::string, float, std::vector<Case>>> places = {
        {Scenes::BASKETBALL,
         "basketball",
         1,
         {{{0, -1.5f}, 0.1f, {}},
          {{3, -0.2f}, 0.1f, {}},
          {{0, 3}, 0.1f, {}},
          {{0, -3}, 0, {}},
          {{0, -2}, 0.1f, Vec2(0, 15)},
          {{0, -5}, 0.1f, Vec2(0, 25)},
          {{0, -9}, 0.1f, Vec2(0, 60)},
          {{-3, -4}, 0.1f, Vec2(15, 20)}}},
        {Scenes::GARBAGE_THROW_GAME,
         "TrashObject",
         1.44f,
         {{{0, -1.5f}, 0.1f, {}},
          {{0, -2}, 0.1f, Vec2(0, 25)},
          {{0, -9}, 0.1f, Vec2(0, 60)},
          {{-4, -4}, 0.1f, Vec2(0.6f * 32, 32)},
          {{2, -6}, 0.1f, Vec2(-80 / std::sqrt(40.f), 40)}}},
    };
    for (const auto& [scene, thrown, mass, cases] : places) {
        Visit visit;
        ThrownObject& ball = firstTurn(visit, scene, thrown);
        const Body& body = *visit[thrown].get<Body>();
        for (const Case& each : cases) {
            // The swipe is called directly so that its length and time are exact, and no frame
            // runs before the velocity is read, so gravity has not yet changed it.
            const bool threw = ball.swipe(each.direction, each.seconds);
            EXPECT_EQ(threw, each.impulse.has_value()) << scene << " " << each.direction.y;
            // If it threw against expectation, this check reports it, and the test for an impulse
            // below keeps the empty optional from being read.
            if (threw && each.impulse) {
                EXPECT_NEAR(body.velocity.x * mass, each.impulse->x, 1e-3f) << scene;
                EXPECT_NEAR(body.velocity.y * mass, each.impulse->y, 1e-3f) << scene;
            }
            ball.putBack();
        }
    }
}

TEST(ThrowMatch, TheComputerThrowsItsFixedShotAboutHalfTheTime) {
    // Each row holds the mass, which turns velocity back into impulse, and the fixed impulse: 24
    // up on the court, and 8 / 0.15 * 0.65, about 34.67, in the park.
    const std::tuple<std::string, std::string, float, Vec2> places[] = {
        {Scenes::BASKETBALL, "basketball", 1, {0, 24}},
        {Scenes::GARBAGE_THROW_GAME, "TrashObject", 1.44f, {0, 8 / 0.15f * 0.65f}}};
    for (const auto& [scene, thrown, mass, fixed] : places) {
        Visit visit;
        ThrownObject& ball = firstTurn(visit, scene, thrown);
        const Body& body = *visit[thrown].get<Body>();
        int fixedOnes = 0;
        for (int shot = 0; shot < 60; ++shot) {
            ball.throwForComputer();
            const Vec2 impulse = body.velocity * mass;
            if (glm::distance(impulse, fixed) < 1e-3f) {
                ++fixedOnes;
            } else {
                // The limits for the varied shots grow with the fixed one. On the court they are
                // more than 11.25 up and less than 6.75 to either side; in the park 16.25 and
                // 9.75.
                EXPECT_GT(impulse.y, fixed.y * 11.25f / 24 - 1e-3f) << scene;
                EXPECT_LT(std::abs(impulse.x), fixed.y * 6.75f / 24 + 1e-3f) << scene;
            }
            // Putting the ball back lets all 60 shots be made in one turn, without waiting for any
            // of them to land.
            ball.putBack();
        }
        // An even chance gives about 30 of 60. The limits lie nearly four standard deviations away
        // on each side, so luck alone will rarely fail the test.
        EXPECT_GT(fixedOnes, 15) << scene;
        EXPECT_LT(fixedOnes, 45) << scene;
    }
}

// The rim, the net and the board ring out together: the net and the board have voices of their own.
TEST(ThrowMatch, TheNetAndTheBoardSoundOverTheRim) {
    Visit visit;
    ThrownObject& ball = firstTurn(visit, Scenes::BASKETBALL, "basketball");
    // The contacts are reported by hand, rim first and all before the next frame. If the net or
    // the board shared the rim's voice, the later clip would replace the earlier one and a name
    // would be missing below.
    ball.OnCollisionEntered({.other = visit["hoop/rimCollider"].get<Collider>()});
    ball.OnCollisionEntered({.other = visit["hoop/netCollider"].get<Collider>()});
    ball.OnAreaEntered(*visit["hoop/BoardSoundTrigger"].get<Collider>());
    visit.frame();
    const auto sounding = visit.soundingNow();
    for (const char* clip : {"hoops/rim", "hoops/net", "hoops/board"}) {
        EXPECT_TRUE(std::ranges::any_of(sounding, [&](const std::string& each) {
            // Comparing the start of the name lets a clip carry a suffix, such as a number for one
            // of several recordings.
            return each.starts_with(clip);
        })) << clip;
    }
}

TEST(ThrowMatch, AHitAndAMissFoundInOneFrameCountAsAHit) {
    Visit visit;
    ThrownObject& ball = firstTurn(visit, Scenes::BASKETBALL, "basketball");
    ASSERT_TRUE(ball.swipe({0, -2}, 0.1f));
    // The miss is handed in first, so a rule that kept the first result would fail here. Both
    // arrive before the frame in which the outcome is settled.
    matchOf(visit).submit(false);
    matchOf(visit).submit(true);
    visit.frame();
    EXPECT_EQ(slotPicture(visit, 1, 0), "versus/slot-in");
    EXPECT_EQ(matchOf(visit).points(1), 1);
}

TEST(ThrowMatch, SomethingElseFallingThroughTheMissBandLeavesTheResultToTheBall) {
    Visit visit;
    firstTurn(visit, Scenes::BASKETBALL, "basketball");
    const Vec2 home = visit["basketball"].position();
    swipe(visit, "basketball", Swipe::in);
    // Once the rising ball has armed the areas.
    visit.wait(0.4f);
    Object& stray = visit["match"].parent()->child("stray").at(3, 0).collider({0.6f, 0.6f});
    // The body is what makes the object fall; with the collider alone it would hang where it was
    // placed.
    stray.add<Body>();
    ASSERT_TRUE(waitForResult(visit, "basketball", 1, 0, home));
    // This shows that the stray did pass through the band; otherwise the hit below could stand
    // simply because nothing had disturbed it.
    EXPECT_LT(stray.position().y, -3) << "it fell through the miss band";
    EXPECT_EQ(slotPicture(visit, 1, 0), "versus/slot-in");
}

}  // namespace
}  // namespace Nimbrook
