// Plays one move or scale of its own object, as the scene has described it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

// Rotate only plays the sound.
enum class AnimationType { Move, Scale, Rotate };

struct AnimationSettings {
    AnimationType animationType = AnimationType::Move;
    // A local position, or a scale.
    Vec2 startValue{0, 0};
    Vec2 endValue{0, 0};
    Ease ease = Ease::Linear;
    // Every second play runs backwards.
    bool canToggle = false;
    // Begins life at `startValue`, and plays from wherever it is instead of jumping first.
    bool prewarm = false;
    bool loopAnimation = false;
    // Fades the object's sprite to half transparency meanwhile.
    bool fadeOutAtEnd = false;
};

struct TimingSettings {
    float duration = 0.5f;
    float delay = 0;
};

struct AdvanceOptions {
    bool hasOnEnableTrigger = false;
    bool killOnDisable = false;
    // Pauses the object's running tweens before each play.
    bool replayOnEnable = false;
    Ease reverseEase = Ease::Linear;
    bool hasCallbackFunction = false;
    Callback<> callBackFunction;
};

// The sounds are played by the scene's UIController, and skipped if it has none.
struct AudioSettings {
    AudioClip startSound;
    // Of a backward play.
    AudioClip endSound;
    bool hasAudioToPlay = false;
};

class UIAnimatedObject : public Component {
public:
    struct Setup {
        AnimationSettings animationSettings;
        TimingSettings timingSettings;
        AdvanceOptions advanceOptions;
        AudioSettings audioSettings;
    };

    explicit UIAnimatedObject(Setup setup);

    AnimationSettings animationSettings;
    TimingSettings timingSettings;
    AdvanceOptions advanceOptions;
    AudioSettings audioSettings;

    void PlayAnimation();
    // Pauses the object's tweens. A fade of its sprite goes on.
    void StopAnimation() { object().setTweensPaused(true); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void jumpTo(Vec2 value);
    void playSound(const AudioClip& clip) const;
    void complete() const;

    bool isToggled_ = false;
};

}  // namespace Nimbrook
