// The garden of feelings, played by finger from the first visit's spotlight to the end screen, and
// again without it.
#include <map>
#include "games/support/LearningPlays.h"

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/OnScreen.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace FeelingsGarden;

// Plays the garden to its end, replays it, finds a single pair and leaves. Event 0 must describe
// the finished session and event 1 the abandoned one, with counts and flags that start afresh.
TEST(MemoryEmotions, IsPlayedFromTheSpotlightToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MEMORY_GAME_EMOTIONS);
    FeelingsGarden::play(visit);
    ASSERT_FALSE(HasFailure());
    EXPECT_NEAR(starShare(visit), 1, 1e-3);
    visit.snap("end");

    // The sounds of the first round are dropped, so that the checks for the deal and the missing
    // welcome further down speak of the replay alone.
    visit.forgetSounds();
    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MEMORY_GAME_EMOTIONS));
    const auto events = sentEvents("Memory_Emotions_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(visit.logged("analytics: captured event"));
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "userId deviceId sessionLength timestamp gameName offlineSession isCompleted "
              "isStarted isReplayed isNext gameExit isDemoCompleted homeButton exitApplication "
              "avatarGender wrongAttempts correctAttempts totalItemsCount levelCompleted");
    EXPECT_EQ(event.text("gameName"), "Memory_Emotions_Game");
    // In the sent event this value is text, while the queued record of the next test holds a
    // boolean under the same key.
    EXPECT_EQ(event.text("offlineSession"), "true");
    EXPECT_EQ(event.text("avatarGender"), "female");
    // The 18 items are cards, which make 9 pairs, so 9 correct attempts mean that each pair was
    // found; the one wrong attempt is counted apart and takes nothing from them.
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
    // With the spotlight on, only some cards answer; a full count shows that nothing holds the
    // others back.
    EXPECT_EQ(touchableCards(visit, 0), cardsPerSet);
    EXPECT_FALSE(visit.sees("spotlight", 1));
    // One pair is found and no more, which gives the single correct attempt expected below and
    // leaves the level incomplete.
    findPair(visit, pairsOf(visit, 0).at(0));
    visit.back();
    visit.wait(1);
    const auto left = sentEvents("Memory_Emotions_Game").at(1);
    EXPECT_EQ(left.integer("gameExit"), 1);
    EXPECT_EQ(left.integer("homeButton"), 1);
    // The flag belongs to the session, not to the child: the first session had it at 1, and this
    // one, without a spotlight, reports 0.
    EXPECT_EQ(left.integer("isDemoCompleted"), 0);
    EXPECT_EQ(left.integer("levelCompleted"), 0);
    EXPECT_EQ(left.integer("isCompleted"), 0);
    EXPECT_EQ(left.integer("correctAttempts"), 1);
}

// Leaves in the middle of the spotlight while offline, so the session has to be kept in the queue,
// with the exit recorded but no start of play.
TEST(MemoryEmotions, LeftOfflineInTheSpotlightWaitsInTheQueue) {
    Visit visit({.child = Child::girl, .offline = true});
    visit.open(Scenes::MEMORY_GAME_EMOTIONS);
    ASSERT_TRUE(visit.sees("spotlight", 3));
    visit.wait(1.2f);
    // Looks for the first card that can be touched. If cards 0 and 1 do not answer and 2 does, the
    // loop ends at 2. The bound keeps the index on an existing card even when none answers.
    int spotlit = 0;
    while (spotlit < cardsPerSet - 1 && !visit.canTouch(cardName(0, spotlit))) ++spotlit;
    visit.tap(cardName(0, spotlit));
    // The card is given the time of its turn before the game is left.
    visit.wait(flip);
    visit.back();
    visit.wait(1);

    const auto records = queuedRecords("Memory_Emotions_Game");
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records[0];
    // The queued record has its own key order, and its own name for one key: demoCompleted, where
    // the sent event says isDemoCompleted.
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

// Plays each set on both screen shapes, starting each time as a first visit. The first set has to
// pass through the spotlight before playSet can take over.
TEST(MemoryEmotions, EverySetIsInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::MEMORY_GAME_EMOTIONS);
        EXPECT_TRUE(visit.hears("memory/welcome-boy", 2));
        ASSERT_TRUE(visit.sees("spotlight", 3));
        // The intro's second line follows the first.
        EXPECT_TRUE(visit.hears("memory/rules-boy", 4));
        for (int set = 0; set < setCount; ++set) {
            // The card with the highest index stands for the whole set having been dealt.
            ASSERT_TRUE(visit.sees(cardName(set, cardsPerSet - 1), 3)) << set;
            visit.wait(1.2f);
            if (set == 0) {
                visit.snap(fmt::format("{}x{}-start", size.x, size.y));
                // Two of the cast watch beside the board on every screen, whole.
                for (const char* who : {"mirel", "vesko"}) {
                    ASSERT_TRUE(visit.sees(who)) << who << " at " << size.x;
                    // The figures are only looked at, so they must lie within the screen but need
                    // not be large enough for a finger.
                    EXPECT_TRUE(withinReach(visit, std::string(who) + "/figure", size,
                                            {.fingerSized = false}));
                }
                // The spotlight's pair first, as it asks.
                for (const auto& pair : pairsOf(visit, 0)) {
                    // Pairs with no card that answers are skipped and left to playSet. The
                    // question is put anew for each pair, since finding the lit one may open
                    // others.
                    if (!visit.canTouch(pair.first) && !visit.canTouch(pair.second)) continue;
                    // If only the second card answers, the pair is turned round, so that the card
                    // that can be touched comes first: {a, b} becomes {b, a}.
                    findPair(visit, visit.canTouch(pair.first)
                                        ? pair
                                        : std::pair{pair.second, pair.first});
                }
            }
            if (set == 1) {
                // One card is opened for the picture and then tapped again, so that playSet does
                // not begin with a card left open from here.
                visit.tap(cardName(set, 2));
                visit.wait(flip);
                visit.snap(fmt::format("{}x{}-mid-play", size.x, size.y));
                visit.tap(cardName(set, 2));
                visit.wait(flip + 0.3f);
            }
            playSet(visit, set, size);
        }
        // Fatal, as a picture of the end is of no use when the end was not reached.
        ASSERT_TRUE(visit.reachesEndScreen(6)) << size.x;
        visit.snap(fmt::format("{}x{}-end", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
