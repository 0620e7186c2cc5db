/*
 * Checks how a film's id becomes a link that can be played. LinkVisit starts a bare scene with the
 * link controller and, if given an address, settings that point it to a local TestServer. Its
 * resolve() waits for the outcome and gives the link, or an empty text for a failure, so a test
 * sets the server's answer first, then resolves, then looks at the requests and the log.
 */
#include <nlohmann/json.hpp>

#include "home/media/Films.h"
#include "support/TestServer.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using testing::HasSubstr;

constexpr const char* token = "0123456789abcdef0123456789abcdef";

// Wraps the list as the service would, with one more field that the lookup must ignore.
std::string filesReply(const nlohmann::json& files) {
    return nlohmann::json{{"files", files}, {"name", "ignored"}}.dump();
}

// A screen that asks for one film's link, and what came of it.
struct LinkVisit {
    // An empty endpoint gives empty settings, which is the case of an app without a service. The
    // doubled braces in the format text come out as single ones in the JSON.
    explicit LinkVisit(const std::string& endpoint)
        : visit({.settings = endpoint.empty()
                                 ? ""
                                 : fmt::format(R"({{"videoEndpoint":"{}","videoToken":"{}"}})",
                                               endpoint, token),
                 .scenes = {{"Test",
                             [](Object& scene) {
                                 scene.child("links").add<VideoUrlParserController>();
                             }}},
                 .bare = true}) {}

    // Empty when the lookup failed. Exactly one of the callbacks must come.
    std::string resolve(const std::string& id) {
        // Both callbacks raise the same counter, so success followed by failure, or either of them
        // twice, shows as more than one call.
        int calls = 0;
        std::string link;
        visit["links"].get<VideoUrlParserController>()->retrieveURLs(
            id, {owner, [&](const std::vector<std::string>& urls) { ++calls, link = urls.at(0); }},
            {owner, [&] { ++calls; }});
        EXPECT_TRUE(visit.waitUntil([&] { return calls > 0; }, 30)) << "no answer for " << id;
        // One more second gives a second callback the time to arrive before the count is checked.
        visit.wait(1);
        EXPECT_EQ(calls, 1);
        return link;
    }

    Visit visit;
    // Owns the callbacks given to the controller. Being declared after the visit, it is destroyed
    // before it.
    Tracked owner;
};

TEST(FilmLinks, AskTheServiceWithItsTokenAndTakeTheTallestPlayableFile) {
    TestServer server;
    // Only the first three entries qualify. The taller ones drop out: 2160 is a stream list, 4000
    // has no quality, and 1440 and 1200 have links that are not web addresses. Of the two with
    // 1080 the earlier one wins.
    const auto files = nlohmann::json::array({
        {{"quality", "sd"}, {"height", 360}, {"link", "https://films.example/360.mp4"}},
        {{"quality", "hd"}, {"height", 1080}, {"link", "https://films.example/1080.mp4"}},
        {{"quality", "hd"}, {"height", 1080}, {"link", "https://films.example/again.mp4"}},
        {{"quality", "hls"}, {"height", 2160}, {"link", "https://films.example/list.m3u8"}},
        {{"height", 4000}, {"link", "https://films.example/unnamed.mp4"}},
        {{"quality", "hd"}, {"height", 1440}, {"link", "file:///etc/passwd"}},
        {{"quality", "hd"}, {"height", 1200}, {"link", "--script=/tmp/x.lua"}},
    });
    server.answer("/videos/314159", {.body = filesReply(files)});
    LinkVisit screen(server.url());

    EXPECT_EQ(screen.resolve("314159"), "https://films.example/1080.mp4");
    const auto asked = server.requests().at(0);
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.path, "/videos/314159");
    EXPECT_EQ(asked.header("Authorization"), fmt::format("bearer {}", token));
    // The token goes out in the header but must not turn up in the log.
    EXPECT_FALSE(screen.visit.logged(token));
}

