/*
 * Runs the end screen from its entrance to one of its exits. Enabling it resets the flags, plays
 * the result, opens the circle and starts a routine that brings in the character and then the
 * buttons. Each exit first passes beginLeaving(), which admits only one, then hides the character
 * and changes screen. ownsOverlay_ has to be set just before an exit raises the loading overlay,
 * because yieldToOverlay() treats an overlay without it as someone else's and abandons the exit.
 */
#include "core/endscreen/EndScreenController.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/catalogue/ParentsSectionData.h"
#include "core/header/BackButtonManager.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float revealedDiameter = 4 * 1920;
constexpr float characterSeconds = 0.2f;
constexpr float closeDelay = 0.3f;

bool needsCookingHat(const std::string& scene) {
    return scene == Scenes::COOKING_GAME_SALAD || scene == Scenes::COOKING_GAME_SANDWICH ||
           scene == Scenes::COOKING_GAME_TAJEEN;
}

void playMusic(bool isWon) {
    isWon ? appSounds().playEndScreenWinSfx() : appSounds().playEndScreenLoseSfx();
}

}  // namespace

void EndScreenController::OnStarted() {
    hub().NextButton = parts.btnNext->get<Button>();
    parts.btnHome->get<Button>()->onClick.add(this, [this] { onNextClicked(); });
    parts.btnNext->get<Button>()->onClick.add(this, [this] { onNextClicked(); });
    parts.btnReplay->get<Button>()->onClick.add(this, [this] { onReplayClicked(); });
    parts.btnPrev->get<Button>()->onClick.add(this, [this] { onPrevClicked(); });
    hub().onOverlayShown.add(this, [this] { yieldToOverlay(); });
}

void EndScreenController::OnEnabled() {
    // The same screen is opened again and again, so what the last exit left set has to be cleared
    // here.
    leaving_ = ownsOverlay_ = false;
    hub().isNextClicked = hub().isHomeClicked = 0;
    // Tweens still running from an earlier opening are stopped before the scale is zeroed, or they
    // would go on enlarging the parts.
    for (const auto& part : {parts.rect, parts.btnHome, parts.btnReplay, parts.btnNext,
                             parts.btnPrev, parts.character}) {
        part->killTweens();
        part->scaled(0);
    }

    appSounds().playBgPopupSfx();
    if (const auto music = hub().screenBgMusicAudioSource) music->fadeTo(0, 0.9f);
    playResult(hub().isWon);
    hub().setPaused(true);
    parts.mask->sized(0, 0).resizeTo(Vec2(revealedDiameter), 1).ease(Ease::InOutCubic);
    onOpened(hub().isWon);
    // Kept so that beginLeaving() can stop the entrance halfway.
    entrance_ = startRoutine(loadCharacter());
}

void EndScreenController::playResult(bool isWon) {
    // This game speaks its result first, and the music follows two seconds later. Elsewhere the
    // music starts at once.
    if (SceneManager::activeScene() != Scenes::SNAKE_AND_LADDER_GAME) return playMusic(isWon);
    isWon ? appSounds().playYouWinVo() : appSounds().playYouLoseVo();
    startRoutine(playEndScreenMusicAfterDelay(isWon));
}

Routine EndScreenController::playEndScreenMusicAfterDelay(bool isWon) {
    co_await seconds(2);
    playMusic(isWon);
}

Routine EndScreenController::loadCharacter() {
    loadAvatar(needsCookingHat(SceneManager::activeScene()));
    co_await parts.character->scaleTo(1, characterSeconds).ease(Ease::OutBack).delay(0.65f);
    // Skips the reaction in just one case of four, a girl who has won. A boy who has won and
    // either child after a loss still get it.
    if (!hub().isWon || !hub().isGirl()) playReaction(hub().isWon);
    co_await seconds(0.8f);
    showButtons();
}

void EndScreenController::showButtons() {
    const auto popIn = [this](Handle<Object> part, float duration, float delay) {
        // The sound belongs to the start of the tween, after its delay. beginLeaving() stops the
        // entrance routine but not tweens already waiting, hence the check that keeps them silent
        // during an exit.
        part->scaleTo(1, duration).ease(Ease::OutBack).delay(delay).onStart(this, [this] {
            if (!leaving_) appSounds().playButtonSmallPopupSfx();
        });
    };
    popIn(parts.rect, 0.3f, 0.7f);
    popIn(parts.btnHome, 0.25f, 1.1f);
    popIn(parts.btnReplay, 0.25f, 1.3f);
}

