// Noughts and crosses: the computer's choices, and rounds played by finger to the end screen.
#include <algorithm>

#include "app/SceneTable.h"
#include "avatar/AvatarHeadController.h"
#include "core/Scenes.h"
#include "games/arcade/tictactoe/TicTacBoard.h"
#include "games/arcade/tictactoe/TicTacGrid.h"
#include "games/arcade/tictactoe/TicTacRules.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"

namespace Nimbrook {
namespace {

// Builds a board from nine characters, read left to right and top to bottom: 'x' becomes 1, 'o'
// becomes -1 and any other character an empty 0. The string must hold at least nine characters,
// since each cell is read by index.
TicTacBoard boardOf(const std::string& rows) {
    TicTacBoard board;
    for (int cell = 0; cell < 9; ++cell) {
        board.cellSetValue(cell, rows[cell] == 'x' ? 1 : rows[cell] == 'o' ? -1 : 0);
    }
    // The sums are brought up to date once, after the last cell is set and before a test asks the
    // board about lines or moves.
    board.cellSumsUpdate();
    return board;
}

TEST(TicTacBoard, TheComputerTriesTheMovesOfItsLevelInOrder) {
    struct Case {
        const char* board;
        int level;
        int expected;
        const char* why;
    };
    // In the first row O holds 3 and 4, so 5 completes the middle row, while 2 would only block X.
    // The level 2 row and the last row have more than one right answer, so their expected number
    // is not compared directly.
    const Case cases[] = {
        {"xx.oo....", 5, 5, "its own line before blocking the child's"},
        {"xx.o.....", 5, 2, "blocks the child's line"},
        {"x........", 5, 4, "takes the middle"},
        {"xx.oo....", 4, 5, "wins, though it would not block"},
        {"xx.......", 4, 4, "does not block below the top level"},
        {"xx..o....", 2, 2,
         "no corner at level 2: the only free cell of the top row is not sought"},
        {"o.xxo.xxo", 5, 1, "a line of three O is over, so none sums to two"},
    };
    const auto visit = bareVisit([](Object&) {});
    for (const auto& [rows, level, expected, why] : cases) {
        const auto board = boardOf(rows);
        const auto move = board.computerMove(level, TicTacBoard::o);
        // Stops the test when there is no move, so the lines below can read the move's value.
        ASSERT_TRUE(move) << rows;
        // This pair of numbers picks out the "xx..o...." row. The middle is taken there and no
        // corner is sought, so the check is only that the chosen cell was free.
        if (level == 2 && expected == 2) {
            EXPECT_EQ(board.at(*move), TicTacBoard::empty) << why;
            continue;
        }
        // Made a string so that the text is compared, not the pointers. O already has 0, 4 and 8,
        // and only 1 and 5 are free, so either will do.
        if (std::string(rows) == "o.xxo.xxo") {
            EXPECT_TRUE(*move == 1 || *move == 5) << why;
            continue;
        }
        EXPECT_EQ(*move, expected) << rows << ": " << why;
    }
    // Corners come before anywhere else, and a full board or level 0 gives no move.
    for (int draw = 0; draw < 20; ++draw) {
        // Cell 0 and the middle are taken, which leaves corners 2, 6 and 8. The draw is repeated
        // because one lucky pick would not show that the edges are passed over.
        const auto corner = boardOf("x...o....").computerMove(3, TicTacBoard::o);
        EXPECT_TRUE(corner == 2 || corner == 6 || corner == 8) << *corner;
    }
    EXPECT_FALSE(boardOf("xoxxoxoxo").computerMove(5, TicTacBoard::o));
    EXPECT_FALSE(boardOf(".........").computerMove(0, TicTacBoard::o));
}

TEST(TicTacBoard, AFullBoardWhoseLastMarkMakesALineIsAWin) {
    const auto board = boardOf("xoxoxooxx");
    EXPECT_EQ(board.cellEmptyCount(), 0);
    EXPECT_EQ(board.winnerOfLines(), TicTacBoard::x);
    EXPECT_EQ(board.firstFullLine(), 6);
    // Line 7 runs from the bottom left up through the middle.
    EXPECT_EQ(boardOf("..o.o.o..").firstFullLine(), 7);
    TicTacBoard bad;
    // Cells run from 0 to 8 and marks from -1 to 1, so 9 is the first cell out of range and 2 the
    // first mark. The accepted call below uses the last cell and the lowest mark.
    EXPECT_FALSE(bad.cellSetValue(9, 1));
    EXPECT_FALSE(bad.cellSetValue(0, 2));
    EXPECT_TRUE(bad.cellSetValue(8, -1));
}

TEST(TicTacBoard, EachGridMaskTakesTwoOrdersAndTheyWrapBefore1000) {
    // The count of ranges is shared by all masks, so it is set back first; ranges taken earlier
    // would shift the numbers below.
    TicTacGridLineMask::resetRanges();
    TicTacGridLineMask::Range range;
    for (int mask = 1; mask <= 500; ++mask) range = TicTacGridLineMask::takeRange();
    // Mask n gets 2n - 1 as its back and 2n as its front, so the 500th gets 999 and 1000. The next
    // pair would be 1001 and 1002, and starts again at 1 and 2 instead.
    EXPECT_EQ(range.back, 999);
    EXPECT_EQ(range.front, 1000);
    range = TicTacGridLineMask::takeRange();
    EXPECT_EQ(range.back, 1);
    EXPECT_EQ(range.front, 2);
}

// Found by name on each call, so it follows whichever scene is open. An active "game" object must
// be there.
TicTackToeGameController& game() {
    return *findActive("game")->get<TicTackToeGameController>();
}

// Gives the name of the animation now playing. Names are compared exactly, and their capitals
// differ: "yes" but "No" and "Idle".
std::string reaction(const char* avatar) {
    return findActive(avatar)->get<AvatarHeadController>()->skeleton().currentAnimation();
}

// Read from the visible slots and not from the animation, because the sad face can stay on after
// the head has gone back to "Idle".
bool looksSad(const char* avatar) {
    const auto slots = findActive(avatar)->get<AvatarHeadController>()->skeleton().visibleSlots();
    return std::ranges::find(slots, "Sad") != slots.end();
}

// The start panel slides in after a moment.
bool panelArrives(Visit& visit) {
    return visit.waitUntil([&] { return findActive("start-panel")->localPosition.y == 0; }, 3);
}

// Taps the cells in order and leaves the game to decide whose mark each one is. The pause is
// shorter than the computer's thinking time, so with one player the caller must wait before the
// next tap.
void play(Visit& visit, std::initializer_list<int> cells) {
    for (const int cell : cells) {
        visit.tap(fmt::format("cell-{}", cell));
        visit.wait(0.2f);
    }
}

TEST(TicTacGame, TwoChildrenPlayFiveRoundsThatXWinsToTheEndScreen) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::X_O_GAME);
    ASSERT_TRUE(panelArrives(visit));
    visit.snap("start");
    visit.tap("btnTwoPlayer");
    EXPECT_TRUE(visit.hears("tictac/grid", 2));
    visit.wait(1);
    EXPECT_TRUE(game().isTwoPlayer());
    EXPECT_FLOAT_EQ(visit["player-avatar"].scale.x, 1.2f);
    EXPECT_FLOAT_EQ(findActive("line-3/mask")->scale.y, TickTacGridAnimator::fullMaskScale);

