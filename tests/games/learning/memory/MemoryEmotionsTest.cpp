// The garden of feelings, played by finger from the first visit's spotlight to the end screen, and
// again without it.
#include <map>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/OnScreen.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

constexpr int setCount = 3;
constexpr int cardsPerSet = 6;
// A tap, and the two halves of the flip.
constexpr float flip = 0.7f;
// Then the check of the pair, and the lock that opens a little later.
constexpr float afterPair = 1;

std::string cardName(int set, int card) {
    return fmt::format("set{}/card{}", set, card);
}

const Picture& faceOf(const Visit& visit, const std::string& card) {
    return visit[card + "/picture"].get<Sprite>()->picture;
}

bool isFaceUp(const Visit& visit, const std::string& card) {
    return !visit[card + "/cover"].get<Sprite>()->isEnabled();
}

// The cards of a set, two by two as their faces pair them. The child sees them as they turn.
std::vector<std::pair<std::string, std::string>> pairsOf(const Visit& visit, int set) {
    std::map<std::string, std::vector<std::string>> byFace;
    for (int card = 0; card < cardsPerSet; ++card) {
        byFace[faceOf(visit, cardName(set, card)).name()].push_back(cardName(set, card));
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [face, cards] : byFace) {
        EXPECT_EQ(cards.size(), 2u) << face;
        pairs.emplace_back(cards.at(0), cards.at(1));
    }
    return pairs;
}

int touchableCards(Visit& visit, int set) {
    int count = 0;
    for (int card = 0; card < cardsPerSet; ++card) count += visit.canTouch(cardName(set, card));
    return count;
}

void findPair(Visit& visit, const std::pair<std::string, std::string>& pair) {
    visit.tap(pair.first);
    visit.wait(flip);
    visit.tap(pair.second);
    visit.wait(afterPair);
}

// Finds every pair of a set that is still face down.
void playSet(Visit& visit, int set, Vec2 size = wideScreen) {
    for (const auto& pair : pairsOf(visit, set)) {
        if (isFaceUp(visit, pair.first)) continue;
        EXPECT_TRUE(withinReach(visit, pair.first, size));
        EXPECT_TRUE(withinReach(visit, pair.second, size));
        findPair(visit, pair);
        EXPECT_TRUE(isFaceUp(visit, pair.first) && isFaceUp(visit, pair.second)) << pair.first;
        // A found pair's faces fly away, and do not come back.
        visit.wait(0.3f);
        EXPECT_EQ(visit[pair.first + "/picture"].scale, Vec2(0)) << pair.first;
    }
}

