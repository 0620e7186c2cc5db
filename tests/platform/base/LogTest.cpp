/*
 * Captures what the log really sends to standard error and compares it byte for byte: how control
 * characters are escaped, which levels each kind of reader sees, and how the reader is chosen for
 * a run. The chosen reader outlives a test, so each change of it here is followed by a return to
 * developer.
 */
#include "platform/base/Log.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Nimbrook {
namespace {

// What the log writes to standard error while the call runs.
template <class Call>
std::string standardError(const Call& call) {
    // Text still buffered must leave before the descriptor is swapped, or it would land in the
    // capture; the flush after the call keeps the captured text from leaking out in the same way.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* captured = std::tmpfile();
    dup2(fileno(captured), STDERR_FILENO);
    call();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The duplicated descriptor shares its file position with captured, so the position now equals
    // the number of bytes the log wrote.
    std::string text(static_cast<std::size_t>(std::ftell(captured)), '\0');
    std::rewind(captured);
    text.resize(std::fread(text.data(), 1, text.size(), captured));
    std::fclose(captured);
    return text;
}

TEST(Log, TextFromOutsideNeitherEndsALineEarlyNorStartsOne) {
    const auto written = standardError([] {
        // The length is given because a plain literal would end at the zero byte and never test
        // it.
        Log::error("the setting {} is ignored", std::string("a\0b", 3));
        Log::error("the setting {} is ignored", "x\r\nerror: a forged line");
        // A tab and UTF-8 letters pass unchanged, while the delete character is escaped.
        Log::info("a\tb \x7f é");
    });
    EXPECT_EQ(written,
              "error: the setting a\\x00b is ignored\n"
              "error: the setting x\\x0d\\nerror: a forged line is ignored\n"
              "a\tb \\x7f é\n");
}

void writeOneOfEach() {
    Log::info("Main_Screen: Songs Section");
    Log::error("the video 7 cannot be looked up: no network");
    Log::defect("no picture 'x'");
    Log::warning("no sound card could be opened: the app plays without sound");
}

TEST(Log, AUserReadsTheWarningsAloneAndARedirectHearsEverything) {
    const auto alone = [](Log::Reader reader) {
        Log::setReader(reader);
        const auto written = standardError(writeOneOfEach);
        Log::setReader(Log::Reader::developer);
        return written;
    };
    EXPECT_EQ(alone(Log::Reader::user),
              "warning: no sound card could be opened: the app plays without sound\n");
    EXPECT_EQ(alone(Log::Reader::developer),
              "Main_Screen: Songs Section\n"
              "error: the video 7 cannot be looked up: no network\n"
              "defect: no picture 'x'\n"
              "warning: no sound card could be opened: the app plays without sound\n");

    std::vector<Log::Level> heard;
    // With a user as reader only the warning would be printed, yet the redirect must receive all
    // four levels in order.
    Log::setReader(Log::Reader::user);
    {
        const Log::Redirect redirect(
            [&](Log::Level level, std::string_view) { heard.push_back(level); });
        writeOneOfEach();
    }
    Log::setReader(Log::Reader::developer);
    EXPECT_EQ(heard, (std::vector{Log::Level::info, Log::Level::error, Log::Level::defect,
                                  Log::Level::warning}));
}

TEST(Log, OnlyTheReleasedAppIsReadByAUserAndTheSwitchGivesItBack) {
    // A released app is read by a user unless the variable is "1"; an unreleased one is read by a
    // developer even when it is "0".
    const struct {
        const char* debugLog;
        bool released;
        Log::Reader reader;
    } cases[] = {
        {nullptr, true, Log::Reader::user},   {"0", true, Log::Reader::user},
        {"1", true, Log::Reader::developer},  {nullptr, false, Log::Reader::developer},
        {"0", false, Log::Reader::developer},
    };
    for (const auto& each : cases) {
        if (each.debugLog) {
            setenv("NIMBROOK_DEBUG_LOG", each.debugLog, true);
        } else {
            unsetenv("NIMBROOK_DEBUG_LOG");
        }
        EXPECT_EQ(Log::readerOfThisRun(each.released), each.reader)
            << (each.debugLog ? each.debugLog : "unset") << " " << each.released;
    }
    unsetenv("NIMBROOK_DEBUG_LOG");
}

}  // namespace
}  // namespace Nimbrook
