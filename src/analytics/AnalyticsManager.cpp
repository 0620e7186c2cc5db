/*
 * Times sessions with three stored start times and passes events on to the analytics service. A
 * tracker starts a clock, reads it at its capture and hands a Report to sendOrQueue, which logs an
 * event through the service or queues a record on disk. Trackers that subscribed are captured
 * whenever the hub's trackGroupEventPush fires, and those that nothing else holds are dropped
 * afterwards. OnStarted reports the opening and starts the replay of the queues; OnUpdate keeps
 * the service polled.
 */
#include "analytics/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "analytics/Tracker.h"
#include "analytics/offline/LocalDataManager.h"
#include "analytics/offline/QueueReplay.h"
#include "analytics/service/AnalyticsService.h"
#include "core/AppManager.h"
#include "platform/Runtime.h"
#include "platform/device/Device.h"

namespace Nimbrook {

Handle<AnalyticsManager> AnalyticsManager::Instance() {
    return instanceOf<AnalyticsManager>();
}

AnalyticsManager::AnalyticsManager() : service_(std::make_unique<AnalyticsService>()) {}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::OnCreated() {
    // The clocks and the subscriber list live in this object, so a scene change must not destroy
    // it.
    object().keepAcrossScenes();
    AppManager::trackGroupEventPush.add(*this, [this] { captureSubscribers(); });
}

void AnalyticsManager::OnStarted() {
    // Before any session of this visit is queued, and whether or not the queues are sent.
    if (device().ownsItsData()) LocalDataManager::finishCutWritesLater();
    // The opening event and the user id reach the service before the replay routine is started.
    LogAppStartUpEvents();
    auto& replay = object().add<QueueReplay>(*this);
    replay.startRoutine(replay.FlushLocalData());
    Log::info("Time: {:.0f}", GetCurrentTimestamp());
}

void AnalyticsManager::OnUpdate() {
    service_->poll(Time::realDelta());
}

// The device's time can be set back during a session, and the clamp then gives 0 instead of a
// negative length. A start at 10:00:00 gives 90 when read at 10:01:30, and 0 when read at 9:59:00.
double AnalyticsManager::secondsSince(Start start) {
    if (!start) return 0;
    return std::max(0.0, std::chrono::duration<double>(device().now() - *start).count());
}

// Shares activeScreenName_ with StartSessionMainScreen: the latest start of either clock sets the
// name, while the two start times stay apart.
void AnalyticsManager::StartSession(std::string screenName) {
    startDate_ = device().now();
    activeScreenName_ = std::move(screenName);
}

double AnalyticsManager::EndSession() const {
    // A missing start is only logged. The result is still 0, so the caller's report goes out with
    // a zero length.
    if (!startDate_) Log::info("PLEASE CHECK THE SESSION IF NOT STARTED!!!!!!!!!!!!!!!!");
    return secondsSince(startDate_);
}

void AnalyticsManager::StartSessionMainScreen(std::string screenName) {
    startDateMainScreen_ = device().now();
    activeScreenName_ = std::move(screenName);
}

double AnalyticsManager::EndSessionMainScreen() const {
    return secondsSince(startDateMainScreen_);
}

void AnalyticsManager::StartSessionAppMetric() {
    startDateAppMetric_ = device().now();
}

double AnalyticsManager::EndSessionAppMetric() const {
    return secondsSince(startDateAppMetric_);
}

// Stores the fallback instead of just returning it, which is why the method is not const. The
// reference shows later changes of the name, so copy it to keep a value.
const std::string& AnalyticsManager::GetActiveScreenName() {
    if (activeScreenName_.empty()) activeScreenName_ = "HomeScreen";
    Log::info("activeScreenName {}", activeScreenName_);
    return activeScreenName_;
}

// The UTC offset is added before the conversion: at 12:00 UTC, a device two hours ahead gives the
// number that belongs to 14:00 UTC. Stamps from devices in different zones can't be compared
// directly.
double AnalyticsManager::GetCurrentTimestamp() const {
    return ConvertTimeToUnixTimestamp(
        LocalTime(device().now().time_since_epoch() + device().utcOffset()));
}

// Rounds down, so 12.9 gives 12 and -0.5 gives -1. The fraction is lost on a round trip with
// ConvertFromUnixTimestamp.
double AnalyticsManager::ConvertTimeToUnixTimestamp(LocalTime date) {
    return std::floor(date.time_since_epoch().count());
}

AnalyticsManager::LocalTime AnalyticsManager::ConvertFromUnixTimestamp(double timestamp) {
    return LocalTime(LocalTime::duration(timestamp));
}

// Device "abc" with avatar 2 gives "abc_Avatar_2", so the id changes when the active avatar does.
std::string AnalyticsManager::GetUserId() const {
    return fmt::format("{}_Avatar_{}", GetDeviceId(), hub().getCurrentAvatarIndex());
}

std::string AnalyticsManager::GetDeviceId() const {
    return device().id();
}

// Reports append these after their own values, and the first value of a name counts, so a report
// can override any of them. The order here doesn't matter, since the report's key lists set the
// order of the output.
EventParameters AnalyticsManager::sessionValues(double sessionLength) const {
    return {{userId_Key, GetUserId()},
            {deviceId_Key, GetDeviceId()},
            {sessionLength_Key, sessionLength},
            {timestamp_Key, GetCurrentTimestamp()}};
}

bool AnalyticsManager::sendOrQueue(const Report& report, bool quitting) {
    // Both are laid out every time, so that a mistake in either list shows in any test.
    const auto parameters = report.liveParameters();
    const auto record = report.sessionRecord();
    if (device().isOnline() && !quitting) {
        Log::info("event sent: {}", report.event);
        return !DiskWriter::hasFailed(TrackGroupEvent(report.event, parameters));
    }
    // Also logged for a device that is online while the app quits.
    Log::info("No Internet push to local queue");
    // A report without a file uses its event's name for the queue. The app metrics need both:
    // their event is "Games_Screen" and their queue "AppMetricData".
    return !DiskWriter::hasFailed(
        LocalDataManager::queueLater(record, report.file.empty() ? report.event : report.file));
}

std::shared_future<bool> AnalyticsManager::TrackGroupEvent(const std::string& eventName,
                                                           const EventParameters& props) {
    auto stored = service_->logEvent(eventName, props);
    // Writes one line for each parameter, with the event's name in it; an event without parameters
    // logs nothing here.
    for (std::size_t i = 0; i < props.size(); ++i) Log::info("TrackGroupEvent: {}", eventName);
    return stored;
}

void AnalyticsManager::TrackEventHappening(const std::string& eventName) {
    service_->logEvent(eventName);
}

void AnalyticsManager::TrackSingleEvent(const std::string& eventName, const EventParameter& prop) {
    service_->logEvent(eventName, {prop});
}

void AnalyticsManager::SetCustomScreenId(std::string screenId) {
    // Taking the character as unsigned matters, because std::isspace is undefined for the negative
    // values that bytes of non-ASCII text can have as plain char. "Main Menu" becomes "Main_Menu".
    std::ranges::replace_if(
        screenId, [](unsigned char c) { return std::isspace(c); }, '_');
    TrackSingleEvent("Active_Screen", {"Screen_Name", screenId});
}

void AnalyticsManager::SetScreenId(std::string screenId, std::string className) {
    service_->setCurrentScreen(std::move(screenId), std::move(className));
}

void AnalyticsManager::RegisterUser(std::string userId) {
    service_->setUserId(std::move(userId));
}

void AnalyticsManager::LogAppStartUpEvents() {
    TrackEventHappening(AnalyticsService::appOpenEvent);
    SetScreenId("App session", "App Open");
    // The service gets the bare device id, while reports carry GetUserId with the avatar's number.
    RegisterUser(GetDeviceId());
}

void AnalyticsManager::subscribe(std::shared_ptr<Tracker> tracker) {
    // Trackers subscribe again at later starts; a second entry would have one push capture the
    // same tracker twice.
    if (!std::ranges::count(subscribers_, tracker)) subscribers_.push_back(std::move(tracker));
}

void AnalyticsManager::captureSubscribers() {
    // Loops over a copy, so that a subscription made during a capture can't invalidate the
    // iteration. The copy also holds a reference to each tracker, so it must be gone before the
    // use counts are read below.
    for (const auto& tracker : std::vector(subscribers_)) tracker->CaptureEvents();
    // One that only this list holds has lost its scene, and can never start another session.
    std::erase_if(subscribers_, [](const auto& tracker) {
        // A count of 1 is the list's own reference. A tracker that is still running stays, so that
        // the next push can try its capture again.
        return tracker.use_count() == 1 && !tracker->isRunning();
    });
}

}  // namespace Nimbrook