    for (int round = 1; round <= TicTackToeGameController::rounds; ++round) {
        if (round > 1) {
            // Earlier sounds are dropped before the tap, so the one heard next must come from this
            // reset.
            visit.forgetSounds();
            visit.tap("btnReset");
            EXPECT_TRUE(visit.hears("tictac/reset"));
            visit.wait(1);
            EXPECT_EQ(visit["final-mark"].opacity, 0);
            EXPECT_EQ(visit["cell-0/mark"].scale.x, 0) << "the last round's marks are gone";
        }
        // X along the top, O in the middle row.
        play(visit, {0, 3, 1, 4});
        // X now has 0 and 1, and O has 3 and 4. It is X's turn, so cell 2 ends the round before O
        // can complete its row on 5.
        EXPECT_EQ(game().board().at(3), TicTacBoard::o) << "the second child's tap is an O";
        if (round == 1) visit.snap("mid-play");
        visit.forgetSounds();
        visit.tap("cell-2");
        EXPECT_TRUE(visit.hears("fx/win"));
        EXPECT_TRUE(game().isGameOver());
        visit.wait(0.6f);
        EXPECT_GT(visit["win-line"].scale.y, 5) << "the line is laid over the top row";
        // The win line grows along its own y axis, so a quarter turn lays it flat for a row.
        EXPECT_FLOAT_EQ(visit["win-line"].rotation, 90);
        // The last win leads to the end screen, awaited after the loop, so the checks between
        // rounds are left out.
        if (round == TicTackToeGameController::rounds) break;
        // Each win by X adds a fifth: 0.2 after the first round, 0.8 after the fourth.
        EXPECT_NEAR(starShare(visit), static_cast<float>(round) / 5, 0.01f);
        EXPECT_EQ(reaction("player-avatar"), "yes");
        EXPECT_EQ(reaction("opponent-avatar"), "No");
        EXPECT_EQ(visit["final-mark"].opacity, 0) << "the big X waits two seconds";
        // With the 0.6 seconds above, this makes 2.8 since the winning tap, enough for the big X
        // to appear and grow.
        visit.wait(2.2f);
        EXPECT_EQ(visit["final-mark"].get<Sprite>()->picture.name(), "tictac/x");
        EXPECT_NEAR(visit["final-mark"].scale.x, 2, 0.01f);
        EXPECT_LT(glm::length(visit["final-mark"].position()), 0.01f);
        EXPECT_EQ(visit["winner"].opacity, 1);
        if (round == 1) visit.snap("won");
    }
    ASSERT_TRUE(visit.reachesEndScreen(5));
    visit.snap("end");
}

