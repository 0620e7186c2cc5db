#include "analytics/offline/LocalDataManager.h"

#include "analytics/offline/QueueText.h"

#include <limits>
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

namespace {

// The queue first, then its note: a note left over from a cut is void for the new text.
bool writeWhole(const std::string& name, const std::string& text,
                const std::optional<QueueLayout>& layout) {
    const auto& files = device().files();
    ++queueWrites[name];
    if (!files.write(queueFile(name), text)) return false;
    if (layout && files.write(noteFile(name), noteText({0, fingerprintOf(text), layout}))) {
        return true;
    }
    return !files.exists(noteFile(name)) || files.remove(noteFile(name));
}

// What the write of a queue's end starts from: a queue of the app's own form, the record to
// write, and the text that it takes the place of.
struct EndWrite {
    std::string_view name;
    QueueNote note;
    QueueLayout layout;
    std::string_view record;
    bool replacing;
    std::size_t from;
    // The queue's text from `from` on, and the fingerprint of what lies before.
    std::string_view was;
    Fingerprint front;
};

// Where the end begins: the record takes the place of the last one not sent, or follows the last
// one.
EndWrite endWrite(std::string_view name, const QueueNote& note, const QueueLayout& layout,
                  std::size_t size, std::string_view record, bool overwrite) {
    const auto sent = std::min(note.sent, layout.records);
    const bool replacing = overwrite && layout.records > sent;
    return {name,      {sent, note.queue, layout, std::nullopt}, layout, record,
            replacing, replacing ? layout.last : size - 2};
}

// Writes only the end of the queue, so that it costs the same however long the queue. The write
// is noted first, so that a power cut in the middle of it leaves it to be done again.
bool writeEnd(EndWrite write) {
    const auto& files = device().files();
    const std::string name(write.name);
    const auto& layout = write.layout;
    const QueueEnd end{write.from,
                       fmt::format("{}{}]}}", write.replacing ? "" : ",", write.record),
                       write.front.value(),
                       {write.replacing ? layout.records : layout.records + 1,
                        write.replacing ? layout.last : write.from + 1}};
    const QueueNote written{write.note.sent, write.front.add(end.text).value(), end.layout,
                            std::nullopt};
    ++queueWrites[name];
    auto noted = write.note;
    noted.end = end;
    if (!files.write(noteFile(name), noteText(noted)) ||
        !files.replaceEnd(queueFile(name), write.from, write.was, end.text))
        return false;
    // Until this is written, the next reader finds the write noted and the end already there.
    files.write(noteFile(name), noteText(written));
    return true;
}

// The same, looking through the queue where it lies rather than reading it, for a queue that its
// note vouches for, or that has no note and is checked whole. None for any other: one with a
// write of its end to finish, or not of the app's own form, or that cannot be read.
std::optional<bool> writeEndInPlace(const std::string& name, std::string_view record,
                                    bool overwrite) {
    const auto& files = device().files();
    auto note = files.exists(noteFile(name)) ? readNote(files, name) : std::nullopt;
    if (note && note->end) return std::nullopt;
    const auto mapping = files.map(queueFile(name));
    if (!mapping) return std::nullopt;
    const auto text = mapping->text();
    const auto fingerprint = fingerprintOf(text);
    // A void note counts nothing as sent, as the queue was rewritten since.
    if (!note || note->queue != fingerprint) note = QueueNote{0, fingerprint};
    auto layout = note->layout && fits(*note->layout, text) ? note->layout : std::nullopt;
    if (!layout) {
        const auto spans = recordsIn(text);
        if (spans) layout = layoutOf(text, *spans);
    }
    if (!layout) return std::nullopt;
    auto write = endWrite(name, *note, *layout, text.size(), record, overwrite);
    // The mapping may show the new end once it is written: what it replaces is kept apart.
    const std::string was(text.substr(write.from));
    write.was = was;
    write.front.add(text.substr(0, write.from));
    return writeEnd(write);
}

}  // namespace

bool CreateJsonFile(const std::string& jsonString, const std::string& outputFileName) {
    const auto spans = recordsIn(jsonString);
    return writeWhole(outputFileName, jsonString,
                      spans ? layoutOf(jsonString, *spans) : std::nullopt);
}

bool ClearFileContent(const std::string& outputFileName) {
    return CreateJsonFile("[]", outputFileName);
}

bool UpdateLocalQueue(const Json& record, const std::string& outputFileName) {
    return UpdateLocalQueueAppmetric(record, outputFileName, false);
}

