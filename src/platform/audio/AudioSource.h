// Plays clips for an object. Lengths, positions and `isPlaying` are the same when muted and with
// no sound card, since games wait on them. Sounds run on real time, and stop with their object.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Nimbrook {

class AudioSource : public Component {
public:
    struct Setup {
        AudioClip clip;
        bool loop = false;
        float volume = 1;
        bool playOnEnable = false;
    };

    AudioSource() = default;
    explicit AudioSource(Setup setup);

    // These may be changed while it plays, but for the clip, which counts from the next `play`.
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool playOnEnable = false;

    // From the start, cutting what an earlier `play` began.
    void play() { playDelayed(0); }
    void play(const AudioClip& next);
    void playDelayed(float seconds);
    // Over whatever is playing.
    void playOneShot(const AudioClip& shot, float volumeScale = 1);
    // Cuts one-shots too.
    void stop();
    void setPaused(bool paused);

    // One-shots count.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    Tween fadeTo(float volume, float seconds);

    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override { stop(); }

private:
    struct Shot {
        std::uint64_t voice;
        float volumeScale;
    };
    bool canSound() const;
    float loudness() const { return mute || volume < 0 ? 0 : volume; }

    std::uint64_t voice_ = 0;
    std::vector<Shot> shots_;
    bool paused_ = false;
};

namespace Audio {

// A sound that belongs to nothing and plays to its end.
void playOnce(const AudioClip& clip, float volume = 1);
void setMasterVolume(float volume);
float masterVolume();
// Whether this run sends sound to the speakers at all; others, like a film's, should follow.
bool usesSoundCard();
// Holds every sound where it is.
void setPaused(bool paused);
// The sound card goes, as when it is pulled out: everything plays on silently, with its timing.
void unplugSoundCard();

}  // namespace Audio

}  // namespace Nimbrook
