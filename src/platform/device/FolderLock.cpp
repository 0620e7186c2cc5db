#include "platform/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

// The folders that this process holds, by device and inode, so that a second taker here shares
// the lock rather than being refused it by its own process.
std::mutex heldMutex;
std::map<std::pair<dev_t, ino_t>, std::weak_ptr<const FolderLock>> heldHere;

}  // namespace

FolderLock::Held::Held(const std::filesystem::path& folder)
    : std::runtime_error(
          fmt::format("another copy of the app already has the folder {} open", folder.string())) {}

std::shared_ptr<const FolderLock> FolderLock::take(const std::filesystem::path& folder) {
    std::error_code madeByTheOpen;
    std::filesystem::create_directories(folder, madeByTheOpen);
    // The folder itself is locked, so that the lock leaves no file of its own in it.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat facts {};
    if (descriptor < 0 || ::fstat(descriptor, &facts) != 0) {
        Log::error("cannot open the folder {}: {}", folder.string(),
                   std::generic_category().message(errno));
        if (descriptor >= 0) ::close(descriptor);
        // A folder that cannot be opened cannot be shared either: its files fail on their own.
        return std::shared_ptr<const FolderLock>(new FolderLock(-1, ::getpid()));
    }
    const std::lock_guard guard(heldMutex);
    auto& held = heldHere[{facts.st_dev, facts.st_ino}];
    // A child process that was forked from the holder has the entry, but not the lock.
    if (auto shared = held.lock(); shared && shared->owner_ == ::getpid()) {
        ::close(descriptor);
        return shared;
    }
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        ::close(descriptor);
        return nullptr;
    }
    std::shared_ptr<const FolderLock> lock(new FolderLock(descriptor, ::getpid()));
    held = lock;
    return lock;
}

std::shared_ptr<const FolderLock> FolderLock::hold(const std::filesystem::path& folder) {
    auto lock = take(folder);
    if (!lock) throw Held(folder);
    return lock;
}

FolderLock::~FolderLock() {
    // Closing lets go of the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace Nimbrook
