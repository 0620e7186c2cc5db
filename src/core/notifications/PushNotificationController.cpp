#include "core/notifications/PushNotificationController.h"

#include "core/Look.h"
#include "core/popups/Popups.h"

namespace Nimbrook {

void PushNotificationController::deliver(std::string msg) {
    popup->object().setActive(true);
    popup->showNotification(std::move(msg));
}

void PushNotificationController::testPushNotification() {
    // "Songs" spelt as Arabic writes it without the article, "أغانٍ": "الأغاني" would hold two of
    // the words that name a section ("أغان" and "أغاني"), and a message with more than one leads
    // nowhere.
    deliver("استمتع معنا بأغانٍ مع فيسكو و ميريل");
}

PushNotificationController& addNotifications(Object& parent) {
    auto& holder = parent.child("notifications");
    const Popup popup = addPopup(holder, "notification", CanvasOrder::notification);
    auto& text = popup.addCard("notice/message", "");
    auto& close = popup.addButton("btnClose", "ui/ok", cardButtonPosition);
    auto& redirect = popup.addButton("btnRedirect", "ui/play", cardButtonPosition);
    auto& closeMini = popup.addButton("btnCloseMini", "ui/close", {-470, -410}).sized(140, 148);
    auto& notification =
        popup.controller.object().add<ShowNotification>({.txtMsg = text.get<Text>(),
                                                         .btnClose = close.get<Button>(),
                                                         .btnRedirect = redirect.get<Button>(),
                                                         .btnCloseMini = closeMini.get<Button>()});
    return holder.add<PushNotificationController>(notification);
}

}  // namespace Nimbrook
