/*
 * Runs a match from the choice in the popup to the end screen. startTheGame builds the board,
 * initParams takes over its cells and pawns, and each turn then goes from a roll through getValue
 * to moveStep, on to climbLadder if the roll ends on a ladder or snake, and through
 * onNextPlayerTurn to the other player. The computer's turn uses the same routines, started by
 * code and not by taps. turnPlayer_ picks the pawn, its offset and its voice, so it may change
 * only once a move is over. canRollDice_ and canUserClickCell_ decide which taps count.
 */
#include "games/arcade/snake/SnakeFlow.h"

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "core/motion/CastMember.h"
#include "core/sound/SfxAppManager.h"
#include "games/arcade/snake/SnakeAndLadderAnalyticsTracker.h"
#include "games/arcade/snake/SnakeBoard.h"
#include "games/arcade/snake/SnakeDice.h"
#include "games/arcade/snake/SnakeSounds.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

using VoType = SnakeAndLadderVoManager::VoType;

constexpr float switchDelay = 0.35f;
constexpr float highlightStep = 0.1f;
constexpr float hopWait = 0.6f;
constexpr float hopSwell = 1.25f;
constexpr float computerWait = 2.7f;
constexpr float climbWait = 4.3f;
constexpr float climbSeconds = 1.35f;
constexpr float afterSnake = 3.7f;
constexpr float turnPause = 1;
constexpr float turnPauseMore = 0.8f;
constexpr float endScreenOpens = 1;
const std::string moveId = "pawnMoveAnimation";

constexpr float popupFade = 0.25f;
// The little hop of a pawn whose move is awaited, as a share of its size.
constexpr float reminderHop = 0.15f;
constexpr float reminderHopSeconds = 0.45f;

void speak(VoType type, int player, int index = 0) {
    if (const auto voice = SnakeAndLadderVoManager::Instance()) voice->playVo(type, player, index);
}

}  // namespace

void PawnController::loadAvatarHead(int playerIndex_) {
    playerIndex = playerIndex_;
    head_->loadAvatar(false, playerIndex_ != 1, false);
}

void GameController::OnCreated() {
    userClickedCell_ = -1;
    gridGenerator_ = object().get<GridGenerator>();
    sfxManager_ = object().get<SnakeAndLadderSfxManager>();
    if (const auto tracker = SnakeAndLadderAnalyticsTracker::Instance()) {
        tracker->setScreenName("Snake_Ladder");
    }
}

void GameController::OnDestroyed() {
    Time::setScale(1);
    // These delayed calls capture this and must not run once the controller is gone.
    cancelCalls("showEndScreen");
    cancelCalls("switchPawn");
    cancelCalls("onPawnMoveCompleted");
}

void GameController::startTheGame(PlayMode playMode) {
    if (started_) return;
    started_ = true;
    playMode_ = playMode;
    if (const auto tracker = SnakeAndLadderAnalyticsTracker::Instance()) {
        tracker->userPlaysAgainstComputer = playMode == PlayMode::Singleplayer ? 1 : 0;
    }
    // Pawns and cells are fetched only when the board reports completion; until then pawn1_,
    // pawn2_ and the cell lists are empty.
    gridGenerator_->init([this] { initParams(); });
}

void GameController::initParams() {
    turnPlayer_ = 1;
    pawn1_ = gridGenerator_->getPlayer1()->get<PawnController>();
    pawn2_ = gridGenerator_->getPlayer2()->get<PawnController>();
    pawn2_->loadAvatarHead(2);
    pawn1_->loadAvatarHead(1);
    if (const auto voice = SnakeAndLadderVoManager::Instance()) {
        const std::string first =
            AppManager::instance ? nameOf(hub().getUserGender()) : std::string("male");
        voice->setPlayersGender(first, pawn2_->head().getGender());
    }
    sortingIndexMax_ = pawn1_->object().siblingIndex();
    // switchPawn takes the turn from the pawn that holds the flag, so player 2 is marked first and
    // the opening call gives the turn to player 1.
    pawn2_->_isTurn = true;
    listCelss_ = gridGenerator_->getListCells();
    listPositions_ = gridGenerator_->getListPositions();
    after(switchDelay, "switchPawn", [this] { switchPawn(); });
    canRollDice_ = true;
    speak(VoType::thrawDice, 1);
    for (const auto& cell : listCelss_) {
        const int number = cell->getCellNumber();
        cell->object().button(*this, [this, number] { onCellClicked(number); });
    }
    setCellsButtonsState(false);
}

void GameController::setCellsButtonsState(bool state) {
    for (const auto& cell : listCelss_) {
        if (const auto button = cell->object().get<Button>()) button->setInteractable(state);
    }
}

