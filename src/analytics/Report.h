// A finished session, laid out both as a live event and as a record for the offline queue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/EventParameter.h"
#include "platform/device/Json.h"

namespace Nimbrook {

struct Report {
    // Game trackers may leave it empty, for the game's name.
    std::string event;
    // The offline queue, where it is not named after the event.
    std::string file;
    // What the two lists below can name, in any order. Of two with one name, the first counts.
    EventParameters values;
    // Values that differ in the live event, such as {"offlineSession", "true"}. That one is
    // otherwise "false" when live, and is always the boolean true in a record.
    EventParameters liveValues;
    // The live event's keys and the record's members, in order, parted by spaces. A name that has
    // no value is logged as a defect.
    std::string keys;
    std::string record;

    void addValues(const EventParameters& more);
    EventParameters liveParameters() const;
    Json sessionRecord() const;
};

std::vector<std::string> splitKeys(std::string_view keys);

}  // namespace Nimbrook
