#include "platform/base/AssetFolder.h"

namespace Nimbrook {

const std::filesystem::path& assetFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ignored;
        const auto prefix =
            std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
        const auto installed = prefix / "share" / "nimbrook";
        return std::filesystem::is_directory(installed, ignored) ? installed : prefix / "assets";
    }();
    return folder;
}

}  // namespace Nimbrook
