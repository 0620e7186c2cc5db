// The offline queues: sessions that could not be sent wait in `<name>.json` in the data folder, as
// {"Sessions":[oldest, ..., newest]}. An emptied queue holds "[]". Failures are logged, never
// thrown.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/device/Json.h"

namespace Nimbrook::LocalDataManager {

// None for a file that is missing or empty.
std::optional<std::string> FetchJsonString(const std::string& fileName);
bool ContainData(const std::optional<std::string>& jsonString);
// None, and the reason in `fault`, for a text that is not a queue.
std::optional<std::vector<Json>> FromJson(const std::string& json, std::string* fault = nullptr);
std::string ToJson(std::span<const Json> records);

// The following say whether the file was written.

bool CreateJsonFile(const std::string& jsonString, const std::string& outputFileName);
bool ClearFileContent(const std::string& outputFileName);
// Appends. An unreadable file is set aside, and a fresh one begun.
bool UpdateLocalQueue(const Json& record, const std::string& outputFileName);
// The same, but with `overwrite` the record takes the place of the last one.
bool UpdateLocalQueueAppmetric(const Json& record, const std::string& outputFileName,
                               bool overwrite);
// Takes these from the front of the queue, and leaves what has been queued since they were read.
bool removeSent(std::span<const Json> sent, const std::string& fileName);
// Sends the oldest record of the queue, if it is still `record`, and takes it out. The queue
// without it is on the disk before `send` runs, and replaces the queue once `send` says that the
// record went: a full disk sends nothing, and a power cut sends again at worst this one record.
bool sendOldest(const Json& record, const std::string& fileName, const std::function<bool()>& send);

}  // namespace Nimbrook::LocalDataManager
