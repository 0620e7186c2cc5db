#include <nlohmann/json.hpp>

#include "analytics/offline/LocalDataManager.h"
#include "analytics/offline/ReplayTable.h"
#include "platform/device/Device.h"
#include "support/FullDisk.h"
#include "support/LogLines.h"
#include "support/TemporaryFolder.h"

namespace Nimbrook {
namespace {

using namespace testing;
using namespace LocalDataManager;

struct OfflineQueue : Test {
    TemporaryFolder folder;
    LogLines log;
    Device running{{.dataFolder = folder.path(), .simulated = true}};
};

TEST_F(OfflineQueue, AppendsOverwritesAndRemovesOnlyWhatWasSent) {
    folder.write("A game.json", "[]");
    UpdateLocalQueueAppmetric({{"z", 0.1 + 0.2}, {"a", ""}}, "A game", true);
    const auto sent = FromJson(FetchJsonString("A game").value()).value();
    UpdateLocalQueue({{"n", 2}}, "A game");
    UpdateLocalQueueAppmetric({{"n", 3}}, "A game", true);
    EXPECT_EQ(folder.read("A game.json"),
              R"({"Sessions":[{"z":0.30000000000000004,"a":""},{"n":3}]})");
    removeSent(sent, "A game");
    removeSent(sent, "A game");
    EXPECT_EQ(folder.read("A game.json"), R"({"Sessions":[{"n":3}]})");
    EXPECT_THAT(log.all(), IsEmpty());
}

TEST_F(OfflineQueue, SendsTheOldestOnlyWhenTheRestIsWrittenAndTakesItOutOnlyIfItWent) {
    UpdateLocalQueue({{"n", 1}}, "Game");
    UpdateLocalQueue({{"n", 2}}, "Game");
    int sends = 0;
    const auto refused = [&] { return ++sends, false; };
    const auto taken = [&] { return ++sends, true; };
    EXPECT_FALSE(sendOldest({{"n", 2}}, "Game", taken)) << "not the oldest";
    EXPECT_FALSE(sendOldest({{"n", 1}}, "Game", refused));
    {
        const FullDisk full;
        EXPECT_FALSE(sendOldest({{"n", 1}}, "Game", taken));
    }
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(folder.read("Game.json"), R"({"Sessions":[{"n":1},{"n":2}]})");
    EXPECT_TRUE(sendOldest({{"n", 1}}, "Game", taken));
    EXPECT_TRUE(sendOldest({{"n", 2}}, "Game", taken));
    EXPECT_EQ(sends, 3);
    EXPECT_EQ(folder.read("Game.json"), "[]");
    EXPECT_THAT(Folder(folder.path()).list(), ElementsAre("Game.json", "device-id"));
}

TEST_F(OfflineQueue, AnUnreadableFileIsSetAsideAndCostsNoLaterSession) {
    std::string wide = R"({"Sessions":[{)";
    for (int i = 0; i < 200'000; ++i) wide += fmt::format(R"("{}":0,)", i);
    const std::vector<std::string> texts{
        R"({"Sessions":[{"userId":"cut sh)",
        std::string("\0\xff\xfe binary", 10),
        "{}",
        R"("Sessions")",
        R"({"Sessions":{"a":{}}})",
        R"({"Sessions":[{},1]})",
        R"({"Sessions":[{"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}]}",
        wide + R"("a":0}]})",
    };
    int number = 0;
    for (const auto& text : texts) {
        folder.write("Game.json", text);
        EXPECT_TRUE(UpdateLocalQueue({{"n", 1}}, "Game"));
        EXPECT_TRUE(folder.read("Game.json") == R"({"Sessions":[{"n":1}]})") << number;
        EXPECT_TRUE(folder.read(fmt::format("Game.json.unreadable-{}", ++number)) == text);
    }
}

TEST(ReplayTable, ReadsEachKeyFromItsMemberAndWrongKindsAsNothing) {
    using Value = decltype(EventParameter::value);
    const auto record = Json::parse(R"({"category": "c", "demoCompleted": 1, "isDemoCompleted": 2,
        "gametype": "g", "IsStarted": 3, "isStarted": 4, "timeStamp": 5, "timestamp": 6,
        "offlineSession": false, "userId": 7, "homeButton": "x", "gameExit": 1e30})");
    const std::vector<std::tuple<std::string, std::string, Value>> cases{
        {"Salad_Game", "Category", "c"},     {"Salad_Game", "isDemoCompleted", 1},
        {"Salad_Game", "timestamp", 6.0},    {"Salad_Game", "offlineSession", "true"},
        {"Salad_Game", "userId", ""},        {"Salad_Game", "homeButton", 0},
        {"Salad_Game", "gameExit", 0},       {"Sort_Japan", "isDemoCompleted", 2},
        {"Sort_Japan", "gameType", "g"},     {"Matching_Drawing", "isStarted", 3},
        {"Job_Outfit_Game", "IsStarted", 3}, {"Drawing_Wall", "timestamp", 5.0},
        {"Basketball_Game", "isNext", 0},    {"Songs_Section", "lengthWatched", 0.0},
    };
    for (const auto& [name, key, value] : cases) {
        const auto file = std::ranges::find(replayTable(), name, &ReplayedFile::name);
        ASSERT_NE(file, replayTable().end()) << name;
        EXPECT_THAT(file->parametersOf(record), Contains(FieldsAre(key, value))) << name << key;
    }
}

}  // namespace
}  // namespace Nimbrook
