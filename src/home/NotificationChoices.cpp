/*
 * When it starts, subscribes the menu's callbacks to the notification popup's choices. Without a
 * controller or popup it does nothing, and empty section labels are dropped before they reach the
 * callback.
 */
#include "home/NotificationChoices.h"

#include "core/notifications/PushNotificationController.h"
#include "core/notifications/ShowNotification.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

void NotificationChoices::OnStarted() {
    const auto notifications = instanceOf<PushNotificationController>();
    if (!notifications || !notifications->popup) return;
    auto& popup = *notifications->popup;
    if (setup_.onSection) {
        popup.onSectionChosen.add(this, [this](const std::string& label) {
            if (!label.empty()) setup_.onSection(label);
        });
    }
    if (setup_.onGame) popup.onGameChosen.add(this, setup_.onGame);
}

}  // namespace Nimbrook
