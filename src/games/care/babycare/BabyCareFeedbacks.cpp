/*
 * Runs the small stateful effects of the baby's home, each through its own RunFeedback() on
 * components of the same object, mostly its AudioSource or Renderer. Delayed work goes through
 * routines and timed calls, so a source may be looked at again when the delay is over.
 */
#include "games/care/babycare/BabyCareFeedbacks.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "games/care/babycare/BabyCareTutorial.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook::BabyCare {

// A run that finds the bubbles stopped only restarts them and adds no foam. With the default step
// of 0.5, the second run gives a rate of 0.5, the third 1, and the clamp holds it at 30.
void BathBubbles::RunFeedback() {
    if (!setup_.bubbles) return;
    if (!setup_.bubbles->isPlaying()) {
        setup_.bubbles->play();
        return;
    }
    totalRate_ = std::clamp(totalRate_ + setup_.increaseRate, 0.f, setup_.maxRate);
    if (!setup_.clouds) return;
    setup_.clouds->setup.rate = totalRate_;
    if (!setup_.clouds->isPlaying()) setup_.clouds->play();
}

void FeedbackSound::RunFeedback() {
    // This comes before the one-time check, so a run silenced by the tutorial does not use up the
    // sound's single play.
    if (setup_.canStopByTutorial) {
        if (const auto tutorial = BabyTutorialController::Instance();
            tutorial && tutorial->GetIsTutorialActive())
            return;
    }
    // A sound kept for once is spent by its first run, even one that goes unheard.
    if (setup_.isOneTime && std::exchange(actionExecuted_, true)) return;
    const auto source = object().get<AudioSource>();
    if (!source || (source->isPlaying() && source->clip == setup_.clip)) return;
    const bool girl = AppManager::instance && hub().isGirl();
    startRoutine(play(girl && setup_.femaleClip ? setup_.femaleClip : setup_.clip));
}

Routine FeedbackSound::play(AudioClip clip) {
    const Handle<AudioSource> source = object().get<AudioSource>();
    if (setup_.delay > 0) co_await seconds(setup_.delay);
    if (setup_.fadeDown > 0) {
        source->fadeTo(0, setup_.fadeDown);
        co_await nextFrame();
    }
    source->loop = setup_.loop;
    source->clip = clip;
    startEffect(*source);
    if (setup_.fadeUp > 0) source->fadeTo(1, setup_.fadeUp);
}

void ColorToggle::OnCreated() {
    // Each toggle's turns have their own names, so that stopping one never stops another's.
    static int made = 0;
    ++made;
    toColor1_ = fmt::format("color-toggle-{}-1", made);
    toColor2_ = fmt::format("color-toggle-{}-2", made);
}

void ColorToggle::RunFeedback() {
    if (isColor1_) {
        // The opposite turn is ended first, so that two tweens never pull the colour different
        // ways.
        Tweens::kill(toColor1_);
        turnTo(setup_.color2, toColor2_);
    } else {
        Tweens::kill(toColor2_);
        turnTo(setup_.color1, toColor1_);
    }
    isColor1_ = !isColor1_;
}

void ColorToggle::turnTo(Color target, const std::string& id) {
    if (const auto renderer = object().get<Renderer>())
        renderer->colorTo(target, setup_.duration).ease(setup_.ease).id(id);
}

Handle<SoundToggle> SoundToggle::Instance() {
    return instanceOf<SoundToggle>();
}

void SoundToggle::RunFeedback() {
    const Handle<AudioSource> source = object().get<AudioSource>();
    if (!source) return;
    // The choice between start and stop is made after the delay, from what the source is doing
    // then, not when the run was asked for.
    after(setup_.delay, [this, source] {
        if (!source) return;
        if (source->clip != setup_.clip) {
            source->clip = setup_.clip;
            source->loop = setup_.loop;
        }
        if (source->isPlaying())
            source->stop();
        else
            startEffect(*source);
    });
}

void SoundToggle::StopShakeSfx() {
    // Waiting toggles are cancelled before the stop; one left over would start the sound again.
    cancelAllCalls();
    if (const auto source = object().get<AudioSource>()) source->stop();
}

void SoundStop::RunFeedback() {
    const auto source = object().get<AudioSource>();
    if (!source) return;
    source->stop();
    // The flag is written either way, so canMute = false also unmutes a source that was muted.
    source->mute = setup_.canMute;
    if (setup_.clearClip) source->clip = AudioClip();
}

void VoiceOver::RunFeedback() {
    speech().say(line_, Turn::interrupt, object());
}

}  // namespace Nimbrook::BabyCare
