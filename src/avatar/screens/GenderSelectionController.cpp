#include "avatar/screens/GenderSelectionController.h"

#include "analytics/AppMetricDataAnalyticsTracker.h"
#include "avatar/AvatarHeadController.h"
#include "avatar/AvatarManager.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/motion/TweenManager.h"
#include "core/sound/Speech.h"
#include "platform/Runtime.h"

namespace Nimbrook {

void GenderSelectionController::OnStarted() {
    // The first profile cannot be skipped.
    if (hub().getProfilesCount() <= 0 && hub().btnBack) hub().btnBack->setActive(false);
    hub().hideLoadingScreen(0.7f, true);
    setup_.btnMale->get<Button>()->onClick.add(*this, [this] { onSelected(false); });
    setup_.btnFemale->get<Button>()->onClick.add(*this, [this] { onSelected(true); });
    animate();
    after(1, [this] { speech().say(setup_.question, Turn::ifQuiet, object()); });
}

void GenderSelectionController::animate() {
    auto& tweens = TweenManager::instance();
    tweens.popUp(*setup_.popupBg, 0.2f, 0.3f, 0);
    tweens.popUp(*setup_.btnMale, 0.35f, 0.3f, 0);
    tweens.popUp(*setup_.btnFemale, 0.45f, 0.3f, 0);
}

void GenderSelectionController::onSelected(bool isGirl) {
    // A second tap would make a second profile.
    if (chosen_ || hub().paused) return;
    chosen_ = true;
    Log::info("{}", isGirl ? "onFemaleSelected!!" : "onMaleSelected!!");
    auto& chosen = isGirl ? *setup_.btnFemale : *setup_.btnMale;
    chosen.punch(0.12f, 0.3f);
    if (auto child = chosen.getInChildren<AvatarHeadController>()) child->playYesAnimation(false);
    // The answer cuts the question short, and goes on while the next screen opens.
    speech().say(isGirl ? setup_.girlVoice : setup_.boyVoice, Turn::interrupt, hub().object(),
                 {.outlivesScene = true});
    // With every profile taken, nothing is overwritten: the dressing room opens on the active one.
    if (setNewPlayer()) {
        hub().userGender = isGirl ? AppManager::Genders::female : AppManager::Genders::male;
        avatars().setGender(isGirl ? "girl" : "boy");
        ++hub().newAvatarCreated;
    }
    after(0.6f, [this] { navToScene(); });
}

bool GenderSelectionController::setNewPlayer() {
    const int count = hub().getProfilesCount();
    if (count >= AvatarManager::maxProfiles) return false;
    if (count >= 1) {
        if (auto metric = AppMetricDataAnalyticsTracker::Instance()) metric->setAvatarSwitch();
    }
    avatars().activateProfile(count + 1);
    hub().setProfilesCount(count + 1);
    return true;
}

void GenderSelectionController::navToScene() {
    hub().setSceneToLoad(Scenes::AVATAR_SCREEN);
    hub().showLoadingScreen(false);
}

}  // namespace Nimbrook
