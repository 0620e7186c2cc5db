#include "analytics/offline/LocalDataManager.h"

#include "analytics/offline/QueueText.h"

#include <future>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "analytics/offline/ReplayTable.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Folder.h"

namespace Nimbrook::LocalDataManager {
namespace {

constexpr std::size_t minimumJsonLength = 3;
// Below this many records sent, a queue is rewritten only when its replay ends.
constexpr std::size_t fewestToCompact = 10'000;
// A queue is never written longer than can be read again. One that an append would take past
// that keeps its newest records, up to a little less, so that the appends after go in place.
constexpr std::size_t largestQueue = Folder::largestFile;
constexpr std::size_t trimmedQueue = largestQueue / 16 * 15;
constexpr std::size_t queueFrame = std::string_view(R"({"Sessions":[]})").size();

// The writes to each queue in this process, so that a replay knows when to read its queue again.
// Counted on the thread that asks for them, as they are asked for.
std::map<std::string, std::uint64_t, std::less<>> queueWrites;

// The last write to each queue asked of the writer: once it is done, so are all before it.
std::map<std::string, std::shared_future<bool>, std::less<>> lastWrites;

// The start-up's finishing of cut writes, which comes before any other write to a queue.
std::shared_future<bool> cutWritesFinished;

// For a write or a read done here rather than on the writer.
void waitForTheStartUp() {
    if (cutWritesFinished.valid()) cutWritesFinished.wait();
}

std::shared_future<bool> postWrite(const std::string& name, DiskWriter::Job job) {
    return lastWrites[name] = device().writer().post(std::move(job));
}

std::shared_future<bool> answered(bool answer) {
    std::promise<bool> promise;
    promise.set_value(answer);
    return promise.get_future().share();
}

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
    if (!files.write(queueFile(name), text)) return false;
    if (layout && files.write(noteFile(name), noteText({0, fingerprintOf(text), layout}))) {
        return true;
    }
    return !files.exists(noteFile(name)) || files.remove(noteFile(name));
}

bool writeQueue(const std::string& name, const std::string& text) {
    const auto spans = recordsIn(text);
    return writeWhole(name, text, spans ? layoutOf(text, *spans) : std::nullopt);
}

// Writes a queue of the records of `text`, followed by `more`, leaving out as many of the oldest
// as it takes to keep it within what can be read.
bool writeWithin(const std::string& name, std::string_view text,
                 std::span<const RecordSpan> records, std::string_view more) {
    std::size_t length = queueFrame + more.size();
    for (const auto& record : records) length += record.length + 1;
    if (length <= largestQueue) return writeQueue(name, queueText(text, records, more));
    if (queueFrame + more.size() > trimmedQueue) {
        Log::error("the session is not queued in {}: it is longer than a queue may be", name);
        return false;
    }
    while (!records.empty() && length > trimmedQueue) {
        const auto& oldest = records.front();
        Log::error("the queue {} is full: its oldest session is left out: {}", name,
                   text.substr(oldest.begin, oldest.length));
        length -= oldest.length + 1;
        records = records.subspan(1);
    }
    return writeQueue(name, queueText(text, records, more));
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
    holds(files, name, *note, layout->records);
    auto write = endWrite(name, *note, *layout, text.size(), record, overwrite);
    if (write.from + (write.replacing ? 0 : 1) + record.size() + 2 > largestQueue) {
        const auto spans = recordsIn(text);
        if (!spans) return std::nullopt;
        auto kept = std::span(*spans).subspan(std::min(note->sent, spans->size()));
        if (write.replacing && !kept.empty()) kept = kept.first(kept.size() - 1);
        return writeWithin(name, text, kept, record);
    }
    // The mapping may show the new end once it is written: what it replaces is kept apart.
    const std::string was(text.substr(write.from));
    write.was = was;
    write.front.add(text.substr(0, write.from));
    return writeEnd(write);
}

}  // namespace

