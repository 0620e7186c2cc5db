// The parts of the one living engine, as the rest of the runtime reaches them. Game code goes
// through `Time`, `SceneManager`, `pointer()` and their like instead.
#pragma once

#include <memory>
#include <random>

#include "platform/audio/Mixer.h"
#include "platform/input/InputRouter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Volume.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneGraph.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/TweenPlayer.h"

namespace Nimbrook {

class FrameRenderer;

class Services {
public:
    Services(SceneTable scenes, unsigned seed, bool useSoundCard);
    ~Services();

    Clock clock;
    std::mt19937 random;
    Mixer mixer;
    Scheduler scheduler{clock};
    TweenPlayer tweens{clock};
    InputRouter input;
    PhysicsWorld physics;
    VolumeWorld volumes;
    SceneGraph graph;

    Vec2 screenSize;
    float masterVolume = 1;
    bool keepAwake = false;
    Screen::Orientation orientation = Screen::Orientation::anyLandscape;
    bool loadsInBackground = false;
    bool quitRequested = false;

    // Made on first use, so that a run that draws nothing needs no graphics.
    FrameRenderer& renderer();
    bool hasRenderer() const { return renderer_ != nullptr; }

private:
    std::unique_ptr<FrameRenderer> renderer_;
};

Services& services();

}  // namespace Nimbrook
