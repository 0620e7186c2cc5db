/*
 * Reports the figures of one run of the app, such as its length, its version and its avatar
 * switches. Soon after the start it clears its counters, starts the app-metric clock and plans a
 * first capture; the hub's callback asks for further ones. Each capture builds a fresh report from
 * the current figures, then sends it or queues it. A flag in the preferences holds back offline
 * records until the first planned capture.
 */
#include "analytics/AppMetricDataAnalyticsTracker.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "analytics/AnalyticsManager.h"
#include "analytics/Report.h"
#include "analytics/offline/LocalDataManager.h"
#include "core/AppManager.h"
#include "platform/Runtime.h"
#include "platform/device/Device.h"

namespace Nimbrook {
namespace {

// In seconds, like the delay below, which counts from the end of this one: the first capture comes
// about 17 seconds after OnStarted.
constexpr float sessionDelay = 2;
// A shorter run that is offline leaves no record.
constexpr float firstCaptureDelay = 15;
// Preferences outlast the run, so startSession has to set this back to 0 or an earlier run's 1
// would still count.
constexpr auto newSessionKey = "isNewSessionStarted";

// The time stamp of this version's first run, which is `now` unless one is stored.
double firstOpeningOfThisVersion(double now) {
    constexpr auto versionKey = "appVersion";
    constexpr auto firstOpenedKey = "firstOpened";
    const auto& version = device().facts().appVersion;
    const auto text = prefs().getString(firstOpenedKey);
    std::int64_t stored = 0;
    // An empty or non-numeric text gives an error code and leaves `stored` at 0, so it counts as
    // no stored time.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), stored);
    // Both tests must hold. With "1.2" stored and "1.3" running, the old time is ignored and `now`
    // takes its place.
    if (prefs().getString(versionKey) == version && parsed.ec == std::errc()) {
        return static_cast<double>(stored);
    }
    prefs().setString(versionKey, version);
    // Written without decimals, because the time is read back as an integer.
    prefs().setString(firstOpenedKey, fmt::format("{:.0f}", now));
    return now;
}

}  // namespace

Handle<AppMetricDataAnalyticsTracker> AppMetricDataAnalyticsTracker::Instance() {
    return instanceOf<AppMetricDataAnalyticsTracker>();
}

void AppMetricDataAnalyticsTracker::OnStarted() {
    // Until this delay has passed, sessionStarted_ is false and CaptureEvents does nothing.
    after(sessionDelay, [this] { startSession(); });
}

void AppMetricDataAnalyticsTracker::startSession() {
    const auto analytics = AnalyticsManager::Instance();
    if (!analytics) return;
    sessionStarted_ = true;
    // Counting starts here; anything counted during the delay is dropped.
    AvatarSwitch = 0;
    parentalGateIncorrectAttempts = 0;
    lastOpened_ = analytics->GetCurrentTimestamp();
    // Needs lastOpened_ set first. On a version's first run both times are equal.
    firstOpened_ = firstOpeningOfThisVersion(lastOpened_);
    analytics->StartSessionAppMetric();
    prefs().setInt(newSessionKey, 0);
    after(firstCaptureDelay, [this] { startNewSession(); });
}

void AppMetricDataAnalyticsTracker::startNewSession() {
    // Must come before the capture, which would otherwise leave no record when offline.
    prefs().setInt(newSessionKey, 1);
    CaptureEvents(false);
}

void AppMetricDataAnalyticsTracker::CaptureEvents(bool overwrite) {
    const auto analytics = AnalyticsManager::Instance();
    if (!analytics || !sessionStarted_) return;
    // Reading the clock doesn't stop it, so the session length grows from one capture to the next.
    const auto figures = report(*analytics);
    if (device().isOnline()) {
        analytics->sendOrQueue(figures);
    } else if (prefs().getInt(newSessionKey) != 0) {
        // Until this run has queued a record, the last one in the file is an earlier run's.
        const auto queued = LocalDataManager::queueLater(figures.sessionRecord(), figures.file,
                                                         overwrite && hasQueued_);
        // Stays true once a record is queued. If the first write is known to have failed, it stays
        // false and the next capture adds a record instead of replacing one.
        hasQueued_ |= !DiskWriter::hasFailed(queued);
    }
}

Report AppMetricDataAnalyticsTracker::report(const AnalyticsManager& analytics) const {
    // The total is reported only if the hub counts new avatars: 2 new ones among 5 profiles give 2
    // and 5, while no new ones give 0 and 0.
    const int avatarsCreated = hub().newAvatarCreated;
    const int profiles = hub().getProfilesCount();
    // Shared by the live keys and the record, so a figure added here needs a value below as well.
    // Both lists end in a space before it is appended.
    const std::string figures =
        "parentalGateIncorrectAttempts NumberOfAvatarsCreatedPerSession "
        "TotalNumberOfAvatarsCreated AvatarSwitchCount currentVersion firstOpened Lastopened";
    Report report{
        // Live, these figures share the games wheel's event name; "gameName" tells them apart.
        .event = AnalyticsNames::GamesSectionSessionFileName,
        .file = AnalyticsNames::AppMetricSessionFileName,
        .values = {{"gameName", AnalyticsNames::AppMetricSessionFileName},
                   {"selectionGame", ""},
                   {"avatarGender", nameOf(hub().getUserGender())},
                   {"parentalGateIncorrectAttempts", parentalGateIncorrectAttempts},
                   {"NumberOfAvatarsCreatedPerSession", avatarsCreated},
                   {"TotalNumberOfAvatarsCreated", avatarsCreated > 0 ? profiles : 0},
                   {"AvatarSwitchCount", AvatarSwitch},
                   {"currentVersion", device().facts().appVersion},
                   {"firstOpened", firstOpened_},
                   {"Lastopened", lastOpened_}},
        .keys = "userId deviceId sessionLength timestamp offlineSession gameName " + figures,
        .record =
            "timestamp sessionLength offlineSession userId deviceId gameName selectionGame "
            "avatarGender " +
            figures,
    };
    // Supplies the user id, device id, length and timestamp that both lists name.
    report.addValues(analytics.sessionValues(analytics.EndSessionAppMetric()));
    return report;
}

}  // namespace Nimbrook
