// The spot-the-difference games, played by finger: three pictures of three, four and five
// differences in the shop, with misses and a hint; and the album, whose finds are marked on both
// pages, on narrow and wide screens; and how both places stand on every screen.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/support/LearningPlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace SpotTheDifference;

// After the play, the same visit replays the scene, so the report read below is that of the first
// pass, sent by the time the scene has come up again.
TEST(Differences, TheShopIsPlayedThroughThreePicturesWithAMissAndAHint) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::STD_ICE_CREAM_GAME);
    SpotTheDifference::playTheShop(visit);
    ASSERT_FALSE(HasFailure());
    // A ratio of 1 puts the star one whole window width to the left of the rail's origin. With a
    // window 800 wide, x has to be -800, give or take 0.8.
    EXPECT_NEAR(-visit["rail/star"].localPosition.x / visit["window"].size.x, 1, 1e-3);
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::STD_ICE_CREAM_GAME));
    const auto events = sentEvents("STD_Frozen_Yogurt_Shop");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.keys(),
              "category userId deviceId sessionLength timestamp offlineSession homeButton "
              "exitApplication isDemoCompleted isCompleted isReplayed gametype "
              "collectedItemsCount userScore wrongAttempts totalItemsCount avatarGender "
              "totalLevels levelReached isStarted");
    EXPECT_EQ(event.text("category"), "Cooking");
    EXPECT_EQ(event.text("gametype"), "StdFrozenYogurt");
    EXPECT_EQ(event.text("avatarGender"), "female");
    // The twelve finds are the 3, 4 and 5 differences of the three pictures, and the score of 3 is
    // one point for each picture finished.
    expectIntegers(event, {{"collectedItemsCount", 12},
                           {"userScore", 3},
                           {"levelReached", 3},
                           {"totalLevels", 3},
                           {"isCompleted", 1},
                           {"totalItemsCount", 12},
                           {"wrongAttempts", 2},
                           {"isStarted", 1},
                           {"isReplayed", 1},
                           {"isDemoCompleted", 0},
                           {"homeButton", 0},
                           {"exitApplication", 0}});

    // Every visit starts with the first picture.
    awaitPicture(visit, 1);
    // The count tells the pictures apart: one that carried on with a later picture would show four
    // or five differences.
    EXPECT_EQ(differences(visit, 1).size(), 3u);
}

TEST(Differences, QueuesTheSecondPictureWhenTheAppQuitsDuringIt) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::STD_FAMILY_ALBUM_GAME);
    awaitPicture(visit, 1);
    // Only the right-hand copy is touched. One tap finds a pair, and once the last pair is found
    // the second picture comes by itself.
    for (const int pair : differences(visit, 1)) visit.tap(spot("containerRight", 1, pair));
    awaitPicture(visit, 2);
    visit.quit();
    // The album files its session under the shop's name, so that is the name to look for in the
    // queue.
    const auto records = queuedRecords("STD_Frozen_Yogurt_Shop", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength offlineSession userId deviceId homeButton "
              "exitApplication isReplayed isDemoCompleted gametype isCompleted "
              "collectedItemsCount userScore wrongAttempts totalItemsCount avatarGender "
              "isStarted totalLevels levelReached");
    // All that is counted comes from the finished first picture: three finds, one point, level 1.
    // The second picture was on show but nothing was found in it, and being there does not raise
    // the level.
    expectIntegers(records[0], {{"exitApplication", 1},
                                {"isCompleted", 0},
                                {"collectedItemsCount", 3},
                                {"userScore", 1},
                                {"levelReached", 1},
                                {"totalItemsCount", 14}});
}