void GameController::onThrowDice() {
    if (!canRollDice_) return;
    canRollDice_ = false;
    gridGenerator_->showHideDiceImage(false);
    // The computer's throw comes from onNextPlayerTurn, which calls getDiceValue directly.
    if (playMode_ == PlayMode::Singleplayer && turnPlayer_ != 1) return;
    getDiceValue();
}

void GameController::getDiceValue() {
    if (const auto tracker = SnakeAndLadderAnalyticsTracker::Instance()) {
        tracker->setNumberDiceRolls();
    }
    sfxManager_->playSfxDiceToss();
    gridGenerator_->showHideDiceImage(false);
    setup_.dice->roll([this](int value) { getValue(value); });
}

void GameController::getValue(int diceVal) {
    stepIndex_ = 0;
    diceValue_ = diceVal;
    speak(VoType::moveSteps, turnPlayer_, diceVal - 1);
    highlightCells();
    if (playMode_ == PlayMode::Singleplayer && turnPlayer_ == 2) {
        setCellsButtonsState(false);
        startRoutine(movePawn(diceVal));
        return;
    }
    Log::info("waiting for player action");
    setCellsButtonsState(true);
    canUserClickCell_ = true;
    // This limit is not cut to the board: from cell 37 a roll of 5 gives 42. awaitedMove cuts it
    // to 40, and moveStep compares with it to tell whether the whole roll has been used.
    userMaxCell_ = diceValue_ + activePawn()._cellIndex;
}

// Lights the cells within reach one after another. From 37 with a roll of 5 on a board of 40,
// cells 38, 39 and 40 get delays of 0.1, 0.2 and 0.3 seconds.
void GameController::highlightCells() {
    const int from = activePawn()._cellIndex;
    const int last = std::min(from + diceValue_, gridGenerator_->maxSquares());
    for (int cell = from + 1, k = 1; cell <= last; ++cell, ++k) {
        listCelss_[static_cast<std::size_t>(cell - 1)]->setHighlight(
            true, setup_.stepDuration, static_cast<float>(k) * highlightStep);
    }
}

void GameController::onCellClicked(int cellIndex) {
    userClickedCell_ = cellIndex;
    if (playMode_ == PlayMode::Singleplayer && turnPlayer_ != 1) return;
    if (diceValue_ == 0 || !canUserClickCell_) return;
    canRollDice_ = false;
    auto& pawn = activePawn();
    const int current = pawn._cellIndex;
    // A roll may be spent over several taps. From 10 with a 4, cells 11 to 14 are open; after a
    // stop on 12, current + diceValue_ would allow 16, but userMaxCell_ still holds the pawn to
    // 14.
    if (cellIndex <= current || cellIndex > userMaxCell_ || cellIndex > current + diceValue_) {
        return;
    }
    // Closed while moveStep runs, so a second tap cannot start another move beside it.
    canUserClickCell_ = false;
    pawn._cellIndex = cellIndex;
    startRoutine(moveStep(&pawn.object(), current, cellIndex));
}

Handle<Object> GameController::awaitedMove() const {
    if (won_) return {};
    const bool childsTurn = playMode_ == PlayMode::MultiPlayer || turnPlayer_ == 1;
    if (canRollDice_ && childsTurn && !setup_.dice->isRolling()) return setup_.btnDice;
    if (!canUserClickCell_) return {};
    const int farthest = std::min(userMaxCell_, gridGenerator_->maxSquares());
    return &listCelss_[static_cast<std::size_t>(farthest - 1)]->object();
}

void GameController::remindOfMove() {
    activePawn().object().punch(reminderHop, reminderHopSeconds);
    if (canUserClickCell_) {
        speak(VoType::moveSteps, turnPlayer_, diceValue_ - 1);
    } else {
        speak(VoType::thrawDice, turnPlayer_);
    }
}

// Cells count from 1 and the list from 0. The offset follows turnPlayer_, so the result fits only
// the pawn whose turn it is.
Vec2 GameController::pawnPlace(int cell) const {
    const Vec2 offset = turnPlayer_ == 1 ? setup_.pawn1Offset : setup_.pawn2Offset;
    return listPositions_[static_cast<std::size_t>(cell - 1)] + offset;
}

PawnController& GameController::activePawn() const {
    return turnPlayer_ == 1 ? *pawn1_ : *pawn2_;
}

