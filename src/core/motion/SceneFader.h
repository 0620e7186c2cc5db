// Covers and uncovers the scene by fading the scene-sized renderer of its object.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

class SceneFader : public Component {
public:
    static Handle<SceneFader> Instance() { return instanceOf<SceneFader>(); }

    // In seconds.
    float fadeSpeed = 0.4f;

    // It is the scene that fades out: the cover becomes opaque.
    Tween FadeOut() { return CustomFade(1, fadeSpeed); }
    Tween FadeIn() { return CustomFade(0, fadeSpeed); }
    Tween CustomFade(float endValue, float seconds) {
        return object().get<Renderer>()->fadeTo(endValue, seconds);
    }
};

}  // namespace Nimbrook
