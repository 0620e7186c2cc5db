// The notification popup: shows a message as soon as the app allows it, and offers to go to what
// the message names.
#pragma once

#include "core/notifications/NotificationTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

class ShowNotification : public Component {
public:
    struct Setup {
        Handle<Text> txtMsg;
        // For a message that leads nowhere.
        Handle<Button> btnClose;
        Handle<Button> btnRedirect;
        Handle<Button> btnCloseMini;
    };

    explicit ShowNotification(Setup setup) : setup_(setup) {}

    // For the trackers of the screen being left: a label such as "Songs Section", and a game's
    // button name.
    Event<std::string> onSectionChosen;
    Event<std::string> onGameChosen;

    // Replaces a message that is still waiting or shown.
    void showNotification(std::string msg);

    void OnCreated() override;

private:
    void showNotificationAfterDelay();
    void onCloseClicked();
    void onNavigate();
    void setActiveSection();
    void applyGameClicked();
    void applyClickedAfterDelay();
    void storeSelection() const;

    Setup setup_;
    std::string msg_;
    NotificationTarget target_;
};

}  // namespace Nimbrook
