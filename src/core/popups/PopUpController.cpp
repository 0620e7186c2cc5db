#include "core/popups/PopUpController.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/SfxAppManager.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {
namespace {

constexpr Vec2 openMaskSize{7680, 7680};
constexpr float maskSeconds = 1;
constexpr float buttonSeconds = 0.25f;
constexpr float buttonStagger = 0.15f;

float entranceDelay() {
    const auto& scene = SceneManager::activeScene();
    return scene == Scenes::VIDEOS_SCREEN || scene == Scenes::SONGS_SCREEN ? 0 : 1.1f;
}

}  // namespace

void PopUpController::popUpButtons() {
    hub().setPaused(true);
    collapse();
    object().setActive(true);
    if (shield_) shield_->setActive(true);

    float delay = entranceDelay();
    if (mask) {
        const Tween growth =
            mask->resizeTo(openMaskSize, maskSeconds).delay(delay).ease(Ease::InOutCubic);
        entrance_.push_back(growth.onStart(this, [this] {
            mask->setActive(true);
            appSounds().playBgPopupSfx();
        }));
    }
    for (const auto& button : listButtons) {
        if (!button->isActiveSelf()) continue;
        const Tween pop = button->scaleTo(1, buttonSeconds).delay(delay).ease(Ease::OutBack);
        entrance_.push_back(pop.onStart(this, [] { appSounds().playButtonSmallPopupSfx(); }));
        delay += buttonStagger;
    }
}

void PopUpController::OnDisabled() {
    stopEntrance();
    if (AppManager::instance) hub().setPaused(false);
}

void PopUpController::collapse() {
    stopEntrance();
    for (const auto& button : listButtons) button->scaled(0);
    if (mask) mask->sized(0, 0).setActive(false);
    if (shield_) shield_->setActive(false);
}

void PopUpController::stopEntrance() {
    for (const auto& tween : entrance_) tween.kill();
    entrance_.clear();
}

}  // namespace Nimbrook
