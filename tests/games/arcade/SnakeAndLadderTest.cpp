// Snakes and ladders, played by a child against the computer from the start popup to the end
// screen, throwing the rolling die.
#include "app/SceneTable.h"
#include "core/Scenes.h"
#include "games/arcade/snake/SnakeAndLadderAnalyticsTracker.h"
#include "games/arcade/snake/SnakeAndLadderGame.h"
#include "games/arcade/snake/SnakeBoard.h"
#include "games/arcade/snake/SnakeDice.h"
#include "games/arcade/snake/SnakeFlow.h"
#include "games/support/OnScreen.h"
#include "platform/physics/TumblingCube.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

GameController& game() {
    return *findActive("board")->get<GameController>();
}

// The number on the die's face that points up.
int faceUp() {
    const auto& cube = *findActive("dice")->get<TumblingCube>();
    const std::pair<TumblingCube::Axis, int> faces[] = {
        {TumblingCube::forward, 1}, {TumblingCube::back, 6}, {TumblingCube::right, 5},
        {TumblingCube::left, 3},    {TumblingCube::up, 4},   {TumblingCube::down, 2}};
    for (const auto& [axis, number] : faces) {
        if (glm::dot(cube.axis(axis), Vec3(0, 1, 0)) > 0.99f) return number;
    }
    return 0;
}

std::vector<int> highlighted() {
    std::vector<int> cells;
    for (const auto& cell : findActive("board")->get<GridGenerator>()->getListCells()) {
        if (cell->isHighlighted()) cells.push_back(cell->getCellNumber());
    }
    return cells;
}

TEST(SnakeAndLadderGame, AChildRacesTheComputerToCellFortyWithTheRollingDie) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::SNAKE_AND_LADDER_GAME);
    EXPECT_TRUE(visit.hears("snake/mode-girl", 2));
    visit.wait(1);
    visit.snap("start");
    visit.tap("btnOnePlayer");
    // Only the first choice counts, though the other button is still there as the popup goes.
    visit.tap("btnTwoPlayers");
    EXPECT_TRUE(visit.hears("snake/throw-girl", 3));
    visit.wait(1);
    EXPECT_EQ(game().playMode(), GameController::PlayMode::Singleplayer);
    ASSERT_TRUE(visit.sees("cell-40"));
    EXPECT_TRUE(visit.sees("pawn-1/face/head"));
    EXPECT_EQ(game().turnPlayer(), 1) << "the child begins";
    visit.snap("board");

    int throws = 0;
    bool partial = false, computerMoved = false, climbed = false;
    for (int turn = 0; turn < 80 && !visit.sees("btnReplay"); ++turn) {
        if (!visit.waitUntil(
                [&] {
                    return visit.sees("btnReplay") ||
                           (game().canRollDice() && game().turnPlayer() == 1);
                },
                60)) {
            FAIL() << "the child never had the die again";
        }
        if (visit.sees("btnReplay")) break;
        const int from = game().pawn(1)->_cellIndex;
        visit.forgetSounds();
        visit.tap("btnDice");
        ++throws;
        EXPECT_TRUE(Time::scale() == Dice3dController::rollingTimeScale || game().diceValue() > 0);
        ASSERT_TRUE(visit.waitUntil([&] { return game().canUserClickCell(); }, 20)) << "no result";
        const int rolled = game().diceValue();
        EXPECT_EQ(rolled, faceUp()) << "the number is the one on top";
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_TRUE(visit.hears(fmt::format("snake/move-{}-girl", rolled)));
        const int last = std::min(from + rolled, 40);
        std::vector<int> expected;
        for (int cell = from + 1; cell <= last; ++cell) expected.push_back(cell);
        visit.wait(0.3f);
        EXPECT_EQ(highlighted(), expected);
        if (turn == 0) visit.snap("rolled");
        // A cell behind the pawn, or beyond the roll, does nothing.
        if (last < 40) visit.tap(fmt::format("cell-{}", last + 1));
        if (from > 0) visit.tap(fmt::format("cell-{}", from));
        EXPECT_TRUE(game().canUserClickCell());
        if (!partial && rolled >= 2 && last < 40) {
            // The roll moved in two parts: the counting goes on after the pause.
            partial = true;
            visit.tap(fmt::format("cell-{}", from + 1));
            EXPECT_TRUE(visit.hears("snake/count-1", 2));
            ASSERT_TRUE(visit.waitUntil([&] { return game().canUserClickCell(); }, 3));
            visit.forgetSounds();
        }
        visit.tap(fmt::format("cell-{}", last));
        ASSERT_TRUE(visit.waitUntil(
            [&] {
                return game().turnPlayer() == 2 || visit.sees("btnReplay") ||
                       game().pawn(1)->_cellIndex == 40;
            },
            30));
        // A ladder's foot or a snake's head took the pawn on.
        climbed |= game().pawn(1)->_cellIndex != last;
        if (game().turnPlayer() == 2) {
            // The computer throws and moves on its own.
            const int before = game().pawn(2)->_cellIndex;
            ASSERT_TRUE(visit.waitUntil(
                [&] { return game().turnPlayer() == 1 || visit.sees("btnReplay", 0); }, 60));
            computerMoved |= game().pawn(2)->_cellIndex != before;
        }
    }
    EXPECT_TRUE(partial);
    EXPECT_TRUE(computerMoved);
    EXPECT_TRUE(climbed);
    ASSERT_TRUE(visit.reachesEndScreen(15));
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
    ASSERT_TRUE(visit.waitUntil([&] { return ladder->find("outline")->opacity > 0.5f; }, 5))
        << "the ladder blinks";
    EXPECT_TRUE(visit.hears("snake/ladder-boy", 2));
    ASSERT_TRUE(visit.waitUntil([&] { return game().pawn(1)->_cellIndex == 40; }, 8));
    EXPECT_FALSE(game().canRollDice()) << "the game is over";
    EXPECT_TRUE(visit.reachesEndScreen(10));
    EXPECT_TRUE(visit.hears("app/you-win-boy", 3));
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

TEST(SnakeAndLadderGame, TheCellsAndTheDieAreInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::girl});
        visit.open(Scenes::SNAKE_AND_LADDER_GAME);
        visit.wait(1.5f);
        EXPECT_TRUE(withinReach(visit, "btnOnePlayer", size));
        visit.tap("btnOnePlayer");
        visit.wait(2);
        // The board's stretch on the widest screens leaves the cells a little under a finger
        // high, and wider than one.
        for (int cell = 1; cell <= 40; ++cell) {
            EXPECT_TRUE(
                withinReach(visit, fmt::format("cell-{}", cell), size, {.fingerSized = false}))
                << cell;
        }
        EXPECT_TRUE(withinReach(visit, "btnDice", size));
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
