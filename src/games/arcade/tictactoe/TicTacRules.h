// Noughts and crosses: the child plays X and begins every round, against the computer or a second
// child. Each round that X wins is a star; the fifth star ends the game.
#pragma once

#include <array>

#include "games/arcade/tictactoe/TicTacBoard.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class AvatarHeadController;
class TickTacGridAnimator;
class TicTacAudio;
class TicTackToeGameController;

// One of the nine squares: a tap area and the mark it shows.
class TicTacCell : public Component {
public:
    explicit TicTacCell(Handle<Object> transCellSprite) : transCellSprite(transCellSprite) {}

    void InitCell(int cellIndex, TicTackToeGameController& controller);
    // Pops the mark in.
    void SetCell(const Picture& picture);
    void ResetCell();
    // Shakes the mark that is already there.
    void Refuse();
    void SetCellActive() { SetColliderStatus(true); }
    void SetCellInActive() { SetColliderStatus(false); }
    void SetColliderStatus(bool status);
    int GetCellIndex() const { return m_Index; }

    void OnPressed() override;

private:
    Handle<Object> transCellSprite;
    Handle<Sprite> m_spriteRenderer;
    Handle<TicTackToeGameController> m_gameController;
    Handle<Collider> m_boxCollider;
    int m_Index = 0;
};

class TicTackToeGameController : public Component {
public:
    struct Setup {
        // Row by row from the top left.
        std::array<Handle<TicTacCell>, 9> gridcells;
        Handle<TickTacGridAnimator> gridAnimator;
        Handle<TicTacAudio> ticTacAudio;
        Handle<AvatarHeadController> avatarHeadPlayer, avatarHeadAI;
        // X, O and the even mark of a draw.
        std::array<Picture, 3> sprites;
        Handle<Sprite> imageIndicator;
        Handle<Text> textIndicator;
        // Shown when the game begins.
        std::vector<Handle<Object>> shownAtStart;
        int levelAI = 5;
    };
    static constexpr int rounds = 5;

    explicit TicTackToeGameController(Setup setup) : setup_(std::move(setup)) {}

    // From the start panel: 1 or 2 children. The game begins shortly after.
    void SetPlayerCount(int count);
    // A child's tap on a cell.
    void SubmitPlayerChoice(int cellIndex, int cellChoice, TicTacCell& cell);
    // Works at any time once the game has begun: a new round, X to move.
    void BtnReset_OnClick();

    // The free cell that a child whose turn it is could take, the middle first, then the
    // corners; none while no child's move is awaited.
    Handle<Object> awaitedMove() const;
    // For a child who waits: the player whose turn it is, and the turn's plate, hop.
    void remindOfTurn();

    const TicTacBoard& board() const { return board_; }
    int turn() const { return turn_; }
    bool isGameOver() const { return isGameOver_; }
    int winner() const { return winner_; }
    bool isTwoPlayer() const { return isTwoPlayer_; }

private:
    void InitGame();
    void InitCells();
    void InitAvatar();
    void gameReset();
    Routine MakeGameLoop();
    void SubmitCellChoice(int cellIndex, int cellChoice, TicTacCell& cell, int theTurn);
    void onTurnComplete(int theTurn);
    void gameStop(int theTurn);
    void gameUpdateIndicator();
    void MakeFinalWinAnimation();
    void turnByAI(int theTurn);
    void setAllCellsTappable(bool tappable);

    Setup setup_;
    TicTacBoard board_;
    bool isTwoPlayer_ = false;
    bool isTwoPlayerAnswered_ = false;
    bool initialised_ = false;
    bool choseCount_ = false;
    int turn_ = TicTacBoard::x;
    bool isGameOver_ = false;
    int winner_ = 0;
    Handle<TicTacCell> m_lastTransform;
};

}  // namespace Nimbrook