TEST(TicTacGame, TheComputerAnswersASecondLaterAndAnORoundAddsNoStar) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::X_O_GAME);
    ASSERT_TRUE(panelArrives(visit));
    // Only the first choice counts, though both buttons are still there while the panel leaves.
    visit.tap("btnOnePlayer");
    visit.tap("btnTwoPlayer");
    visit.wait(1);
    EXPECT_FALSE(game().isTwoPlayer());

    play(visit, {0});
    // Only the 0.2 seconds inside play have passed, so the computer has not answered yet.
    EXPECT_FALSE(visit.canTouch("cell-5")) << "no tap while the computer thinks";
    visit.wait(1);
    EXPECT_EQ(game().board().at(4), TicTacBoard::o) << "it takes the middle";
    EXPECT_TRUE(visit.canTouch("cell-5"));
    // A tap on a taken cell is no move: a soft "oops" and a wobble of the O there, no X sound.
    visit.forgetSounds();
    play(visit, {4});
    EXPECT_TRUE(visit.hears("fx/wrong"));
    EXPECT_FALSE(visit.hears("tictac/x"));
    EXPECT_TRUE(shakesItsHead(visit, "cell-4/mark"));
    EXPECT_EQ(game().board().at(4), TicTacBoard::o);
    // The refused tap does not pass the turn on, so the child can still place the next X.
    EXPECT_EQ(game().turn(), TicTacBoard::x);
    EXPECT_TRUE(visit.canTouch("cell-8"));
    play(visit, {1});
    visit.wait(1.2f);
    EXPECT_EQ(game().board().at(2), TicTacBoard::o) << "it blocks the top row";
    // O now holds 4 and 2, and wins on 6 unless X is there.
    play(visit, {8});
    // X holds 0, 1 and 8, which leaves 6 open, and O completes the diagonal 2, 4, 6.
    visit.wait(1.2f);
    ASSERT_TRUE(game().isGameOver());
    EXPECT_EQ(game().winner(), TicTacBoard::o);
    EXPECT_EQ(reaction("player-avatar"), "No");
    visit.wait(2.5f);
    EXPECT_EQ(visit["final-mark"].get<Sprite>()->picture.name(), "tictac/o");
    EXPECT_NEAR(starShare(visit), 0, 0.01f);
}

// A child who taps at a steady pace and loses sees the O win, not a draw: the caption, the lose
// sound, the big O and both players' answers.
TEST(TicTacGame, ARoundWonByOIsShownAsOWinning) {
    struct Case {
        int players;
        std::vector<int> taps;
    };
    // With one player the computer answers 4, 2 and then 6. With two, the taps alternate, so O
    // gets 3, 4 and 5, the middle row.
    const Case cases[] = {{1, {0, 1, 8}}, {2, {0, 3, 1, 4, 8, 5}}};
    for (const auto& [players, taps] : cases) {
        Visit visit({.child = Child::girl});
        visit.open(Scenes::X_O_GAME);
        ASSERT_TRUE(panelArrives(visit));
        visit.tap(players == 1 ? "btnOnePlayer" : "btnTwoPlayer");
        visit.wait(1);
        for (const int cell : taps) {
            // No cell is tapped twice in a list, so this is true just once, before the last tap.
            // What is heard afterwards belongs to the end of the round.
            if (cell == taps.back()) visit.forgetSounds();
            visit.tap(fmt::format("cell-{}", cell));
            // Long enough for the computer's answer, so the next tap falls in the child's turn.
            visit.wait(1.5f);
        }
        EXPECT_TRUE(visit.hears("fx/lose")) << players;
        EXPECT_FALSE(visit.hears("tictac/draw")) << players;
        // The caption says "the winner" whoever has won; the mark checked next tells that it is O.
        EXPECT_EQ(visit["turn-caption"].get<Text>()->text, "الرَّابِحُ") << players;
        EXPECT_EQ(visit["turn-mark"].get<Sprite>()->picture.name(), "tictac/o") << players;
        EXPECT_EQ(reaction("player-avatar"), "No") << players;
        EXPECT_EQ(reaction("opponent-avatar"), "yes") << players;
        visit.wait(2.5f);
        EXPECT_EQ(visit["final-mark"].get<Sprite>()->picture.name(), "tictac/o") << players;
        EXPECT_EQ(visit["winner"].opacity, 1) << players;
        // While the big O stands, the child breathes again but is still sorry, the friend glad.
        visit.wait(2);
        EXPECT_EQ(reaction("player-avatar"), "Idle") << players;
        EXPECT_TRUE(looksSad("player-avatar")) << players;
        EXPECT_FALSE(looksSad("opponent-avatar")) << players;
        visit.wait(AvatarHeadController::sadFaceLingers);
        EXPECT_FALSE(looksSad("player-avatar")) << "and cheers up a while later";
        // The -1 is O's mark, so the round was stopped as a win for O and not as a draw.
        EXPECT_TRUE(visit.logged("Call of gameStop(-1) complete")) << players;
    }
}

