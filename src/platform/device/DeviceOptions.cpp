/*
 * Works out the user's data, settings and pictures folders from the environment, with the home
 * folder found first because the fallbacks for the others are built on it.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/device/Device.h"
#include "platform/device/SystemFile.h"

namespace Nimbrook {
namespace {

namespace fs = std::filesystem;

// The conventions count a relative path as unset.
fs::path folderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

fs::path findPictures(const fs::path& home, const fs::path& config) {
    constexpr std::string_view homePrefix = "$HOME/";
    const auto named = readSystemVariable(config / "user-dirs.dirs", "XDG_PICTURES_DIR");
    // "$HOME/Bilder" with the home /home/me gives /home/me/Bilder. An absolute path is taken as it
    // is, and any other value, an empty one included, means Pictures in the home folder.
    if (named.starts_with(homePrefix)) return home / named.substr(homePrefix.size());
    return named.starts_with('/') ? fs::path(named) : home / "Pictures";
}

}  // namespace

DeviceOptions DeviceOptions::forThisUser() {
    // Null when the user id has no entry; without HOME the home folder is then "/".
    const passwd* user = getpwuid(getuid());
    const auto home = folderFromEnvironment("HOME", user ? user->pw_dir : "/");
    const auto config = folderFromEnvironment("XDG_CONFIG_HOME", home / ".config");
    return {
        .dataFolder = folderFromEnvironment("XDG_DATA_HOME", home / ".local/share") / "nimbrook",
        .settingsFile = config / "nimbrook/installation.json",
        .picturesFolder = findPictures(home, config),
    };
}

}  // namespace Nimbrook