namespace {

bool append(const Json& record, const std::string& outputFileName, bool overwrite) {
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
            auto note = state.note;
            holds(files, outputFileName, note, spans->size());
            auto kept = std::span(*spans).subspan(note.sent);
            if (overwrite && !kept.empty()) kept = kept.first(kept.size() - 1);
            return writeWithin(outputFileName, state.text, kept, printed);
        }
    }
    std::string fault = "it cannot be read";
    auto records = unsentRecords(device().files(), outputFileName, &fault);
    if (!records) {
        if (!device().files().setAside(queueFile(outputFileName), fault)) return false;
        records.emplace();
    }
    if (overwrite && !records->empty()) records->pop_back();
    const auto kept = ToJson(*records);
    return writeWithin(outputFileName, kept, recordsIn(kept).value_or(std::vector<RecordSpan>()),
                       printed);
}

}  // namespace

std::shared_future<bool> finishCutWritesLater() {
    return cutWritesFinished = device().writer().post([files = device().files()] {
        std::set<std::string> names;
        constexpr std::string_view noteEnding = ".sent";
        for (const auto& file : files.list()) {
            if (file.ends_with(noteEnding))
                names.insert(file.substr(0, file.size() - noteEnding.size()));
        }
        // Also where the folder cannot be listed, as at mode 0300.
        for (const auto& file : replayTable()) names.insert(file.name);
        names.insert(deviceInfoFile().name);
        for (const auto& name : names) {
            if (!files.exists(noteFile(name))) continue;
            const auto note = readNote(files, name);
            if (!note || !note->end) continue;
            if (auto text = files.read(queueFile(name))) settle(files, name, std::move(*text));
        }
        return true;
    });
}

bool written(const std::string& fileName) {
    if (cutWritesFinished.valid() && !DiskWriter::isDone(cutWritesFinished)) return false;
    const auto last = lastWrites.find(fileName);
    if (last == lastWrites.end()) return true;
    if (!DiskWriter::isDone(last->second)) return false;
    lastWrites.erase(last);
    return true;
}

bool CreateJsonFile(const std::string& jsonString, const std::string& outputFileName) {
    waitForTheStartUp();
    ++queueWrites[outputFileName];
    return writeQueue(outputFileName, jsonString);
}

bool ClearFileContent(const std::string& outputFileName) {
    return CreateJsonFile("[]", outputFileName);
}

bool UpdateLocalQueue(const Json& record, const std::string& outputFileName) {
    return UpdateLocalQueueAppmetric(record, outputFileName, false);
}

bool UpdateLocalQueueAppmetric(const Json& record, const std::string& outputFileName,
                               bool overwrite) {
    waitForTheStartUp();
    ++queueWrites[outputFileName];
    return append(record, outputFileName, overwrite);
}

std::shared_future<bool> queueLater(const Json& record, const std::string& outputFileName,
                                    bool overwrite) {
    ++queueWrites[outputFileName];
    return postWrite(outputFileName, [record, outputFileName, overwrite] {
        return append(record, outputFileName, overwrite);
    });
}

