/*
 * Warms one piece of food under a lid, with four flags deciding what a tap or a touch may do. A
 * tap flips opened_ and moves the lid, and the food's touch on an open, empty grill sets filled_.
 * Closing the lid over the food starts warm(), which holds inProgress_ until the time is up, sets
 * doneGrilling_ and lifts the lid itself. ResetGrill clears the flags for another round.
 */
#include "games/cooking/kit/CookingGrill.h"

#include "core/motion/UIAnimatedObject.h"
#include "core/sound/Effects.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr float closingToWarming = 0.2f;
constexpr float openToFoodOut = 0.1f;
constexpr float postHintSeconds = 4;

}  // namespace

void loopHint(Object& hand, bool byScale) {
    hand.setActive(true);
    // The tweens below loop for ever, so an earlier one has to end first or both would drive the
    // hand.
    hand.killTweens();
    const auto settings = hand.get<UIAnimatedObject>();
    if (!settings) return;
    const auto& animation = settings->animationSettings;
    if (byScale) {
        hand.scale = animation.startValue;
        hand.scaleTo(animation.endValue, 1).loops(Tween::forever, Loop::restart);
    } else {
        hand.localPosition = animation.startValue;
        hand.moveLocalTo(animation.endValue, 1).loops(Tween::forever, Loop::restart);
    }
}

void CookingGrill::OnCreated() {
    ItemViewBase::OnCreated();
    audioSource_ = object().get<AudioSource>();
}

void CookingGrill::setLid(bool open) {
    if (auto animator = object().get<Animator>()) animator->setBool("OpenGrill", open);
}

void CookingGrill::OnPressed() {
    if (setup.handTut) {
        // Asked before the hand is hidden, since its being visible decides whether the way in is
        // shown.
        if (setup.handTut->isActiveSelf() && setup.showWayIn) setup.showWayIn();
        setup.handTut->setActive(false);
    }
    ToggleGrill();
    if (setup.clickables) replaceEffect(*setup.clickables, setup.grillClicked);
}

void CookingGrill::ToggleGrill() {
    opened_ = !opened_;
    if (opened_) {
        open();
    } else {
        close();
    }
}

void CookingGrill::open() {
    if (filled_ && inProgress_) return;
    setLid(true);
    if (setup.dish) setColliderEnabled(*setup.dish, false);
    if (setup.food) setup.food->setEnabled(true);
}

void CookingGrill::close() {
    // The lid stays up over warmed food, so the warming can't start a second time.
    if (filled_ && doneGrilling_) return;
    setLid(false);
    if (filled_) startRoutine(warm(closingToWarming));
}

void CookingGrill::OnAreaEntered(Collider& other) {
    if (!setup.food || &other.object() != &setup.food->object() || !opened_ || filled_) return;
    if (setup.handTut) loopHint(*setup.handTut, true);
    auto& food = *setup.food;
    holdingItem_ = setup.food;
    filled_ = true;
    if (setup.onFilled) setup.onFilled();
    food.followMouse = false;
    // With canDrag off, letting go of the pointer doesn't send the food home: StopDrag returns
    // only what may be dragged.
    food.canDrag = false;
    setColliderEnabled(food.object(), false);
    if (setup.sandwichPlaceholder) food.object().setPosition(setup.sandwichPlaceholder->position());
    if (setup.clickables) replaceEffect(*setup.clickables, setup.sandwichDropped);
}

Routine CookingGrill::warm(float delay) {
    inProgress_ = true;
    setColliderEnabled(object(), false);
    co_await seconds(delay);
    auto& food = *holdingItem_;
    food.object().setActive(false);
    if (audioSource_) {
        audioSource_->stop();
        audioSource_->clip = setup.grillSfx;
        audioSource_->loop = true;
        startEffect(*audioSource_);
    }
    heat(true);
    co_await seconds(setup.timer);
    heat(false);
    doneGrilling_ = true;
    // Cleared before open(), which refuses to lift the lid over food that is still warming.
    inProgress_ = false;
    if (audioSource_) {
        audioSource_->stop();
        audioSource_->loop = false;
        replaceEffect(*audioSource_, setup.grillDoneSfx);
    }
    open();
    co_await seconds(openToFoodOut);
    food.object().setActive(true);
    food.canDrag = true;
    setColliderEnabled(food.object(), true);
    if (const auto& steam = setup.steam) {
        steam->setActive(true);
        if (auto puffs = steam->get<Particles>()) puffs->play();
    }
    if (setup.dish) setColliderEnabled(*setup.dish, true);
    // The flag is set only when there is a hand to show, and ResetGrill leaves it alone, so the
    // hint doesn't return in a later round.
    if (setup.postHandTut && !std::exchange(postHandShowed_, true)) {
        setup.postHandTut->setActive(true);
        co_await seconds(postHintSeconds);
        setup.postHandTut->setActive(false);
    }
}

void CookingGrill::heat(bool on) {
    if (!setup.glow) return;
    auto& glow = *setup.glow;
    // The throb never ends by itself and would work against the fade to 0.
    glow.killTweens();
    if (!on) {
        glow.fadeTo(0, 0.8f).onComplete(&glow, [&glow] { glow.setActive(false); });
        return;
    }
    glow.opacity = 0;
    glow.setActive(true);
    // Up to full heat, then a slow throb while it warms.
    glow.fadeTo(1, 0.5f).onComplete(
        &glow, [&glow] { glow.fadeTo(0.7f, 0.5f).loops(Tween::forever, Loop::yoyo); });
}

void CookingGrill::ResetGrill() {
    opened_ = filled_ = doneGrilling_ = inProgress_ = false;
    setColliderEnabled(object(), true);
    setLid(false);
}

}  // namespace Nimbrook
