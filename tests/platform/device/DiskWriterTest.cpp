/*
 * Checks that posted jobs run one at a time in the order posted, and that a writer finishes them
 * all before it is gone. Each post returns a future with the job's answer. By default the poster
 * goes on at once; a writer made with true has run the job when post returns.
 */
#include "platform/device/DiskWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace Nimbrook {
namespace {

using namespace std::chrono_literals;

TEST(DiskWriter, RunsEachJobInTurnOffThePostingThreadAndEveryOneBeforeItEnds) {
    // No lock guards this: one thread runs all the jobs, and the test reads the list only after
    // drain or after the writer's end.
    std::vector<int> ran;
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> released = false;
    std::shared_future<bool> last;
    {
        DiskWriter writer;
        // The first holds the writer up; those after it wait their turn, and the poster does not.
        const auto first = writer.post([&] {
            while (!released) std::this_thread::sleep_for(1ms);
            ran.push_back(0);
            return std::this_thread::get_id() != caller;
        });
        for (int n = 1; n <= 100; ++n) {
            last = writer.post([&ran, n] {
                ran.push_back(n);
                return n % 2 == 0;
            });
        }
        EXPECT_FALSE(DiskWriter::isDone(first));
        EXPECT_FALSE(writer.idle());
        // Until this is set the first job blocks the queue, which makes the two checks above
        // certain and not a matter of timing.
        released = true;
        EXPECT_TRUE(first.get()) << "a job runs on the writer's own thread";
        writer.drain();
        EXPECT_TRUE(writer.idle());
        EXPECT_EQ(ran.size(), 101u);
        EXPECT_TRUE(last.get());
        // Those still waiting when it goes are run first.
        for (int n = 101; n <= 200; ++n) {
            // The short sleep keeps jobs waiting when the block closes, so the destructor has a
            // queue to finish.
            last = writer.post([&ran, n] {
                std::this_thread::sleep_for(10us);
                ran.push_back(n);
                return false;
            });
        }
    }
    ASSERT_EQ(ran.size(), 201u);
    for (int n = 0; n <= 200; ++n) EXPECT_EQ(ran[n], n);
    EXPECT_TRUE(DiskWriter::isDone(last));
}

TEST(DiskWriter, OneThatWaitsForEachHasRunItByTheTimePostReturns) {
    DiskWriter writer(true);
    int ran = 0;
    for (int n = 0; n < 20; ++n) {
        const auto answer = writer.post([&ran] {
            std::this_thread::sleep_for(100us);
            return ++ran > 0;
        });
        EXPECT_TRUE(DiskWriter::isDone(answer));
        EXPECT_TRUE(writer.idle());
        EXPECT_EQ(ran, n + 1);
    }
    // One that throws answers false, and the next still runs.
    EXPECT_FALSE(writer.post([]() -> bool { throw std::runtime_error("no room"); }).get());
    EXPECT_TRUE(writer.post([] { return true; }).get());
}

TEST(DiskWriter, ManyMayComeAndGoInOneProcess) {
    for (int n = 0; n < 200; ++n) {
        DiskWriter writer(n % 2 == 0);
        // Each job holds its own share of the counter, so it outlives whichever of them ends last.
        auto counted = std::make_shared<int>(0);
        writer.post([counted] { return ++*counted > 0; });
        writer.post([counted] { return ++*counted > 0; });
        writer.drain();
        EXPECT_EQ(*counted, 2);
    }
}

}  // namespace
}  // namespace Nimbrook
