/*
 * Flashes the object's own renderer by tweening its alpha, and switches the object off when the
 * last tween is done.
 */
#include "core/picture/CameraShutterEffectController.h"

#include "platform/render/Renderer.h"

namespace Nimbrook {
namespace {
constexpr float flashAlpha = 0.6f;
constexpr float flashSeconds = 0.05f;
constexpr float afterglowSeconds = 0.35f;
}  // namespace

void CameraShutterEffectController::OnStarted() {
    object().get<Renderer>()->color.a = 0;
    object().setActive(false);
}

void CameraShutterEffectController::takeSnapshot() {
    const auto flash = object().get<Renderer>();
    // A tween left from an earlier picture could otherwise switch the object off in the middle of
    // the new flash.
    flash->killTweens();
    flash->color.a = 0;
    // Two yoyo legs of 0.05 s go up to 0.6 and back; with the 0.35 s that follow, the object goes
    // off after about 0.45 s.
    flash->fadeTo(flashAlpha, flashSeconds).loops(2, Loop::yoyo).onComplete(this, [this, flash] {
        flash->fadeTo(0, afterglowSeconds).onComplete(this, [this] { object().setActive(false); });
    });
}

CameraShutterEffectController& addCameraShutter(Object& parent) {
    auto& canvas = parent.canvas("shutterCanvas", sceneCanvasOrder + 1);
    return canvas.child("shutter")
        .stretched()
        .fill(Color::rgb(0xFFFFFF, 0))
        .add<CameraShutterEffectController>();
}

}  // namespace Nimbrook
