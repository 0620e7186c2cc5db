/*
 * Runs the rounds: taps and the computer's replies meet in SubmitCellChoice, which shows the mark,
 * writes the board and passes on to onTurnComplete, where the turn changes sides or gameStop ends
 * the round. SetPlayerCount must come first; InitGame follows it and starts the one loop that lets
 * the computer answer. That loop is not told of a move but watches turn_ and isGameOver_. Against
 * the computer, switched-off cells keep the child from moving out of turn.
 */
#include "games/arcade/tictactoe/TicTacRules.h"

#include <cstdlib>

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "games/arcade/tictactoe/TicTacGrid.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// The start panel takes 0.35 seconds to slide away, so the game begins just after it has gone.
constexpr float startDelay = 0.4f;
constexpr float avatarScale = 1.2f;
constexpr float avatarSeconds = 0.35f;
constexpr float opponentDelay = 0.05f;
constexpr float gridSoundDelay = 0.5f;
constexpr float markSeconds = 0.15f;
constexpr float computerThinks = 1;
// The hop of whoever's turn it is, for a child who waits.
constexpr float reminderHop = 0.12f;
constexpr float reminderHopSeconds = 0.45f;
// A small sideways wobble of the mark already there, in the board's units.
constexpr Shake refusalShake{.seconds = 0.35f, .strength = 0.12f, .vibrato = 14, .randomness = 0};

constexpr const char* turnCaption = "دَوْرُ اللَّاعِبِ";
constexpr const char* winnerCaption = "الرَّابِحُ";
constexpr const char* drawCaption = "تَعَادُلٌ";

}  // namespace

// Until this has run, the cell has no controller and OnPressed does nothing. It leaves the
// collider off, so it must come before gameReset, which switches the cells on.
void TicTacCell::InitCell(int cellIndex, TicTackToeGameController& controller) {
    m_Index = cellIndex;
    m_gameController = &controller;
    m_spriteRenderer = transCellSprite->get<Sprite>();
    m_boxCollider = object().get<Collider>();
    SetColliderStatus(false);
}

void TicTacCell::SetCell(const Picture& picture) {
    m_spriteRenderer->picture = picture;
    transCellSprite->setActive(true);
    // A tap may come while ResetCell is still shrinking the old mark; without this, both tweens
    // would pull at the scale.
    transCellSprite->killTweens();
    transCellSprite->scale = Vec2(0);
    transCellSprite->scaleTo(1, markSeconds).ease(Ease::OutBack);
}

void TicTacCell::ResetCell() {
    transCellSprite->killTweens();
    transCellSprite->scaleTo(0, markSeconds).ease(Ease::InBack);
}

void TicTacCell::Refuse() {
    transCellSprite->shakePosition(refusalShake);
}

void TicTacCell::SetColliderStatus(bool status) {
    if (m_boxCollider) m_boxCollider->setEnabled(status);
}

void TicTacCell::OnPressed() {
    // Sends X whoever is playing; with two children, SubmitPlayerChoice turns it into O when the
    // turn is O's.
    if (m_gameController) m_gameController->SubmitPlayerChoice(m_Index, TicTacBoard::x, *this);
}

void TicTackToeGameController::SetPlayerCount(int count) {
    if (choseCount_) return;
    choseCount_ = true;
    Log::info("Starting mini game with number of players {}", count);
    isTwoPlayer_ = count == 2;
    after(startDelay, "InitGame", [this] { InitGame(); });
}

void TicTackToeGameController::InitGame() {
    board_.clear();
    InitCells();
    hub().showProgressBar(rounds, false, true);
    InitAvatar();
    for (const auto& shown : setup_.shownAtStart) {
        shown->setActive(true);
        shown->scale = Vec2(0);
        shown->scaleTo(1, avatarSeconds).ease(Ease::OutBack);
    }
    initialised_ = true;
    gameReset();
    gameUpdateIndicator();
    after(gridSoundDelay, [this] { setup_.ticTacAudio->PlayGridDraw(); });
    startRoutine(MakeGameLoop());
}

void TicTackToeGameController::InitCells() {
    for (int index = 0; index < static_cast<int>(setup_.gridcells.size()); ++index) {
        setup_.gridcells[index]->InitCell(index, *this);
    }
}