// Hops cell by cell up to endStep, then decides what follows: another tap, a ladder or snake, the
// next turn or the win. In the zero-based cell list the index `from` is already the next cell, so
// a pawn still off the board at 0 hops to cell 1 first.
Routine GameController::moveStep(Handle<Object> pawn, int from, int endStep) {
    const int last = gridGenerator_->maxSquares();
    for (;;) {
        co_await realSeconds(hopWait);
        Tweens::kill(moveId);
        auto& target = *listCelss_[static_cast<std::size_t>(from)];
        target.setHighlight(false, setup_.stepDuration, 0.2f);
        target.bounce(setup_.stepDuration);
        pawn->setSiblingIndex(sortingIndexMax_);
        // The swell is reckoned from the default size, not the current one, so interrupted hops
        // cannot add up.
        const Vec2 rest = gridGenerator_->pawnDefScale();
        // The delay takes 0.3 of the step, swelling and shrinking 0.35 each, so the pawn is back
        // to size as it lands: 0.105 + 0.1225 + 0.1225 = 0.35 seconds.
        const float swell = setup_.stepDuration * 0.7f * 0.5f;
        pawn->scaleTo(rest * hopSwell, swell)
            .delay(setup_.stepDuration * 0.3f)
            .onStart(*this, [this] { speak(VoType::stepName, turnPlayer_, stepIndex_++); })
            .onComplete(*this, [pawn, rest, swell] {
                if (pawn) pawn->scaleTo(rest, swell);
            });
        const Vec2 place = pawnPlace(from + 1);
        co_await pawn->moveLocalTo(place, setup_.stepDuration).ease(Ease::InOutCubic).id(moveId);
        ++from;
        sfxManager_->playSfxPawnStep();
        if (from < endStep && from != last) continue;
        // The roll reaches past the board: a computer pawn on 37 with a 5 aims at 42, hops to 40
        // and wins there.
        if (from < endStep) {
            onPlayerWin();
            co_return;
        }
        break;
    }
    // The computer uses its whole roll in one go. A child who stopped short of userMaxCell_ may
    // tap again, and a ladder or snake that starts at such a stop is not taken.
    const bool wholeRoll =
        (playMode_ == PlayMode::Singleplayer && turnPlayer_ == 2) || endStep == userMaxCell_;
    if (wholeRoll) {
        // climbLadder is now running and passes the turn itself; going on here would pass it
        // twice.
        if (isClimbLadder(endStep)) co_return;
        if (endStep >= last) {
            onPlayerWin();
            co_return;
        }
        if (playMode_ == PlayMode::MultiPlayer) {
            canUserClickCell_ = false;
            setCellsButtonsState(false);
        }
        startRoutine(onNextPlayerTurn());
        co_return;
    }
    // A child lands here on cell 40 with part of the roll left over, for example when the limit
    // was 42.
    if (endStep >= last) {
        onPlayerWin();
        co_return;
    }
    canUserClickCell_ = true;
    Log::info("waiting for player action!");
}

Routine GameController::movePawn(int steps) {
    co_await realSeconds(computerWait);
    auto& pawn = activePawn();
    const int current = pawn._cellIndex;
    pawn._cellIndex = current + steps;
    startRoutine(moveStep(&pawn.object(), current, current + steps));
}

// One index serves the start cells, the types and the controllers, so the board must keep all
// three in the same order.
bool GameController::isClimbLadder(int finalStep) {
    const auto& starts = gridGenerator_->getListLaddersStartCellIndex();
    for (std::size_t index = 0; index < starts.size(); ++index) {
        if (starts[index].first != finalStep) continue;
        const int at = static_cast<int>(index);
        gridGenerator_->getActiveLadderOrSnake(at)->startAnimation();
        isLadder_ = gridGenerator_->getObstacleType(at) == GridGenerator::LadderType::ladder;
        speak(isLadder_ ? VoType::ladder : VoType::snake, turnPlayer_);
        startRoutine(climbLadder(starts[index].second, isLadder_));
        return true;
    }
    return false;
}

Routine GameController::climbLadder(int moveToCellIndex, bool isLadder) {
    co_await realSeconds(climbWait);
    Tweens::kill(moveId);
    auto& pawn = activePawn();
    auto& body = pawn.object();
    const Vec2 place = pawnPlace(moveToCellIndex);
    co_await body.moveLocalTo(place, climbSeconds)
        .delay(setup_.stepDuration)
        .ease(Ease::InOutCubic)
        .id(moveId)
        .onStart(*this, [this, isLadder] {
            isLadder ? sfxManager_->playSfxSlideUp() : sfxManager_->playSfxSlideDown();
        });
    // The new cell is not tested for another ladder or snake, so one roll takes at most one.
    pawn._cellIndex = moveToCellIndex;
    // A ladder that reaches the last cell wins, as a hop onto it does.
    if (moveToCellIndex >= gridGenerator_->maxSquares()) {
        onPlayerWin();
        co_return;
    }
    if (isLadder) {
        startRoutine(onNextPlayerTurn());
    } else {
        // After a snake the change of turn starts 3.7 seconds later than after a ladder.
        after(afterSnake, "onPawnMoveCompleted", [this] { startRoutine(onNextPlayerTurn()); });
    }
}

