/*
 * Queues requests on the caller's thread, runs them with libcurl on a worker thread, and hands the
 * replies back in poll(). send() records a call and passes its transfer to the worker, which is
 * made at the first request. The two threads meet in the mutex-guarded waiting list and in the
 * transfer's atomic flags: `finished` tells poll() that the reply can be read, `abandoned` tells
 * the worker to drop it.
 */
#include "platform/device/Http.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/device/HttpTransfer.h"

namespace Nimbrook {
namespace {

using Clock = std::chrono::steady_clock;
using Transfer = std::shared_ptr<HttpTransfer>;

constexpr std::chrono::milliseconds backgroundPatience{500};
constexpr int longestSleepMilliseconds = 1000;

}  // namespace

struct Http::Call {
    Owner owner;
    OnReply onReply;
    Transfer transfer;
    Clock::time_point awaitedUntil;
};

// Runs all transfers side by side on one thread.
class Http::Worker {
public:
    Worker() : thread_([this](std::stop_token stop) { run(stop); }) {}
    // The thread must be joined before the handles are touched here, since a multi handle may not
    // be used from two threads at once. The wakeup cuts short a sleep in run().
    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& transfer : running_) curl_multi_remove_handle(multi_, transfer->handle());
        curl_multi_cleanup(multi_);
    }

    void add(Transfer transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // The one multi call that libcurl allows from another thread while run() is polling.
        curl_multi_wakeup(multi_);
    }

private:
    void run(std::stop_token stop) {
        while (!stop.stop_requested()) {
            admitWaiting();
            int active = 0;
            curl_multi_perform(multi_, &active);
            retireFinished();
            // Sleeps until there is traffic, a wakeup or the time limit, so an abandoned transfer
            // is dropped within about a second even on a silent network.
            curl_multi_poll(multi_, nullptr, 0, longestSleepMilliseconds, nullptr);
        }
    }

    void admitWaiting() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : std::exchange(waiting_, {})) {
            curl_multi_add_handle(multi_, transfer->handle());
            running_.push_back(std::move(transfer));
        }
    }

    void retireFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            for (const auto& transfer : running_) {
                if (transfer->handle() != message->easy_handle) continue;
                transfer->finish(message->data.result);
            }
        }
        std::erase_if(running_, [this](const Transfer& transfer) {
            if (!transfer->finished() && !transfer->abandoned) return false;
            curl_multi_remove_handle(multi_, transfer->handle());
            return true;
        });
    }

    CURLM* const multi_ = curl_multi_init();
    std::mutex mutex_;
    std::vector<Transfer> waiting_;
    std::vector<Transfer> running_;
    // Last, because the thread starts in the constructor and uses the members above at once.
    std::jthread thread_;
};

Http::Http() = default;
Http::~Http() = default;

void Http::send(Owner owner, HttpRequest request, OnReply onReply) {
    [[maybe_unused]] static const auto initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!worker_) worker_ = std::make_unique<Worker>();
    const auto awaitedUntil =
        request.background ? Clock::now() + backgroundPatience : Clock::time_point::max();
    auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    // A transfer refused in its own constructor is finished already; it skips the worker and is
    // answered in the next poll().
    if (!transfer->finished() && connected_) worker_->add(transfer);
    calls_.push_back({owner, std::move(onReply), std::move(transfer), awaitedUntil});
}

bool Http::busy() const {
    return std::ranges::any_of(
        calls_, [](const Call& call) { return call.owner && Clock::now() < call.awaitedUntil; });
}

void Http::poll() {
    // By index, as a handler may send again; what it sends waits for the next poll.
    for (std::size_t i = 0, end = calls_.size(); i < end;) {
        const bool cut = !connected_ && !calls_[i].transfer->finished();
        if (calls_[i].owner && !calls_[i].transfer->finished() && !cut) {
            ++i;
            continue;
        }
        // Moved out and erased before the handler runs, since a send() from it may reallocate
        // `calls_`. With three calls and the first one done, `end` falls to 2, and a call sent by
        // the handler lands at index 2, beyond this pass.
        const auto call = std::move(calls_[i]);
        calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(i));
        --end;
        call.transfer->abandoned = true;
        if (call.owner && call.onReply)
            call.onReply(cut ? HttpReply{.error = "no network connection"}
                             : call.transfer->reply());
    }
}

}  // namespace Nimbrook
