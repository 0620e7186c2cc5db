// Reading what the offline queues left on the disk: the queues' texts, and the notes of the records
// that have been sent from them. Nothing here needs the running device.
#pragma once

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

    enum class State { start, more, ended, failed };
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

// Of a queue's whole text, so that a note is void once the queue is rewritten.
std::string fingerprintOf(std::string_view text);
std::string noteText(std::size_t sent, const std::string& fingerprint);
// How many records from the front of the queue with this fingerprint have been sent. An unreadable
// note is set aside.
std::size_t sentOf(const Folder& folder, const std::string& name, std::string_view fingerprint);

// A missing or empty file is an empty queue.
std::optional<std::vector<Json>> recordsOf(std::string_view text, std::string* fault);

}  // namespace Nimbrook::LocalDataManager
