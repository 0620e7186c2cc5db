#include "platform/base/AssetFolder.h"

// From the folder of the installed program to that of its assets; the build sets it from the
// install's layout.
#ifndef NIMBROOK_ASSETS_FROM_PROGRAM
#define NIMBROOK_ASSETS_FROM_PROGRAM "../share/games/nimbrook"
#endif

namespace Nimbrook {

std::filesystem::path assetFolderOf(const std::filesystem::path& program) {
    std::error_code ignored;
    const auto folder = program.parent_path();
    const auto installed = (folder / NIMBROOK_ASSETS_FROM_PROGRAM).lexically_normal();
    if (std::filesystem::is_directory(installed, ignored)) return installed;
    return folder.parent_path() / "assets";
}

const std::filesystem::path& assetFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ignored;
        return assetFolderOf(std::filesystem::read_symlink("/proc/self/exe", ignored));
    }();
    return folder;
}

}  // namespace Nimbrook
