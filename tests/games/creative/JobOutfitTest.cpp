// The dressing corner, played by finger: the hand's lesson over the arrows, the wish in the bubble,
// three outfits turned on the carousels, and the end screen; a second visit starts with the wish.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/Speech.h"
#include "games/creative/joboutfit/JobOutfitAnalyticsTracker.h"
#include "games/creative/joboutfit/OutfitAssetsController.h"
#include "games/support/CreativePlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// From a point of the row in the right half, sideways by that share of the screen's width.
void slideAcross(Visit& visit, const std::string& row, float share) {
    const float width = camera().visibleRect().size().x;
    const Vec2 from = visit[row + "-area"].position() + Vec2(width * 0.15f, 0);
    visit.drag(Spot::inWorld(from), Spot::inWorld(from + Vec2(width * share, 0)), 0.2f);
    visit.wait(turnSeconds);
}

TEST(JobOutfit, AnItemFitsTheJobWhoseKeywordItsNameHolds) {
    const std::vector<std::string> hatless = {"doctor"};
    struct Case {
        OutfitPiece piece;
        const char* item;
        const char* keyword;
        bool fits;
    };
    const Case cases[] = {
        {OutfitPiece::SHIRT, "chef-jacket", "chef", true},
        {OutfitPiece::PANT, "chef-trousers", "police", false},
        {OutfitPiece::HAT, "police-cap", "police", true},
        // A hatless job wears no hat, and only that.
        {OutfitPiece::HAT, "noHat", "doctor", true},
        {OutfitPiece::HAT, "doctor-cap", "doctor", false},
        {OutfitPiece::SHIRT, "doctor-coat", "doctor", true},
        {OutfitPiece::HAT, "noHat", "chef", false},
        // With no job on show nothing fits, not even the bare head.
        {OutfitPiece::SHIRT, "chef-jacket", "", false},
        {OutfitPiece::HAT, "noHat", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(belongsToJob(c.piece, c.item, c.keyword, hatless), c.fits)
            << c.item << " for '" << c.keyword << "'";
    }
}

TEST(JobOutfit, AFirstVisitIsTaughtByTheHandThenThreeOutfitsWin) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::OUTFIT_JOBS);
    playJobOutfit(visit);
    ASSERT_FALSE(HasFailure());
    visit.snap("end");
    visit.tap("btnNextGame");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto events = sentEvents("Job_Outfit_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp offlineSession maxScore "
              "userScore homeButton isDemoCompleted isCompleted isReplayed avatarGender IsStarted "
              "exitApplication");
    expectIntegers(events[0], {{"maxScore", 3},
                               {"userScore", 3},
                               {"isCompleted", 1},
                               {"IsStarted", 1},
                               {"homeButton", 0},
                               {"isDemoCompleted", 0},
                               {"exitApplication", 0}});
    EXPECT_EQ(events[0].text("offlineSession"), "false");
    EXPECT_EQ(events[0].text("avatarGender"), "female");
    EXPECT_EQ(events[0].text("category"), "People");
}

