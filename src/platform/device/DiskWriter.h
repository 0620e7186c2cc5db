// Writes to the disk on a thread of its own, one job after another in the order given, so that
// the thread that draws never waits on a write or a sync.
//
//     const auto written = device().writer().post([folder, text] { return folder.write("a", text);
//     });
//     ...
//     if (DiskWriter::hasFailed(written)) Log::error(...);
//
// A job must hold all it uses: it may run after whoever posted it is gone. Those posted on one
// thread run in the order posted, each after every one before it has ended.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace Nimbrook {

class DiskWriter {
public:
    using Job = std::function<bool()>;

    // With `waitsForEach`, `post` returns only once its job has run, so that a run on a simulated
    // clock is the same however fast the disk.
    explicit DiskWriter(bool waitsForEach = false);
    // Waits for every job posted.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    // The job's answer, once it has run.
    std::shared_future<bool> post(Job job);
    static bool isDone(const std::shared_future<bool>& answer);
    // Whether it has run and failed: one not yet run may still succeed.
    static bool hasFailed(const std::shared_future<bool>& answer);

    // Whether every job posted has ended. For the thread that posts, this stays true until it
    // posts again.
    bool idle() const;
    // Waits until it is.
    void drain();

private:
    void work();

    const bool waitsForEach_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::packaged_task<bool()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Nimbrook
