#include "platform/base/AssetFolder.h"

#include "support/TemporaryFolder.h"

namespace Nimbrook {
namespace {

// Where a program finds its assets, from the folders that lie about it. `share/nimbrook` of a
// user's prefix is the child's data folder, which an older installation filled with its own files.
TEST(AssetFolder, IsTheInstallationsOwnOrTheBuildsNeverTheDataFolder) {
    struct Case {
        const char* layout;
        std::vector<std::string> folders;
        const char* program;
        const char* found;
    };
    const Case cases[] = {
        {"an installation",
         {"share/games/nimbrook", "share/nimbrook"},
         "bin/nimbrook",
         "share/games/nimbrook"},
        {"an older installation's files in the data folder",
         {"share/nimbrook"},
         "bin/nimbrook",
         "assets"},
        {"the build", {"build/assets"}, "build/release/nimbrook", "build/assets"},
    };
    for (const auto& [layout, folders, program, found] : cases) {
        const TemporaryFolder prefix;
        for (const auto& folder : folders) {
            std::filesystem::create_directories(prefix.path() / folder);
        }
        EXPECT_EQ(assetFolderOf(prefix.path() / program), prefix.path() / found) << layout;
    }
}

}  // namespace
}  // namespace Nimbrook
