#include "platform/device/FolderLock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "support/TemporaryFolder.h"

namespace Nimbrook {
namespace {

// Another process, which takes the folder and keeps it until it is killed.
class Holder {
public:
    explicit Holder(const std::filesystem::path& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        process_ = ::fork();
        if (process_ == 0) {
            const auto lock = FolderLock::take(folder);
            const char answer = lock ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            if (lock) ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char answer = 0;
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        ::close(ready[0]);
        took_ = answer == 'y';
    }
    ~Holder() { kill(); }

    bool took() const { return took_; }
    void kill() {
        if (process_ <= 0) return;
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        process_ = 0;
    }

private:
    pid_t process_ = 0;
    bool took_ = false;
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
    EXPECT_TRUE(std::filesystem::is_empty(data)) << "the lock leaves no file behind";
}

TEST(FolderLock, ADeviceOnAHeldFolderTouchesNothing) {
    const TemporaryFolder folder;
    const auto data = folder.path() / "data";
    Holder other(data);
    ASSERT_TRUE(other.took());
    EXPECT_THROW(Device({.dataFolder = data, .simulated = true}), FolderLock::Held);
    EXPECT_TRUE(std::filesystem::is_empty(data));
    other.kill();
    const Device running({.dataFolder = data, .simulated = true});
    EXPECT_FALSE(Holder(data).took()) << "a running device holds its folder";
}

}  // namespace
}  // namespace Nimbrook
