#include "platform/base/Log.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace Nimbrook {
namespace {

// What the log writes to standard error while the call runs.
template <class Call>
std::string standardError(const Call& call) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* captured = std::tmpfile();
    dup2(fileno(captured), STDERR_FILENO);
    call();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text(static_cast<std::size_t>(std::ftell(captured)), '\0');
    std::rewind(captured);
    text.resize(std::fread(text.data(), 1, text.size(), captured));
    std::fclose(captured);
    return text;
}

TEST(Log, TextFromOutsideNeitherEndsALineEarlyNorStartsOne) {
    const auto written = standardError([] {
        Log::error("the setting {} is ignored", std::string("a\0b", 3));
        Log::error("the setting {} is ignored", "x\r\nerror: a forged line");
        Log::info("a\tb \x7f é");
    });
    EXPECT_EQ(written,
              "error: the setting a\\x00b is ignored\n"
              "error: the setting x\\x0d\\nerror: a forged line is ignored\n"
              "a\tb \\x7f é\n");
}

}  // namespace
}  // namespace Nimbrook