std::optional<Replay> Replay::of(const std::string& fileName, std::string read,
                                 std::string* fault) {
    waitForTheStartUp();
    const auto& files = device().files();
    auto [text, note] = settle(files, fileName, std::move(read));
    // Only the records that went and the next are found now; the rest as their turn comes.
    RecordCursor cursor;
    std::vector<RecordSpan> spans;
    while (spans.size() <= note.sent) {
        const auto span = cursor.next(text);
        if (!span) break;
        spans.push_back(*span);
    }
    if (!cursor.failed()) {
        holds(files, fileName, note, spans.size());
        const auto sent = note.sent;
        return Replay(fileName, std::move(text), std::move(spans), cursor, sent, std::move(note));
    }
    const auto sent = note.sent;
    auto replay = Replay(fileName, "", {}, cursor, 0, std::move(note));
    replay.text_ = std::move(text);
    if (!replay.layOutAgain(fault)) return std::nullopt;
    holds(files, fileName, replay.note_, replay.records_.size());
    replay.sent_ = std::min(sent, replay.note_.sent);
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
      writes_(queueWrites[fileName_]),
      steps_(std::make_shared<NoteSteps>()) {}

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

bool Replay::stale() const {
    return writes_ != queueWrites[fileName_];
}

std::shared_future<bool> Replay::prepare() {
    if (!next()) return answered(false);
    // The note of the record as sent is made ready, so that a full disk sends nothing; and before
    // the first, the note is put in place again as it stands, so that a note that cannot be
    // replaced sends nothing either.
    return postWrite(fileName_, [files = device().files(), name = fileName_, steps = steps_,
                                 now = noteText({sent_, note_.queue, note_.layout}),
                                 next = noteText({sent_ + 1, note_.queue, note_.layout})] {
        if (steps->broken) return false;
        if (!steps->proven && !files.write(noteFile(name), now)) {
            Log::error("the queue {} is not sent: its note of the records sent cannot be written",
                       name);
            return false;
        }
        steps->proven = true;
        steps->draft.reset();
        auto draft = files.draft(noteFile(name), next);
        if (!draft) return false;
        steps->draft.emplace(std::move(*draft));
        return true;
    });
}

void Replay::abandon() {
    postWrite(fileName_, [steps = steps_] {
        steps->draft.reset();
        return true;
    });
}

std::shared_future<bool> Replay::noteSent(std::shared_future<bool> stored) {
    ++sent_;
    next_.reset();
    auto noted = postWrite(fileName_, [name = fileName_, steps = steps_, stored, sent = sent_] {
        // The write that answers it was asked of the writer before this, and has run.
        if (stored.valid() && !stored.get()) {
            if (!steps->broken) {
                Log::error(
                    "the queue {} is sent no further: the event of its record {} could "
                    "not be stored",
                    name, sent);
            }
            steps->draft.reset();
            steps->broken = steps->unsent = true;
            return false;
        }
        const bool noted = !steps->broken && steps->draft && steps->draft->commit();
        steps->draft.reset();
        if (!noted && !steps->broken) {
            // What went is not noted: nothing more is sent, and the next start sends nothing
            // from the queue while its note cannot be written.
            Log::error(
                "the queue {} is sent no further: its note of the records sent cannot be "
                "written",
                name);
            steps->broken = true;
        }
        return noted;
    });
    // Rewriting the queue costs what it holds: often enough only that it never holds mostly
    // records that went.
    if (sent_ >= fewestToCompact && sent_ >= total() - sent_) compact();
    return noted;
}

bool Replay::sendNext(const std::function<bool()>& send) {
    if (!prepare().get()) return false;
    if (!send()) {
        abandon();
        return false;
    }
    return noteSent().get();
}

std::shared_future<bool> Replay::finishLater() {
    if (stale() && !readAgain()) return answered(false);
    // A text that could not be read to its end is left as it is, its note keeping what went.
    if (sent_ != total() || cursor_.failed()) return answered(false);
    return compact();
}

bool Replay::finish() {
    return finishLater().get();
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
    again->steps_ = std::move(steps_);
    *this = std::move(*again);
    return true;
}

std::shared_future<bool> Replay::compact() {
    const auto remaining = total() - sent_;
    scanTo(std::numeric_limits<std::size_t>::max());
    if (cursor_.failed()) return answered(false);
    auto text = queueText(text_, std::span(records_).subspan(sent_));
    auto spans = recordsIn(text).value_or(std::vector<RecordSpan>());
    auto layout = layoutOf(text, spans);
    ++queueWrites[fileName_];
    auto written = postWrite(fileName_, [name = fileName_, text, layout, steps = steps_] {
        if (steps->unsent) return false;
        if (writeWhole(name, text, layout)) return true;
        // The note no longer counts for the queue that this replay goes on with.
        steps->broken = true;
        return false;
    });
    RecordCursor whole{.state = RecordCursor::State::ended};
    QueueNote note{0, fingerprintOf(text), std::move(layout)};
    auto steps = std::move(steps_);
    *this = Replay(fileName_, std::move(text), std::move(spans), whole, 0, std::move(note));
    steps_ = std::move(steps);
    end_ = remaining;
    return written;
}

}  // namespace Nimbrook::LocalDataManager
