#include "platform/device/FolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "support/LogLines.h"
#include "support/TemporaryFolder.h"

namespace Nimbrook {
namespace {

using namespace testing;

// Another process, which takes the folder and keeps it until it is killed; as another user, if
// one is given.
class Holder {
public:
    explicit Holder(const std::filesystem::path& folder, std::optional<uid_t> user = {}) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        process_ = ::fork();
        if (process_ == 0) {
            if (user && (::setgid(*user) != 0 || ::setuid(*user) != 0)) {
                (void)!::write(ready[1], "u", 1);
                ::_exit(0);
            }
            const auto lock = FolderLock::take(folder);
            const char answer = !lock ? 'n' : lock->holds() ? 'y' : 'o';
            (void)!::write(ready[1], &answer, 1);
            if (lock) ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char answer = 0;
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        ::close(ready[0]);
        took_ = answer == 'y';
        unlocked_ = answer == 'o';
        userless_ = answer == 'u';
    }
    ~Holder() { kill(); }

    // Whether it has the folder, locked.
    bool took() const { return took_; }
    // Whether it has it without a lock.
    bool tookUnlocked() const { return unlocked_; }
    // Whether it could not become the user.
    bool userless() const { return userless_; }
    void kill() {
        if (process_ <= 0) return;
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        process_ = 0;
    }

private:
    pid_t process_ = 0;
    bool took_ = false;
    bool unlocked_ = false;
    bool userless_ = false;
};

TEST(FolderLock, KeepsAFolderToOneProcessUntilItEndsHoweverItEnds) {
    const TemporaryFolder folder;
    const auto data = folder.path() / "data";
    {
        Holder other(data);
        ASSERT_TRUE(other.took());
        EXPECT_FALSE(FolderLock::take(data));
        EXPECT_FALSE(Holder(data).took()) << "a third process is refused as well";
        EXPECT_TRUE(FolderLock::take(folder.path())) << "another folder is free";
        other.kill();
        EXPECT_TRUE(FolderLock::take(data)) << "a killed holder lets go";
    }
    // In one process the takers share it, and it goes with the last of them.
    auto first = FolderLock::take(data);
    auto second = FolderLock::take(data);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(Holder(data).took());
    first.reset();
    EXPECT_FALSE(Holder(data).took());
    second.reset();
    EXPECT_TRUE(Holder(data).took());
    EXPECT_THAT(Folder(data).list(), ElementsAre(FolderLock::fileName))
        << "the lock leaves only its own file behind";
}

TEST(FolderLock, ADeviceOnAHeldFolderTouchesNothing) {
    const TemporaryFolder folder;
    const auto data = folder.path() / "data";
    Holder other(data);
    ASSERT_TRUE(other.took());
    EXPECT_THROW(Device({.dataFolder = data, .simulated = true}), FolderLock::Held);
    EXPECT_THAT(Folder(data).list(), ElementsAre(FolderLock::fileName));
    other.kill();
    const Device running({.dataFolder = data, .simulated = true});
    EXPECT_FALSE(Holder(data).took()) << "a running device holds its folder";
}

// A folder that its user may write in but not list: its files can be made and opened by name, the
// folder itself cannot be opened.
TEST(FolderLock, KeepsToOneProcessAFolderThatCannotBeListed) {
    const TemporaryFolder folder;
    constexpr uid_t nobody = 65534;
    const auto data = folder.path() / "data";
    std::filesystem::create_directory(data);
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0711));
    ASSERT_EQ(::chown(data.c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(data.c_str(), 0300), 0);
    Holder first(data, nobody);
    if (first.userless()) GTEST_SKIP() << "no other user can be taken on here";
    ASSERT_TRUE(first.took());
    EXPECT_FALSE(Holder(data, nobody).took()) << "a second copy is refused";
    EXPECT_FALSE(FolderLock::take(data)) << "as is one that could open the folder";
    first.kill();
    EXPECT_TRUE(Holder(data, nobody).took());
}

// The calls of a lock failing as they do on some folders, for reasons other than a holder.
struct Faults {
    int openingTheFolder = 0;
    int lockingTheFolder = 0;
    int lockingTheFile = 0;
};
Faults faults;

int openFolderFaultily(const char* path) {
    if (faults.openingTheFolder == 0) return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    errno = faults.openingTheFolder;
    return -1;
}

int lockFaultily(int descriptor) {
    struct stat facts {};
    ::fstat(descriptor, &facts);
    const int fault = S_ISDIR(facts.st_mode) ? faults.lockingTheFolder : faults.lockingTheFile;
    if (fault == 0) return ::flock(descriptor, LOCK_EX | LOCK_NB);
    errno = fault;
    return -1;
}

class FaultyLocks {
public:
    explicit FaultyLocks(Faults with) {
        faults = with;
        FolderLock::system = {openFolderFaultily, lockFaultily};
    }
    ~FaultyLocks() { FolderLock::system = kept_; }

private:
    FolderLock::System kept_ = FolderLock::system;
};

// Where one of the two locks fails for another reason than a holder, the other keeps the folder
// to one process, whichever of them a process before could take; where both fail, the folder is
// had unlocked, and a warning says why, never that another copy has it.
TEST(FolderLock, TellsAFailedLockFromAHeldOneAndFallsBackOnTheOther) {
    const struct {
        const char* what;
        Faults faults;
        bool locks;
    } cases[] = {
        {"a folder that cannot be opened", {.openingTheFolder = EACCES}, true},
        {"a network folder that locks only files open for writing",
         {.lockingTheFolder = EBADF},
         true},
        {"a folder whose lock fails", {.lockingTheFolder = EIO}, true},
        {"a file lock that fails", {.lockingTheFile = EIO}, true},
        {"a network folder without locks",
         {.lockingTheFolder = ENOLCK, .lockingTheFile = ENOLCK},
         false},
        {"no folder to lock, and a failing file lock",
         {.openingTheFolder = EACCES, .lockingTheFile = EIO},
         false},
    };
    for (const auto& [what, withFaults, locks] : cases) {
        SCOPED_TRACE(what);
        const TemporaryFolder folder;
        const LogLines log;
        {
            const FaultyLocks faulty(withFaults);
            const auto lock = FolderLock::take(folder.path());
            ASSERT_TRUE(lock) << "no other copy holds it";
            EXPECT_EQ(lock->holds(), locks);
            if (locks) {
                EXPECT_FALSE(Holder(folder.path()).took());
            } else {
                EXPECT_THAT(log.all(),
                            Contains(AllOf(HasSubstr("cannot lock the data folder"),
                                           HasSubstr(std::strerror(withFaults.lockingTheFile)))));
                EXPECT_THAT(log.all(), Each(Not(HasSubstr("already"))));
                EXPECT_TRUE(Holder(folder.path()).tookUnlocked());
            }
        }
        // With the faults in another process only, and the other way round.
        if (!locks) continue;
        {
            std::optional<FaultyLocks> faulty(withFaults);
            Holder other(folder.path());
            faulty.reset();
            ASSERT_TRUE(other.took());
            EXPECT_FALSE(FolderLock::take(folder.path()));
        }
        Holder other(folder.path());
        ASSERT_TRUE(other.took());
        const FaultyLocks faulty(withFaults);
        EXPECT_FALSE(FolderLock::take(folder.path()));
    }
}

}  // namespace
}  // namespace Nimbrook
