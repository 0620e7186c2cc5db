/*
 * Follows the pointer on every frame while a routine judges the latest press every 0.1 s; the two
 * share the press and finger positions and a flag.
 */
#include "core/album/StickerBookSwipeController.h"

#include <cmath>

#include "core/album/StickerBookManager.h"
#include "platform/input/Pointer.h"

namespace Nimbrook {
namespace {
constexpr float checkInterval = 0.1f;
constexpr float shortestSwipe = 0.185f;
}  // namespace

void StickerBookSwipeController::enabeSwipe() {
    // Stops an earlier routine first, so that repeated calls leave just one running.
    disabeSwipe();
    userAction_ = false;
    startRoutine(checkSwipe());
}

void StickerBookSwipeController::OnUpdate() {
    // A mouse that wanders on after its click is not swiping.
    if (pointer().pressed || pointer().held || pointer().released)
        fingerX_ = pointer().viewport().x;
    if (pointer().pressed) {
        pressX_ = fingerX_;
        userAction_ = true;
    }
}

Routine StickerBookSwipeController::checkSwipe() {
    using Swipe = StickerBookManager::Swipe;
    while (true) {
        co_await seconds(checkInterval);
        // A press at 0.30 with the finger now at 0.50 is 0.20 apart, over 0.185, and turns
        // forwards; with the finger at 0.45 the press keeps waiting.
        if (!userAction_ || std::abs(fingerX_ - pressX_) <= shortestSwipe) continue;
        // One press turns one leaf at most, however far the finger goes on.
        userAction_ = false;
        object().get<StickerBookManager>()->swipeToPage(fingerX_ > pressX_ ? Swipe::right
                                                                           : Swipe::left);
    }
}

}  // namespace Nimbrook
