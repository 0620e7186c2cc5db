/*
 * Counts a game's steps, slides the star and the fill left to match, and asks the hub to end the
 * game when the steps run out. setParams must come before addStep, since it sets the direction,
 * the limit and the length of a step. Both pictures are placed from starX_, which runs from 0 down
 * to minus the track's width.
 */
#include "core/header/HeaderGameProgressController.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/SfxAppManager.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

namespace {

constexpr float slideSeconds = 0.2f;
constexpr float settleSeconds = 0.075f;
constexpr float particleSeconds = 2;
constexpr float endScreenDelay = 1;

bool endsOneStepEarly(const std::string& scene) {
    return scene == Scenes::TRAMPOLINE_GAME_BATH || scene == Scenes::TRAMPOLINE_GAME_GARBAGE;
}

}  // namespace

void HeaderGameProgressController::reset() {
    // Drops an ending still waiting from the last round, which would otherwise end the new one.
    cancelAllCalls();
    currStep_ = 0;
    starX_ = 0;
    for (const auto& part : {parts_.star, parts_.progressbar}) {
        part->killTweens();
        part->localPosition.x = 0;
    }
    parts_.progressbar->setActive(false);
}

void HeaderGameProgressController::setParams(int stepsMax, bool startFilled,
                                             bool showEndScreenAutomatically) {
    reset();
    hub().isWon = false;
    reversed_ = startFilled;
    showEndScreenAuto_ = showEndScreenAutomatically;
    // Five steps on a fill 600 wide give 120 each. The lower limit of 1 prevents a division by
    // zero.
    stepAmount_ = parts_.progressbar->size.x / static_cast<float>(std::max(stepsMax, 1));
    // The step length still comes from stepsMax, so with five steps these scenes are won at the
    // fourth, with the star at -480.
    maxSteps_ = endsOneStepEarly(SceneManager::activeScene()) ? stepsMax - 1 : stepsMax;
    if (reversed_) {
        currStep_ = stepsMax;
        parts_.progressbar->localPosition.x = fillX();
        parts_.progressbar->setActive(true);
    }
}

float HeaderGameProgressController::fillX() const {
    // On a reversed bar the fill's right edge follows the star: at the start its left edge is at 0
    // - 600 = -600, a full track.
    return reversed_ ? starX_ - parts_.progressbar->size.x : starX_;
}

void HeaderGameProgressController::addStep(bool playSfx, bool addParticleEffect) {
    currStep_ += reversed_ ? -1 : 1;
    parts_.progressbar->setActive(true);
    // A filling bar ends on reaching its limit, a draining one on the step after zero. With three
    // steps left, the third empties it and the fourth loses the game.
    const bool isPastTheEnd = reversed_ ? currStep_ < 0 : currStep_ > maxSteps_;
    if (isPastTheEnd) {
        if (reversed_) hub().isWon = false;
        endGame(!reversed_);
    } else {
        starX_ -= stepAmount_;
        if (!reversed_ && currStep_ == maxSteps_) {
            // Lets the slide and the bounce finish, 0.275 seconds, before the hub's own delay of
            // one second begins.
            after(slideSeconds + settleSeconds, [this] { endGame(true); });
        }
    }

    if (addParticleEffect) addParticle();
    if (playSfx) appSounds().playStarSfx();
    parts_.star->moveLocalXTo(starX_, slideSeconds).ease(Ease::InOutCubic);
    parts_.progressbar->moveLocalXTo(fillX(), slideSeconds).ease(Ease::InOutCubic);
    bounce();
}

void HeaderGameProgressController::addParticle() {
    auto& burst = parts_.progressbarContainer->instantiate("particle", parts_.particlePref);
    burst.setPosition(parts_.star->position());
    burst.destroyAfter(particleSeconds);
}

void HeaderGameProgressController::bounce() {
    const auto frame = parts_.progressbarContainer;
    frame->scaleYTo(1.2f, slideSeconds).ease(Ease::OutBack).onComplete(this, [frame] {
        frame->scaleYTo(1, settleSeconds);
    });
}

void HeaderGameProgressController::endGame(bool isWon) const {
    if (!showEndScreenAuto_) return;
    hub().endGame(isWon, endScreenDelay);
}

}  // namespace Nimbrook
