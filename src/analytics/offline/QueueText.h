// Finds the records of a queue's text without building them, so that a long queue costs little more
// to open than to read: each record is parsed only when it is sent.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Nimbrook {

struct RecordSpan {
    std::size_t begin;
    std::size_t length;
};

// Where each record of {"Sessions":[{…},…]} lies in `text`, once the whole text is checked to be
// such a document of valid JSON. None for any other text, which the full parser then has to read.
std::optional<std::vector<RecordSpan>> recordsIn(std::string_view text);

}  // namespace Nimbrook
