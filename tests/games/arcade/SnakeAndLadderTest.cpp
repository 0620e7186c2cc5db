// Snakes and ladders, played by a child against the computer from the start popup to the end
// screen, throwing the rolling die.
#include "app/SceneTable.h"
#include "core/Scenes.h"
#include "games/arcade/snake/SnakeAndLadderAnalyticsTracker.h"
#include "games/arcade/snake/SnakeAndLadderGame.h"
#include "games/arcade/snake/SnakeBoard.h"
#include "games/arcade/snake/SnakeDice.h"
#include "games/arcade/snake/SnakeFlow.h"
#include "games/support/ArcadePlays.h"
#include "games/support/OnScreen.h"
#include "platform/physics/TumblingCube.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

GameController& game() {
    return *findActive("board")->get<GameController>();
}

TEST(SnakeAndLadderGame, AChildRacesTheComputerToCellFortyWithTheRollingDie) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::SNAKE_AND_LADDER_GAME);
    int throws = 0;
    playSnakeAndLadder(visit, throws);
    ASSERT_FALSE(HasFailure());
    visit.snap("end");
    const auto rolls = trackerOf<SnakeAndLadderAnalyticsTracker>()->numberDiceRolls;
    EXPECT_GE(rolls, 2 * throws - 1);
    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::SNAKE_AND_LADDER_GAME));
    const auto events = sentEvents("Snake_Ladder");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp offlineSession homeButton "
              "exitApplication isDemoCompleted isStarted isCompleted isReplayed isWin avatarGender "
              "userPlaysAgainstComputer numberDiceRolls");
    expectIntegers(events[0], {{"numberDiceRolls", rolls},
                               {"isCompleted", 1},
                               {"isStarted", 1},
                               {"userPlaysAgainstComputer", 1},
                               {"isReplayed", 1}});
}

// Six ladders from the first cells to the last: the first roll ends on one of them.
void buildShortcutBoard(Object& scene) {
    std::vector<BoardObstacle> shortcuts;
    for (int foot = 1; foot <= 6; ++foot) shortcuts.push_back({foot, 40, "snake/ladder"});
    buildSnakeAndLadderScene(scene, shortcuts);
}

TEST(SnakeAndLadderGame, ALadderUpToTheLastCellWinsTheGame) {
    Visit visit(
        {.child = Child::boy, .scenes = {{Scenes::SNAKE_AND_LADDER_GAME, buildShortcutBoard}}});
    visit.open(Scenes::SNAKE_AND_LADDER_GAME);
    visit.wait(1.5f);
    visit.tap("btnTwoPlayers");
    ASSERT_TRUE(visit.canTouch("btnDice", 3));
    visit.wait(1);
    visit.tap("btnDice");
    ASSERT_TRUE(visit.waitUntil([&] { return game().canUserClickCell(); }, 20));
    const int rolled = game().diceValue();
    visit.forgetSounds();
    visit.tap(fmt::format("cell-{}", rolled));
    const auto ladder = findActive(fmt::format("obstacle-{}", rolled));
    // Each hop takes about a second.
    ASSERT_TRUE(visit.waitUntil([&] { return ladder->find("outline")->opacity > 0.5f; },
                                static_cast<float>(rolled) + 2))
        << "the ladder blinks after " << rolled << " hops";
    EXPECT_TRUE(visit.hears("snake/ladder-boy", 2));
    ASSERT_TRUE(visit.waitUntil([&] { return game().pawn(1)->_cellIndex == 40; }, 8));
    EXPECT_FALSE(game().canRollDice()) << "the game is over";
    visit.forgetSounds();
    EXPECT_TRUE(visit.reachesEndScreen(10));
    // The end screen says the verdict once; the game's own win line stays unsaid.
    visit.wait(8);
    const auto heard = visit.sounds();
    const auto times = [&](std::string_view clip) {
        return std::ranges::count_if(heard,
                                     [&](const auto& name) { return name.starts_with(clip); });
    };
    EXPECT_EQ(times("app/you-win-boy"), 1) << fmt::format("{}", fmt::join(heard, " "));
    EXPECT_EQ(times("snake/win"), 0);
    EXPECT_EQ(trackerOf<SnakeAndLadderAnalyticsTracker>()->isWin, 1);

    // Quitting now keeps the session in the queue, member by member.
    visit.quit();
    const auto records = queuedRecords("Snake_Ladder", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "timestamp sessionLength offlineSession userId deviceId category homeButton "
              "exitApplication isReplayed isDemoCompleted isCompleted avatarGender isStarted isWin "
              "userPlaysAgainstComputer numberDiceRolls");
    expectIntegers(records[0], {{"exitApplication", 1},
                                {"isWin", 1},
                                {"isCompleted", 1},
                                {"userPlaysAgainstComputer", 0},
                                {"numberDiceRolls", 1}});
}

