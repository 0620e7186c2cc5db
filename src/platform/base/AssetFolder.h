// Where the built pictures, sounds, typeface and films are.
#pragma once

#include <filesystem>

namespace Nimbrook {

// That of this program.
const std::filesystem::path& assetFolder();

// That of the program at `program`: the installation's own `share/games/nimbrook` beside its `bin`,
// else the build's `build/assets`. Never `share/nimbrook`, which under a user's prefix is the
// child's data folder.
std::filesystem::path assetFolderOf(const std::filesystem::path& program);

}  // namespace Nimbrook
