#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Nimbrook::Log {
namespace {

std::mutex mutex;
std::vector<const Redirect::Sink*> sinks;

const char* prefix(Level level) {
    return level == Level::defect ? "defect: " : level == Level::error ? "error: " : "";
}

}  // namespace

void write(Level level, std::string_view line) {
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
