#include "games/cooking/frozen/common/MovableYogurt.h"

#include "core/sound/Effects.h"
#include "games/cooking/kit/CookingGrill.h"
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

void MovableYogurt::PlaySfx(const AudioClip& audioClip) {
    if (audioSource_) replaceEffect(*audioSource_, audioClip);
}

}  // namespace Nimbrook
