// What the app is and what it runs on.
#pragma once

#include <string>

namespace Nimbrook {

struct DeviceFacts {
    std::string productName;
    std::string bundleId;
    std::string appVersion;
    std::string model;
    std::string operatingSystem;
    std::string operatingSystemFamily;
    int systemMemoryMegabytes = 0;
    // 0 where the graphics driver does not tell.
    int graphicsMemoryMegabytes = 0;

    static DeviceFacts ofThisMachine();
};

}  // namespace Nimbrook
