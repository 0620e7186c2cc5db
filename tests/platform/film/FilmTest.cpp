#include "platform/film/Film.h"

#include <chrono>
#include <thread>

#include "platform/base/AssetFolder.h"
#include "platform/device/Http.h"
#include "platform/film/StandInVideoService.h"
#include "support/LogLines.h"
#include "support/TestServer.h"

namespace Nimbrook {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

// The tests count on this film being 22 seconds long, 16:9 in shape, and having \"ftyp\" in its
// bytes 4 to 7.
std::filesystem::path sampleSong() {
    return assetFolder() / "films/sample-song.mp4";
}

// Runs the condition again and again, so it may have side effects and has to do any polling
// itself. The time is looked at only between calls: a condition that blocks is not cut short.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

HttpReply fetch(HttpRequest request) {
    Http http;
    const Tracked owner;
    std::optional<HttpReply> reply;
    http.send(owner, std::move(request), [&](const HttpReply& got) { reply = got; });
    // The comma polls first and then looks for the reply. On a timeout the caller gets an empty
    // reply, so its own checks fail too.
    EXPECT_TRUE(eventually([&] { return http.poll(), reply.has_value(); }));
    return reply.value_or(HttpReply{});
}

TEST(StandInVideoService, AnswersOnlyItsOwnTokenAndServesOnlyFilmsByNumber) {
    // Any number but 7 leads to a path with no film behind it, which the service has to answer
    // with 404.
    const auto find = [](const std::string& id) { return id == "7" ? sampleSong() : "/missing"; };
    const StandInVideoService service(find), other(find);
    const auto ask = [&](const std::string& path, const std::string& token) {
        return fetch({service.endpoint() + path, {{"Authorization", "bearer " + token}}});
    };

    EXPECT_THAT(service.endpoint(), testing::StartsWith("http://127.0.0.1:"));
    EXPECT_THAT(ask("/videos/7", service.token()).body,
                HasSubstr(service.endpoint() + "/films/7.mp4"));
    EXPECT_EQ(ask("/videos/7", other.token()).status, 401);
    // No number, an unknown number, and an encoded slash that would decode to ../7.mp4.
    for (const char* path : {"/videos/", "/films/8.mp4", "/films/..%2F7.mp4"}) {
        EXPECT_EQ(ask(path, service.token()).status, 404) << path;
    }
    // A byte range includes both ends, so 4-7 is four bytes. No token is sent: the film itself is
    // served without one.
    const auto piece = fetch({service.endpoint() + "/films/7.mp4", {{"Range", "bytes=4-7"}}});
    EXPECT_EQ(piece.body, "ftyp");
}

TEST(Film, ShowsOpaquePicturesInItsOwnShapeAndEndsAfterASeekToItsEnd) {
    const StandInVideoService service([](const std::string&) { return sampleSong(); });
    Film film(service.endpoint() + "/films/1.mp4", false);
    Bitmap frame;
    int frames = 0;
    const std::uint8_t* firstPixels = nullptr;
    const auto playUntil = [&](const std::function<bool()>& condition) {
        return eventually([&] {
            // The count rises only when poll reports a new picture, so the address kept is that of
            // the first one drawn.
            if (film.poll({640, 640}, frame) && ++frames == 1) firstPixels = frame.pixels.data();
            return condition();
        });
    };

    // More than two pictures must have been drawn, or comparing the pixel addresses below would
    // say nothing about reuse.
    ASSERT_TRUE(playUntil([&] { return film.position() > 0.6 && frames > 2; }));
    // Fitted into 640 by 640, a 16:9 film keeps the full width and gets 640 * 9 / 16 = 360 rows.
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 360);
    // Each picture is drawn over the last, in the same memory.
    EXPECT_EQ(frame.pixels.data(), firstPixels);
    const Color curtain = frame.at(10, 120);
    EXPECT_GT(curtain.r, curtain.b + 0.3f);
    EXPECT_EQ(curtain.a, 1);

    EXPECT_NEAR(film.length(), 22, 0.2);
    // Half a second is left to play, far less than eventually allows.
    film.seek(21.5);
    EXPECT_TRUE(playUntil([&] { return film.hasEnded(); }));
}

TEST(Film, NeverOpensALocalFileEvenThroughAPlaylist) {
    TestServer server;
    const std::string local = sampleSong().string();
    server.answer("/list.m3u", {.body = "#EXTM3U\nfile://" + local + "\n"});
    server.answer("/list.ffconcat", {.body = "ffconcat version 1.0\nfile 'file:" + local + "'\n"});
    for (const auto& link :
         {local, "file://" + local, server.url("/list.m3u"), server.url("/list.ffconcat")}) {
        // A fresh log for each link, so that a line about an earlier one cannot satisfy the check.
        const LogLines log;
        Film film(link, false);
        bool shown = false;
        Bitmap frame;
        EXPECT_TRUE(eventually([&] {
            // Remembers a picture from any poll, not just from the last one before the end.
            shown = shown || film.poll({640, 360}, frame);
            return film.hasEnded();
        }));
        EXPECT_FALSE(shown) << link;
        EXPECT_THAT(log.all(), Contains(HasSubstr("film"))) << link;
    }
}

// A parent reads which film failed, and none of the secrets that its address may carry.
TEST(Film, NamesTheFilmThatCannotBePlayedWithoutItsSecrets) {
    TestServer server;
    server.answer("/broken.mp4", {.body = std::string(4096, 'x')});
    const auto address = server.url("/broken.mp4");
    auto link = address + "?signature=hidden#start";
    // Puts a name and password right after the two slashes. With the signature in the query,
    // \"hidden\" now stands in two places, and one search of the log covers both.
    link.insert(link.find("//") + 2, "parent:hidden@");
    const LogLines log;
    Film film(link, false);
    Bitmap frame;
    EXPECT_TRUE(eventually([&] { return film.poll({640, 360}, frame), film.hasEnded(); }));
    EXPECT_THAT(log.all(), Contains(HasSubstr("the film " + address + " cannot be played: ")));
    EXPECT_THAT(log.all(), testing::Not(Contains(HasSubstr("hidden"))));
}

}  // namespace
}  // namespace Nimbrook
