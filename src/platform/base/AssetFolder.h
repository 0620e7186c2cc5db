// Where the built pictures, sounds, typeface and films are.
#pragma once

#include <filesystem>

namespace Nimbrook {

// Found from the program's own place: `share/nimbrook` of an installation, else `build/assets`.
const std::filesystem::path& assetFolder();

}  // namespace Nimbrook