void TicTackToeGameController::InitAvatar() {
    auto& player = setup_.avatarHeadPlayer->object();
    auto& opponent = setup_.avatarHeadAI->object();
    player.scaleTo(avatarScale, avatarSeconds).ease(Ease::OutBack);
    opponent.scaleTo(avatarScale, avatarSeconds).delay(opponentDelay).ease(Ease::OutBack);
    setup_.avatarHeadPlayer->loadAvatar(true, false, false);
    setup_.avatarHeadAI->loadAvatar(true, true, false);
}

// Clears the round and leaves the progress bar alone. isGameOver_ must be cleared before
// gameUpdateIndicator, which would otherwise play an ending's sound for the new round.
void TicTackToeGameController::gameReset() {
    board_.clear();
    turn_ = TicTacBoard::x;
    isGameOver_ = false;
    winner_ = 0;
    isTwoPlayerAnswered_ = false;
    for (const auto& cell : setup_.gridcells) cell->ResetCell();
    setAllCellsTappable(true);
    gameUpdateIndicator();
    setup_.gridAnimator->ResetGridAnimation();
    setup_.gridAnimator->ResetGridWinLine();
}

// One loop serves the whole game, across resets. With two children it also wakes on O's turn, but
// leaves the move to the child.
Routine TicTackToeGameController::MakeGameLoop() {
    for (;;) {
        co_await until([this] { return turn_ != TicTacBoard::x || isGameOver_; });
        co_await seconds(computerThinks);
        // Checked again after the second's wait: a reset in that time gives the turn back to X,
        // and a reply would then fall into the new round.
        if (turn_ == TicTacBoard::o && !isGameOver_ && !isTwoPlayer_) turnByAI(TicTacBoard::o);
        co_await until([this] { return !isGameOver_; });
    }
}

void TicTackToeGameController::SubmitPlayerChoice(int cellIndex, int cellChoice, TicTacCell& cell) {
    Log::info("Turn : {}", turn_);
    // A taken square is not a move: it says so softly, and the turn stays as it was.
    if (board_.at(cellIndex) != TicTacBoard::empty) {
        if (!isGameOver_) {
            setup_.ticTacAudio->PlayTakenSound();
            cell.Refuse();
        }
        return;
    }
    int mark = cellChoice;
    if (!isTwoPlayer_) {
        setup_.ticTacAudio->PlayXSound();
        // Off until the computer's mark is down. The turn itself is not tested here, so without
        // this a second tap would draw an X while the board records an O.
        setAllCellsTappable(false);
    } else if (turn_ == TicTacBoard::x) {
        setup_.ticTacAudio->PlayXSound();
    } else {
        setup_.ticTacAudio->PlayOSound();
        mark = TicTacBoard::o;
    }
    SubmitCellChoice(cellIndex, mark, cell, 0);
}

void TicTackToeGameController::SubmitCellChoice(int cellIndex, int cellChoice, TicTacCell& cell,
                                                int theTurn) {
    if (board_.at(cellIndex) != TicTacBoard::empty || isGameOver_) return;
    cell.SetCell(cellChoice == TicTacBoard::x ? setup_.sprites[0] : setup_.sprites[1]);
    // The board takes turn_ while the picture follows cellChoice, so callers must pass a mark that
    // agrees with the turn.
    board_.cellSetValue(cellIndex, turn_);
    // Set before onTurnComplete, since a win starts its final animation from this cell.
    m_lastTransform = &cell;
    if (theTurn != 0) {
        // Only the computer's move comes with a turn other than 0. The cells are freed before
        // onTurnComplete, because a move that ends the round makes gameStop switch them off again;
        // the other way round, the finished board would take taps.
        setAllCellsTappable(true);
        onTurnComplete(theTurn);
        isTwoPlayerAnswered_ = false;
    } else {
        onTurnComplete(turn_);
    }
    gameUpdateIndicator();
}

void TicTackToeGameController::onTurnComplete(int theTurn) {
    if (std::abs(theTurn) == 1) turn_ = theTurn;
    board_.cellSumsUpdate();
    // A ninth mark may also complete a line. Both conditions then hold, and since gameStop reads
    // the winner from the lines, the round counts as won and not as a draw.
    if (board_.cellEmptyCount() == 0 || board_.firstFullLine()) {
        gameStop(turn_);
    } else {
        turn_ = -turn_;
    }
}

