#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace Nimbrook::Log {
namespace {

std::mutex mutex;
std::vector<const Redirect::Sink*> sinks;
std::atomic<Reader> terminalReader = Reader::developer;

const char* prefix(Level level) {
    // In the order of the levels.
    constexpr const char* prefixes[] = {"", "error: ", "defect: ", "warning: "};
    return prefixes[static_cast<std::size_t>(level)];
}

// What the sound server's client, the sound library and the like print of their own accord.
// A variable that is already set is the reader's own choice and stays.
void hushLibrariesUnderneath() {
    setenv("ALSOFT_LOGLEVEL", "0", false);
    setenv("PIPEWIRE_DEBUG", "0", false);
}

// Text from outside, such as a file name or a setting's key, may hold a newline that would
// start a line of its own, or a NUL that would end this one early.
std::string escaped(std::string_view line) {
    std::string kept;
    kept.reserve(line.size());
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            kept += "\\n";
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
            kept += fmt::format("\\x{:02x}", byte);
        } else {
            kept += c;
        }
    }
    return kept;
}

}  // namespace

Reader readerOfThisRun(bool released) {
    const char* const asked = std::getenv("NIMBROOK_DEBUG_LOG");
    const bool debugLog = asked && std::string_view(asked) == "1";
    return released && !debugLog ? Reader::user : Reader::developer;
}

void setReader(Reader reader) {
    terminalReader = reader;
    if (reader == Reader::user) hushLibrariesUnderneath();
}

void write(Level level, std::string_view text) {
    const bool shown = level == Level::warning || terminalReader == Reader::developer;
    const std::lock_guard lock(mutex);
    if (sinks.empty() && !shown) return;
    const auto line = escaped(text);
    for (const auto* sink : sinks) (*sink)(level, line);
    if (sinks.empty()) std::fputs(fmt::format("{}{}\n", prefix(level), line).c_str(), stderr);
}

Redirect::Redirect(Sink sink) : sink_(std::move(sink)) {
    const std::lock_guard lock(mutex);
    sinks.push_back(&sink_);
}

Redirect::~Redirect() {
    const std::lock_guard lock(mutex);
    std::erase(sinks, &sink_);
}

}  // namespace Nimbrook::Log
