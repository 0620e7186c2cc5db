// What a memory game's scene holds beside its engine: the spotlight of the first play, the
// narrator who says the intro to a boy or a girl, the sky that turns with the seasons of the sets,
// and the pictures that the sets deal.
#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

// A darkening layer with a hole that glides onto the card to tap.
class MemoryTutorial : public Component {
public:
    struct Setup {
        // Transparent, and `mask` off, until the first call.
        Handle<Renderer> faderSprite;
        Handle<Object> mask;
    };

    explicit MemoryTutorial(Setup setup)
        : faderSprite(setup.faderSprite), mask(std::move(setup.mask)) {}

    Handle<Renderer> faderSprite;
    Handle<Object> mask;

    // A world position; a second call glides from the first.
    void StartTutoirial(Vec2 target);
    void HideTutorial();
};

// The intro lines, of which it keeps those of the child's gender.
class MemoryNarrationController : public Component {
public:
    struct Setup {
        std::vector<AudioClip> maleNarration;
        std::vector<AudioClip> femaleNarration;
    };

    explicit MemoryNarrationController(Setup setup)
        : maleNarration(std::move(setup.maleNarration)),
          femaleNarration(std::move(setup.femaleNarration)) {}

    std::vector<AudioClip> maleNarration;
    std::vector<AudioClip> femaleNarration;
    Handle<AudioSource> audioSource;

    void OnCreated() override;
    void OnStarted() override;

    // Whatever the effects switch says. Without a hub, whatever clip the source has.
    void PlayAudio(int id);
    void StopAudio();

private:
    // The list kept at start. The gender is not read again: a reset in the settings can change
    // it in mid-game, and the other list is gone by then.
    bool keptFemale_ = true;
};

// The sky behind the board. It fades to a season's picture and lets that season's weather fall.
class MemorySkyBackground : public Component {
public:
    struct Setup {
        // Spring, winter, autumn, summer.
        std::vector<Handle<Object>> weatherEffects;
    };

    explicit MemorySkyBackground(Setup setup) : weatherEffects(std::move(setup.weatherEffects)) {}

    std::vector<Handle<Object>> weatherEffects;

    void ChangeBackground(Picture sprite, float speed, int effectId);
    Routine BlindSprite(Picture targetSprite, float speed, int effectId);
};

// The sky of each season, for the sets to choose from.
struct MemoryWeatherbackgrounds : Component {
    struct Setup {
        Picture Spring, Winter, Autumn, Summer;
    };

    explicit MemoryWeatherbackgrounds(Setup setup) : pictures(std::move(setup)) {}

    Setup pictures;
};

// The picture on both cards of a pair.
struct MemoryLevelData {
    Picture image;
};

// Marks the object that carries a memory engine.
struct MemoryEngine : Component {};

}  // namespace Nimbrook
