#include "analytics/offline/LocalDataManager.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace Nimbrook::LocalDataManager {
namespace {

constexpr std::size_t minimumJsonLength = 3;
constexpr auto sessionsKey = "Sessions";
constexpr auto sentKey = "sent";
constexpr auto queueKey = "queue";
// Below this many records sent, a queue is rewritten only when its replay ends.
constexpr std::size_t fewestToCompact = 10'000;

// The writes to each queue in this process, so that a replay knows when to read its queue again.
std::map<std::string, std::uint64_t, std::less<>> queueWrites;

std::string fileOf(const std::string& name) {
    return name + ".json";
}

std::string noteOf(const std::string& name) {
    return name + ".sent";
}

// Of a queue's whole text, so that a note is void once the queue is rewritten (64-bit FNV-1a).
std::string fingerprintOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::string noteText(std::size_t sent, const std::string& fingerprint) {
    return printJson({{sentKey, sent}, {queueKey, fingerprint}});
}

// How many records from the front of the queue with this text have been sent.
std::size_t sentOf(const Folder& folder, const std::string& name, std::string_view text) {
    const auto note = folder.read(noteOf(name));
    if (!note) return 0;
    const auto json = parseJson(*note);
    const auto sent = json.is_object() ? integerOf(json.value(sentKey, Json())) : std::nullopt;
    const auto* queue = json.is_object() && json.contains(queueKey)
                            ? json[queueKey].get_ptr<const Json::string_t*>()
                            : nullptr;
    if (!sent || *sent < 0 || !queue) {
        folder.setAside(noteOf(name), "it is not a note of records sent");
        return 0;
    }
    return *queue == fingerprintOf(text) ? static_cast<std::size_t>(*sent) : 0;
}

std::string textOf(std::span<const Json> records) {
    return records.empty() ? "[]" : ToJson(records);
}

// A missing or empty file is an empty queue.
std::optional<std::vector<Json>> recordsOf(std::string_view text, std::string* fault) {
    if (text.empty()) return std::vector<Json>();
    return FromJson(std::string(text), fault);
}

}  // namespace

std::optional<std::string> FetchJsonString(const std::string& fileName) {
    const auto text = device().files().read(fileOf(fileName));
    return text == "" ? std::nullopt : text;
}

bool ContainData(const std::optional<std::string>& jsonString) {
    return jsonString && jsonString->size() > minimumJsonLength;
}

std::optional<std::vector<Json>> FromJson(const std::string& json, std::string* fault) {
    if (fault) *fault = "it is not a list of sessions";
    auto document = parseJson(json, fault);
    if (document.is_array() && document.empty()) return std::vector<Json>();
    if (!document.contains(sessionsKey)) return std::nullopt;
    auto* records = document[sessionsKey].get_ptr<Json::array_t*>();
    if (!records || !std::ranges::all_of(*records, &Json::is_object)) return std::nullopt;
    return std::move(*records);
}

std::string ToJson(std::span<const Json> records) {
    return printJson({{sessionsKey, Json::array_t(records.begin(), records.end())}});
}

std::optional<std::vector<Json>> unsentRecords(const Folder& folder, const std::string& fileName,
                                               std::string* fault) {
    if (!folder.exists(fileOf(fileName))) return std::vector<Json>();
    const auto text = folder.read(fileOf(fileName));
    if (!text) return std::nullopt;
    auto records = recordsOf(*text, fault);
    if (!records) return std::nullopt;
    const auto sent = std::min(sentOf(folder, fileName, *text), records->size());
    records->erase(records->begin(), records->begin() + static_cast<std::ptrdiff_t>(sent));
    return records;
}

bool CreateJsonFile(const std::string& jsonString, const std::string& outputFileName) {
    ++queueWrites[outputFileName];
    // The queue first: a note left over from a cut is void for the new text.
    return device().files().write(fileOf(outputFileName), jsonString) &&
           (!device().files().exists(noteOf(outputFileName)) ||
            device().files().remove(noteOf(outputFileName)));
}

bool ClearFileContent(const std::string& outputFileName) {
    return CreateJsonFile("[]", outputFileName);
}

bool UpdateLocalQueue(const Json& record, const std::string& outputFileName) {
    return UpdateLocalQueueAppmetric(record, outputFileName, false);
}

bool UpdateLocalQueueAppmetric(const Json& record, const std::string& outputFileName,
                               bool overwrite) {
    std::string fault = "it cannot be read";
    auto records = unsentRecords(device().files(), outputFileName, &fault);
    if (!records) {
        if (!device().files().setAside(fileOf(outputFileName), fault)) return false;
        records.emplace();
    }
    if (overwrite && !records->empty()) records->pop_back();
    records->push_back(record);
    return CreateJsonFile(ToJson(*records), outputFileName);
}

std::optional<Replay> Replay::of(const std::string& fileName, const std::string& text,
                                 std::string* fault) {
    auto records = recordsOf(text, fault);
    if (!records) return std::nullopt;
    const auto sent = std::min(sentOf(device().files(), fileName, text), records->size());
    return Replay(fileName, std::move(*records), sent, fingerprintOf(text));
}

Replay::Replay(std::string fileName, std::vector<Json> records, std::size_t sent,
               std::string fingerprint)
    : fileName_(std::move(fileName)),
      records_(std::move(records)),
      sent_(sent),
      end_(records_.size()),
      fingerprint_(std::move(fingerprint)),
      writes_(queueWrites[fileName_]) {}

const Json* Replay::next() {
    if (writes_ != queueWrites[fileName_] && !readAgain()) return nullptr;
    return sent_ < end_ ? &records_[sent_] : nullptr;
}

bool Replay::sendNext(const std::function<bool()>& send) {
    if (!next()) return false;
    auto note = device().files().draft(noteOf(fileName_), noteText(sent_ + 1, fingerprint_));
    if (!note || !send() || !note->commit()) return false;
    ++sent_;
    // Rewriting the queue costs what it holds: often enough only that it never holds mostly
    // records that went.
    if (sent_ >= fewestToCompact && sent_ >= records_.size() - sent_) compact();
    return true;
}

bool Replay::finish() {
    if (writes_ != queueWrites[fileName_] && !readAgain()) return false;
    return sent_ == end_ && compact();
}

bool Replay::readAgain() {
    const auto remaining = end_ - sent_;
    const auto* expected = remaining ? &records_[sent_] : nullptr;
    const auto text = device().files().read(fileOf(fileName_)).value_or("");
    auto again = of(fileName_, text);
    if (!again || again->records_.size() - again->sent_ < remaining ||
        (expected && again->records_[again->sent_] != *expected)) {
        Log::info("the queue {} was replaced while it was being sent", fileName_);
        end_ = sent_;
        return false;
    }
    again->end_ = again->sent_ + remaining;
    *this = std::move(*again);
    return true;
}

bool Replay::compact() {
    const std::span<const Json> unsent(records_.begin() + static_cast<std::ptrdiff_t>(sent_),
                                       records_.end());
    const auto text = textOf(unsent);
    if (!CreateJsonFile(text, fileName_)) return false;
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(sent_));
    end_ -= sent_;
    sent_ = 0;
    fingerprint_ = fingerprintOf(text);
    writes_ = queueWrites[fileName_];
    return true;
}

}  // namespace Nimbrook::LocalDataManager
