/*
 * Waits a few seconds after the start, puts the device's facts into one report for the analytics
 * manager, and notes a success in the preferences so that later launches skip it.
 */
#include "analytics/UserDeviceInfoAnalyticsTracker.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/Report.h"
#include "analytics/offline/ReplayTable.h"
#include "platform/Runtime.h"
#include "platform/device/Device.h"

namespace Nimbrook {
namespace {

// Renaming this key would make installations that have already reported do so again.
constexpr auto uploadedKey = "isDeviceInfoUploaded";
constexpr float captureDelay = 5;
constexpr float removalDelay = 15;

}  // namespace

void UserDeviceInfoAnalyticsTracker::OnStarted() {
    // The capture comes seconds later, when the first scene may be gone.
    object().keepAcrossScenes();
    if (prefs().getInt(uploadedKey) != 0) return object().destroy();
    after(captureDelay, [this] { CaptureEvents(); });
}

void UserDeviceInfoAnalyticsTracker::CaptureEvents() {
    const auto analytics = AnalyticsManager::Instance();
    // Tries again without limit: a manager that appears after 12 seconds is found by the third
    // try, at about 15.
    if (!analytics) return after(captureDelay, [this] { CaptureEvents(); });
    Log::info("CaptureEvents!!");
    const auto& facts = device().facts();
    Report report{
        .event = deviceInfoFile().name,
        .values = {{"graphicsMemorySize", facts.graphicsMemoryMegabytes},
                   {"systemMemorySize", facts.systemMemoryMegabytes},
                   {"operatingSystemModel", facts.operatingSystem},
                   {"deviceModel", facts.model},
                   {"appVersionNumber", facts.appVersion},
                   {"operatingSystemFamily", facts.operatingSystemFamily}},
        .liveValues = {{"offlineSession", "true"}},
        .keys = deviceInfoFile().keys,
        .record =
            "timestamp sessionLength offlineSession userId deviceId graphicsMemorySize "
            "systemMemorySize operatingSystemModel deviceModel appVersionNumber "
            "operatingSystemFamily",
    };
    report.addValues(analytics->sessionValues(0));
    // On failure the key stays unset, so the next launch reports again; this run does not, as the
    // object goes either way.
    if (analytics->sendOrQueue(report)) prefs().setInt(uploadedKey, 1);
    object().destroyAfter(removalDelay);
}

}  // namespace Nimbrook
