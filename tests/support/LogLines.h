// Collects what is logged while it lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace Nimbrook {

// Appends each logged line to a list under a mutex, and hands out copies.
class LogLines {
public:
    std::vector<std::string> all() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    // Declared last, so it begins after the mutex and list exist and ends before they go.
    Log::Redirect redirect_{[this](Log::Level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    }};
};

}  // namespace Nimbrook
