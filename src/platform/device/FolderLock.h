// Keeps a folder to one process at a time, as a desktop app keeps its data to one copy of itself.
// The system lets go of it when the process ends, however it ends: a crash never leaves it held.
//
// Every taker asks for two locks, and is refused if another process holds either: one on the
// folder itself, and one on the file `lock` inside it, which can be made and opened by name where
// the folder cannot be opened (as at mode 0300), or where a network folder locks only files open
// for writing. So two processes on one folder, by whatever path and whichever locks each could
// take, never both have it. Where neither can be taken, the folder is had without a lock, which
// the taker must treat as shared with a copy it cannot see.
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

    // What a lock asks of the system, which a test may replace with calls that fail as some
    // systems' do. Each answers as the call it stands for, with errno set on failure.
    struct System {
        // open(2) of the folder for reading.
        int (*openFolder)(const char* path);
        // flock(2) of an exclusive lock, without waiting.
        int (*lock)(int descriptor);
    };
    static System system;

    // Makes the folder if need be. None while another process holds it; in this one, each taker
    // shares the one lock, which is let go when the last lets go of it. Where no lock can be
    // taken, one that `holds` nothing, having said so in a warning.
    static std::shared_ptr<const FolderLock> take(const std::filesystem::path& folder);
    // The same, throwing `Held` for none.
    static std::shared_ptr<const FolderLock> hold(const std::filesystem::path& folder);

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Whether no other process can have the folder while this lives.
    bool holds() const { return folder_ >= 0 || file_ >= 0; }

    // The file inside the folder that is locked too.
    static constexpr const char* fileName = "lock";

private:
    FolderLock(int folder, int file, int owner) : folder_(folder), file_(file), owner_(owner) {}

    // The descriptors that hold a lock, or -1.
    int folder_;
    int file_;
    // The process that took it.
    int owner_;
};

}  // namespace Nimbrook
