// Reading what the offline queues left on the disk: the queues' texts, and the notes of the records
// that have been sent from them. Nothing here needs the running device.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Json.h"

namespace Nimbrook {
class Folder;
}

namespace Nimbrook::LocalDataManager {

struct RecordSpan {
    std::size_t begin;
    std::size_t length;
};

// Walks the records of {"Sessions":[{…},…]} one at a time, checking the text only as far as it has
// gone, so that a long queue costs no more to open than a short one. It keeps no text: each call is
// given the same one.
struct RecordCursor {
    // The next record; none at the end of the list, or once the text is found to be no such
    // document, or one that only the full reader can judge.
    std::optional<RecordSpan> next(std::string_view text);
    // Whether the whole text has been checked, and found to be such a document.
    bool ended() const { return state == State::ended; }
    bool failed() const { return state == State::failed; }

    // `record`: at the beginning of a record that must come.
    enum class State { start, more, record, ended, failed };
    State state = State::start;
    std::size_t at = 0;
};

// Where each record of {"Sessions":[{…},…]} lies in `text`, once the whole text is checked to be
// such a document of valid JSON, so that a long queue costs little more to open than to read and
// each record is parsed only when it is sent. None for any other text, which `FromJson` then reads.
std::optional<std::vector<RecordSpan>> recordsIn(std::string_view text);

// A queue of these records of `text`, followed by `more` unless it is empty; "[]" for none.
std::string queueText(std::string_view text, std::span<const RecordSpan> records,
                      std::string_view more = {});

// The names, in the data folder, of a queue and of its note.
std::string queueFile(const std::string& name);
std::string noteFile(const std::string& name);

// Of a queue's text, so that a note is void once the queue is rewritten. Given in pieces, of the
// text that they make.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    std::string value() const;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
    std::uint64_t pending_ = 0;
    std::size_t pendingBytes_ = 0;
    std::size_t length_ = 0;
};
std::string fingerprintOf(std::string_view text);

// Where a queue's last record begins, so that an append or an overwrite writes only the end.
struct QueueLayout {
    std::size_t records;
    std::size_t last;
};
// Whether the text ends right after its last record, as {"Sessions":[…,{…}]}.
bool endsAfter(std::string_view text, const RecordSpan& last);
// Of a queue whose whole text is checked; none unless it ends right after its last record.
std::optional<QueueLayout> layoutOf(std::string_view text, std::span<const RecordSpan> records);

// A write of a queue's end, from byte `from` on, noted before it starts: one that a power cut
// stopped is done again by the next reader.
struct QueueEnd {
    std::size_t from;
    std::string text;
    // Of the queue's text before `from`, which the write leaves as it is.
    std::string front;
    // Of the text once written.
    QueueLayout layout;
};

// What `<name>.sent` says: how many records from the front of the queue with that fingerprint
// have been sent, where its last record begins when the app knows, and the write of its end that
// is under way, if any.
struct QueueNote {
    std::size_t sent = 0;
    std::string queue;
    std::optional<QueueLayout> layout;
    std::optional<QueueEnd> end;
};
std::string noteText(const QueueNote& note);
// None for a missing note, or one that is set aside for being unreadable or for counting more
// records sent than it says its queue holds.
std::optional<QueueNote> readNote(const Folder& folder, const std::string& name);
// Whether the note counts no more records sent than the queue holds. One that counts more cannot
// be true: it is set aside, and nothing counts as sent.
bool holds(const Folder& folder, const std::string& name, QueueNote& note, std::size_t records);
// Whether the last record begins where the layout says, and the text ends right after it.
bool fits(const QueueLayout& layout, std::string_view text);

// A queue's text as it stands, and its note, void or none reading as nothing sent.
struct QueueState {
    std::string text;
    // For this text, whatever the note on the disk says; never a write under way.
    QueueNote note;
};
// The queue that `text` was just read from. A note that is unreadable is set aside; a noted write
// of the queue's end that a power cut or a kill stopped, before its first byte or after some, is
// done again, and noted.
QueueState settle(const Folder& folder, const std::string& name, std::string text);

// A missing or empty file is an empty queue.
std::optional<std::vector<Json>> recordsOf(std::string_view text, std::string* fault);

}  // namespace Nimbrook::LocalDataManager
