// drive: the developers' remote control. See docs/drive.md.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "drive/Remote.h"
#include "drive/ScratchFolder.h"
#include "drive/Script.h"

namespace Nimbrook {
namespace {

// Thrown as the error text for bad arguments, which main then prints.
constexpr auto usage =
    "usage: drive [--data DIR] [--settings FILE] [--seed N] [--size WxH] [--offline] [SCRIPT]";

Vec2 parseSize(const char* text) {
    int width = 0, height = 0;
    char extra = 0;
    // The trailing %c catches leftovers: "800x600" converts two items and passes, "800x600px"
    // converts three and fails. Five digits at most keep both numbers within an int.
    if (std::sscanf(text, "%5dx%5d%c", &width, &height, &extra) != 2 ||
        std::min(width, height) < 16 || std::max(width, height) > 8192) {
        throw std::runtime_error(usage);
    }
    return Vec2(width, height);
}

unsigned parseSeed(const char* text) {
    unsigned seed = 0;
    char extra = 0;
    // Exactly one conversion means that nothing follows the number; "7x" gives two.
    if (std::sscanf(text, "%u%c", &seed, &extra) != 1) throw std::runtime_error(usage);
    return seed;
}

int drive(std::span<char*> arguments) {
    EngineOptions options;
    std::ifstream file;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string word = *next;
        // Moves the loop's own iterator on to the option's value, so the loop's next step goes
        // past it. An option at the very end has no value and gives the usage error.
        const auto value = [&] {
            if (++next == arguments.end()) throw std::runtime_error(usage);
            return *next;
        };
        // The last branch opens the script as part of its test. A second script name is refused,
        // because the file is already open by then.
        if (word == "--data")
            options.device.dataFolder = value();
        else if (word == "--settings")
            options.device.settingsFile = value();
        else if (word == "--seed")
            options.seed = parseSeed(value());
        else if (word == "--size")
            options.size = parseSize(value());
        else if (word == "--offline")
            options.device.offline = true;
        else if (word.starts_with("-") || file.is_open())
            throw std::runtime_error(usage);
        else if (file.open(word); !file)
            throw std::runtime_error("cannot read " + word);
    }
    // Declared before the lock and the app, so it is destroyed after them: the folder is removed
    // only when both are gone. It stays empty if --data named a folder.
    std::optional<ScratchFolder> scratch;
    if (options.device.dataFolder.empty()) options.device.dataFolder = scratch.emplace().path();
    // For the whole run, also while the app starts again after a reset.
    const auto held = FolderLock::hold(options.device.dataFolder);

    // The options are moved from here, so the lock has to take the data folder first.
    Remote app(std::move(options));
    return runScript(app, file.is_open() ? file : std::cin, std::cout, std::cerr);
}

}  // namespace
}  // namespace Nimbrook

int main(int count, char** arguments) {
    try {
        // Drops the program's own name, leaving only the arguments.
        return Nimbrook::drive(std::span(arguments, count).subspan(1));
    } catch (const std::exception& failure) {
        // Gets what fails outside the script's commands, such as bad arguments or an unreadable
        // script; runScript reports failed commands itself and returns the status.
        std::cerr << "drive: " << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
