// The debug log: plain lines for developers on standard error. Safe to use from any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Nimbrook::Log {

enum class Level {
    info,
    // Something outside the app went wrong (a full disk, a bad reply) and the app plays on.
    error,
    // A mistake of ours, such as a missing picture. The app plays on, but the tests fail.
    defect,
};

// Control characters in the text are escaped, so that it stays one line.
void write(Level level, std::string_view text);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void defect(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::defect, fmt::format(format, std::forward<Args>(args)...));
}

// Takes the log's lines in place of standard error for as long as it lives. Redirects nest, and
// all of them get every line.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink sink_;
};

}  // namespace Nimbrook::Log
