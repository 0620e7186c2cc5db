// Keeps a folder to one process at a time, as a desktop app keeps its data to one copy of itself.
// The system lets go of it when the process ends, however it ends: a crash never leaves it held.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Nimbrook {

class FolderLock {
public:
    // Thrown where a folder is found held by another process.
    struct Held : std::runtime_error {
        explicit Held(const std::filesystem::path& folder);
    };

    // Makes the folder if need be. None while another process holds it; in this one, each taker
    // shares the one lock, which is let go when the last lets go of it.
    static std::shared_ptr<const FolderLock> take(const std::filesystem::path& folder);
    // The same, throwing `Held` for none.
    static std::shared_ptr<const FolderLock> hold(const std::filesystem::path& folder);

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    FolderLock(int descriptor, int owner) : descriptor_(descriptor), owner_(owner) {}

    int descriptor_;
    // The process that took it.
    int owner_;
};

}  // namespace Nimbrook
