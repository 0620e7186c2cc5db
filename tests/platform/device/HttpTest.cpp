/*
 * Sends real requests to test servers through the HTTP client and checks which addresses count as
 * web addresses. The fixture's fetch turns the callback style of the client into a plain return
 * value by polling until nothing is busy. Tests that need a request to stay open send it
 * themselves and let the server stall, so that polling, losing the connection and destroying the
 * client can be tried while it is under way.
 */
#include "platform/device/Http.h"

#include "platform/device/Url.h"

#include <thread>

#include "support/TestServer.h"

namespace Nimbrook {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Members are destroyed in reverse order, so the client goes first, then the owner, then the
// server it talks to. The client is an optional so that a test can destroy it early, and
// std::in_place makes sure that it exists from the start.
struct HttpTest : testing::Test {
    HttpReply fetch(HttpRequest request) {
        std::optional<HttpReply> reply;
        http->send(owner, std::move(request), [&](const HttpReply& got) { reply = got; });
        // The callback must not run from within send, not even for a request that fails at once;
        // replies come from poll.
        EXPECT_FALSE(reply);
        for (; http->busy(); std::this_thread::sleep_for(1ms)) http->poll();
        // Throws if the client went idle without ever answering, which fails the test instead of
        // returning an empty reply.
        return reply.value();
    }

