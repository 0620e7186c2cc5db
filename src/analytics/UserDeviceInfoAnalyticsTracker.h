// Reports the device once for each installation, then destroys its object.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class UserDeviceInfoAnalyticsTracker : public Component {
public:
    void OnStarted() override;

private:
    void CaptureEvents();
};

}  // namespace Nimbrook