TEST(Differences, TheAlbumMarksBothPagesAndReportsAsTheShop) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::STD_FAMILY_ALBUM_GAME);
        EXPECT_TRUE(visit.hears("differences/intro-album", 2));
        awaitPicture(visit, 1);
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        const auto pairs = differences(visit, 1);
        // The grandmother at the table stands wholly on the screen and clear of every spot.
        const Rect granny = screenRect(visit["keeper"]);
        EXPECT_GE(granny.min.x, 0) << size.x;
        EXPECT_LE(granny.max.x, size.x) << size.x;
        for (const int pair : pairs) {
            for (const char* copy : {"containerLeft", "containerRight"}) {
                const Rect rect = screenRect(visit[spot(copy, 1, pair)]);
                EXPECT_GE(rect.min.x, 0) << copy << pair;
                EXPECT_LE(rect.max.x, size.x) << copy << pair;
                // A spot is clear if it ends short of her in y or lies wholly to one side. Say she
                // covers x 100 to 300 and begins at y 400: a spot from x 250 to 350 has to end
                // before y 400, while one from x 310 to 360 passes at any height.
                EXPECT_TRUE(rect.max.y < granny.min.y || rect.max.x < granny.min.x ||
                            rect.min.x > granny.max.x)
                    << copy << pair << " under the grandmother: " << rect.min.x << "," << rect.min.y
                    << " to " << rect.max.x << "," << rect.max.y << " against " << granny.min.x
                    << "," << granny.min.y << " to " << granny.max.x << "," << granny.max.y;
            }
        }
        // A spot that cannot be seen on its page is found all the same, and the circle goes to
        // the middle of what was found, on both pages.
        const auto hidden = std::ranges::find_if(pairs, [&](int pair) {
            // An alpha of 0 on either page marks a pair whose spot is in place but not drawn
            // there.
            return visit[spot("containerLeft", 1, pair)].get<Image>()->color.a == 0 ||
                   visit[spot("containerRight", 1, pair)].get<Image>()->color.a == 0;
        });
        // The iterator is dereferenced from here on, so a picture without such a pair has to end
        // the test.
        ASSERT_NE(hidden, pairs.end());
        const auto& left = visit[spot("containerLeft", 1, *hidden)];
        // The search guarantees that one of the two is undrawn, so if it is not the left one it
        // must be the right one.
        const char* unseen = left.get<Image>()->color.a == 0 ? "containerLeft" : "containerRight";
        // The middle is placed relative to its spot, so the two positions add up: a spot at (200,
        // 100) with its middle at (10, -5) gives (210, 95). The sum is taken from the left page
        // but expected on both, since each circle is placed within its own container.
        const Vec2 middle = left.localPosition + visit[left.path() + "/middle"].localPosition;
        visit.tap(spot(unseen, 1, *hidden));
        visit.wait(0.5f);
        ASSERT_EQ(circlesIn(visit, "containerLeft"), 1);
        ASSERT_EQ(circlesIn(visit, "containerRight"), 1);
        EXPECT_EQ(visit["containerLeft/circle"].localPosition, middle);
        EXPECT_EQ(visit["containerRight/circle"].localPosition, middle);
        visit.back();
        visit.wait(1);
        const auto report = sentEvents("STD_Frozen_Yogurt_Shop");
        // This holds on the second screen size too, so a new Visit starts without the events of
        // the one before.
        ASSERT_EQ(report.size(), 1u);
        EXPECT_EQ(report[0].text("category"), "Cooking");
        // Two circles were drawn, one on each page, yet the pair counts as a single find.
        EXPECT_EQ(report[0].integer("collectedItemsCount"), 1);
        EXPECT_EQ(report[0].integer("totalItemsCount"), 12);
        EXPECT_EQ(report[0].integer("isCompleted"), 0);
        EXPECT_EQ(report[0].integer("homeButton"), 1);
    }
}

TEST(Differences, KeepersStandWholeAndLargeBesidePicturesClearOfTheHeader) {
    for (const auto& scene : {Scenes::STD_ICE_CREAM_GAME, Scenes::STD_FAMILY_ALBUM_GAME}) {
        for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
            Visit visit({.size = size, .child = Child::girl});
            visit.open(scene);
            awaitPicture(visit, 1);
            // Goes into the failure messages, since the same checks run for six pairs of scene and
            // screen and could not be told apart otherwise.
            const std::string where = fmt::format("{} at {}x{}", scene, size.x, size.y);
            // Whole on the screen, and a person's size: once a head in the corner of a 4:3 screen.
            EXPECT_TRUE(wholeInView(visit, "keeper", size)) << where;
            const Rect keeper = shownRect(visit["keeper"]);
            // On a screen 1000 pixels high, the keeper has to show more than 400 of them.
            EXPECT_GT(keeper.size().y, 0.4f * size.y) << where;
            // What the copies lie on, and the copies, stand below the header's buttons and bar.
            if (visit.sees("board/cover")) {
                // The cover is measured only where it is on show, so a place without one passes
                // this step.
                EXPECT_TRUE(wholeInView(visit, "board/cover", size)) << where;
            }
            for (const char* copy : {"containerLeft", "containerRight"}) {
                EXPECT_TRUE(wholeInView(visit, fmt::format("{}/picture", copy), size)) << where;
                for (const int pair : differences(visit, 1)) {
                    const Rect rect = screenRect(visit[spot(copy, 1, pair)]);
                    // The keeper may stand beside the copies but must not cover a spot, not even
                    // in part, on either copy.
                    EXPECT_FALSE(overlap(rect, keeper)) << where << " " << copy << pair;
                    // fingerSize is in canvas units, and size.y / canvasHeight turns it into
                    // pixels: a screen half as high as the canvas needs half as many. Only the
                    // width of the spot is held to it.
                    EXPECT_GE(rect.size().x, fingerSize * size.y / canvasHeight) << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Nimbrook
