// Where messages for the child arrive. It holds the notification popup for the whole run.
#pragma once

#include "core/notifications/ShowNotification.h"

namespace Nimbrook {

class PushNotificationController : public Component {
public:
    explicit PushNotificationController(ShowNotification& popup) : popup(popup) {}

    Handle<ShowNotification> popup;

    void deliver(std::string msg);
    // No push service is connected; this delivers an invitation to the songs.
    void testPushNotification();
};

// The holder and its popup, to be kept across scenes.
PushNotificationController& addNotifications(Object& parent);

}  // namespace Nimbrook
