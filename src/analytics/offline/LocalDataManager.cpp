#include "analytics/offline/LocalDataManager.h"

#include "analytics/offline/QueueText.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace Nimbrook::LocalDataManager {
namespace {

constexpr std::size_t minimumJsonLength = 3;
// Below this many records sent, a queue is rewritten only when its replay ends.
constexpr std::size_t fewestToCompact = 10'000;

// The writes to each queue in this process, so that a replay knows when to read its queue again.
std::map<std::string, std::uint64_t, std::less<>> queueWrites;

}  // namespace

std::optional<std::string> FetchJsonString(const std::string& fileName) {
    auto text = device().files().read(queueFile(fileName));
    if (text == "") return std::nullopt;
    return text;
}

bool ContainData(const std::optional<std::string>& jsonString) {
    return jsonString && jsonString->size() > minimumJsonLength;
}

bool CreateJsonFile(const std::string& jsonString, const std::string& outputFileName) {
    ++queueWrites[outputFileName];
    // The queue first: a note left over from a cut is void for the new text.
    return device().files().write(queueFile(outputFileName), jsonString) &&
           (!device().files().exists(noteFile(outputFileName)) ||
            device().files().remove(noteFile(outputFileName)));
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
        if (!device().files().setAside(queueFile(outputFileName), fault)) return false;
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
    auto note = device().files().draft(noteFile(fileName_), noteText(sent_ + 1, fingerprint_));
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
    auto again = of(fileName_, device().files().read(queueFile(fileName_)).value_or(""));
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