// A child who does not play is shown a free square by the hand, and the one whose turn it is
// hops; the move sends the hand away.
TEST(TicTacGame, AChildWhoWaitsIsShownAFreeSquare) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::X_O_GAME);
    ASSERT_TRUE(panelArrives(visit));
    visit.tap("btnOnePlayer");
    visit.wait(1);
    // The two waits bracket the delay: no hand for six seconds, then one within the next three.
    EXPECT_FALSE(visit.sees("hint-hand", 6));
    ASSERT_TRUE(visit.sees("hint-hand", 3));
    EXPECT_TRUE(visit["player"].isTweening() || visit["player-avatar"].isTweening());
    visit.wait(0.8f);
    // The hand needs a moment to travel. On an empty board it points to the middle.
    EXPECT_LT(glm::distance(visit["hint-hand"].position(), visit["cell-4"].position()), 0.05f);
    visit.snap("hint");
    play(visit, {4});
    EXPECT_FALSE(visit.sees("hint-hand"));
    // The computer's turn is no child's: the hand waits for the next one.
    visit.wait(1.2f);
    EXPECT_FALSE(visit.sees("hint-hand", 6));
    ASSERT_TRUE(visit.sees("hint-hand", 3));
    visit.wait(0.8f);
    // Which free square the hand picks is left open, so the cell under it is searched for. The -1
    // means that none matched, and the test stops before using it as an index.
    int shown = -1;
    for (int cell = 0; cell < 9; ++cell) {
        const Vec2 at = visit[fmt::format("cell-{}", cell)].position();
        if (glm::distance(visit["hint-hand"].position(), at) < 0.05f) shown = cell;
    }
    ASSERT_GE(shown, 0);
    EXPECT_EQ(game().board().at(shown), TicTacBoard::empty) << shown;
}

TEST(TicTacGame, AQuickResetAfterAWinKeepsTheNewGridInView) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::X_O_GAME);
    ASSERT_TRUE(panelArrives(visit));
    // Before the game has begun there is no board to reset.
    game().BtnReset_OnClick();
    visit.tap("btnTwoPlayer");
    visit.wait(1);
    play(visit, {0, 3, 1, 4, 2});
    // This comes 0.2 seconds after the winning tap, before the big X is due. The wait below runs
    // past that moment, so a leftover step of the old round would show as a big X or a faded grid.
    visit.tap("btnReset");
    visit.wait(3);
    EXPECT_EQ(visit["final-mark"].opacity, 0);
    EXPECT_EQ(visit["line-0/ink"].opacity, 1);
    EXPECT_EQ(visit["cell-0/mark"].opacity, 1);
    EXPECT_FALSE(game().isGameOver());
}

TEST(TicTacGame, TheBoardAndButtonsAreInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::X_O_GAME);
        ASSERT_TRUE(panelArrives(visit));
        EXPECT_TRUE(withinReach(visit, "btnOnePlayer", size));
        EXPECT_TRUE(withinReach(visit, "btnTwoPlayer", size));
        visit.tap("btnOnePlayer");
        visit.wait(1.5f);
        for (int cell = 0; cell < 9; ++cell) {
            EXPECT_TRUE(withinReach(visit, fmt::format("cell-{}", cell), size)) << cell;
        }
        EXPECT_TRUE(withinReach(visit, "btnReset", size));
        // The two players are looked at, not tapped, so they need only be in view and not as large
        // as a finger.
        EXPECT_TRUE(withinReach(visit, "player", size, {.fingerSized = false}));
        EXPECT_TRUE(withinReach(visit, "opponent", size, {.fingerSized = false}));
        // The size is part of the name, so the two screens give separate pictures.
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
