#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace Nimbrook::Log {
namespace {

std::mutex mutex;
std::vector<const Redirect::Sink*> sinks;

const char* prefix(Level level) {
    return level == Level::defect ? "defect: " : level == Level::error ? "error: " : "";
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

void write(Level level, std::string_view text) {
    const auto line = escaped(text);
    const std::lock_guard lock(mutex);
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
