// The answers of the baby's home that keep something of their own between runs: bubbles that grow
// with the scrubbing, sounds that play once or not over themselves, toggles of a colour and of a
// sound, a sound stopped, and a voice. Each is a component of the thing it changes; a list of
// effects runs one with `[&part] { part.RunFeedback(); }`.
#pragma once

#include <optional>
#include <string>

#include "games/care/babycare/BabyCareRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Ease.h"

namespace Nimbrook {
class AudioSource;
class Particles;
class Renderer;
}  // namespace Nimbrook

namespace Nimbrook::BabyCare {

// The first run starts the bubbles; each later one thickens the foam, up to its most.
class BathBubbles : public Component {
public:
    struct Setup {
        float increaseRate = 0.5f;
        float maxRate = 30;
        Handle<Particles> bubbles;
        Handle<Particles> clouds;
    };
    explicit BathBubbles(Setup setup) : setup_(std::move(setup)) {}

    void RunFeedback();
    float totalRate() const { return totalRate_; }

private:
    Setup setup_;
    float totalRate_ = 0;
};

// A sound on the source of its object, in the girl's form where it has one. It may be kept for
// once a visit, be silent through a visit that teaches, and is not started over itself.
class FeedbackSound : public Component {
public:
    struct Setup {
        float delay = 0;
        // The source is lowered to silence over this before the clip changes, and raised again
        // over the other; 0 for neither.
        float fadeDown = 0, fadeUp = 0;
        AudioClip clip;
        AudioClip femaleClip;
        bool loop = false;
        bool canStopByTutorial = false;
        bool isOneTime = false;
    };
    explicit FeedbackSound(Setup setup) : setup_(std::move(setup)) {}

    void RunFeedback();

private:
    Routine play(AudioClip clip);
    Setup setup_;
    bool actionExecuted_ = false;
};

// Turns the renderer of its object to the other of two colours; a run while one turn is under way
// turns back from where the colour stands.
class ColorToggle : public Component {
public:
    struct Setup {
        float duration = 0.3f;
        Ease ease = Ease::OutQuad;
        Color color1, color2;
    };
    explicit ColorToggle(Setup setup) : setup_(std::move(setup)) {}

    void RunFeedback();

    void OnCreated() override;

private:
    void turnTo(Color target, const std::string& id);
    Setup setup_;
    bool isColor1_ = true;
    std::string toColor1_, toColor2_;
};

// Starts the clip of the source of its object, or stops it if it plays.
class SoundToggle : public Component {
public:
    struct Setup {
        float delay = 0;
        AudioClip clip;
        bool loop = true;
    };
    explicit SoundToggle(Setup setup) : setup_(std::move(setup)) {}

    static Handle<SoundToggle> Instance();

    void RunFeedback();
    // Stops the sound at once, for good: the rattle has been answered.
    void StopShakeSfx();

private:
    Setup setup_;
};

// Stops the source of its object, leaves it muted unless told otherwise, and may take its clip.
class SoundStop : public Component {
public:
    struct Setup {
        bool canMute = true;
        bool clearClip = false;
    };
    explicit SoundStop(Setup setup) : setup_(setup) {}

    void RunFeedback();

private:
    Setup setup_;
};

// A spoken line from its beginning, cutting what was being said.
class VoiceOver : public Component {
public:
    explicit VoiceOver(AudioClip line) : line_(std::move(line)) {}

    void RunFeedback();

private:
    AudioClip line_;
};

}  // namespace Nimbrook::BabyCare
