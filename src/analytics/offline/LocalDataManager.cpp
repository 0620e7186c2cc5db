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

// Of a queue's whole text, so that a note is void once the queue is rewritten: 64-bit FNV-1a
// over little-endian words of 8 bytes, the last padded with zeros, then over the length.
std::string fingerprintOf(std::string_view text) {
    constexpr std::uint64_t prime = 0x100000001b3;
    std::uint64_t hash = 0xcbf29ce484222325;
    for (std::size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        const auto bytes = std::min(sizeof word, text.size() - at);
        for (std::size_t i = 0; i < bytes; ++i)
            word |= std::uint64_t(static_cast<unsigned char>(text[at + i])) << (8 * i);
        hash = (hash ^ word) * prime;
    }
    hash = (hash ^ text.size()) * prime;
    return fmt::format("{:016x}", hash);
}

std::string noteText(std::size_t sent, const std::string& fingerprint) {
    return printJson({{sentKey, sent}, {queueKey, fingerprint}});
}

// How many records from the front of the queue with this fingerprint have been sent.
std::size_t sentOf(const Folder& folder, const std::string& name, std::string_view fingerprint) {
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
    return *queue == fingerprint ? static_cast<std::size_t>(*sent) : 0;
}

// A missing or empty file is an empty queue.
std::optional<std::vector<Json>> recordsOf(std::string_view text, std::string* fault) {
    if (text.empty()) return std::vector<Json>();
    return FromJson(std::string(text), fault);
}

}  // namespace

std::optional<std::string> FetchJsonString(const std::string& fileName) {
    auto text = device().files().read(fileOf(fileName));
    if (text == "") return std::nullopt;
    return text;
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
    const auto sent = std::min(sentOf(folder, fileName, fingerprintOf(*text)), records->size());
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

std::optional<Replay> Replay::of(const std::string& fileName, std::string text,
                                 std::string* fault) {
    auto fingerprint = fingerprintOf(text);
    const auto sentIn = [&](std::size_t records) {
        return std::min(sentOf(device().files(), fileName, fingerprint), records);
    };
    if (auto spans = recordsIn(text)) {
        const auto sent = sentIn(spans->size());
        return Replay(fileName, std::move(text), std::move(*spans), sent, std::move(fingerprint));
    }
    // Any other form of a queue is read whole, and its records laid out as the form above.
    const auto records = recordsOf(text, fault);
    if (!records) return std::nullopt;
    std::string laidOut;
    std::vector<RecordSpan> spans;
    for (const auto& record : *records) {
        const auto printed = printJson(record);
        spans.push_back({laidOut.size(), printed.size()});
        laidOut += printed;
    }
    const auto sent = sentIn(spans.size());
    return Replay(fileName, std::move(laidOut), std::move(spans), sent, std::move(fingerprint));
}

Replay::Replay(std::string fileName, std::string text, std::vector<RecordSpan> records,
               std::size_t sent, std::string fingerprint)
    : fileName_(std::move(fileName)),
      text_(std::move(text)),
      records_(std::move(records)),
      sent_(sent),
      end_(records_.size()),
      fingerprint_(std::move(fingerprint)),
      writes_(queueWrites[fileName_]) {}

std::string_view Replay::recordText(std::size_t index) const {
    return std::string_view(text_).substr(records_[index].begin, records_[index].length);
}

const Json* Replay::next() {
    if (writes_ != queueWrites[fileName_] && !readAgain()) return nullptr;
    if (sent_ >= end_) return nullptr;
    if (!next_) {
        std::string fault = "it is not an object";
        auto record = parseJson(recordText(sent_), &fault);
        if (!record.is_object()) {
            Log::error("the queue {} is sent no further: its record {} cannot be read, as {}",
                       fileName_, sent_ + 1, fault);
            end_ = sent_;
            return nullptr;
        }
        next_ = std::make_shared<Json>(std::move(record));
    }
    return next_.get();
}

bool Replay::sendNext(const std::function<bool()>& send) {
    if (!next()) return false;
    auto note = device().files().draft(noteOf(fileName_), noteText(sent_ + 1, fingerprint_));
    if (!note || !send() || !note->commit()) return false;
    ++sent_;
    next_.reset();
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
    const auto expected = remaining ? std::string(recordText(sent_)) : std::string();
    auto again = of(fileName_, device().files().read(fileOf(fileName_)).value_or(""));
    if (!again || again->records_.size() - again->sent_ < remaining ||
        (remaining && again->recordText(again->sent_) != expected)) {
        Log::info("the queue {} was replaced while it was being sent", fileName_);
        end_ = sent_;
        return false;
    }
    again->end_ = again->sent_ + remaining;
    *this = std::move(*again);
    return true;
}

bool Replay::compact() {
    const auto remaining = end_ - sent_;
    std::string text = "[]";
    if (sent_ < records_.size()) {
        text = R"({"Sessions":[)";
        for (std::size_t i = sent_; i < records_.size(); ++i) {
            if (i > sent_) text += ',';
            text += recordText(i);
        }
        text += "]}";
    }
    if (!CreateJsonFile(text, fileName_)) return false;
    auto spans = recordsIn(text).value_or(std::vector<RecordSpan>());
    *this = Replay(fileName_, std::move(text), std::move(spans), 0, "");
    fingerprint_ = fingerprintOf(text_);
    end_ = remaining;
    return true;
}

}  // namespace Nimbrook::LocalDataManager
