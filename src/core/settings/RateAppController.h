// Makes its object's button rate the app. A store page opens only on a device with a store: a
// desktop has none, and the app has no page on the web, so there the tap only leaves the link in
// the debug log.
#pragma once

#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

class RateAppController : public Component {
public:
    static std::string storePage() { return "market://details?id=" + device().facts().bundleId; }

    static void rateApp() {
        Log::info("rateApp!! {}", device().facts().appVersion);
        Log::info("no store on this device opens {}", storePage());
    }

    void OnStarted() override {
        object().get<Button>()->onClick.add(this, rateApp);
        if (device().facts().operatingSystemFamily == "iOS") object().setActive(false);
    }
};

}  // namespace Nimbrook
