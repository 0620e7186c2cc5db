// The row of lanterns over a spot-the-difference picture: one for each difference of the level,
// lit one after another as they are found.
#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

// One lantern; its lit picture fades in over the unlit one.
class LampController : public Component {
public:
    struct Setup {
        Handle<Object> imageSolve;
    };

    explicit LampController(Setup setup) : setup_(setup) {}

    void onSolved();

    void OnStarted() override;

private:
    Setup setup_;
};

class GameProgressController : public Component {
public:
    struct Setup {
        // The parent of the lanterns, which lays them out.
        Handle<Object> lampContainer;
        // Bears a LampController.
        Template lampPref;
        AudioClip correctSfx;
    };

    explicit GameProgressController(Setup setup) : setup_(std::move(setup)) {}

    void Init(int total);
    void setProgress();
    void removeAll();

    int countTotal = 0;
    int count = 0;

    void OnCreated() override;

private:
    Setup setup_;
    std::vector<Handle<Object>> listLamps_;
    Handle<AudioSource> audioSource_;
};

}  // namespace Nimbrook
