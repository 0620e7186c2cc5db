// The turns of snakes and ladders: one child against the computer, or two children; player 1
// always begins. A tap on the die throws it, taps on the glowing cells move the pawn hop by hop,
// a ladder's foot lifts it, a snake's head brings it down, and the first on cell 40 wins.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class AvatarHeadController;
class CastMember;
class Dice3dController;
class GridGenerator;
class SnakeAndLadderSfxManager;
class SnakeAndLadderVoManager;
class SquareController;

// A pawn, whose head is a child's: the profile's for player 1, a random child's for player 2.
class PawnController : public Component {
public:
    explicit PawnController(Handle<AvatarHeadController> head) : head_(head) {}

    void loadAvatarHead(int playerIndex);
    AvatarHeadController& head() const { return *head_; }

    bool _isTurn = false;
    // 0 before cell 1, else the cell it stands on or moves to.
    int _cellIndex = 0;
    int playerIndex = 1;

private:
    Handle<AvatarHeadController> head_;
};

class GameController : public Component {
public:
    enum class PlayMode { Singleplayer, MultiPlayer, Automatic };

    struct Setup {
        Handle<Dice3dController> dice;
        // Two pawns on one cell stand apart by these, low in the cell and to its sides, so that the
        // heads leave the number of the cell above in sight.
        Vec2 pawn1Offset{-40, -46}, pawn2Offset{40, -46};
        Handle<Object> btnDice;
        float stepDuration = 0.35f;
    };
    static constexpr float endScreenDelay = 7;

    explicit GameController(Setup setup) : setup_(std::move(setup)) {}

    void startTheGame(PlayMode playMode);
    // The die button.
    void onThrowDice();
    // A tap on a cell, by its number.
    void onCellClicked(int cellIndex);

    PlayMode playMode() const { return playMode_; }
    int turnPlayer() const { return turnPlayer_; }
    int diceValue() const { return diceValue_; }
    bool canRollDice() const { return canRollDice_; }
    bool canUserClickCell() const { return canUserClickCell_; }
    bool hasStarted() const { return started_; }
    // What a child should tap now: the die, or the last cell that the roll reaches; none while
    // no child's move is awaited.
    Handle<Object> awaitedMove() const;
    // For a child who waits: the pawn whose turn it is hops on its spot, and the instruction of
    // the move is said again.
    void remindOfMove();
    Handle<PawnController> pawn(int player) const { return player == 1 ? pawn1_ : pawn2_; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void initParams();
    void getDiceValue();
    void getValue(int diceVal);
    void highlightCells();
    void setCellsButtonsState(bool state);
    Routine moveStep(Handle<Object> pawn, int from, int endStep);
    Routine movePawn(int steps);
    bool isClimbLadder(int finalStep);
    Routine climbLadder(int moveToCellIndex, bool isLadder);
    Routine onNextPlayerTurn();
    void switchPawn();
    void onPlayerWin();
    void showEndScreen();
    Vec2 pawnPlace(int cell) const;
    PawnController& activePawn() const;

    Setup setup_;
    Handle<GridGenerator> gridGenerator_;
    Handle<SnakeAndLadderSfxManager> sfxManager_;
    Handle<PawnController> pawn1_, pawn2_;
    std::vector<Handle<SquareController>> listCelss_;
    std::vector<Vec2> listPositions_;
    int sortingIndexMax_ = 0;
    PlayMode playMode_ = PlayMode::Singleplayer;
    int turnPlayer_ = 1;
    bool started_ = false;
    bool canRollDice_ = false;
    bool isLadder_ = false;
    int stepIndex_ = 0;
    bool isMyPlayerWin_ = false;
    bool canUserClickCell_ = false;
    bool won_ = false;
    int userClickedCell_ = -1;
    int userMaxCell_ = 0;
    int diceValue_ = 0;
};

// The start popup: one player or two. Only the first choice counts.
class GameModeSelectionController : public Component {
public:
    struct Setup {
        Handle<GameController> gameController;
        Handle<Object> btnSingleplayerMode, btnMultiplayerMode;
        Handle<Object> bg;
        // The board's own picture, unseen while the popup asks.
        Handle<Object> grid;
        // What stands in the place while the popup asks, and goes with it; the host cheers at
        // the child's choice.
        std::vector<Handle<Object>> scenery;
        Handle<CastMember> host;
    };

    explicit GameModeSelectionController(Setup setup) : setup_(std::move(setup)) {}

    void onSingleplayerModeSelected() { choose(GameController::PlayMode::Singleplayer); }
    void onMulitplayerModeSelected() { choose(GameController::PlayMode::MultiPlayer); }

    void OnCreated() override;
    void OnStarted() override { onShow(); }

private:
    void onShow();
    void onHide();
    void choose(GameController::PlayMode mode);

    Setup setup_;
    float bgAlphaDef_ = 1;
    bool chosen_ = false;
};

}  // namespace Nimbrook
