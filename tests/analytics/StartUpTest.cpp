#include <nlohmann/json.hpp>

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsVisit.h"
#include "analytics/AppMetricDataAnalyticsTracker.h"
#include "analytics/offline/LocalDataManager.h"
#include "analytics/offline/QueueText.h"
#include "analytics/offline/ReplayTable.h"
#include "platform/device/FolderLock.h"
#include "support/FullDisk.h"
#include "support/TestServer.h"

namespace Nimbrook {
namespace {

using namespace testing;

const std::string threeRecords = R"({"Sessions":[{"userId":"a"},{"userId":"b"},{"userId":"c"}]})";

std::string usersOf(const std::vector<Reported>& reports) {
    std::string users;
    for (const auto& report : reports) users += report.text("userId");
    return users;
}

TEST(QueueReplay, WalksEveryQueueOnTimeAndPastUnreadableOnes) {
    std::map<Log::Level, int> sentLines;
    const Log::Redirect heard([&](Log::Level level, std::string_view line) {
        if (line == "Event Sent") ++sentLines[level];
    });
    AnalyticsVisit visit;
    for (const auto& file : replayTable()) {
        visit.data().write(file.name + ".json", R"({"Sessions":[{}]})");
    }
    visit.data().write("FTO_Traveling_Game.json", std::string(100'000, '['));
    visit.data().write("Snake_Ladder.json", threeRecords);
    visit.waitTill(26.9);
    EXPECT_EQ(sentEvents("Supermarket_Game").size(), 1u);
    EXPECT_THAT(sentEvents("Library_Game"), IsEmpty());
    visit.waitTill(31);
    EXPECT_NEAR(AnalyticsManager::Instance()->EndSessionAppMetric(), 1, 0.05);

    const auto emptied = [&](const auto& file) {
        return visit.data().read(file.name + ".json") == "[]" && !sentEvents(file.name).empty();
    };
    EXPECT_EQ(std::ranges::count_if(replayTable(), emptied), 52);
    EXPECT_EQ(visit.data().read("FTO_Traveling_Game.json").size(), 100'000u);
    EXPECT_EQ(visit.data().read("Snake_Ladder.json"), threeRecords);
    // The find-the-object games send theirs silently, and the decoration games loudly.
    EXPECT_THAT(sentLines, ElementsAre(Pair(Log::Level::info, 45), Pair(Log::Level::error, 2)));
}

TEST(QueueReplay, RemovesExactlyWhatItSentEvenWhenCutShort) {
    AnalyticsVisit visit;
    visit.data().write("FTO_Traveling_Game.json", threeRecords);
    visit.data().write("FTO_Fruits_Game.json", threeRecords);
    visit.waitTill(1.3);
    Time::setScale(0);
    visit.wait(2);
    EXPECT_EQ(usersOf(sentEvents("FTO_Traveling_Game")), "ab");
    LocalDataManager::UpdateLocalQueue({{"userId", "late"}}, "FTO_Traveling_Game");
    Time::setScale(1);
    visit.waitTill(1.8);
    EXPECT_EQ(usersOf(queuedRecords("FTO_Traveling_Game")), "late");

    visit.restart();
    EXPECT_EQ(usersOf(queuedRecords("FTO_Fruits_Game")), "c");
    visit.waitTill(3);
    EXPECT_EQ(usersOf(sentEvents("FTO_Traveling_Game")), "abclate");
    EXPECT_EQ(usersOf(sentEvents("FTO_Fruits_Game")), "abc");
}

// As in the app, the notes are written while the frames go on: each record still goes once, and
// one queued meanwhile waits for the next start.
TEST(QueueReplay, SendsEachRecordOnceWhileItsWritesAreLeftToTheWriter) {
    VisitOptions options;
    options.writesAsTheAppDoes = true;
    AnalyticsVisit visit(options);
    std::string queue = R"({"Sessions":[)", users;
    for (int n = 0; n < 26; ++n) {
        const char user = static_cast<char>('a' + n);
        queue += fmt::format(R"({}{{"userId":"{}"}})", n ? "," : "", user);
        users += user;
    }
    visit.data().write("FTO_Traveling_Game.json", queue + "]}");
    visit.data().write("FTO_Fruits_Game.json", threeRecords);
    visit.waitTill(2.5);
    LocalDataManager::queueLater({{"userId", "late"}}, "FTO_Traveling_Game");
    // Till that many have gone; each frame waits for the writes asked for in it.
    const auto sendsTill = [&](std::size_t count) {
        for (int second = 0; second < 600 && sentEvents("FTO_Traveling_Game").size() < count;)
            visit.waitTill(++second);
        visit.wait(1);
    };
    sendsTill(users.size());
    EXPECT_EQ(usersOf(sentEvents("FTO_Traveling_Game")), users);
    EXPECT_EQ(usersOf(sentEvents("FTO_Fruits_Game")), "abc");
    device().writer().drain();
    EXPECT_EQ(usersOf(queuedRecords("FTO_Traveling_Game")), "late");
    EXPECT_EQ(visit.data().read("FTO_Fruits_Game.json"), "[]");

    visit.restart();
    sendsTill(users.size() + 1);
    EXPECT_EQ(usersOf(sentEvents("FTO_Traveling_Game")), users + "late");
    EXPECT_EQ(usersOf(sentEvents("FTO_Fruits_Game")), "abc");
}

// Also while its writes are left to the writer, as in the app: a record is counted as sent only
// once its event is on the disk.
TEST(QueueReplay, AFullDiskNeverMakesTheNextStartSendAgain) {
    struct Case {
        std::string users;
        std::size_t padding;
        // For more events as the replay begins.
        std::size_t room;
    };
    // Records too large to be written again while the disk is full, though their events are
    // small, with room for about one more event; and a queue that could be written again, whose
    // one event cannot be stored.
    for (const auto& [users, padding, room] : {Case{"abc", 100'000, 600}, Case{"a", 0, 200}}) {
        for (const bool asTheApp : {false, true}) {
            SCOPED_TRACE(fmt::format(
                "{}, {}", users, asTheApp ? "written as the app does" : "each write waited for"));
            VisitOptions options;
            options.writesAsTheAppDoes = asTheApp;
            AnalyticsVisit visit(options);
            std::string queue;
            for (const char user : users) {
                queue += fmt::format(R"({}{{"userId":"{}","x":"{}"}})", queue.empty() ? "" : ",",
                                     user, std::string(padding, '.'));
            }
            visit.data().write("FTO_Traveling_Game.json", R"({"Sessions":[)" + queue + "]}");
            visit.waitTill(0.9);
            device().writer().drain();
            {
                const FullDisk full(visit.data().read("events.jsonl").size() + room);
                // Till the replay has given up, which the writer says when it does.
                if (asTheApp) {
                    EXPECT_TRUE(visit.waitUntil([&] { return visit.logged("not be stored"); }));
                } else {
                    visit.waitTill(2);
                }
                device().writer().drain();
            }
            visit.restart();
            const auto emptied = [&] {
                return visit.data().read("FTO_Traveling_Game.json") == "[]";
            };
            EXPECT_TRUE(visit.waitUntil(emptied, 60));
            device().writer().drain();
            EXPECT_EQ(usersOf(sentEvents("FTO_Traveling_Game")), users);
        }
    }
}

// Where the data folder cannot be locked, another copy of the app could be sending its queues:
// this one sends none of them, nor finishes their writes, and says so.
TEST(QueueReplay, SendsNothingQueuedFromADataFolderThatCannotBeLocked) {
    const auto system = FolderLock::system;
    FolderLock::system.lock = [](int) {
        errno = ENOLCK;
        return -1;
    };
    {
        AnalyticsVisit visit({.prepare = [](const TemporaryFolder& data) {
            data.write("FTO_Traveling_Game.json", threeRecords);
        }});
        visit.waitTill(31);
        EXPECT_EQ(visit.data().read("FTO_Traveling_Game.json"), threeRecords);
        EXPECT_THAT(sentEvents("FTO_Traveling_Game"), IsEmpty());
        EXPECT_TRUE(visit.logged("cannot lock the data folder"));
        EXPECT_TRUE(visit.logged("the sessions kept from earlier visits are not sent in this one"));
    }
    FolderLock::system = system;
}

// An append is noted, then written: a kill after the note, before the first byte of the end or
// after some of it, leaves the next start to write the session back at once, whatever the
// queue, and it is sent once.
TEST(QueueReplay, TheNextStartWritesBackAnAppendThatAKillCut) {
    using namespace LocalDataManager;
    const std::string& queue = threeRecords;
    const std::string end = R"(,{"userId":"d"}]})";
    const auto from = queue.size() - 2;
    const auto whole = queue.substr(0, from) + end;
    // Of a queue whose first record went.
    const QueueNote noted{1, fingerprintOf(queue), layoutOf(queue, recordsIn(queue).value()),
                          QueueEnd{from, end, fingerprintOf(queue.substr(0, from)), {4, from + 1}}};
    // One sent in this order, one sent last, and one never sent.
    const std::vector<std::string> games = {"FTO_Traveling_Game", "UserDeviceInfo", "Snake_Ladder"};
    for (const std::size_t written : {std::size_t{0}, std::size_t{1}, std::size_t{8}, end.size()}) {
        SCOPED_TRACE(fmt::format("{} bytes of the end written", written));
        const auto cut = queue.substr(0, from) + end.substr(0, written) +
                         (written < 2 ? queue.substr(from + written) : "");
        AnalyticsVisit visit({.offline = true, .prepare = [&](const TemporaryFolder& data) {
                                  for (const auto& game : games) {
                                      data.write(game + ".json", cut);
                                      data.write(game + ".sent", noteText(noted));
                                  }
                              }});
        visit.frame();
        device().writer().drain();
        for (const auto& game : games) {
            EXPECT_EQ(visit.data().read(game + ".json"), whole) << game;
            EXPECT_EQ(usersOf(queuedRecords(game)), "bcd") << game;
        }
        visit.restart();
        device().setOffline(false);
        visit.waitTill(32);
        EXPECT_EQ(usersOf(sentEvents("FTO_Traveling_Game")), "bcd");
        // And this visit's own.
        EXPECT_EQ(sentEvents("UserDeviceInfo").size(), 4u);
        EXPECT_EQ(visit.data().read("Snake_Ladder.json"), whole);
    }
}

// The longest frame of two seconds of the replay of a queue of that many records, once it was read.
double longestFrameReplaying(int records) {
    AnalyticsVisit visit;
    std::string queue = R"({"Sessions":[)";
    for (int n = 0; n < records; ++n) {
        queue += fmt::format(R"({}{{"userId":"{}","sessionLength":{}.5,"timestamp":1.8e9}})",
                             n ? "," : "", n, n);
    }
    visit.data().write("FTO_Traveling_Game.json", queue + "]}");
    visit.waitTill(1.05);
    std::chrono::duration<double> longest{};
    while (Time::now() < 3.1) {
        const auto started = std::chrono::steady_clock::now();
        visit.frame();
        longest = std::max<std::chrono::duration<double>>(
            longest, std::chrono::steady_clock::now() - started);
    }
    EXPECT_EQ(sentEvents("FTO_Traveling_Game").size(), 11u) << records;
    return longest.count();
}

TEST(QueueReplay, SendsFromAQueueOfAHundredThousandAsSmoothlyAsFromAThousand) {
    const double few = longestFrameReplaying(1'000);
    const double many = longestFrameReplaying(100'000);
    // Leeway for a busy machine; rewriting the queue for each record takes far longer.
    EXPECT_LT(many, 1.5 * few + 0.05) << "with a thousand: " << few;
}

TEST(QueueReplay, DoesNothingAfterAnOfflineStart) {
    AnalyticsVisit visit({.offline = true});
    visit.data().write("FTO_Forest_Game.json", threeRecords);
    visit.waitTill(1.2);
    device().setOffline(false);
    visit.waitTill(6);
    EXPECT_EQ(visit.data().read("FTO_Forest_Game.json"), threeRecords);
    EXPECT_NEAR(AnalyticsManager::Instance()->EndSessionAppMetric(), 2, 0.05);
}

TEST(DeviceInfo, AReportQueuedOfflineIsSentOnceByTheNextOnlineRun) {
    AnalyticsVisit visit;
    device().setOffline(true);
    visit.waitTill(5.2);
    EXPECT_GT(queuedRecords("UserDeviceInfo").at(0).integer("systemMemorySize"), 0);
    visit.restart();
    visit.waitTill(28);
    const auto events = sentEvents("UserDeviceInfo");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text("appVersionNumber"), device().facts().appVersion);
    EXPECT_THAT(queuedRecords("UserDeviceInfo"), IsEmpty());
}

TEST(AppMetric, AnOfflineRunIsOneRecordWithItsLatestFigures) {
    AnalyticsVisit visit({.offline = true});
    visit.waitTill(10);
    hub().captureAppMetric();
    EXPECT_THAT(queuedRecords("AppMetricData"), IsEmpty());
    visit.waitTill(18);
    AppMetricDataAnalyticsTracker::Instance()->setParentalGateIncorrectAttempts();
    hub().setProfilesCount(3);
    hub().newAvatarCreated = 1;
    hub().captureAppMetric();
    const double firstOpened = queuedRecords("AppMetricData").at(0).number("Lastopened");

    visit.restart();
    device().poll(1000);
    visit.waitTill(18);
    const auto records = queuedRecords("AppMetricData");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].integer("parentalGateIncorrectAttempts"), 1);
    EXPECT_EQ(records[0].integer("TotalNumberOfAvatarsCreated"), 3);
    EXPECT_EQ(records[1].integer("TotalNumberOfAvatarsCreated"), 0);
    EXPECT_EQ(records[1].number("firstOpened"), firstOpened);
    EXPECT_NEAR(records[1].number("Lastopened"), firstOpened + 1000, 1);
}

TEST(AppMetric, GoingOfflineNeverOverwritesAnEarlierRunsRecord) {
    AnalyticsVisit visit;
    visit.waitTill(18);
    EXPECT_EQ(sentEvents("Games_Screen").at(0).text("gameName"), "AppMetricData");
    visit.data().write("AppMetricData.json", R"({"Sessions":[{"userId":"earlier"}]})");
    device().setOffline(true);
    hub().captureAppMetric();
    hub().captureAppMetric();
    EXPECT_EQ(usersOf(queuedRecords("AppMetricData")), "earlier" + device().id() + "_Avatar_1");
}

TEST(AppStart, ReportsTheOpeningTheDeviceAndEachSceneChangeToTheEndpoint) {
    TestServer server;
    server.answer("/events", {});
    Visit visit({.settings = fmt::format(R"({{"analyticsEndpoint":"{}"}})", server.url("/events")),
                 .scenes = {{"Elsewhere", [](Object&) {}}}});
    visit.wait(6);
    visit.open("Elsewhere");
    std::string posted;
    const auto hasAll = [&] {
        for (const auto& request : server.requests()) posted += request.body;
        return posted.find("AppMetricData") != posted.npos;
    };
    EXPECT_TRUE(visit.waitUntil(hasAll));
    EXPECT_THAT(posted, AllOf(HasSubstr(R"("userId":")" + device().id() +
                                        R"(","events":[{"name":"app_open","params":[]})"),
                              HasSubstr("UserDeviceInfo")));
}

}  // namespace
}  // namespace Nimbrook