bool UpdateLocalQueueAppmetric(const Json& record, const std::string& outputFileName,
                               bool overwrite) {
    // A queue of the usual form keeps its records' text as it stands: an append costs a look
    // through the queue, and writes only its end.
    const auto& files = device().files();
    const auto printed = printJson(record);
    if (const auto written = writeEndInPlace(outputFileName, printed, overwrite)) return *written;
    auto text = files.exists(queueFile(outputFileName)) ? files.read(queueFile(outputFileName))
                                                        : std::optional<std::string>("");
    if (text) {
        // Once a write of the end that was cut is done, the queue takes one of its own again.
        const auto state = settle(files, outputFileName, std::move(*text));
        if (state.note.layout) {
            if (const auto written = writeEndInPlace(outputFileName, printed, overwrite))
                return *written;
        }
        if (const auto spans = recordsIn(state.text)) {
            auto kept = std::span(*spans).subspan(std::min(state.note.sent, spans->size()));
            if (overwrite && !kept.empty()) kept = kept.first(kept.size() - 1);
            return CreateJsonFile(queueText(state.text, kept, printed), outputFileName);
        }
    }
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

std::optional<Replay> Replay::of(const std::string& fileName, std::string read,
                                 std::string* fault) {
    auto [text, note] = settle(device().files(), fileName, std::move(read));
    const auto sent = note.sent;
    // Only the records that went and the next are found now; the rest as their turn comes.
    RecordCursor cursor;
    std::vector<RecordSpan> spans;
    while (spans.size() <= sent) {
        const auto span = cursor.next(text);
        if (!span) break;
        spans.push_back(*span);
    }
    if (!cursor.failed()) {
        const auto noted = std::min(sent, spans.size());
        return Replay(fileName, std::move(text), std::move(spans), cursor, noted, std::move(note));
    }
    auto replay = Replay(fileName, "", {}, cursor, 0, std::move(note));
    replay.text_ = std::move(text);
    if (!replay.layOutAgain(fault)) return std::nullopt;
    replay.sent_ = std::min(sent, replay.records_.size());
    return replay;
}

Replay::Replay(std::string fileName, std::string text, std::vector<RecordSpan> records,
               RecordCursor cursor, std::size_t sent, QueueNote note)
    : fileName_(std::move(fileName)),
      text_(std::move(text)),
      records_(std::move(records)),
      cursor_(cursor),
      sent_(sent),
      note_(std::move(note)),
      writes_(queueWrites[fileName_]) {}

std::string_view Replay::recordText(std::size_t index) const {
    return std::string_view(text_).substr(records_[index].begin, records_[index].length);
}

bool Replay::scanTo(std::size_t count) {
    while (records_.size() < count) {
        if (const auto span = cursor_.next(text_)) {
            records_.push_back(*span);
        } else if (!cursor_.failed()) {
            return false;
        } else {
            std::string fault;
            if (!layOutAgain(&fault)) {
                Log::error("the queue {} is sent no further: {}", fileName_, fault);
                end_ = sent_;
                return false;
            }
        }
    }
    return true;
}

std::size_t Replay::total() {
    while (!end_ && scanTo(records_.size() + 1)) {
    }
    return end_.value_or(records_.size());
}

bool Replay::layOutAgain(std::string* fault) {
    // Any other form of a queue is read whole, and its records laid out as the form above.
    const auto records = recordsOf(text_, fault);
    if (!records) return false;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (i >= records->size() || parseJson(recordText(i)) != (*records)[i]) {
            if (fault) *fault = "its records are not those read so far";
            return false;
        }
    }
    std::string laidOut;
    std::vector<RecordSpan> spans;
    for (const auto& record : *records) {
        const auto printed = printJson(record);
        spans.push_back({laidOut.size(), printed.size()});
        laidOut += printed;
    }
    text_ = std::move(laidOut);
    records_ = std::move(spans);
    cursor_.state = RecordCursor::State::ended;
    return true;
}

const Json* Replay::next() {
    if (writes_ != queueWrites[fileName_] && !readAgain()) return nullptr;
    if ((end_ && sent_ >= *end_) || !scanTo(sent_ + 1)) return nullptr;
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
    auto note = device().files().draft(noteFile(fileName_),
                                       noteText({sent_ + 1, note_.queue, note_.layout}));
    if (!note || !send() || !note->commit()) return false;
    ++sent_;
    next_.reset();
    // Rewriting the queue costs what it holds: often enough only that it never holds mostly
    // records that went.
    if (sent_ >= fewestToCompact && sent_ >= total() - sent_) compact();
    return true;
}

bool Replay::finish() {
    if (writes_ != queueWrites[fileName_] && !readAgain()) return false;
    // A text that could not be read to its end is left as it is, its note keeping what went.
    return sent_ == total() && !cursor_.failed() && compact();
}

bool Replay::readAgain() {
    const auto remaining = total() - sent_;
    const auto expected = remaining ? std::string(recordText(sent_)) : std::string();
    auto again = of(fileName_, device().files().read(queueFile(fileName_)).value_or(""));
    if (!again || again->total() - again->sent_ < remaining ||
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
    const auto remaining = total() - sent_;
    scanTo(std::numeric_limits<std::size_t>::max());
    if (cursor_.failed()) return false;
    auto text = queueText(text_, std::span(records_).subspan(sent_));
    auto spans = recordsIn(text).value_or(std::vector<RecordSpan>());
    auto layout = layoutOf(text, spans);
    if (!writeWhole(fileName_, text, layout)) return false;
    RecordCursor whole{.state = RecordCursor::State::ended};
    QueueNote note{0, fingerprintOf(text), std::move(layout)};
    *this = Replay(fileName_, std::move(text), std::move(spans), whole, 0, std::move(note));
    end_ = remaining;
    return true;
}

}  // namespace Nimbrook::LocalDataManager