    TestServer server;
    Tracked owner;
    std::optional<Http> http{std::in_place};
};

// Only what a player or a request takes as a web address, never as a path on this machine.
TEST(WebAddresses, AreAbsoluteHttpOrHttpsWithAHost) {
    struct Case {
        std::string url;
        bool isWeb, isHttps, isLoopback;
    };
    // The last address is given its length, 24, because a string built from the bare literal would
    // end at the zero byte and leave a valid address.
    const Case cases[] = {
        {"https://films.example/a.mp4", true, true, false},
        {"http://films.example:8080/a.mp4?x=1", true, false, false},
        {"http://127.0.0.1:9/a", true, false, true},
        {"http:/../../films/x.mp4", false, false, false},
        {"http:films/x.mp4", false, false, false},
        {"HTTP://films.example/a.mp4", false, false, false},
        {"Https://films.example/a.mp4", false, false, false},
        {"http:///films/x.mp4", false, false, false},
        {"https://", false, false, false},
        {"//films.example/a.mp4", false, false, false},
        {" https://films.example/a.mp4", false, false, false},
        {"file:///etc/passwd", false, false, false},
        {std::string("https://films.example/\0a", 24), false, false, false},
    };
    for (const auto& [url, isWeb, isHttps, isLoopback] : cases) {
        EXPECT_EQ(Url::isWeb(url), isWeb) << url;
        EXPECT_EQ(Url::isHttps(url), isHttps) << url;
        EXPECT_EQ(Url::isLoopback(url), isLoopback) << url;
    }
}

TEST_F(HttpTest, GetsAndPosts) {
    server.answer("/a", {.body = "hello"});
    // Without a body the request goes out as GET; the next one has a body and becomes a POST.
    EXPECT_EQ(fetch({.url = server.url("/a"), .headers = {{"X-Key", "1"}}}).body, "hello");
    EXPECT_TRUE(fetch({.url = server.url("/a"), .body = "مرحبا"}).ok());
    const auto requests = server.requests();
    EXPECT_EQ(requests.at(0).method + requests.at(0).header("X-Key"), "GET1");
    EXPECT_EQ(requests.at(1).method + requests.at(1).body, "POSTمرحبا");
}

TEST_F(HttpTest, ReportsEveryKindOfFailure) {
    // One byte more than the limit of 99 set below, so the limit itself is what fails.
    server.answer("/ok", {.body = std::string(100, 'x')});
    server.answer("/broken", {.status = 500});
    server.answer("/stall", {.stall = true});
    server.answer("/cut", {.body = "0123456789", .cutShort = true});
    server.answer("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    // Its target would answer well, so the expected 302 shows that a request with a body does not
    // follow the redirect.
    server.answer("/moved", {.status = 302, .headers = {{"Location", "/ok"}}});
    const std::vector<std::pair<HttpRequest, std::string>> cases{
        {{.url = server.url("/broken")}, "500"},
        {{.url = server.url("/stall"), .timeoutSeconds = 0.1f}, "Timeout"},
        {{.url = server.url("/cut")}, "partial"},
        {{.url = server.url("/ok"), .maxReplyBytes = 99}, "too large"},
        {{.url = server.url("/local")}, "protocol"},
        {{.url = server.url("/moved"), .body = "would be lost"}, "302"},
        {{.url = server.url("/ok"), .headers = {{"A", "b\r\nC: d"}}}, "bad argument"},
        {{.url = "file:///etc/passwd"}, "protocol"},
        {{.url = TestServer::refusingUrl()}, "connect"},
    };
    for (const auto& [request, error] : cases) EXPECT_THAT(fetch(request).error, HasSubstr(error));
}

TEST_F(HttpTest, KeepsAuthorizationFromTheHostOfARedirect) {
    TestServer other;
    other.answer("/there", {.body = "found"});
    server.answer("/here", {.status = 302, .headers = {{"Location", other.url("/there")}}});
    EXPECT_EQ(fetch({.url = server.url("/here"), .headers = {{"Authorization", "bearer x"}}}).body,
              "found");
    // Shows that the header was really sent to the first server; otherwise its absence at the
    // second would prove nothing.
    EXPECT_EQ(server.requests().at(0).header("Authorization"), "bearer x");
    EXPECT_EQ(other.requests().at(0).header("Authorization"), "");
}

TEST_F(HttpTest, AStalledRequestHoldsUpNeitherOthersNorQuitting) {
    server.answer("/stall", {.stall = true});
    const auto start = std::chrono::steady_clock::now();
    const auto never = [](const HttpReply&) { ADD_FAILURE(); };
    // The temporary owner is gone when this statement ends, before any poll, so its callback must
    // not run.
    http->send(Tracked(), {.url = server.url("/ownerless")}, never);
    http->send(owner, {.url = server.url("/stall"), .background = true}, never);
    // fetch waits until the client is not busy, so this returns in time only if the stalled
    // background request does not count as busy. The server was given no answer for this path,
    // hence 404.
    EXPECT_EQ(fetch({.url = server.url("/other")}).status, 404);
    // Destroys the client with the stalled request still open: it must neither wait for it nor
    // call back.
    http.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

// As on a device that loses its network: what is under way fails, what is sent meanwhile reaches
// no server, and once the connection is back requests go out again.
TEST_F(HttpTest, ALostConnectionFailsWhatIsUnderWayAndWhatIsSentUntilItComesBack) {
    server.answer("/stall", {.stall = true});
    server.answer("/a", {.body = "hello"});
    std::optional<HttpReply> stalled;
    http->send(owner, {.url = server.url("/stall")}, [&](const HttpReply& got) { stalled = got; });
    // Waits until the server has seen the request, so that the connection is lost under a request
    // in progress and not one still to be sent. Twenty rounds of 5 ms bound the wait.
    for (int poll = 0; poll < 20 && server.requests().empty(); ++poll) {
        http->poll();
        std::this_thread::sleep_for(5ms);
    }
    http->setConnected(false);
    // The polling in here also delivers the failure of the stalled request, which is why that one
    // is checked only afterwards.
    const HttpReply meanwhile = fetch({.url = server.url("/a")});
    EXPECT_EQ(meanwhile.status, 0);
    EXPECT_THAT(meanwhile.error, HasSubstr("no network"));
    ASSERT_TRUE(stalled);
    EXPECT_EQ(stalled->status, 0);
    EXPECT_FALSE(stalled->ok());
    EXPECT_EQ(server.requests().size(), 1u) << "only the stalled one reached the server";

    http->setConnected(true);
    EXPECT_EQ(fetch({.url = server.url("/a")}).body, "hello");
}

}  // namespace
}  // namespace Nimbrook
