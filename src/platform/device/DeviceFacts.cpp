/*
 * Gathers the app's name and version and what the system tells about the machine. firstLine()
 * turns a file that cannot be read into an empty text, which then leads to the next source or to
 * 0.
 */
#include "platform/device/DeviceFacts.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/device/SystemFile.h"

namespace Nimbrook {
namespace {

std::string firstLine(const char* file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line.c_str();  // A device tree ends its texts with a zero byte.
}

int megabytes(long long bytes) {
    // Rounds down: 8589934592 bytes give 8192.
    return static_cast<int>(bytes >> 20);
}

}  // namespace

DeviceFacts DeviceFacts::ofThisMachine() {
    utsname system{};
    uname(&system);
    auto model = firstLine("/sys/class/dmi/id/product_name");
    if (model.empty()) model = firstLine("/proc/device-tree/model");
    // The last resort is the kind of processor, such as "x86_64".
    if (model.empty()) model = system.machine;
    const auto distribution = readSystemVariable("/etc/os-release", "PRETTY_NAME");
    const auto graphicsBytes = firstLine("/sys/class/drm/card0/device/mem_info_vram_total");
    // The 1LL makes the product of pages and page size 64 bits wide even where long has 32. atoll
    // makes 0 of an empty text.
    return {
        .productName = "Nimbrook",
        .bundleId = "org.nimbrook.Nimbrook",
        .appVersion = NIMBROOK_VERSION,
        .model = model,
        .operatingSystem = fmt::format("{} {}{}{}", system.sysname, system.release,
                                       distribution.empty() ? "" : " ", distribution),
        .operatingSystemFamily = system.sysname,
        .systemMemoryMegabytes = megabytes(1LL * sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)),
        .graphicsMemoryMegabytes = megabytes(std::atoll(graphicsBytes.c_str())),
    };
}

}  // namespace Nimbrook
