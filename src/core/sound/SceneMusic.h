// A scene's looping tune, under the music switch and faded out by the end screen:
//
//     scene.child("music").add<SceneMusic>({.clip = "jobs/tune"});
//
// It is the scene's MuteController too.
#pragma once

#include "core/sound/MuteController.h"

namespace Nimbrook {

class SceneMusic : public MuteController {
public:
    struct Setup {
        AudioClip clip;
        float volume = 0.35f;
        // The switch stops the tune and starts it afresh, instead of letting it run on unheard.
        bool restarts = false;
        // Silent until `play`, or until the switch is turned on.
        bool waitsForPlay = false;
    };

    explicit SceneMusic(Setup setup) : setup_(std::move(setup)) {}

    // Starts the tune if the switch lets it, and it is not playing yet.
    void play();

    void OnMusicChangeState() override;
    void OnCreated() override;
    void OnStarted() override;

private:
    Setup setup_;
};

}  // namespace Nimbrook
