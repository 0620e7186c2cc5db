/*
 * Runs the lesson as a count of calls to initTutorial, one for each item shown. The first call
 * waits for the narration, the second and third go straight to startTutorial, and the fourth marks
 * the lesson as seen and destroys the hand. startTutorial leads through showDashedLine to
 * startSwipe, which loop a line's pulse and the hand's flick until the next item replaces them.
 * The hub stays paused from OnStarted until startTutorial lets the child play.
 */
#include "games/learning/sorting/TutorialController.h"

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

namespace {

constexpr int maxTutorialsShowed = 3;
constexpr float lineFadeTime = 0.7f;
// The hand flicks this share of the way toward the container.
constexpr float swipeShare = 0.3f;
constexpr float swipeTime = 0.65f, swipeDelay = 0.3f;
constexpr float handFadeTime = 0.2f;
// Between two flicks of the hand, and two pulses of the guide.
constexpr float swipeRest = 1, pulseRest = 0.6f;
constexpr auto handSwipeId = "handSwipe";
constexpr auto handFadeId = "handTut";

// Searches inactive children too, because hideDashedlines also goes over lines that it has already
// switched off.
Handle<Renderer> rendererOf(const Object& object) {
    return object.getInChildren<Renderer>(Search::includeInactive);
}

}  // namespace

void TutorialController::OnStarted() {
    hub().setPaused(true);
    // Kept before any flick moves the hand: startSwipe starts and measures every flick from here.
    handDefPos_ = object().position();
    hideDashedlines();
}

void TutorialController::OnDestroyed() {
    for (const auto& line : setup_.listOfDashedLines) {
        if (line) line->destroy();
    }
    for (const auto& overlay : {setup_.mask, setup_.maskHand, setup_.fade}) {
        if (overlay) overlay->destroy();
    }
    // Both tweens carry ids so that they can be stopped here; the flick loops forever and would
    // not end by itself.
    Tweens::kill(handSwipeId);
    Tweens::kill(handFadeId);
}

void TutorialController::hideDashedlines() {
    Log::info("hideDashedlines!!!");
    if (setup_.maskHand) setup_.maskHand->setActive(false);
    for (const auto& line : setup_.listOfDashedLines) {
        if (!line) continue;
        const auto renderer = rendererOf(*line);
        if (renderer) {
            // The pulse loops forever and would go on writing the alpha, so it is killed before
            // the alpha is set to 0. The next pulse then starts from fully transparent.
            renderer->killTweens();
            renderer->color = renderer->color.withAlpha(0);
        }
        line->setActive(false);
    }
}

void TutorialController::initTutorial(std::vector<Handle<Object>> listContainers, int itemNumber) {
    Log::info("initTutorial!!!");
    listContainers_ = std::move(listContainers);
    itemNumber_ = itemNumber;
    // With a shift of 1, item number 0 points at "container1".
    itemNumber_ += setup_.containerNumberShift;
    Log::info("itemNumber - = {}", itemNumber_);

    ++tutorialsShowed_;
    if (tutorialsShowed_ == 1) {
        Log::info("playTutorialVo!!");
        setup_.sfxManager->playTutorialVo({this, [this] { startTutorial(); }});
    } else if (tutorialsShowed_ <= maxTutorialsShowed) {
        startTutorial();
    } else {
        // Asked before the flag is set below, so that the demo is marked completed only for a
        // child who had not yet seen the lesson.
        if (!hub().getTutorialSeen()) {
            if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) {
                tracker->isDemoCompleted = 1;
            }
        }
        hub().setTutorialSeen(true);
        appSounds().playYourTurnVo(setup_.yourTurnDelay);
        object().destroy();
    }
}

void TutorialController::startTutorial() {
    // The exchange lets only the first of the three demonstrations change the music's state.
    if (!std::exchange(isMusicStarted_, true)) setup_.sfxManager->onMusicChangeState();
    showDashedLine();
    hub().setPaused(false);
}

void TutorialController::showDashedLine() {
    hideDashedlines();
    const auto wanted = fmt::format("container{}", itemNumber_);
    for (const auto& container : listContainers_) {
        if (container && container->name == wanted) activeContainer_ = container;
    }
    if (!activeContainer_) return;

    const float x = activeContainer_->position().x;
    const auto& lines = setup_.listOfDashedLines;
    // With a band of 0.5, a container at x = -0.4 takes the centre line, one at -3 the left and
    // one at 3 the right. The edge of the band itself counts as a side.
    const bool centre = setup_.centreBand > 0 ? std::abs(x) < setup_.centreBand : x == 0;
    const std::size_t line = centre ? 1 : x < 0 ? 0 : 2;
    if (line < lines.size() && lines[line]) activeDashedLine_ = lines[line];
    if (activeDashedLine_) {
        activeDashedLine_->setActive(true);
        if (const auto renderer = rendererOf(*activeDashedLine_)) {
            renderer->fadeTo(1, lineFadeTime)
                .loops(Tween::forever, Loop::yoyo)
                .rests(pulseRest)
                .ambient();
        }
    }
    if (setup_.maskHand) setup_.maskHand->setActive(true);
    startSwipe();
}

void TutorialController::startSwipe() {
    // Needs activeContainer_, which showDashedLine has checked. The previous flick must be killed
    // first, or its endless loop would go on moving the hand.
    Tweens::kill(handSwipeId);
    auto& hand = object();
    hand.setPosition(handDefPos_);
    // From a hand at (0, -2) to a container at (-5, 3) the way is (-5, 5); 0.3 of it ends the
    // flick at (-1.5, -0.5).
    const Vec2 target = handDefPos_ + (activeContainer_->position() - handDefPos_) * swipeShare;
    hand.moveTo(target, swipeTime)
        .delay(swipeDelay)
        .loops(Tween::forever)
        .rests(swipeRest)
        .ease(Ease::InOutCubic)
        .id(handSwipeId);
}

void TutorialController::showHand() {
    object().fadeTo(1, handFadeTime).id(handFadeId);
}

void TutorialController::hideHand() {
    object().fadeTo(0, handFadeTime).id(handFadeId);
}

// Unlike the ending in initTutorial, this plays no "your turn" and leaves the tracker's demo mark
// alone. Destroying the hand still clears the lines and overlays through OnDestroyed.
void TutorialController::startGame_() {
    for (const auto& container : listContainers_) {
        if (container) container->setActive(false);
    }
    hub().setPaused(false);
    hub().setTutorialSeen(true);
    object().destroy();
}

}  // namespace Nimbrook
