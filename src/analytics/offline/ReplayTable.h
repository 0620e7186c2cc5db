// Which offline queues are sent at start-up, in what order, and with which keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/EventParameter.h"
#include "platform/base/Log.h"
#include "platform/device/Json.h"

namespace Nimbrook {

struct ReplayedFile {
    // Of the queue and of its events.
    std::string name;
    std::string keys;
    // How each record that was sent is logged, if it is.
    std::optional<Log::Level> sentLine = Log::Level::info;

    // A member that is missing, or of the wrong kind, reads as 0 or as the empty text.
    EventParameters parametersOf(const Json& record) const;
};

const std::vector<ReplayedFile>& replayTable();
// Sent along with the table's last row.
const ReplayedFile& deviceInfoFile();

}  // namespace Nimbrook
