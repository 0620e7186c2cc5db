// Speaks the titles of eighteen games by their button names, fading out whatever it said before.
// A name that has no title says the last one again.
#pragma once

#include <string>

#include "platform/audio/AudioSource.h"

namespace Nimbrook {

class SfxGamesSceneManager : public Component {
public:
    static constexpr float fadeSeconds = 0.25f;

    // The same name twice in a row says nothing the second time.
    void playVO(const std::string& buttonName);

    AudioClip clip;
    std::string oldName;

    void OnStarted() override { oldName.clear(); }
};

}  // namespace Nimbrook
