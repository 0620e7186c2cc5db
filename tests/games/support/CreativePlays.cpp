#include "games/support/CreativePlays.h"

#include <set>

#include "core/AppManager.h"
#include "games/creative/CraftTableVisit.h"
#include "games/creative/decoration/DrawOnWallAnalyticsTracker.h"
#include "games/creative/decoration/Wall.h"
#include "games/creative/joboutfit/JobOutfitAnalyticsTracker.h"
#include "games/creative/joboutfit/OutfitJobsController.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"

namespace Nimbrook {

using namespace CraftTableVisit;

OutfitAssetsController& carousel(Visit& visit, const std::string& row) {
    return *visit[row + "-row"].get<OutfitAssetsController>();
}

OutfitJobsController& game(Visit& visit) {
    return *visit["game"].get<OutfitJobsController>();
}

std::string shown(Visit& visit, const std::string& row) {
    return carousel(visit, row).shownItem().name;
}

bool fits(Visit& visit, const std::string& row) {
    auto& jobs = game(visit);
    return belongsToJob(carousel(visit, row).type(), shown(visit, row), jobs.getActiveCharacter(),
                        jobs.jobsWithBlankHat());
}

bool bubbleShown(Visit& visit) {
    return visit["cloud"].scale.x > 0.9f;
}

void turn(Visit& visit, const std::string& row, bool next) {
    visit.tap(row + (next ? "-next" : "-previous"));
    visit.wait(turnSeconds);
    const auto& item = carousel(visit, row).shownItem();
    EXPECT_NEAR(item.position().x, visit["controls"].position().x, 0.02f) << item.name;
    EXPECT_GT(item.opacity, 0.95f) << item.name;
}

void dress(Visit& visit, const std::string& row) {
    for (int taps = 0; taps < 8 && !fits(visit, row); ++taps) turn(visit, row);
    EXPECT_TRUE(fits(visit, row)) << row << " for " << game(visit).getActiveCharacter();
}

void dressAll(Visit& visit) {
    for (const char* row : rowNames) dress(visit, row);
}

void playJobOutfit(Visit& visit) {
    visit.wait(2.5f);
    EXPECT_TRUE(visit.hears("outfit/tutorial-girl", 3));
    ASSERT_TRUE(visit.sees("hand"));
    EXPECT_FALSE(bubbleShown(visit)) << "no wish while the hand teaches";
    EXPECT_TRUE(breathes(visit, "bust"));
    visit.snap("tutorial");

    // The side that the hand does not show turns nothing, and leaves the carousel open.
    visit.tap("hats-previous");
    visit.wait(turnSeconds);
    EXPECT_EQ(shown(visit, "hats"), "yellow-cap");
    // A carousel that the hand has not come to yet turns, and still answers the hand later.
    turn(visit, "shirts");
    EXPECT_EQ(shown(visit, "shirts"), "police-shirt");

    // Next and previous on each carousel: five taps, and the hand's sixth place ends the lesson.
    const char* steps[] = {"hats-next",       "hats-previous", "shirts-next",
                           "shirts-previous", "trousers-next", "trousers-previous"};
    for (int step = 0; step < 5; ++step) {
        ASSERT_TRUE(visit.sees("hand")) << steps[step];
        EXPECT_LT(glm::distance(visit["hand"].position(), visit[steps[step]].position()), 0.05f)
            << "the hand shows " << steps[step];
        visit.tap(steps[step]);
        visit.wait(turnSeconds);
    }
    EXPECT_FALSE(visit.sees("hand"));
    EXPECT_TRUE(hub().getTutorialSeen());

    // The wish: the bubble pops in with the job's picture, then the opening and the wish are said.
    ASSERT_TRUE(visit.waitUntil([&] { return bubbleShown(visit); }, 5));
    const std::string first = game(visit).getActiveCharacter();
    EXPECT_EQ(showing(visit, "job"), fmt::format("outfit/job-{}-girl", first));
    EXPECT_TRUE(visit.hears("outfit/opening-girl", 2));
    EXPECT_TRUE(visit.hears(fmt::format("outfit/wish-{}-girl", first), 6));
    visit.snap("wish");

    // A shirt of another job: the figure shakes its head, and nothing counts.
    while (fits(visit, "shirts")) turn(visit, "shirts");
    visit.tap("shirts-next");
    visit.wait(0.55f);
    ASSERT_FALSE(fits(visit, "shirts")) << "only one shirt fits a job";
    EXPECT_TRUE(shakesItsHead(visit, "face"));
    visit.wait(turnSeconds);
    EXPECT_EQ(barSteps(), 0);

    std::set<std::string> jobs;
    for (int outfit = 1; outfit <= 3; ++outfit) {
        ASSERT_TRUE(visit.waitUntil([&] { return bubbleShown(visit); }, 6)) << outfit;
        jobs.insert(game(visit).getActiveCharacter());
        visit.forgetSounds();
        dressAll(visit);
        EXPECT_TRUE(visit.waitUntil([&] { return barSteps() == outfit; }, 1)) << outfit;
        visit.snap(fmt::format("outfit-{}", outfit));
        if (outfit == 1) {
            // While it twirls and is praised, no carousel turns.
            const auto before = shown(visit, "hats");
            visit.tap("hats-next");
            visit.wait(turnSeconds);
            EXPECT_EQ(shown(visit, "hats"), before);
        }
        if (outfit < 3) {
            EXPECT_TRUE(visit.hears("outfit/great-", 3)) << outfit;
            ASSERT_TRUE(visit.waitUntil([&] { return !bubbleShown(visit); }, 6));
        }
    }
    EXPECT_EQ(jobs.size(), 3u) << "a new job each time";

    // The end screen opens while the last praise is still said; leaving at once counts as done.
    ASSERT_TRUE(visit.canTouch("endScreen/btnNextGame", 5));
}

void dressThreeOutfits(Visit& visit) {
    for (int outfit = 1; outfit <= 3; ++outfit) {
        EXPECT_TRUE(visit.waitUntil([&] { return bubbleShown(visit); }, 6)) << outfit;
        dressAll(visit);
        if (outfit < 3) {
            EXPECT_TRUE(visit.waitUntil([&] { return !bubbleShown(visit); }, 6));
        }
    }
    EXPECT_TRUE(visit.canTouch("endScreen/btnNextGame", 5));
}

Decoration::HandPrints& wallPrints() {
    return *SceneManager::root().getInChildren<Decoration::HandPrints>(Search::includeInactive);
}

DrawOnWallAnalyticsTracker& wallTracker() {
    return *DrawOnWallAnalyticsTracker::Instance();
}

void learnTheBookCover(Visit& visit) {
    EXPECT_TRUE(visit.hears("craft/book-welcome-girl", 3));
    EXPECT_TRUE(breathes(visit, "mirel/figure"));
    ASSERT_TRUE(visit.hears("craft/colours-girl", 8));
    visit.snap("first-step");

    // While it teaches, Erase, Save and New do nothing, nor does a category out of turn.
    for (const char* dead : {"btnErase", "btnSave", "btnNew", "btnStickers"}) visit.tap(dead);
    visit.wait(0.5f);
    ASSERT_EQ(table().undoList().size(), 1u) << "only the start colour";
    EXPECT_EQ(table().currentStep(), 1);

    useInTutorial(visit, "btnColors", "item3");
    EXPECT_TRUE(answersWith(visit, "mirel/figure", "cast/mirel-cheer"));
    EXPECT_EQ(visit["book/cover"].get<Sprite>()->color, Color::rgb(0xF2C14E));
    ASSERT_TRUE(visit.hears("craft/covers-girl", 3));
    useInTutorial(visit, "btnBackgrounds", "item2");
    EXPECT_TRUE(visit.sees("book/pattern"));
    ASSERT_TRUE(visit.hears("craft/stickers-girl", 3));
    useInTutorial(visit, "btnStickers", "item0");
    ASSERT_TRUE(visit.hears("craft/brushes-girl", 3));
    visit.snap("brushes-step");
    visit.tap("btnBrushes");
    visit.wait(1);
    EXPECT_TRUE(hub().getTutorialSeen());
}

void learnTheThankYouCard(Visit& visit, const std::string& child) {
    EXPECT_FALSE(visit.sees("btnColors")) << "the card keeps its own colour";
    ASSERT_TRUE(visit.hears("craft/thanks-welcome-" + child, 4));
    ASSERT_TRUE(visit.hears("craft/card-covers-" + child, 8));
    visit.snap("first-step");

    useInTutorial(visit, "btnBackgrounds", "item1");
    EXPECT_TRUE(visit.sees("book/pattern"));
    ASSERT_TRUE(visit.hears("craft/card-stickers-" + child, 3));
    useInTutorial(visit, "btnStickers", "item0");
    ASSERT_TRUE(visit.hears("craft/card-shapes-" + child, 3));
    useInTutorial(visit, "btnShapes", "item2");
    // The brushes at once, before the last prompt is due: it finds the spotlight gone and stays
    // silent.
    visit.forgetSounds();
    visit.tap("btnBrushes");
    EXPECT_TRUE(hub().getTutorialSeen());
    EXPECT_FALSE(visit.hears("craft/brushes-" + child, 2));
    EXPECT_FALSE(visit.sees("dimmer"));
}

void learnTheWall(Visit& visit) {
    const Color orange = Color::rgb(0xFF7D00);
    EXPECT_TRUE(visit.hears("wall/intro", 2));
    EXPECT_TRUE(breathes(visit, "mirel/figure"));
    EXPECT_TRUE(visit.hears("wall/welcome-girl", 8));
    ASSERT_TRUE(visit.hears("wall/buckets-girl", 8));
    visit.snap("first-step");

    // While it teaches, Erase, Save and the tabs out of turn do nothing.
    for (const char* dead : {"btnErase", "btnSave", "btnBrushes", "btnHandPrints"}) visit.tap(dead);
    visit.wait(0.5f);
    EXPECT_EQ(table().undoList().size(), 1u) << "only the start colour";
    EXPECT_FALSE(visit.sees("handsPrintsContainer"));

    // Step one: a bucket, which grows; the others then stay shut until the lesson is over.
    visit.tap("bucket1");
    visit.wait(0.5f);
    EXPECT_EQ(table().selectedColor(), orange);
    EXPECT_NEAR(visit["bucket1"].scale.y, 1.1f, 0.01f);
    ASSERT_TRUE(visit.hears("wall/prints-girl", 3));
    visit.tap("bucket3");
    EXPECT_EQ(table().selectedColor(), orange);

    // Step two: the prints. Nothing is armed until a print is chosen.
    visit.tap("btnHandPrints");
    visit.wait(0.6f);
    visit.tap(Spot::inWorld({-1, 1}));
    EXPECT_TRUE(wallPrints().getPrints().empty());
    visit.tap("item1");
    visit.tap(Spot::inWorld({-1, 1}));
    ASSERT_EQ(wallPrints().getPrints().size(), 1u);
    const auto& stamped = *wallPrints().getPrints()[0];
    EXPECT_EQ(stamped.get<Sprite>()->color, orange.withAlpha(0.7f));
    EXPECT_TRUE(visit.hears("yard/print", 1));
    ASSERT_TRUE(visit.hears("wall/tutorialDrawFemale", 3));
    visit.snap("brushes-step");

    // Step three: the brushes end the lesson, and the press on their tab stamps a print beneath
    // it, as every press does while a print is armed. The first stroke is the thinnest paint.
    EXPECT_FALSE(visit.sees("hand"));
    visit.tap("btnBrushes");
    EXPECT_TRUE(visit.sees("hand", 0.5f)) << "a hand shows how to paint";
    visit.wait(1);
    EXPECT_TRUE(hub().getTutorialSeen());
    EXPECT_EQ(wallTracker().isDemoCompleted, 1);
}

void learnThePostcard(Visit& visit) {
    // The plane flies first; the card welcomes the child when it has landed.
    EXPECT_TRUE(visit.sees("travel/plane", 2));
    EXPECT_FALSE(visit.hears("craft/postcard-welcome-girl", 3));
    ASSERT_TRUE(visit.hears("craft/postcard-welcome-girl", 12));
    EXPECT_TRUE(breathes(visit, "mirel/figure"));
    ASSERT_TRUE(visit.hears("craft/card-colours-girl", 8));
    visit.snap("first-step");

    // While it teaches, the tools, the shapes and a category out of turn do nothing.
    for (const char* dead : {"btnErase", "btnSave", "btnNew", "btnShapes", "btnStickers"})
        visit.tap(dead);
    visit.wait(0.5f);
    ASSERT_EQ(table().undoList().size(), 1u) << "only the start colour";
    EXPECT_EQ(table().currentStep(), 1);

    useInTutorial(visit, "btnColors", "item3");
    EXPECT_EQ(visit["book/cover/paper"].get<Sprite>()->color, Color::rgb(0xF2C14E));
    ASSERT_TRUE(visit.hears("craft/card-covers-girl", 3));
    useInTutorial(visit, "btnBackgrounds", "item2");
    EXPECT_TRUE(visit.sees("book/pattern"));
    ASSERT_TRUE(visit.hears("craft/card-stickers-girl", 3));
    useInTutorial(visit, "btnStickers", "item0");
    ASSERT_TRUE(visit.hears("craft/brushes-girl", 3));
    visit.tap("btnBrushes");
    EXPECT_TRUE(hub().getTutorialSeen());
    // The hand scrolls the brushes, then shows a stroke on the card.
    EXPECT_TRUE(visit.sees("hand", 1));
    EXPECT_TRUE(visit["brushesContainer"].find("item0/selected")->isActive());
    EXPECT_TRUE(visit.hears("app/your-turn-girl", 8));
}

}  // namespace Nimbrook
