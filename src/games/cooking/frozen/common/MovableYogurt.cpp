/*
 * Gives the bowl its drag hints and sets it down on a dish. Enabling the bowl shows the hand,
 * pressing it hides the hand, and setBowlOnDish locks the bowl, moves it and frees it again about
 * a second later.
 */
#include "games/cooking/frozen/common/MovableYogurt.h"

#include "core/sound/Effects.h"
#include "games/cooking/kit/CookingGrill.h"
#include "games/cooking/kit/CookingTools.h"
#include "platform/Runtime.h"

namespace Nimbrook {

void MovableYogurt::OnCreated() {
    DraggableItem::OnCreated();
    audioSource_ = object().get<AudioSource>();
    dishInitPosition = object().position();
    initScale = object().scale;
}

void MovableYogurt::OnEnabled() {
    DraggableItem::OnEnabled();
    if (!setup.handTut) return;
    auto& hand = *setup.handTut;
    hand.killTweens();
    hand.setActive(true);
    hand.setPosition(object().position());
    if (setup.hintTarget) {
        hand.moveTo(setup.hintTarget->position(), 1).loops(Tween::forever, Loop::restart);
    }
}

void MovableYogurt::OnPressed() {
    if (canDrag) followMouse = true;
    if (setup.handTut) setup.handTut->setActive(false);
}

void MovableYogurt::ActivateMoveToGrillDemo() {
    if (setup.handTut) loopHint(*setup.handTut, false);
}

Routine setBowlOnDish(Object& dish, Handle<MovableYogurt> bowl, Handle<Object> grill,
                      Handle<Object> taker) {
    co_await nextFrame();
    if (!bowl) co_return;
    bowl->freeze = true;
    bowl->followMouse = bowl->canDrag = false;
    setColliderEnabled(dish, false);
    setColliderEnabled(bowl->object(), false);
    bowl->object().setPosition(dish.position());
    // Read after the move, so it holds the dish's place in local coordinates, not the spot where
    // the bowl was dropped.
    bowl->originalPos = bowl->object().localPosition;
    if (bowl->setup.smoke) bowl->setup.smoke->setActive(false);
    if (grill) {
        if (auto slide = grill->get<AnimateObject>()) slide->SlideObject(false);
    }
    if (taker) setColliderEnabled(*taker, true);
    co_await seconds(1);
    // The bowl may have gone during the wait, so its handle is tested again; dish, grill and taker
    // aren't touched after this point.
    if (!bowl) co_return;
    setColliderEnabled(bowl->object(), true);
    bowl->canDrag = true;
    bowl->freeze = false;
}

void MovableYogurt::PlaySfx(const AudioClip& audioClip) {
    if (audioSource_) replaceEffect(*audioSource_, audioClip);
}

}  // namespace Nimbrook
