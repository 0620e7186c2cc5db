// Speaks the title of each game by its button name, fading out whatever it said before. A name that
// has no title says the last one again.
#pragma once

#include <string>

#include "home/wheel/TitleVoice.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class SfxGamesSceneManager : public Component {
public:
    static constexpr float fadeSeconds = 0.25f;

    // The same name twice in a row says nothing the second time. A wheel that wants the title
    // later gives the delay.
    void playVO(const std::string& buttonName, float delay = 0);
    const std::string& lastName() const { return titles_.lastName(); }

    // The title chosen last.
    AudioClip clip;

    void OnStarted() override { titles_.forget(); }

private:
    TitleVoice titles_;
};

}  // namespace Nimbrook
