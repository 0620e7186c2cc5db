// What a memory game's scene holds beside its engine: the spotlight of the first play, the
// narrator who says the intro to a boy or a girl, the sky that turns with the seasons of the sets,
// and the pictures that the sets deal.
#pragma once

#include <vector>

#include "core/sound/Narrator.h"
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

// The intro lines, of which it keeps those of the child's gender. Whatever the effects switch says.
class MemoryNarrationController : public Narrator {
public:
    struct Setup {
        std::vector<AudioClip> maleNarration;
        std::vector<AudioClip> femaleNarration;
    };

    explicit MemoryNarrationController(Setup setup);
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