TEST(MemoryEmotions, IsPlayedFromTheSpotlightToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MEMORY_GAME_EMOTIONS);
    EXPECT_TRUE(visit.hears("memory/welcome-girl", 2));
    ASSERT_TRUE(visit.sees("spotlight", 3));
    visit.wait(1.2f);
    visit.snap("start");

    // The spotlight rests on the one card that takes a tap.
    std::string first;
    for (int card = 0; card < cardsPerSet; ++card) {
        if (visit.canTouch(cardName(0, card))) first = cardName(0, card);
    }
    ASSERT_EQ(touchableCards(visit, 0), 1);
    EXPECT_EQ(visit["spotlight"].position(), visit[first].position());
    std::string twin;
    for (const auto& [one, other] : pairsOf(visit, 0)) {
        if (one == first || other == first) twin = one == first ? other : one;
    }
    const std::string elsewhere = cardName(0, first == cardName(0, 0) ? 1 : 0);
    visit.tap(elsewhere);
    visit.wait(flip);
    EXPECT_FALSE(isFaceUp(visit, elsewhere));

    // Then on its twin, and the intro is cut short by the pair.
    visit.tap(first);
    visit.wait(1.2f);
    EXPECT_TRUE(isFaceUp(visit, first));
    EXPECT_EQ(visit["spotlight"].position(), visit[twin].position());
    ASSERT_EQ(touchableCards(visit, 0), 1);
    EXPECT_TRUE(visit.canTouch(twin));
    visit.forgetSounds();
    visit.tap(twin);
    EXPECT_TRUE(visit.hears("memory/match", flip));
    EXPECT_FALSE(visit.sees("spotlight", 0.6f + flip));
    EXPECT_EQ(touchableCards(visit, 0), 4);

    // Two unequal cards turn back, and a third is refused while they are up.
    const auto pairs = pairsOf(visit, 0);
    std::vector<std::pair<std::string, std::string>> apart;
    for (const auto& pair : pairs) {
        if (!isFaceUp(visit, pair.first)) apart.push_back(pair);
    }
    ASSERT_EQ(apart.size(), 2u);
    visit.tap(apart[0].first);
    visit.wait(flip);
    visit.forgetSounds();
    visit.tap(apart[1].first);
    visit.wait(0.1f);
    visit.tap(apart[1].second);
    EXPECT_TRUE(visit.hears("memory/miss", flip));
    visit.snap("wrong");
    EXPECT_FALSE(isFaceUp(visit, apart[1].second));
    visit.wait(flip + 0.3f);
    EXPECT_FALSE(isFaceUp(visit, apart[0].first));
    EXPECT_FALSE(isFaceUp(visit, apart[1].first));
    EXPECT_FALSE(isFaceUp(visit, apart[1].second));

    // A card that waits alone makes its twin sparkle after a while.
    visit.tap(apart[0].first);
    visit.wait(flip + 5);
    EXPECT_FALSE(visit.sees("hint"));
    ASSERT_TRUE(visit.sees("hint", 1.2f));
    EXPECT_TRUE(visit["hint"].isWithin(visit[apart[0].second]));
    visit.snap("hint");
    visit.tap(apart[0].second);
    visit.wait(flip);
    EXPECT_FALSE(visit.sees("hint"));
    // The lock opens a little after a pair is found.
    visit.wait(0.2f);
    EXPECT_EQ(starShare(visit), 0);

    // The next set comes a second after the last pair.
    visit.tap(apart[1].first);
    visit.wait(flip);
    visit.tap(apart[1].second);
    visit.wait(flip + 0.8f);
    EXPECT_FALSE(visit.sees("set1"));
    ASSERT_TRUE(visit.sees("set1", 0.4f));
    EXPECT_FALSE(visit.sees("set0"));

    for (int set = 1; set < setCount; ++set) {
        ASSERT_TRUE(visit.canTouch(cardName(set, cardsPerSet - 1), 2)) << set;
        visit.wait(0.3f);
        EXPECT_NEAR(starShare(visit), static_cast<float>(set) / setCount, 1e-3) << set;
        if (set == 2) visit.snap("winter");
        if (set == 1) {
            visit.tap(cardName(set, 0));
            visit.wait(flip);
            visit.snap("mid-play");
            visit.tap(cardName(set, 0));
            visit.wait(flip + 0.3f);
        }
        playSet(visit, set);
    }
    ASSERT_TRUE(visit.reachesEndScreen(6));
    EXPECT_NEAR(starShare(visit), 1, 1e-3);
    visit.snap("end");

    visit.forgetSounds();
    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MEMORY_GAME_EMOTIONS));
    const auto events = sentEvents("Memory_Emotions_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "userId deviceId sessionLength timestamp gameName offlineSession isCompleted "
              "isStarted isReplayed isNext gameExit isDemoCompleted homeButton exitApplication "
              "avatarGender wrongAttempts correctAttempts totalItemsCount levelCompleted");
    EXPECT_EQ(event.text("gameName"), "Memory_Emotions_Game");
    EXPECT_EQ(event.text("offlineSession"), "true");
    EXPECT_EQ(event.text("avatarGender"), "female");
    expectIntegers(event, {{"isCompleted", 1},
                           {"isStarted", 1},
                           {"isReplayed", 1},
                           {"isNext", 0},
                           {"gameExit", 0},
                           {"homeButton", 0},
                           {"isDemoCompleted", 1},
                           {"wrongAttempts", 1},
                           {"correctAttempts", 9},
                           {"totalItemsCount", 18},
                           {"levelCompleted", 1},
                           {"exitApplication", 0}});

    // Seen once: no intro and no spotlight, and any card turns.
    ASSERT_TRUE(visit.canTouch(cardName(0, cardsPerSet - 1), 3));
    visit.wait(0.2f);
    EXPECT_TRUE(visit.hears("memory/deal"));
    EXPECT_FALSE(visit.hears("memory/welcome"));
    EXPECT_EQ(touchableCards(visit, 0), cardsPerSet);
    EXPECT_FALSE(visit.sees("spotlight", 1));
    findPair(visit, pairsOf(visit, 0).at(0));
    visit.back();
    visit.wait(1);
    const auto left = sentEvents("Memory_Emotions_Game").at(1);
    EXPECT_EQ(left.integer("gameExit"), 1);
    EXPECT_EQ(left.integer("homeButton"), 1);
    EXPECT_EQ(left.integer("isDemoCompleted"), 0);
    EXPECT_EQ(left.integer("levelCompleted"), 0);
    EXPECT_EQ(left.integer("isCompleted"), 0);
    EXPECT_EQ(left.integer("correctAttempts"), 1);
}

