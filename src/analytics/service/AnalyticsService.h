// Where events end up: `events.jsonl` in the data folder, one line each, and also the
// installation's analytics endpoint if it names one.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "analytics/EventParameter.h"
#include "analytics/service/Outbox.h"

namespace Nimbrook {

class AnalyticsService {
public:
    static constexpr auto appOpenEvent = "app_open";

    AnalyticsService();

    // Its line is written on the device's writer, after every write asked for before it, so that
    // the thread that draws never waits on the disk. The answer says whether the event is safely
    // on the disk; from then on its delivery is this class's care.
    std::shared_future<bool> logEvent(const std::string& name,
                                      const EventParameters& parameters = {});
    // These two go with each post to the endpoint.
    void setUserId(std::string userId);
    void setCurrentScreen(std::string screenName, std::string screenClass);

    // Once a frame.
    void poll(float realSeconds);

private:
    std::optional<Outbox> outbox_;
};

}  // namespace Nimbrook
