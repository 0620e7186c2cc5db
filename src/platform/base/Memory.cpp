#include "platform/base/Memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The checked build's allocator keeps freed blocks for a while to catch late uses.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace Nimbrook::Memory {

void giveFreedBack() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
}

double residentAnonymousBytes() {
    constexpr std::string_view field = "RssAnon:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024;
    }
    return 0;
}

}  // namespace Nimbrook::Memory