TEST(MemoryEmotions, LeftOfflineInTheSpotlightWaitsInTheQueue) {
    Visit visit({.child = Child::girl, .offline = true});
    visit.open(Scenes::MEMORY_GAME_EMOTIONS);
    ASSERT_TRUE(visit.sees("spotlight", 3));
    visit.wait(1.2f);
    int spotlit = 0;
    while (spotlit < cardsPerSet - 1 && !visit.canTouch(cardName(0, spotlit))) ++spotlit;
    visit.tap(cardName(0, spotlit));
    visit.wait(flip);
    visit.back();
    visit.wait(1);

    const auto records = queuedRecords("Memory_Emotions_Game");
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records[0];
    EXPECT_EQ(record.keys(),
              "timestamp sessionLength isCompleted isStarted offlineSession userId deviceId "
              "gameName levelCompleted correctAttempts wrongAttempts totalItemsCount isReplayed "
              "isNext homeButton gameExit demoCompleted exitApplication avatarGender");
    EXPECT_TRUE(record.boolean("offlineSession"));
    // A tap that the spotlight asks for is not yet play.
    expectIntegers(record, {{"isCompleted", 0},
                            {"isStarted", 0},
                            {"gameExit", 1},
                            {"homeButton", 1},
                            {"demoCompleted", 0},
                            {"levelCompleted", 0},
                            {"totalItemsCount", 6}});
}

TEST(MemoryEmotions, EverySetIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::MEMORY_GAME_EMOTIONS);
        EXPECT_TRUE(visit.hears("memory/welcome-boy", 2));
        ASSERT_TRUE(visit.sees("spotlight", 3));
        // The intro's second line follows the first.
        EXPECT_TRUE(visit.hears("memory/rules-boy", 4));
        for (int set = 0; set < setCount; ++set) {
            ASSERT_TRUE(visit.sees(cardName(set, cardsPerSet - 1), 3)) << set;
            visit.wait(1.2f);
            if (set == 0) {
                visit.snap(fmt::format("{}x{}-start", size.x, size.y));
                // The spotlight's pair first, as it asks.
                for (const auto& pair : pairsOf(visit, 0)) {
                    if (!visit.canTouch(pair.first) && !visit.canTouch(pair.second)) continue;
                    findPair(visit, visit.canTouch(pair.first)
                                        ? pair
                                        : std::pair{pair.second, pair.first});
                }
            }
            if (set == 1) {
                visit.tap(cardName(set, 2));
                visit.wait(flip);
                visit.snap(fmt::format("{}x{}-mid-play", size.x, size.y));
                visit.tap(cardName(set, 2));
                visit.wait(flip + 0.3f);
            }
            playSet(visit, set, size);
        }
        ASSERT_TRUE(visit.reachesEndScreen(6)) << size.x;
        visit.snap(fmt::format("{}x{}-end", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
