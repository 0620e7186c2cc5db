// Makes its object's button open the app's store page.
#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

class RateAppController : public Component {
public:
    static void rateApp() { device().openUrl("market://details?id=" + device().facts().bundleId); }

    void OnStarted() override {
        object().get<Button>()->onClick.add(this, rateApp);
        if (device().facts().operatingSystemFamily == "iOS") object().setActive(false);
    }
};

}  // namespace Nimbrook
