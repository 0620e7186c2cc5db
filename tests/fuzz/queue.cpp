// An offline queue and its note of what was sent, as the next start finds them. The first byte
// says which of the two the rest is.
#include <nlohmann/json.hpp>

#include "Fuzzed.h"
#include "analytics/offline/LocalDataManager.h"
#include "analytics/offline/QueueText.h"

using namespace Nimbrook;
using namespace Nimbrook::LocalDataManager;

namespace {

constexpr auto name = "Game";
const std::string knownQueue = R"({"Sessions":[{"userId":"a"},{"userId":"b"}]})";

void readQueue(const std::string& text) {
    const auto spans = recordsIn(text);
    const auto records = FromJson(text);
    if (!spans) return;
    // What the quick reader finds, the full one finds too, record for record.
    if (!records || records->size() != spans->size()) Fuzzed::broken("both readers agree");
    for (std::size_t i = 0; i < spans->size(); ++i) {
        const auto record =
            parseJson(std::string_view(text).substr((*spans)[i].begin, (*spans)[i].length));
        if (record != (*records)[i]) Fuzzed::broken("both readers find the same record");
    }
}

void readNote(const std::string& note) {
    const auto& folder = Fuzzed::scratch();
    folder.write(queueFile(name), knownQueue);
    folder.write(noteFile(name), note);
    const auto unsent = unsentRecords(folder, name);
    // Only the one of a write of the queue's end that the note tells of.
    if (!unsent || unsent->size() > 3) Fuzzed::broken("a note adds at most one record");
    for (const auto& file : folder.list()) folder.remove(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto text = Fuzzed::text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        readQueue(text);
    } else {
        readNote(text);
    }
    return 0;
}
