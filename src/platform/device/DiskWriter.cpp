/*
 * Runs posted jobs one at a time on a single thread, fed by a queue that mutex_ guards. The worker
 * and drain() wait on the same condition, so a change wakes all waiters and each checks its own
 * state. The destructor only raises a flag and joins: the worker leaves once the queue is empty.
 */
#include "platform/device/DiskWriter.h"

#include <chrono>

#include "platform/base/Log.h"

namespace Nimbrook {

// thread_ is declared last, so all that work() uses exists before it starts.
DiskWriter::DiskWriter(bool waitsForEach)
    : waitsForEach_(waitsForEach), thread_([this] { work(); }) {}

DiskWriter::~DiskWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::shared_future<bool> DiskWriter::post(Job job) {
    std::packaged_task<bool()> task([job = std::move(job)] {
        try {
            return job();
        } catch (const std::exception& failure) {
            Log::error("a write failed: {}", failure.what());
            return false;
        }
    });
    std::shared_future<bool> answer = task.get_future().share();
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(task));
    }
    changed_.notify_all();
    if (waitsForEach_) drain();
    return answer;
}

bool DiskWriter::isDone(const std::shared_future<bool>& answer) {
    return answer.valid() && answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool DiskWriter::hasFailed(const std::shared_future<bool>& answer) {
    return isDone(answer) && !answer.get();
}

bool DiskWriter::idle() const {
    const std::lock_guard lock(mutex_);
    return jobs_.empty() && !busy_;
}

// Not to be called from a job: busy_ stays true until that job returns, so the wait would never
// end.
void DiskWriter::drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void DiskWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Every job posted before the end is run.
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Released so that post() is not held up while the job writes.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace Nimbrook
