// The event journal as the next append finds it, a line perhaps cut short by a power cut: the
// append keeps the whole lines before it, and each line is read as the outbox reads it.
#include <nlohmann/json.hpp>
#include <sstream>

#include "Fuzzed.h"
#include "platform/device/Json.h"

using namespace Nimbrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Fuzzed::scratch();
    const auto journal = Fuzzed::text(data, size);
    folder.write("events.jsonl", journal);
    const std::string line = R"({"name":"Main_Screen","params":[]})";
    if (!folder.appendLine("events.jsonl", line)) Fuzzed::broken("a line can be added");
    const auto whole = journal.substr(0, journal.rfind('\n') + 1);
    if (folder.read("events.jsonl") != whole + line + "\n") {
        Fuzzed::broken("the whole lines stay and the cut one goes");
    }
    std::istringstream lines(journal);
    for (std::string each; std::getline(lines, each);) parseJson(each);
    folder.remove("events.jsonl");
    return 0;
}
