/*
 * Carries a message from its arrival to the child's answer. showNotification works out the target
 * and picks the buttons at once, then a timer tries to open the popup and keeps trying until the
 * app allows it. The buttons either close the popup, or close it and go to the target. msg_ and
 * target_ hold just the latest message, and the later steps read them when they run, not when they
 * were scheduled.
 */
#include "core/notifications/ShowNotification.h"

#include "core/Scenes.h"
#include "core/popups/PopUpController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {
namespace {

using Type = AppManager::SectionTypes;

constexpr float retrySeconds = 2;

float showingDelay() {
    const auto& scene = SceneManager::activeScene();
    if (scene == Scenes::HOME_SCREEN || scene == Scenes::INIT_SCREEN) return 6.5f;
    return hub().paused ? 3.5f : 0.5f;
}

// A lone "and" belongs to the word after it, and should never end a line.
std::string withConjunctionsHeld(std::string text) {
    constexpr std::string_view lone = " و ";
    constexpr std::string_view held = " و\u00A0";
    // The search goes on behind the replaced piece. In "فيسكو و ميريل" one "و" has a space on both
    // sides, so the space after it becomes a no-break space; the "و" that ends the first word is
    // left alone.
    for (auto at = text.find(lone); at != text.npos; at = text.find(lone, at + held.size())) {
        text.replace(at, lone.size(), held);
    }
    return text;
}

// Whatever is neither a game nor a song counts as videos, even notSpecified, but for that type the
// redirect button is off.
std::string sectionLabel(Type type) {
    if (type == Type::game || type == Type::games) return "Games Section";
    return type == Type::song || type == Type::songs ? "Songs Section" : "Videos Section";
}

}  // namespace

void ShowNotification::OnCreated() {
    setup_.btnClose->onClick.add(this, [this] { onCloseClicked(); });
    setup_.btnCloseMini->onClick.add(this, [this] { onCloseClicked(); });
    setup_.btnRedirect->onClick.add(this, [this] { onNavigate(); });
}

void ShowNotification::showNotification(std::string msg) {
    msg_ = std::move(msg);
    target_ = NotificationTarget::of(msg_);
    Log::info("the notification type is : {}", nameOf(target_.sectionType));
    if (target_.sectionType == Type::game) storeSelection();
    if (target_.sectionType == Type::song && !target_.buttonName.empty()) {
        hub().setActiveVideo(target_.buttonName);
    }

    // popUpButtons skips the buttons that are off, so this choice has to be made before the popup
    // opens.
    const bool leadsOn = target_.sectionType != Type::notSpecified;
    setup_.btnRedirect->object().setActive(leadsOn);
    setup_.btnCloseMini->object().setActive(leadsOn);
    setup_.btnClose->object().setActive(!leadsOn);
    after(showingDelay(), [this] { showNotificationAfterDelay(); });
}

void ShowNotification::showNotificationAfterDelay() {
    auto& app = hub();
    // After a first delay of 0.5 s, refusals lead to new tries at 2.5 s, 4.5 s and so on, without
    // a limit.
    if (!app.canAddNotificationPopup) {
        return after(retrySeconds, [this] { showNotificationAfterDelay(); });
    }
    app.innerScreenPopup = object();
    object().get<PopUpController>()->popUpButtons();
    setup_.txtMsg->text = withConjunctionsHeld(msg_);
}

void ShowNotification::onCloseClicked() {
    appSounds().playButtonCategorySfx();
    hub().innerScreenPopup = nullptr;
    // Switching off runs PopUpController::OnDisabled, which lifts the pause unless another popup
    // is still open.
    object().setActive(false);
}

void ShowNotification::onNavigate() {
    auto& app = hub();
    Log::info("onNavigate!!!");
    onCloseClicked();
    // The end screen gives its own way out up when we start a change of screen below.
    app.HideEndScreen();
    if (app.parentSectionDetailsPopup) app.parentSectionDetailsPopup->setActive(false);
    if (app.pincode) app.pincode->setActive(false);
    Log::info("sectionType = {}", nameOf(target_.sectionType));
    Log::info("contentIndex = {}", target_.wheelPosition.value_or(-1));
    setActiveSection();
    // Only an episode that the message names starts by itself on its wheel. A message about a
    // section opens the wheel as a tap on it would, and one back leaves it again.
    app.isFromPushNotification = target_.namesAnEpisode();
    // A named song's position is stored here for the first time, as showNotification stores only a
    // game's.
    storeSelection();
}

void ShowNotification::setActiveSection() {
    Log::info("setActiveSection!!!");
    Log::info("sectionType = {}", nameOf(target_.sectionType));
    if (target_.sectionType == Type::game && !target_.buttonName.empty()) {
        applyGameClicked();
    } else if (!target_.sceneName.empty()) {
        hub().changeScene(target_.sceneName);
    }
    // Reported also when the target has no scene and no change of screen was asked for.
    onSectionChosen(sectionLabel(target_.sectionType));
}

void ShowNotification::applyGameClicked() {
    Log::info("applyGameClicked!");
    Log::info("gameName = {}", target_.buttonName);
    hub().activeSectionLevel1 = target_.buttonName;
    onGameChosen(target_.buttonName);
    Log::info("sceneName = {}", target_.sceneName);
    if (!target_.sceneName.empty()) applyClickedAfterDelay();
}

// Calls changeScene directly, with no timer in between.
void ShowNotification::applyClickedAfterDelay() {
    Log::info("applyClickedAfterDelay!!!");
    Log::info("sceneName = {}", target_.sceneName);
    if (!target_.sceneName.empty()) hub().changeScene(target_.sceneName);
}

void ShowNotification::storeSelection() const {
    // This tests for presence, not for value: position 0 is stored, and without a position the
    // earlier selection stays.
    if (!target_.wheelPosition) return;
    hub().setUserSelection(target_.sectionType, *target_.wheelPosition);
}

}  // namespace Nimbrook
