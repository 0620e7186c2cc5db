// The app's one gateway to the analytics service: session clocks, ids, and the sending of events.
// It lives for the whole run.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsNames.h"
#include "analytics/EventParameter.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class AnalyticsService;
class Tracker;
struct Report;

class AnalyticsManager : public Component, public AnalyticsNames {
public:
    // A date and time as the device's clock shows them, in no zone.
    using LocalTime = std::chrono::local_time<std::chrono::duration<double>>;

    // None in an app without analytics.
    static Handle<AnalyticsManager> Instance();

    AnalyticsManager();
    ~AnalyticsManager() override;

    // Three clocks, each shared by all who use it. An end gives the seconds since the latest start
    // by anyone, or 0 if there was none, and leaves the clock running.
    void StartSession(std::string screenName);
    double EndSession() const;
    void StartSessionMainScreen(std::string screenName);
    double EndSessionMainScreen() const;
    void StartSessionAppMetric();
    double EndSessionAppMetric() const;
    const std::string& GetActiveScreenName();

    // Whole seconds since 1970 in local time, not in UTC.
    double GetCurrentTimestamp() const;
    static double ConvertTimeToUnixTimestamp(LocalTime date);
    static LocalTime ConvertFromUnixTimestamp(double timestamp);
    // The device's id and the active profile's number.
    std::string GetUserId() const;
    std::string GetDeviceId() const;
    // What every report holds: userId, deviceId, sessionLength and timestamp.
    EventParameters sessionValues(double sessionLength) const;

    // Sends the report if the device is online and the app is not quitting, else queues it. False
    // when it could not be stored; the writes are left to the device's writer, so a failure that
    // shows only later is logged there.
    bool sendOrQueue(const Report& report, bool quitting = false);
    // Its line is written on the device's writer, after every write asked for before: the answer
    // is false once it is known that the event could not be stored, as on a full disk.
    std::shared_future<bool> TrackGroupEvent(const std::string& eventName,
                                             const EventParameters& props);
    void TrackEventHappening(const std::string& eventName);
    void TrackSingleEvent(const std::string& eventName, const EventParameter& prop);
    void SetCustomScreenId(std::string screenId);
    void SetScreenId(std::string screenId, std::string className);
    void RegisterUser(std::string userId);
    void LogAppStartUpEvents();
    // Tells the service of the opening again.
    void RegisterDevice() { LogAppStartUpEvents(); }
    // Looser than the offline queue's test: three characters already count.
    static bool ContainData(const std::string& jsonString) { return jsonString.size() >= 3; }

    // Has the tracker captured whenever the hub fires `trackGroupEventPush`, and keeps it alive
    // past its scene until then.
    void subscribe(std::shared_ptr<Tracker> tracker);

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    using Start = std::optional<std::chrono::system_clock::time_point>;

    static double secondsSince(Start start);
    void captureSubscribers();

    std::unique_ptr<AnalyticsService> service_;
    std::vector<std::shared_ptr<Tracker>> subscribers_;
    Start startDate_;
    Start startDateMainScreen_;
    Start startDateAppMetric_;
    std::string activeScreenName_;
};

}  // namespace Nimbrook
