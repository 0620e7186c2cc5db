// Lets a menu's tracker hear what a notification chose while the menu was on screen, for that is
// the child's choice on the menu as much as a tap.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace Nimbrook {

class NotificationChoices : public Component {
public:
    struct Setup {
        // A label such as "Songs Section"; never empty.
        std::function<void(const std::string&)> onSection;
        // A game's button name.
        std::function<void(const std::string&)> onGame;
    };

    explicit NotificationChoices(Setup setup) : setup_(std::move(setup)) {}

    void OnStarted() override;

private:
    Setup setup_;
};

}  // namespace Nimbrook
