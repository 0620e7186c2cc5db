/*
 * Turns queued input into the pointer's state, then into calls on the touched objects. beginFrame
 * must come before dispatch, which reads the state it leaves. A press fixes the target, which
 * hears the drags and the release wherever the pointer goes.
 */
#include "platform/input/InputRouter.h"

#include "platform/engine/Services.h"

namespace Nimbrook {
namespace {

using Hearing = SceneGraph::Hearing;

void tell(const Handle<Object>& object, void (Component::*call)(),
          Hearing hearing = Hearing::whileRunning) {
    if (object) services().graph.tell(*object, std::mem_fn(call), hearing);
}

bool isPlay(const TouchArea& area) {
    return area.partOfPlay || !area.object().isOnCanvas();
}

}  // namespace

void InputRouter::beginFrame() {
    using Kind = InputEvent::Kind;
    pointer_.pressed = pointer_.released = backKeyReleased_ = false;
    // Stops after one press, release or back key, so a down and an up queued together fall into
    // two frames and the tap is not lost. Moves before it merge into the last position.
    while (!queue_.empty() && !pointer_.pressed && !pointer_.released && !backKeyReleased_) {
        const InputEvent event = queue_.front();
        queue_.pop_front();
        backKeyReleased_ = event.kind == Kind::back;
        if (backKeyReleased_) break;
        pointer_.position = event.position;
        pointer_.pressed = event.kind == Kind::down && !pointer_.held;
        pointer_.released = event.kind == Kind::up && pointer_.held;
        if (event.kind != Kind::move) pointer_.held = event.kind == Kind::down;
    }
    if (pointer_.pressed) pointer_.pressPosition = pointer_.position;
}

void InputRouter::seeFromTheWorld() {
    worldPointer_ = pointer_;
    // A press that began on the interface stays hidden from the world even when dragged off it.
    const bool unseen = playHeld_ || pointer_.isOnInterface();
    worldPointer_.pressed = worldPointer_.pressed && !unseen;
    worldPointer_.held = worldPointer_.held && !unseen;
}

void InputRouter::dispatch() {
    seeFromTheWorld();
    if (!pointer_.held && !pointer_.released) return;
    auto area = touchAreaAt(pointer_.position);
    if (area && playHeld_ && isPlay(*area)) area = nullptr;
    const Handle<Object> under = area ? &area->object() : nullptr;
    if (pointer_.pressed) {
        pointer_.target = under;
        mayTap_ = true;
        // The press has just changed the target, and with it whether the world may see the
        // pointer.
        seeFromTheWorld();
    }
    hover(under);

    if (pointer_.pressed) {
        tell(under, &Component::OnPressed);
    } else if (pointer_.held) {
        tell(pointer_.target, &Component::OnDragged);
    } else {
        // A tap needs the release over the object that was pressed, and no cancelTap since.
        if (mayTap_ && under == pointer_.target) tell(under, &Component::OnTapped);
        tell(pointer_.target, &Component::OnReleased, Hearing::evenIfInactive);
        hover(nullptr);
    }
}

void InputRouter::hover(Handle<Object> object) {
    if (object == hovered_) return;
    tell(std::exchange(hovered_, object), &Component::OnPointerLeft);
    tell(object, &Component::OnPointerEntered);
}

}  // namespace Nimbrook