bool EndScreenController::beginLeaving() {
    // exchange returns the old value, so the first tap goes through and a second one, on any
    // button, gets false.
    if (std::exchange(leaving_, true)) return false;
    entrance_.stop();
    appSounds().playButtonCategorySfx();
    return true;
}

// Ends a pop-in that may still be running, which would otherwise pull the scale the other way. The
// tween is returned so that callers can wait for it or change its clock.
Tween EndScreenController::hideCharacter() {
    parts.character->killTweens();
    return parts.character->scaleTo(0, characterSeconds).ease(Ease::InBack);
}

void EndScreenController::onNextClicked() {
    if (!beginLeaving()) return;
    hub().isNextClicked = 1;
    hub().isHomeClicked = 0;
    AppManager::trackGroupEventPush();
    startRoutine(goToNextGame());
}

// The next game is asked for about 0.7 s after the tap: 0.2 for the character, 0.3 for the close
// delay and another 0.2.
Routine EndScreenController::goToNextGame() {
    co_await hideCharacter();
    co_await seconds(closeDelay);
    Log::info("applyNextClickedAfterDelay!!!");
    co_await seconds(characterSeconds);
    hub().hideProgressBar();
    ownsOverlay_ = true;
    ParentsSectionData::getNextGame();
    object().setActive(false);
}

void EndScreenController::onReplayClicked() {
    if (!beginLeaving()) return;
    hub().isBackClicked = 1;
    startRoutine(replay());
}

// Replaying means loading the active scene anew. The end screen closes a moment after the change
// begins, under the overlay.
Routine EndScreenController::replay() {
    co_await hideCharacter();
    Log::info("AppManager.instance.getActiveSectionLevel1() = {}", hub().activeSectionLevel1);
    const auto sceneName = SceneManager::activeScene();
    AppManager::trackGroupEventPush();
    Log::info("sceneName = {}", sceneName);
    ownsOverlay_ = true;
    hub().changeScene(sceneName);
    co_await closeUnderOverlay();
}

void EndScreenController::onPrevClicked() {
    if (beginLeaving()) startRoutine(goToPreviousGame());
}

Routine EndScreenController::goToPreviousGame() {
    co_await hideCharacter();
    ownsOverlay_ = true;
    ParentsSectionData::getPrevGame();
    co_await seconds(closeDelay);
    hideEndScreen();
}

void EndScreenController::hideEndScreen() {
    Log::info("hideEndScreen!!!");
    close();
}

// None of the buttons wired in OnStarted() leads here. Unlike the others, this exit ends in the
// BackButtonManager, which it looks up among the parents.
void EndScreenController::onHomeClicked() {
    if (!beginLeaving()) return;
    hub().isNextClicked = 0;
    hub().isHomeClicked = 1;
    startRoutine(leaveGame());
}

Routine EndScreenController::leaveGame() {
    // On the real clock: back may come while the settings stand game time still over this screen,
    // and the game is left at once all the same, the settings closing with it.
    co_await hideCharacter().realTime();
    // Back gives the overlay its real target before the circle has closed.
    ownsOverlay_ = true;
    hub().showLoadingScreen(false);
    co_await realSeconds(closeDelay + characterSeconds);
    object().setActive(false);
    object().getInParents<BackButtonManager>()->backButtonHandler();
}

Routine EndScreenController::closeUnderOverlay() {
    co_await seconds(closeDelay);
    close();
}

void EndScreenController::close() {
    hub().hideProgressBar();
    object().setActive(false);
}

// A change of screen from elsewhere, such as a notification's, wins over any way out of here.
void EndScreenController::yieldToOverlay() {
    // A closed screen has nothing to give up. For an open one the exchange uses up the mark, so it
    // excuses a single overlay, and a later one from elsewhere still takes over.
    if (!isRunning() || std::exchange(ownsOverlay_, false)) return;
    leaving_ = true;
    // Stops an exit under way before it can ask for a scene of its own. This has to come before
    // the closing routine starts, or that would be stopped too.
    stopRoutines();
    startRoutine(closeUnderOverlay());
}

}  // namespace Nimbrook
