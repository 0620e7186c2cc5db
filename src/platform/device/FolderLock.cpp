#include "platform/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

// The folders that this process has, by device and inode, so that a second taker here shares
// the lock rather than being refused it by its own process.
std::mutex heldMutex;
std::map<std::pair<dev_t, ino_t>, std::weak_ptr<const FolderLock>> heldHere;

int openForReading(const char* path) {
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int lockAtOnce(int descriptor) {
    int answer = 0;
    do {
        answer = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (answer != 0 && errno == EINTR);
    return answer;
}

// One of the two locks: its descriptor once taken, or whether another process has it, or why it
// could not be taken.
struct Attempt {
    int descriptor = -1;
    bool held = false;
    std::string failure;
};

Attempt lockOn(int descriptor, std::string_view what) {
    if (descriptor < 0) {
        return {.failure = fmt::format("{} cannot be opened ({})", what,
                                       std::generic_category().message(errno))};
    }
    struct stat facts {};
    int reason = 0;
    if (::fstat(descriptor, &facts) != 0) {
        reason = errno;
    } else if (!S_ISREG(facts.st_mode) && !S_ISDIR(facts.st_mode)) {
        reason = EINVAL;
    } else if (FolderLock::system.lock(descriptor) == 0) {
        return {.descriptor = descriptor};
    } else {
        reason = errno;
    }
    ::close(descriptor);
    // Only this is another copy: any other failure says nothing of one.
    if (reason == EWOULDBLOCK) return {.held = true};
    return {.failure = fmt::format("{} cannot be locked ({})", what,
                                   reason == EINVAL ? "it is not a regular file"
                                                    : std::generic_category().message(reason))};
}

}  // namespace

FolderLock::System FolderLock::system{openForReading, lockAtOnce};

FolderLock::Held::Held(const std::filesystem::path& folder)
    : std::runtime_error(
          fmt::format("another copy of the app already has the folder {} open", folder.string())) {}

std::shared_ptr<const FolderLock> FolderLock::take(const std::filesystem::path& folder) {
    std::error_code madeByTheOpen;
    std::filesystem::create_directories(folder, madeByTheOpen);
    struct stat facts {};
    const bool found = ::stat(folder.c_str(), &facts) == 0;
    if (!found || !S_ISDIR(facts.st_mode)) {
        Log::warning("cannot have the data folder {}: {}", folder.string(),
                     found ? "it is not a folder" : std::generic_category().message(errno));
        // Its files fail on their own, and there is nothing for two copies to share.
        return std::shared_ptr<const FolderLock>(new FolderLock(-1, -1, ::getpid()));
    }
    const std::lock_guard guard(heldMutex);
    auto& held = heldHere[{facts.st_dev, facts.st_ino}];
    // A child process that was forked from the holder has the entry, but not the lock.
    if (auto shared = held.lock(); shared && shared->owner_ == ::getpid()) return shared;

    // Both, always in this order, whichever a copy before could take: a folder held by another
    // is refused before anything is made in it.
    const auto onFolder = lockOn(system.openFolder(folder.c_str()), "the folder");
    if (onFolder.held) return nullptr;
    const auto onFile = lockOn(::open((folder / fileName).c_str(),
                                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600),
                               fmt::format("its file {}", fileName));
    if (onFile.held) {
        if (onFolder.descriptor >= 0) ::close(onFolder.descriptor);
        return nullptr;
    }
    if (onFolder.descriptor < 0 && onFile.descriptor < 0) {
        Log::warning(
            "cannot lock the data folder {}: {}, and {}; another copy of the app could "
            "have it open unseen",
            folder.string(), onFolder.failure, onFile.failure);
    } else if (onFolder.descriptor < 0 || onFile.descriptor < 0) {
        Log::info("the data folder {} is locked by one means only: {}", folder.string(),
                  onFolder.descriptor < 0 ? onFolder.failure : onFile.failure);
    }
    std::shared_ptr<const FolderLock> lock(
        new FolderLock(onFolder.descriptor, onFile.descriptor, ::getpid()));
    held = lock;
    return lock;
}

std::shared_ptr<const FolderLock> FolderLock::hold(const std::filesystem::path& folder) {
    auto lock = take(folder);
    if (!lock) throw Held(folder);
    return lock;
}

FolderLock::~FolderLock() {
    // Closing lets go of the locks.
    if (folder_ >= 0) ::close(folder_);
    if (file_ >= 0) ::close(file_);
}

}  // namespace Nimbrook
