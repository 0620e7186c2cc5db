// For developers: jumps once, through the loading overlay, to the scene that it is given.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Nimbrook {

class NavToScene : public Component {
public:
    static constexpr const char* skip = "skip";

    // A scene's name, or `skip` for the home screen. While it is empty nothing happens.
    std::string activeScene;

    void OnUpdate() override;

private:
    bool isSelected_ = false;
};

}  // namespace Nimbrook