TEST(JobOutfit, AQuickLessonASwipeAndOneOutfitThenBackQueuesTheVisitOffline) {
    Visit visit({.child = Child::boy, .offline = true});
    visit.open(Scenes::OUTFIT_JOBS);
    visit.wait(2.5f);

    // Each job has one piece on each carousel, whose names hold no other job's keyword, and the
    // first item of each belongs to no job.
    const auto& names = game(visit);
    for (const char* row : rowNames) {
        const auto& turning = carousel(visit, row);
        std::map<std::string, int> pieces;
        for (std::size_t index = 0; index < turning.items().size(); ++index) {
            const auto& item = turning.items()[index]->name;
            int owners = 0;
            for (const auto& job :
                 {"doctor", "chef", "firefighter", "farmer", "police", "painter"}) {
                if (belongsToJob(turning.type(), item, job, names.jobsWithBlankHat())) {
                    ++owners;
                    ++pieces[job];
                }
            }
            EXPECT_EQ(owners, index == 0 ? 0 : 1) << item;
        }
        for (const auto& [job, count] : pieces) EXPECT_EQ(count, 1) << job << " in " << row;
        EXPECT_EQ(pieces.size(), 6u) << row;
    }

    // Taps that come while the hand is still flying to them; the last one ends the lesson with
    // the hand in the air.
    visit.tap("hats-next");
    visit.wait(turnSeconds);
    visit.tap("hats-previous");
    visit.wait(0.2f);
    visit.tap("shirts-next");
    visit.wait(turnSeconds);
    visit.tap("shirts-previous");
    visit.wait(0.2f);
    visit.tap("trousers-next");
    visit.wait(0.25f);
    EXPECT_FALSE(visit.sees("hand"));
    ASSERT_TRUE(visit.waitUntil([&] { return bubbleShown(visit); }, 5));
    EXPECT_TRUE(
        visit.hears(fmt::format("outfit/wish-{}-boy", game(visit).getActiveCharacter()), 6));

    // On the trousers, in the right half: a small shift is still a tap, for the next item; a
    // little more is a swipe to the right, which brings the previous one.
    struct Slide {
        float share;
        int moves;
    };
    for (const Slide slide : {Slide{0.004f, 1}, Slide{0.006f, -1}, Slide{-0.3f, 1}}) {
        const int before = carousel(visit, "trousers").activeCustomIndex();
        slideAcross(visit, "trousers", slide.share);
        const int count = static_cast<int>(carousel(visit, "trousers").items().size());
        EXPECT_EQ(carousel(visit, "trousers").activeCustomIndex(),
                  (before + slide.moves + count) % count)
            << slide.share;
    }

    dressAll(visit);
    EXPECT_TRUE(visit.waitUntil([&] { return barSteps() == 1; }, 1));
    visit.wait(2);
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto records = queuedRecords("Job_Outfit_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category offlineSession userId deviceId maxScore userScore sessionLength "
              "homeButton timeStamp isDemoCompleted isCompleted isReplayed avatarGender IsStarted "
              "screenName exitApplication");
    expectIntegers(records[0], {{"maxScore", 3},
                                {"userScore", 1},
                                {"isCompleted", 0},
                                {"homeButton", 1},
                                {"IsStarted", 1}});
    EXPECT_EQ(records[0].text("avatarGender"), "male");

    // Seen once: no hand, and the first wish at the start.
    visit.open(Scenes::OUTFIT_JOBS);
    visit.wait(1);
    EXPECT_FALSE(visit.sees("hand"));
    EXPECT_TRUE(visit.waitUntil([&] { return bubbleShown(visit); }, 6));
    EXPECT_TRUE(visit.hears("outfit/opening-boy", 2));
}

TEST(JobOutfit, AChildWhoStopsSeesTheArrowsOfAPieceStillWrongBeckon) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::OUTFIT_JOBS);
    hub().setTutorialSeen(true);
    visit.open(Scenes::OUTFIT_JOBS);
    ASSERT_TRUE(visit.waitUntil([&] { return bubbleShown(visit); }, 8));
    ASSERT_TRUE(visit.hears("outfit/wish-", 6));
    ASSERT_TRUE(visit.waitUntil([] { return !speech().isSpeaking(); }, 6));
    const auto beckons = [&] { return visit["hats-next"].isTweening(); };
    EXPECT_FALSE(visit.waitUntil(beckons, 9)) << "a while to think is left alone";
    EXPECT_TRUE(visit.waitUntil(beckons, 2)) << "the hat is not the job's yet";
    EXPECT_FALSE(visit["shirts-next"].isTweening());
}

TEST(JobOutfit, QuittingDuringTheLessonQueuesTheVisitAlsoOnline) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::OUTFIT_JOBS);
    visit.wait(3);
    visit.tap("hats-next");
    visit.wait(1);
    visit.quit();
    EXPECT_TRUE(sentEvents("Job_Outfit_Game", visit.data().path()).empty());
    const auto records = queuedRecords("Job_Outfit_Game", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    expectIntegers(records[0], {{"exitApplication", 1},
                                {"maxScore", 3},
                                {"userScore", 0},
                                {"isCompleted", 0},
                                {"IsStarted", 1}});
    EXPECT_EQ(records[0].text("screenName"), "");
}

TEST(JobOutfit, TheArrowsAreInReachOnNarrowAndWideScreens) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::OUTFIT_JOBS);
        visit.wait(2.5f);
        for (const char* row : rowNames) {
            for (const char* side : {"-next", "-previous"}) {
                const auto arrow = std::string(row) + side;
                EXPECT_TRUE(withinReach(visit, arrow, size)) << arrow << " at " << size.x;
            }
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace Nimbrook