// A child who waits is helped: the hand taps the die, then the farthest glowing cell, and the
// instruction comes again; each move sends the hand away.
TEST(SnakeAndLadderGame, AChildWhoWaitsIsShownTheDieAndThenTheCell) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::SNAKE_AND_LADDER_GAME);
    visit.wait(1.5f);
    visit.tap("btnTwoPlayers");
    ASSERT_TRUE(visit.hears("snake/throw-girl", 4));
    visit.forgetSounds();
    EXPECT_FALSE(visit.hears("snake/throw", 6));
    EXPECT_TRUE(visit.hears("snake/throw-girl", 3));
    ASSERT_TRUE(visit.sees("hint-hand"));
    visit.wait(0.6f);
    EXPECT_LT(glm::distance(visit["hint-hand"].position(), visit["btnDice"].position()), 0.05f);
    visit.snap("hint-die");
    visit.tap("btnDice");
    EXPECT_FALSE(visit.sees("hint-hand"));
    ASSERT_TRUE(visit.waitUntil([&] { return game().canUserClickCell(); }, 20));
    const int rolled = game().diceValue();
    visit.forgetSounds();
    EXPECT_TRUE(visit.hears(fmt::format("snake/move-{}-girl", rolled), 10));
    ASSERT_TRUE(visit.sees("hint-hand"));
    visit.wait(0.6f);
    const auto farthest = visit[fmt::format("cell-{}", rolled)].position();
    EXPECT_LT(glm::distance(visit["hint-hand"].position(), farthest), 0.05f);
    visit.tap(fmt::format("cell-{}", rolled));
    EXPECT_FALSE(visit.sees("hint-hand"));
}

// The board takes the height a child can use, with cells a finger large, and the pawns, whose
// faces a child knows across the room, stand on cell 1 to start.
TEST(SnakeAndLadderGame, TheBoardFillsTheScreenAndThePawnsStartOnCellOneOnEveryShape) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::SNAKE_AND_LADDER_GAME);
        visit.wait(1.5f);
        EXPECT_TRUE(withinReach(visit, "btnOnePlayer", size));
        visit.tap("btnOnePlayer");
        visit.wait(3);
        for (int cell = 1; cell <= 40; ++cell) {
            EXPECT_TRUE(withinReach(visit, fmt::format("cell-{}", cell), size))
                << cell << " on " << size.x << "x" << size.y;
        }
        EXPECT_TRUE(withinReach(visit, "btnDice", size, {.clearOf = "board/frame"}));
        // In the digits of the rest of the app.
        EXPECT_EQ(visit["cell-7/number"].get<Text>()->text, "٧");
        EXPECT_EQ(visit["cell-40/number"].get<Text>()->text, "٤٠");
        EXPECT_GT(screenRect(visit["board/frame"]).size().y, 0.6f * size.y) << size.x;
        const Rect first = screenRect(visit["cell-1/bg"]);
        for (const char* pawn : {"pawn-1", "pawn-2"}) {
            const Rect body = screenRect(visit[pawn]);
            EXPECT_TRUE(clearOfTheHeader(body, size)) << pawn << " on " << size.x;
            EXPECT_TRUE(first.contains(body.centre())) << pawn << " on " << size.x;
            const float face = screenRect(visit[fmt::format("{}/face", pawn)]).size().y;
            EXPECT_GT(face, 0.085f * size.y) << pawn << " on " << size.x;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
