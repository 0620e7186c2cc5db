/*
 * Passes stop, change of clip and play on to the AudioSource of its own object, and does nothing
 * if there is none.
 */
#include "core/motion/UIController.h"

#include "core/sound/Effects.h"
#include "platform/audio/AudioSource.h"

namespace Nimbrook {

void UIController::StopUISound() {
    if (const auto source = object().get<AudioSource>()) source->stop();
}

void UIController::ChangeUISound(const AudioClip& audioClip) {
    if (const auto source = object().get<AudioSource>()) source->clip = audioClip;
}

void UIController::PlayUISound() {
    if (const auto source = object().get<AudioSource>()) startEffect(*source);
}

}  // namespace Nimbrook
