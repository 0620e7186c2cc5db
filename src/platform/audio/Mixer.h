// Plays clips. What is playing, and where, follows from advance() alone, so games that wait for a
// clip keep the same timing whether or not anything is heard.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Nimbrook {

class SoundCard;

// A clip that began or ended, as the remote control lists them.
struct ClipEvent {
    std::string clip;
    bool ended = false;
};

struct PlayOptions {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float delay = 0;
};

class Mixer {
public:
    // One playing of a clip. 0 is none; calls about a voice that has ended do nothing.
    using Voice = std::uint64_t;

    explicit Mixer(bool useSoundCard);
    ~Mixer();

    // Gives 0 for an empty or missing clip.
    Voice play(const AudioClip& clip, PlayOptions options = {});
    void stop(Voice voice);
    void setVolume(Voice voice, float volume);
    void setPitch(Voice voice, float pitch);
    void setLoop(Voice voice, bool loop);
    void setPaused(Voice voice, bool paused);
    // True until the voice ends or is stopped, so also while it is delayed or paused.
    bool isPlaying(Voice voice) const;
    // Seconds into the clip.
    float position(Voice voice) const;

    // Holds every voice, and every delay, apart from each voice's own pause.
    void setAllPaused(bool paused);
    void setMasterVolume(float volume);
    // False in a run that makes no sound at all, as under drive and in tests.
    bool usesSoundCard() const { return card_ != nullptr; }
    // The card goes, as when it is pulled out: from then on everything plays silently, with the
    // same timing. A real card that goes is found out by itself.
    void unplugCard();

    // Once a frame.
    void advance(float realSeconds);
    // The names of the clips that began since the last call, oldest first (the last thousand).
    std::vector<std::string> takeStarted();
    // The names of the clips that are heard now: begun, held by no pause, and not silent.
    std::vector<std::string> sounding() const;
    // The clips that began, and those that ended or were stopped after they began, since the last
    // call, in the order in which it happened (the last thousand).
    std::vector<ClipEvent> takeEvents();

private:
    struct Playing {
        AudioClip clip;
        PlayOptions options;
        double length = 0;
        double position = 0;
        bool begun = false;
        bool paused = false;
        bool everLooped = false;
    };

    template <class Change>
    void change(Voice voice, Change apply);
    void begin(Voice voice, Playing& playing);
    void tellCard(Voice voice, const Playing& playing, bool starting = false);
    bool advance(Voice voice, Playing& playing, double seconds);
    void note(const Playing& playing, bool ended);

    std::map<Voice, Playing> voices_;
    std::vector<std::string> started_;
    std::vector<ClipEvent> events_;
    Voice lastVoice_ = 0;
    bool allPaused_ = false;
    std::unique_ptr<SoundCard> card_;
};

}  // namespace Nimbrook
