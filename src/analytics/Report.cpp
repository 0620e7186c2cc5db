/*
 * Looks up each word of a report's key lists among its values, to build the parameters of a live
 * event or the JSON members of a queued record.
 */
#include "analytics/Report.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

constexpr auto offlineKey = "offlineSession";

// Values added earlier win. A name without a value still yields its key, with the integer 0.
EventParameter pick(const std::string& key, const EventParameters& values, std::string_view event) {
    const auto found = std::ranges::find(values, key, &EventParameter::name);
    if (found != values.end()) return *found;
    Log::defect("the report of '{}' lists '{}': add that to its values", event, key);
    return {key, 0};
}

}  // namespace

void Report::addValues(const EventParameters& more) {
    values.insert(values.end(), more.begin(), more.end());
}

EventParameters Report::liveParameters() const {
    // Goes first so that an "offlineSession" given in liveValues beats the default "false" added
    // next.
    auto sources = liveValues;
    sources.emplace_back(offlineKey, "false");
    sources.insert(sources.end(), values.begin(), values.end());
    EventParameters parameters;
    // A key listed twice is sent twice; in sessionRecord the second only sets the same member
    // again.
    for (const auto& key : splitKeys(keys)) parameters.push_back(pick(key, sources, event));
    return parameters;
}

Json Report::sessionRecord() const {
    auto members = Json::object();
    for (const auto& key : splitKeys(record)) {
        const auto store = [&](const auto& value) { members[key] = value; };
        if (key == offlineKey) {
            store(true);
        } else {
            // The visit keeps each value's own type, so numbers don't become text in the JSON.
            std::visit(store, pick(key, values, event).value);
        }
    }
    return members;
}

std::vector<std::string> splitKeys(std::string_view keys) {
    // Reading by words skips runs of spaces, so "a  b " gives two keys and no empty one.
    std::istringstream words{std::string(keys)};
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace Nimbrook
