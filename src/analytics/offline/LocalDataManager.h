// The offline queues: sessions that could not be sent wait in `<name>.json` in the data folder, as
// {"Sessions":[oldest, ..., newest]}. An emptied queue holds "[]". Failures are logged, never
// thrown.
//
// Beside a queue, `<name>.sent` notes which text of it the app last wrote, how many records from
// its front have gone, and where its last record begins; a queue rewritten since makes the note
// void. Sending a record, and queueing one, then cost the same whatever the queue holds: a send
// rewrites only the note, an append only the queue's end, and the queue is rewritten without the
// records that went only once, when its replay ends or the records sent outnumber those left.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analytics/offline/QueueText.h"
#include "platform/device/Folder.h"
#include "platform/device/Json.h"

namespace Nimbrook::LocalDataManager {

// None for a file that is missing or empty.
std::optional<std::string> FetchJsonString(const std::string& fileName);
bool ContainData(const std::optional<std::string>& jsonString);
// None, and the reason in `fault`, for a text that is not a queue.
std::optional<std::vector<Json>> FromJson(const std::string& json, std::string* fault = nullptr);
std::string ToJson(std::span<const Json> records);

// The records of a queue in `folder` that have not been sent, oldest first; none when the queue
// cannot be read. An unreadable note of what was sent is set aside.
std::optional<std::vector<Json>> unsentRecords(const Folder& folder, const std::string& fileName,
                                               std::string* fault = nullptr);

// The following write at once, and say whether the file was written. Each leaves a queue without a
// note. A queue is never written longer than can be read again: an append that would take it
// past that leaves out its oldest records, naming each in the log.

bool CreateJsonFile(const std::string& jsonString, const std::string& outputFileName);
bool ClearFileContent(const std::string& outputFileName);
// Appends. An unreadable file is set aside, and a fresh one begun.
bool UpdateLocalQueue(const Json& record, const std::string& outputFileName);
// The same, but with `overwrite` the record takes the place of the last one not yet sent.
bool UpdateLocalQueueAppmetric(const Json& record, const std::string& outputFileName,
                               bool overwrite);
// Once at start-up, before any other write to a queue is asked for: has the device's writer do
// again every noted write of a queue's end that a cut stopped, whichever the queue, so that no
// session is lost nor a queue left unreadable until it is next used.
std::shared_future<bool> finishCutWritesLater();
// Whether every write to the queue asked of the device's writer is done, so that it may be read.
// Asked on the thread that asks for the writes.
bool written(const std::string& fileName);
// The same on the device's writer, after every write to a queue asked for before it.
std::shared_future<bool> queueLater(const Json& record, const std::string& outputFileName,
                                    bool overwrite = false);

// Sends, one by one, the records that a queue held when it was read, and takes them out of it. A
// record is noted as sent only once it went, but before it is sent the note is proven writable and
// the note of it made ready on the disk: a full disk, or a note that cannot be replaced, sends
// nothing, and a power cut sends again at worst the record in flight. Records queued in the
// meantime stay queued.
//
// Its writes go to the device's writer, in order, so that the thread that sends never waits on
// them; it reads the queue again only once `written`.
class Replay {
public:
    // From the text of the queue as it was just read; none, and the reason in `fault`, when the
    // text is not a queue.
    static std::optional<Replay> of(const std::string& fileName, std::string read,
                                    std::string* fault = nullptr);

    // The record to send next; none once all have gone, or the queue was replaced by another.
    const Json* next();
    // Whether a write to the queue was asked for since it was read, so that it must be read again.
    bool stale() const;

    // For the next record: true once it may be sent.
    std::shared_future<bool> prepare();
    // It went, once `stored` answers true: its note is put in place. `stored` is the answer of a
    // write asked of the writer before, such as that of the line of the record's event, so that a
    // record is counted as sent only once its event is on the disk. False when the note could
    // not be put in place or the event was not stored, and nothing more is prepared.
    std::shared_future<bool> noteSent(std::shared_future<bool> stored = {});
    // It did not go.
    void abandon();
    // Once all have gone, leaves in the queue only what was queued since it was read, or "[]".
    std::shared_future<bool> finishLater();

    // The same, waiting for the writer: false when the next record did not go, or could not be
    // noted.
    bool sendNext(const std::function<bool()>& send);
    bool finish();

private:
    Replay(std::string fileName, std::string text, std::vector<RecordSpan> records,
           RecordCursor cursor, std::size_t sent, QueueNote note);
    std::string_view recordText(std::size_t index) const;
    // Finds the records up to `count`, checking the text as it goes: false if it holds fewer, or
    // none further can be read.
    bool scanTo(std::size_t count);
    // How many records the replay sends in all, once the whole text is checked.
    std::size_t total();
    // For a text that the cursor cannot judge: the full reader's records, laid out again, as long
    // as it agrees with those found so far.
    bool layOutAgain(std::string* fault);
    // After another write to a queue: reads this one again, and goes on if it still holds what
    // remains to be sent.
    bool readAgain();
    std::shared_future<bool> compact();

    std::string fileName_;
    // Of the queue as last read, where each record lies in it: those noted as sent come first.
    // Only as many are found as have been asked for.
    std::string text_;
    std::vector<RecordSpan> records_;
    RecordCursor cursor_;
    // The next record, once parsed.
    std::shared_ptr<Json> next_;
    std::size_t sent_;
    // Records from `end_` on are not sent; none while every record of the text is.
    std::optional<std::size_t> end_;
    // Of the text as last read.
    QueueNote note_;
    std::uint64_t writes_;
    // Only the writer's jobs touch these.
    struct NoteSteps {
        // That of the next record as sent.
        std::optional<Folder::Draft> draft;
        // Once the note has been put in place again.
        bool proven = false;
        // Once a note could not be written.
        bool broken = false;
        // Once a record did not go, as its event could not be stored: the queue keeps it.
        bool unsent = false;
    };
    std::shared_ptr<NoteSteps> steps_;
};

}  // namespace Nimbrook::LocalDataManager
