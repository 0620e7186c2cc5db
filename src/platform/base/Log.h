// The log: plain lines on standard error. Safe to use from any thread.
//
// Most lines are the developer's: what a component did, a reply that was refused, a mistake of
// ours. A few are the user's: something has failed that whoever runs the app can see to, said in
// plain words. Each process chooses who reads its terminal; a redirect gets every line.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Nimbrook::Log {

enum class Level {
    // The developer's lines.
    info,
    // Something outside the app went wrong (a full disk, a bad reply) and the app plays on.
    error,
    // A mistake of ours, such as a missing picture. The app plays on, but the tests fail.
    defect,
    // The user's lines: a failure that they can act on, such as a full disk or no sound device.
    warning,
};

enum class Reader {
    // Every line reaches the terminal, and so does what the libraries underneath have to say.
    developer,
    // Only the warnings do; the libraries underneath are asked to keep their chatter to themselves.
    user,
};

// The released app is read by a user unless NIMBROOK_DEBUG_LOG=1; anything else by a developer.
Reader readerOfThisRun(bool released);

// Call it first in main, before any other thread runs: it may set variables of the environment
// that the libraries underneath read. A developer reads the terminal unless this says otherwise.
void setReader(Reader reader);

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

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

// Takes the log's lines in place of standard error for as long as it lives. Redirects nest, and
// all of them get every line, whoever reads the terminal.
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