Routine GameController::onNextPlayerTurn() {
    co_await seconds(turnPause);
    co_await seconds(turnPauseMore);
    // The branches below read turnPlayer_, so the switch has to come first.
    switchPawn();
    if (playMode_ == PlayMode::MultiPlayer) {
        setup_.dice->resetDicePosition();
        gridGenerator_->showHideDiceImage(true);
        canRollDice_ = true;
        canUserClickCell_ = false;
        setCellsButtonsState(false);
    } else if (turnPlayer_ == 2) {
        // The computer rolls without the die button; canRollDice_ stays false, so taps on the die
        // do nothing meanwhile.
        getDiceValue();
    } else {
        setup_.dice->resetDicePosition();
        gridGenerator_->showHideDiceImage(true);
        canRollDice_ = true;
    }
}

// Goes by the _isTurn flags and sets turnPlayer_ from them; exactly one pawn must hold the flag.
void GameController::switchPawn() {
    auto& had = pawn1_->_isTurn ? *pawn1_ : *pawn2_;
    auto& gets = &had == pawn1_.get() ? *pawn2_ : *pawn1_;
    had._isTurn = false;
    gets._isTurn = true;
    turnPlayer_ = &gets == pawn1_.get() ? 1 : 2;
}

void GameController::onPlayerWin() {
    if (won_) return;
    won_ = true;
    canRollDice_ = false;
    canUserClickCell_ = false;
    setCellsButtonsState(false);
    isMyPlayerWin_ = turnPlayer_ == 1;
    if (const auto tracker = SnakeAndLadderAnalyticsTracker::Instance()) {
        tracker->setIsCompleted(1);
        tracker->isWin = isMyPlayerWin_ ? 1 : 0;
    }
    sfxManager_->playSfxWin();
    after(endScreenDelay, "showEndScreen", [this] { showEndScreen(); });
}

// The end screen speaks the verdict in this scene.
void GameController::showEndScreen() {
    if (!AppManager::instance) return;
    hub().endGame(isMyPlayerWin_, endScreenOpens);
}

void GameModeSelectionController::OnCreated() {
    if (setup_.grid) setup_.grid->opacity = 0;
    // Read before it is zeroed, since onShow fades back to this value.
    bgAlphaDef_ = setup_.bg->opacity;
    setup_.bg->opacity = 0;
    setup_.btnSingleplayerMode->scale = Vec2(0);
    setup_.btnMultiplayerMode->scale = Vec2(0);
    for (const auto& thing : setup_.scenery) thing->opacity = 0;
}

void GameModeSelectionController::onShow() {
    setup_.bg->fadeTo(bgAlphaDef_, popupFade).delay(0.11f).ease(Ease::OutBack);
    for (const auto& thing : setup_.scenery) thing->fadeTo(1, popupFade).delay(0.11f);
    setup_.btnMultiplayerMode->scaleTo(1, popupFade).delay(0.22f).ease(Ease::OutBack);
    setup_.btnSingleplayerMode->scaleTo(1, popupFade)
        .delay(0.44f)
        .ease(Ease::OutBack)
        .onStart(*this, [] { speak(VoType::gameMode, 1); });
}

void GameModeSelectionController::onHide() {
    if (setup_.grid) setup_.grid->opacity = 1;
    setup_.btnMultiplayerMode->scaleTo(0, popupFade).delay(0.11f).ease(Ease::InBack);
    setup_.btnSingleplayerMode->scaleTo(0, popupFade).delay(0.22f).ease(Ease::InBack);
    for (const auto& thing : setup_.scenery) thing->fadeTo(0, popupFade).delay(0.44f);
    // The background ends with the scenery, at 0.44 + 0.25 = 0.69 seconds, when both buttons have
    // already shrunk, so the popup is destroyed only after its closing has played out.
    setup_.bg->fadeTo(0, popupFade).delay(0.44f).ease(Ease::InBack).onComplete(*this, [this] {
        object().destroy();
    });
}

void GameModeSelectionController::choose(GameController::PlayMode mode) {
    // A tap on the other button during the closing animation is dropped here, before any sound or
    // cheer.
    if (chosen_) return;
    chosen_ = true;
    appSounds().playButtonSmallPopupSfx();
    if (setup_.host) setup_.host->react("cheer", 1);
    setup_.gameController->startTheGame(mode);
    onHide();
}

}  // namespace Nimbrook