void TicTackToeGameController::gameStop(int theTurn) {
    if (std::abs(theTurn) == 1) turn_ = theTurn;
    isGameOver_ = true;
    winner_ = board_.winnerOfLines();
    gameUpdateIndicator();
    setAllCellsTappable(false);
    Log::info("Drawing winner connection line");
    if (const auto line = board_.firstFullLine()) setup_.gridAnimator->DrawGridWinLine(*line);
    MakeFinalWinAnimation();
    if (winner_ == TicTacBoard::x) hub().addStepProgressbar(true);
    Log::info("Call of gameStop({}) complete", theTurn);
}

void TicTackToeGameController::MakeFinalWinAnimation() {
    if (winner_ == 0) return;
    const bool xWon = winner_ == TicTacBoard::x;
    // The last mark placed is the one that completed the line, so the winner's mark grows from
    // there.
    setup_.gridAnimator->PlayWinAnimation(xWon, m_lastTransform->object().position());
    if (xWon) {
        setup_.avatarHeadPlayer->playYesAnimation(true);
        setup_.avatarHeadAI->playNoAnimation(true);
    } else {
        setup_.avatarHeadPlayer->playNoAnimation(true);
        setup_.avatarHeadAI->playYesAnimation(true);
    }
}

// More than a redraw: while the round is over, a call also starts the sound of its ending.
void TicTackToeGameController::gameUpdateIndicator() {
    int shown = turn_ == TicTacBoard::x ? 0 : 1;
    const char* caption = turnCaption;
    if (isGameOver_) {
        if (winner_ == TicTacBoard::x) {
            shown = 0;
            caption = winnerCaption;
            setup_.ticTacAudio->PlayGameWinSound();
        } else if (winner_ == TicTacBoard::o) {
            shown = 1;
            caption = winnerCaption;
            setup_.ticTacAudio->PlayGameLooseSound();
        } else {
            shown = 2;
            caption = drawCaption;
            setup_.ticTacAudio->PlayGameDrawSound();
        }
    }
    if (setup_.textIndicator) setup_.textIndicator->text = caption;
    if (setup_.imageIndicator) setup_.imageIndicator->picture = setup_.sprites[shown];
}

void TicTackToeGameController::turnByAI(int theTurn) {
    if (setup_.levelAI <= 0) return;
    setup_.ticTacAudio->PlayOSound();
    const int side = theTurn == 0 ? turn_ : theTurn;
    if (const auto cell = board_.computerMove(setup_.levelAI, side)) {
        SubmitCellChoice(*cell, TicTacBoard::o, *setup_.gridcells[*cell], theTurn);
    }
}

// With the centre taken by X and cell 0 by O, it gives cell 2. Against the computer it gives
// nothing while O is to move.
Handle<Object> TicTackToeGameController::awaitedMove() const {
    const bool childsTurn = isTwoPlayer_ || turn_ == TicTacBoard::x;
    if (!initialised_ || isGameOver_ || !childsTurn) return {};
    static constexpr std::array<int, 9> byUse = {centreCell, 0, 2, 6, 8, 1, 3, 5, 7};
    for (const int cell : byUse) {
        if (board_.at(cell) == TicTacBoard::empty) return &setup_.gridcells[cell]->object();
    }
    return {};
}

void TicTackToeGameController::remindOfTurn() {
    auto& player = turn_ == TicTacBoard::x ? *setup_.avatarHeadPlayer : *setup_.avatarHeadAI;
    player.object().punch(reminderHop, reminderHopSeconds);
    if (setup_.imageIndicator)
        setup_.imageIndicator->object().punch(reminderHop, reminderHopSeconds);
}

void TicTackToeGameController::setAllCellsTappable(bool tappable) {
    // Taken cells are switched on as well, so that a tap on one reaches Refuse.
    for (const auto& cell : setup_.gridcells) cell->SetColliderStatus(tappable);
}

void TicTackToeGameController::BtnReset_OnClick() {
    // The board and its cells exist only once the game has begun.
    if (!initialised_) return;
    // Must come before gameReset: it kills the tweens on the marks too, and afterwards it would
    // stop them halfway through shrinking.
    setup_.gridAnimator->HideWinAnimation();
    setup_.ticTacAudio->PlayReset();
    gameReset();
}

}  // namespace Nimbrook
