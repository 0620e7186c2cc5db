/*
 * Runs a popup's entrance and keeps the open popups in order among themselves. popUpButtons pauses
 * the app, puts everything back to its starting state, lifts the popup above the others that are
 * open and then queues the mask and button tweens. All instances share the list in opened(), which
 * decides the stacking and, in OnDisabled, whether the pause may end.
 */
#include "core/popups/PopUpController.h"

#include <algorithm>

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

// Those opened and not closed since, whichever scene they belong to.
std::vector<Handle<PopUpController>>& opened() {
    static std::vector<Handle<PopUpController>> popups;
    return popups;
}

std::vector<Handle<PopUpController>> openPopups(const PopUpController& except) {
    auto& popups = opened();
    // The list outlives scenes, so popups that are gone or switched off are dropped here;
    // popUpButtons dereferences the result without a check of its own.
    std::erase_if(popups, [](const auto& popup) { return !popup || !popup->object().isActive(); });
    std::vector<Handle<PopUpController>> open;
    std::ranges::copy_if(popups, std::back_inserter(open),
                         [&](const auto& popup) { return popup.get() != &except; });
    return open;
}

}  // namespace

Handle<PopUpController> PopUpController::covered() const {
    return covered_ && covered_->object().isActive() ? covered_ : nullptr;
}

void PopUpController::popUpButtons() {
    hub().setPaused(true);
    collapse();
    // What the child's press just brought up is what they must see and answer, above any other
    // popup that was open before, such as an end screen built later at the same order.
    if (!builtOrder_) builtOrder_ = object().order();
    // Counts from the built order, not the current one, so repeated openings do not climb. Built
    // at 200, with others open at 300 and 250, the popup gets max(200, 301, 251) = 301 and covers
    // the one at 300.
    int order = *builtOrder_;
    covered_ = nullptr;
    for (const auto& other : openPopups(*this)) {
        const int beneath = other->object().order();
        if (!covered_ || beneath > covered_->object().order()) covered_ = other;
        order = std::max(order, beneath + 1);
    }
    object().ordered(order);
    if (std::ranges::none_of(opened(), [this](const auto& popup) { return popup.get() == this; }))
        opened().emplace_back(this);
    // Switching on runs collapse through OnEnabled, which kills the entrance tweens and hides the
    // shield, so the shield and the new tweens must come after this.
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
        // A button that is off uses up no stagger: with the delay of 1.1 s, the ones that are on
        // start at 1.1, 1.25, 1.4 s and so on.
        if (!button->isActiveSelf()) continue;
        const Tween pop = button->scaleTo(1, buttonSeconds).delay(delay).ease(Ease::OutBack);
        entrance_.push_back(pop.onStart(this, [] { appSounds().playButtonSmallPopupSfx(); }));
        delay += buttonStagger;
    }
}

void PopUpController::OnDisabled() {
    stopEntrance();
    std::erase_if(opened(), [this](const auto& popup) { return popup.get() == this; });
    // Gives back the order raised by popUpButtons, so a closed popup keeps no claim to the top.
    if (builtOrder_) object().ordered(*builtOrder_);
    // A popup still open beneath keeps the app paused.
    if (AppManager::instance && openPopups(*this).empty()) hub().setPaused(false);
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
