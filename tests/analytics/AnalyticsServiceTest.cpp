/*
 * Runs the analytics service on a simulated device over a temporary folder and follows events from
 * the call that logs them to the body a local server receives. An event first becomes a line of
 * events.jsonl; with an endpoint set, lines leave as batches that wait in the outbox until they
 * are posted. Restarting builds a new device and service over the same folder, so whatever an
 * earlier run left on the disk is there for the next. Time passes through the polls of the wait
 * loop, not by the clock.
 */
#include "analytics/service/AnalyticsService.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/device/Device.h"
#include "support/LogLines.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

namespace Nimbrook {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct AnalyticsServiceTest : Test {
    void restart(const std::string& endpoint, bool writesAsTheAppDoes = false) {
        // The service goes first, while the device it was built on still stands; emplacing the new
        // device destroys the old one.
        service.reset();
        running.emplace(DeviceOptions{
            .dataFolder = folder.path(),
            .settingsFile = folder.write("installation.json",
                                         fmt::format(R"({{"analyticsEndpoint":"{}"}})", endpoint)),
            .simulated = true,
            .writesAsTheAppDoes = writesAsTheAppDoes});
        service.emplace();
    }

    void wait(int seconds) {
        // Ten polls of a tenth of a second make one second of the service's time, so 5 seconds are
        // 50 polls, however short they are in real time.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            service->poll(0.1f);
            // Each frame stays here until no request is under way, so an answer has arrived before
            // the service's clock moves on.
            do {
                device().poll(0);
                std::this_thread::yield();
            } while (device().http().busy());
        }
    }

    std::vector<std::string> waitingBatches() const {
        return Folder(folder.path() / "outbox").list();
    }

    // Members are destroyed from the last to the first: the service, then the device, then the
    // folder that both write to.
    TemporaryFolder folder;
    LogLines log;
    std::optional<Device> running;
    std::optional<AnalyticsService> service;
};

TEST_F(AnalyticsServiceTest, KeepsOrderKindsAndDoubledKeysOnTheDevice) {
    // A line cut in mid-word, as an earlier run could leave it; the file read below holds the new
    // event alone.
    folder.write("events.jsonl", R"({"name":"cut sh)");
    restart("");
    // The key n comes twice, which a JSON object could not keep in order, so parameters are
    // written as pairs. The double stays 1.0, and true is written as 1.
    service->logEvent("A", {{"z", "1"}, {"n", 1}, {"d", 1.0}, {"n", true}});
    EXPECT_EQ(folder.read("events.jsonl"),
              R"({"name":"A","params":[["z","1"],["n",1],["d",1.0],["n",1]]}
)");
    EXPECT_THAT(waitingBatches(), IsEmpty());
}

TEST_F(AnalyticsServiceTest, TheJournalStaysBounded) {
    restart("");
    // Forty events of 100,000 characters make some 4 MB, well past the bound checked below, so
    // older events have to give way while the newest stays.
    for (int i = 0; i < 40; ++i) {
        service->logEvent(std::to_string(i), {{"text", std::string(100'000, 'x')}});
    }
    std::uintmax_t total = 0;
    for (const auto& name : device().files().list()) total += device().files().size(name);
    EXPECT_LT(total, 2'200'000u);
    EXPECT_THAT(folder.read("events.jsonl"), HasSubstr(R"("name":"39")"));
}

TEST_F(AnalyticsServiceTest, LosesNothingToAnEndpointThatRefusesStallsAndFails) {
    TestServer server;
    // Each restart keeps the folder, so this event has to outlive two more starts before a server
    // accepts it.
    restart(TestServer::refusingUrl());
    service->logEvent("refused");
    wait(5);

    server.answer("/", {.stall = true});
    restart(server.url());
    service->logEvent("stalled");
    wait(5);

    server.answer("/", {.status = 500});
    restart(server.url());
    service->setUserId("me");
    service->logEvent("failed", {{"n", 1}});
    wait(20);
    // Also the place in the list of requests where those answered with 204 begin.
    const auto failures = server.requests().size();
    EXPECT_THAT(failures, AllOf(Ge(3u), Le(6u))) << "it tries again, ever less often";

    server.answer("/", {.status = 204});
    // Long enough for a retry whose delay has grown during the failures.
    wait(120);
    std::vector<std::string> bodies;
    for (const auto& request : server.requests()) bodies.push_back(request.body);
    EXPECT_THAT(std::span(bodies).subspan(failures),
                ElementsAre(HasSubstr("refused"), HasSubstr("stalled"),
                            R"({"userId":"me","events":[{"name":"failed","params":[["n",1]]}]})"));
    EXPECT_THAT(waitingBatches(), IsEmpty());
}

TEST_F(AnalyticsServiceTest, PostsOnceBackOnlineAndPastDamagedBatches) {
    TestServer server;
    server.answer("/", {});
    // The first batch is not valid UTF-8 and yields no post; the second has one whole line and a
    // cut one, and only the whole one is posted.
    folder.write("outbox/000000000001.jsonl", "\xff\xfe");
    folder.write("outbox/000000000002.jsonl", "{\"name\":\"whole\"}\n{\"name\":\"ha");
    restart(server.url());
    device().setOffline(true);
    service->logEvent("first");
    wait(5);
    EXPECT_EQ(server.requests().size(), 0u);

    device().setOffline(false);
    wait(5);
    service->logEvent("second");
    service->poll(0);
    // Logged after the poll that follows the second event, so it is expected in a body of its own.
    service->logEvent("during the post");
    wait(1);
    EXPECT_THAT(server.requests(),
                ElementsAre(Field(&TestServer::Request::body, R"({"events":[{"name":"whole"}]})"),
                            Field(&TestServer::Request::body, HasSubstr("first")),
                            Field(&TestServer::Request::body, HasSubstr("second")),
                            Field(&TestServer::Request::body, HasSubstr("during"))));
}

// As in the app, whose frames a slow disk must never hold up.
TEST_F(AnalyticsServiceTest, LeavesEachLineToTheWriterAndPostsABatchOnlyOnceItIsWritten) {
    TestServer server;
    server.answer("/", {});
    restart(server.url(), true);
    std::atomic<bool> slow = true;
    const auto held = device().writer().post([&slow] {
        // Holds the writer until the flag falls, or for at least 20 seconds, so a failed test
        // still ends. A caller that waited for the disk would thus overrun the 10 seconds allowed
        // below.
        for (int ms = 0; slow && ms < 20'000; ++ms) std::this_thread::sleep_for(1ms);
        return true;
    });
    const auto asked = std::chrono::steady_clock::now();
    const auto first = service->logEvent("first");
    wait(3);
    const auto second = service->logEvent("second");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s) << "the disk is not waited for";
    EXPECT_FALSE(DiskWriter::isDone(first));
    EXPECT_EQ(folder.read("events.jsonl"), "") << "the lines are written on the writer alone";
    EXPECT_THAT(server.requests(), IsEmpty()) << "a batch is read only once it is written";

    slow = false;
    EXPECT_TRUE(held.get() && first.get() && second.get());
    EXPECT_EQ(folder.read("events.jsonl"), R"({"name":"first","params":[]}
{"name":"second","params":[]}
)");
    wait(5);
    EXPECT_THAT(server.requests(),
                ElementsAre(Field(&TestServer::Request::body, HasSubstr("first")),
                            Field(&TestServer::Request::body, HasSubstr("second"))));
    // Changes to the outbox are left to the writer too, so it has to run dry before the folder is
    // listed.
    device().writer().drain();
    EXPECT_THAT(waitingBatches(), IsEmpty());
}

}  // namespace
}  // namespace Nimbrook
