#include "platform/input/InputRouter.h"

#include "platform/engine/Services.h"

namespace Nimbrook {
namespace {

using Hearing = SceneGraph::Hearing;

void tell(const Handle<Object>& object, void (Component::*call)(),
          Hearing hearing = Hearing::whileRunning) {
    if (object) services().graph.tell(*object, std::mem_fn(call), hearing);
}

}  // namespace

void InputRouter::beginFrame() {
    using Kind = InputEvent::Kind;
    pointer_.pressed = pointer_.released = backKeyReleased_ = false;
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

void InputRouter::dispatch() {
    if (!pointer_.held && !pointer_.released) return;
    const auto area = touchAreaAt(pointer_.position);
    const Handle<Object> under = area ? &area->object() : nullptr;
    if (pointer_.pressed) {
        pointer_.target = under;
        mayTap_ = true;
    }
    hover(under);

    if (pointer_.pressed) {
        tell(under, &Component::OnPressed);
    } else if (pointer_.held) {
        tell(pointer_.target, &Component::OnDragged);
    } else {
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
