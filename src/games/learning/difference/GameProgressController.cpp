/*
 * Keeps a row of lanterns in step with the differences found, lighting them from first to last.
 * Init has to come before setProgress, because it fills the list that count indexes and sets count
 * back to zero.
 */
#include "games/learning/difference/GameProgressController.h"

#include <fmt/format.h>

#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float lightingSeconds = 0.7f;

}  // namespace

void LampController::OnStarted() {
    auto& lit = *setup_.imageSolve;
    // Starting from zero alpha lets the fade in onSolved begin from nothing.
    lit.get<Renderer>()->color.a = 0;
    lit.setActive(false);
}

void LampController::onSolved() {
    auto& lit = *setup_.imageSolve;
    lit.setActive(true);
    lit.get<Renderer>()->fadeTo(1, lightingSeconds).ease(Ease::OutBack);
}

void GameProgressController::OnCreated() {
    audioSource_ = object().add<AudioSource>();
}

void GameProgressController::Init(int total) {
    countTotal = total;
    count = 0;
    removeAll();
    for (int index = 0; index < total; ++index) {
        listLamps_.emplace_back(
            setup_.lampContainer->instantiate(fmt::format("lamp{}", index), setup_.lampPref));
    }
}

void GameProgressController::setProgress() {
    // With 3 lanterns, a fourth call lights nothing, yet the sound still plays and count still
    // rises to 4.
    if (count < static_cast<int>(listLamps_.size())) {
        if (const auto lamp = listLamps_[count]->get<LampController>()) lamp->onSolved();
    }
    playEffect(*audioSource_, setup_.correctSfx);
    ++count;
}

void GameProgressController::removeAll() {
    for (const auto& lamp : listLamps_) {
        if (lamp) lamp->destroy();
    }
    listLamps_.clear();
}

}  // namespace Nimbrook