TEST(FilmLinks, EveryFaultyAnswerIsAFailure) {
    // Makes a reply with a single file, so that a fault in it leaves no other file to fall back
    // on.
    const auto oneFile = [](nlohmann::json file) {
        return filesReply(nlohmann::json::array({std::move(file)}));
    };
    // The faults run from the outside in: the status, the JSON, the shape of the list, then the
    // fields of one file. The 500 reply carries a null list, and the file entries differ from a
    // good one in the field that is named, so a failure points to that rule.
    const std::vector<std::pair<std::string, TestServer::Answer>> answers{
        {"wrong token", {.status = 401, .body = R"({"error":"unauthorized"})"}},
        {"server fault", {.status = 500, .body = filesReply({})}},
        {"not JSON", {.body = R"({"files": [{"quality": "hd", "heig)"}},
        {"not an object", {.body = "[1, 2]"}},
        {"files not a list", {.body = R"({"files": {"quality": "hd"}})"}},
        {"no files", {.body = filesReply(nlohmann::json::array())}},
        {"streams only",
         {.body = oneFile({{"quality", "hls"}, {"height", 720}, {"link", "https://a/b"}})}},
        {"no height", {.body = oneFile({{"quality", "hd"}, {"link", "https://a/b.mp4"}})}},
        {"height as text",
         {.body = oneFile({{"quality", "hd"}, {"height", "720"}, {"link", "https://a/b"}})}},
        {"height 0",
         {.body = oneFile({{"quality", "hd"}, {"height", 0}, {"link", "https://a/b"}})}},
        {"a local file",
         {.body = oneFile({{"quality", "hd"}, {"height", 720}, {"link", "file:///etc/hosts"}})}},
        {"another protocol",
         {.body = oneFile({{"quality", "hd"}, {"height", 720}, {"link", "rtmp://a/b"}})}},
        {"a path behind a scheme",
         {.body = oneFile({{"quality", "hd"}, {"height", 720}, {"link", "http:/../../a.mp4"}})}},
        {"a scheme the player cannot open",
         {.body = oneFile({{"quality", "hd"}, {"height", 720}, {"link", "HTTP://a/b.mp4"}})}},
        {"no host",
         {.body = oneFile({{"quality", "hd"}, {"height", 720}, {"link", "https:///b"}})}},
    };
    TestServer server;
    LinkVisit screen(server.url());
    for (const auto& [fault, answer] : answers) {
        // The same path gets a new answer in each round, and the same controller asks again, so an
        // earlier failure must not colour the next lookup.
        server.answer("/videos/7", answer);
        EXPECT_EQ(screen.resolve("7"), "") << fault;
    }
    // An id with slashes would change the path of the request. It fails before anything is sent,
    // which the number of requests proves: one for each answer above and none for this id.
    EXPECT_EQ(screen.resolve("7/../../admin"), "");
    EXPECT_EQ(server.requests().size(), answers.size());
    EXPECT_TRUE(screen.visit.logged("a file whose link is not an http or https address"));
}

TEST(FilmLinks, AServiceThatNeverAnswersIsGivenUpOn) {
    TestServer server;
    // The server takes the request and holds back its reply. The lookup must give up by itself
    // within the 30 seconds that resolve() allows.
    server.answer("/videos/7", {.stall = true});
    LinkVisit screen(server.url());
    EXPECT_EQ(screen.resolve("7"), "");
    EXPECT_TRUE(screen.visit.logged("cannot be looked up"));
}

TEST(FilmLinks, WithoutAServiceTheAppAnswersOnLoopbackWithItsOwnFilms) {
    LinkVisit screen("");
    // The film must be in the data folder before the lookup, under its id as the file name. The
    // port is left open in the pattern below, as only the host and the path are fixed.
    screen.visit.data().write("films/100000003.mp4", "ours");
    const auto link = screen.resolve("100000003");
    EXPECT_THAT(link, testing::MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/films/100000003\.mp4)"));
}

}  // namespace
}  // namespace Nimbrook
