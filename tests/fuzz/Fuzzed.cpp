#include "Fuzzed.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Log.h"

namespace Nimbrook::Fuzzed {
namespace {

// In the temporary folder, which `tools/fuzz` puts in memory, since every write is synced, and
// removes: libFuzzer ends without the process's exit handlers.
std::filesystem::path madeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "nimbrook-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) broken("a scratch folder can be made");
    return pattern;
}

}  // namespace

const Folder& scratch() {
    // A damaged file is logged as it is met: millions of times here.
    static const Log::Redirect quiet([](Log::Level, std::string_view) {});
    static const Folder folder(madeFolder());
    return folder;
}

std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void broken(const char* promise) {
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

}  // namespace Nimbrook::Fuzzed
