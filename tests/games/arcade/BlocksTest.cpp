// The blocks, played by finger: shapes pulled from the column, dropped, turned, put away in the toy
// box, and stacked up to the flag, level after level.
#include <cmath>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/notifications/PushNotificationController.h"
#include "games/arcade/blocks/ShapeBlocks.h"
#include "games/support/ArcadePlays.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/render/Camera.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace Blocks;

// One visit runs through the whole test, and each step starts from what the last one left. The
// cube from the lesson stays on the rug while the ball comes and goes, so the order of the steps
// can't be changed freely.
TEST(Blocks, AGirlBuildsTwoTowersToTheFlagWithATumbleOnTheWay) {
    Visit visit({.size = squareScreen, .child = Child::girl});
    visit.open(Scenes::BLOCKS_GAME);
    const auto cube = learnTheBlocks(visit);
    ASSERT_FALSE(HasFailure());

    // A tap turns it a quarter, with a hop; a tap meanwhile does nothing.
    visit.forgetSounds();
    visit.tap(Spot::inWorld(cube->object().position()));
    EXPECT_TRUE(visit.hears("blocks/turn", 0.2f));
    EXPECT_TRUE(cube->isTurning());
    visit.wait(0.1f);
    visit.tap(Spot::inWorld(cube->object().position()));
    ASSERT_TRUE(settles(visit, cube));
    // fmod keeps the sign of its first argument, so 720 is added first: a rotation of -90 becomes
    // 630 and then 270. Two quarters would give 180.
    EXPECT_NEAR(std::fmod(cube->object().rotation + 720, 360.f), 270, 1) << "one quarter, not two";

    // A ball dropped off the middle of the cube lands on it, and Mirel laughs; it rolls down onto
    // the rug, and she minds.
    visit.forgetSounds();
    const auto ball = pull(visit, "btnShape9", {1.0f, towerTop(visit) + 1});
    ASSERT_TRUE(ball);
    EXPECT_TRUE(visit.hears("blocks/knock", 2));
    EXPECT_TRUE(answersWith(visit, "mirel/figure", "cast/mirel-laugh"));
    EXPECT_TRUE(visit.hears("fx/boing", 4)) << "the ball falls to the floor";
    EXPECT_TRUE(visit.waitUntil(
        [&] { return showing(visit, "mirel/figure") == "cast/mirel-worried"; }, 0.5f));
    visit.snap("tumble");

    // Into the toy box with it.
    ASSERT_TRUE(settles(visit, ball));
    visit.forgetSounds();
    const Vec2 box = visit["toyBox"].position() + Vec2(0, 1);
    visit.down(Spot::inWorld(ball->object().position()));
    visit.slide(Spot::inWorld(box), 0.5f);
    visit.up();
    EXPECT_TRUE(visit.hears("blocks/delete", 0.2f));
    // The handle turns empty once its block is destroyed, so it is read a moment after the lift
    // and doesn't dangle.
    visit.wait(0.1f);
    EXPECT_FALSE(ball) << "the toy box took it";
    // Two blocks were made and one was thrown away, so the count goes down again with the toy box.
    EXPECT_EQ(visit["creator"].get<ShapeCreator>()->GetNumberOfBlocks(), 1);

    // The turn button turns the icons and the blocks still to come.
    visit.tap("btnRotate");
    visit.wait(0.4f);
    EXPECT_NEAR(visit["btnShape1/icon"].rotation, -90, 1);

    // Cubes to the flag: a burst at every block, a cheer, and new buttons.
    ASSERT_TRUE(buildToTheFlag(visit, {ShapeType::Shape1}));
    EXPECT_TRUE(visit.waitUntil(
        [&] { return showing(visit, "mirel/figure") == "cast/mirel-cheer"; }, 0.2f));
    EXPECT_TRUE(visit["bursts/burst0"].get<Particles>()->isPlaying());
    visit.wait(0.3f);
    visit.snap("level-done");
    EXPECT_TRUE(blocksOf(visit).empty());
    EXPECT_EQ(visit["btnShape1"].scale.x, 0) << "the buttons shrink away";
    // The scale must be exactly 1, so the wait ends only when the buttons have grown back in full.
    // The new level's height, flag and shapes are read after that.
    ASSERT_TRUE(visit.waitUntil([&] { return visit["btnShape1"].scale.x == 1; }, 5));
    EXPECT_EQ(levels(visit).activeLevel().height, 3);
    EXPECT_NEAR(visit["endZone"].position().y, 3, 0.01f);
    // Nine is the number of shapes that the table in the difficulty test below gives after one
    // finished level.
    EXPECT_EQ(levels(visit).activeLevel().lstCurrentBlocks.size(), 9u);
    visit.wait(1.5f);
    visit.snap("level-2");

    // The second level, from the shapes that it offers.
    ASSERT_TRUE(buildToTheFlag(visit, {ShapeType::Shape1, ShapeType::Shape6}));
    visit.snap("level-2-done");
    ASSERT_TRUE(visit.waitUntil([&] { return levels(visit).finishedLevels() == 2; }, 3));
    ASSERT_TRUE(visit.waitUntil([&] { return visit["btnShape1"].scale.x == 1; }, 5));
    EXPECT_EQ(levels(visit).activeLevel().height, 4);

    // Read before back, while the creator can still be asked, and compared with the number in the
    // record further down.
    const int made = visit["creator"].get<ShapeCreator>()->GetNumberOfBlocks();
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    const auto events = sentEvents("Blocks_Game");
    ASSERT_EQ(events.size(), 1u);
    // The keys are compared as one string, so their order counts as well as their names. The
    // offline record in the next test has another order, and says demoCompleted where this one
    // says isDemoCompleted.
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "exitApplication avatarGender numberofblocks norotates");
    EXPECT_EQ(events[0].text("category"), "Behaviour");
    EXPECT_EQ(events[0].text("gameName"), "Blocks_Game");
    // Two finished levels still leave isCompleted at 0. Only the press of the turn button counts
    // in norotates; the quarter turn made by tapping the cube does not.
    expectIntegers(events[0], {{"isCompleted", 0},
                               {"gameExit", 1},
                               {"isDemoCompleted", 0},
                               {"numberofblocks", made},
                               {"norotates", 1}});
}

// The first visit is there to be remembered, so that the second finds no hand and hears no line.
// The visits pull one and two blocks, which tells their records apart in the queue.
TEST(Blocks, ASecondVisitOfflineHasNoHandNorLinesAndQueuesItsRecord) {
    Visit visit({.size = widestScreen, .child = Child::boy, .offline = true});
    visit.open(Scenes::BLOCKS_GAME);
    ASSERT_TRUE(visit.canTouch("btnShape2", 4));
    visit.snap("start");
    ASSERT_TRUE(pull(visit, "btnShape2", {1, -1}));
    EXPECT_TRUE(visit.hears("blocks/create"));
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    // isChangingScene says only that the leaving has begun. This gives it time to finish before
    // the same scene is opened again.
    visit.wait(3);

    visit.open(Scenes::BLOCKS_GAME);
    ASSERT_TRUE(visit.canTouch("btnShape1", 4));
    visit.forgetSounds();
    visit.wait(3);
    EXPECT_FALSE(visit.sees("hand"));
    for (int block = 0; block < 2; ++block) {
        ASSERT_TRUE(pull(visit, "btnShape5", {0.5f, 0}));
        visit.wait(1.2f);
    }
    // Longer than the 8 seconds that the test without effects allows for the line about adding
    // cubes, so a line that is merely late is caught too.
    visit.wait(13);
    for (const auto& clip : visit.sounds()) EXPECT_FALSE(isSpokenLine(clip)) << clip;
    visit.snap("second-visit");
    visit.back();
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));

    const auto records = queuedRecords("Blocks_Game");
    // This has to stop the test on failure, since both records are read by index below.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId avatarGender isNext gameName numberofblocks norotates isReplayed "
              "homeButton gameExit demoCompleted exitApplication");
    expectIntegers(records[0], {{"numberofblocks", 1}, {"isStarted", 0}, {"gameExit", 1}});
    expectIntegers(records[1], {{"numberofblocks", 2}, {"demoCompleted", 0}, {"gameExit", 1}});
}

TEST(Blocks, AVisitLeftByANotificationIsReportedLaterFromItsOwnCounts) {
    Visit visit({.size = wideScreen, .child = Child::girl});
    visit.open(Scenes::BLOCKS_GAME);
    ASSERT_TRUE(visit.canTouch("btnShape1", 4));
    ASSERT_TRUE(pull(visit, "btnShape1", {0.5f, -1}));
    visit.tap("btnRotate");
    visit.wait(1);

    // The redirect leaves without a capture; the next push reports the blocks' visit.
    instanceOf<PushNotificationController>()->deliver("لعبة كرة السلة");
    ASSERT_TRUE(visit.canTouch("btnRedirect", 8));
    visit.tap("btnRedirect");
    ASSERT_TRUE(visit.arrivesAt(Scenes::BASKETBALL));
    // The blocks have been left and nothing is sent yet. The record comes only after back from the
    // court, so its one block and one turn must be kept beyond the visit that made them.
    EXPECT_TRUE(sentEvents("Blocks_Game").empty());
    visit.back();
    visit.wait(1);
    const auto events = sentEvents("Blocks_Game");
    ASSERT_EQ(events.size(), 1u);
    expectIntegers(events[0], {{"numberofblocks", 1}, {"norotates", 1}});
}

TEST(Blocks, WithTheEffectsSwitchedOffTheLinesStillSpeak) {
    Visit visit({.size = squareScreen, .child = Child::boy});
    visit.open(Scenes::BLOCKS_GAME);
    // Switched off once the scene is open, so this also shows that the switch takes effect in a
    // game already running.
    hub().setSfxButtonState(false);
    EXPECT_TRUE(visit.hears("blocks/use-shapes-boy", 5));
    visit.forgetSounds();
    const auto cube = pull(visit, "btnShape1", {0.6f, -1});
    ASSERT_TRUE(cube);
    ASSERT_TRUE(settles(visit, cube));
    visit.tap(Spot::inWorld(cube->object().position()));
    // This shows that the tap was taken, so the missing turn sound below can't be explained by a
    // tap that missed.
    EXPECT_TRUE(cube->isTurning());
    EXPECT_TRUE(visit.hears("blocks/add-cubes-boy", 8));
    // Since the sounds were forgotten a block has been made, dropped and turned, so these effects
    // had their occasion and were held back.
    for (const char* effect : {"blocks/create", "blocks/thud", "blocks/pick", "blocks/turn"}) {
        EXPECT_FALSE(visit.hears(effect)) << effect;
    }
}

// This visit is online, yet its record is queued and not sent, because the app ends before the
// game is left. The queue is then read from the visit's own folder, and the record has both
// gameExit and exitApplication set.
TEST(Blocks, QuittingInTheMiddleQueuesTheVisit) {
    Visit visit({.size = wideScreen, .child = Child::boy});
    visit.open(Scenes::BLOCKS_GAME);
    ASSERT_TRUE(visit.canTouch("btnShape4", 4));
    ASSERT_TRUE(pull(visit, "btnShape4", {0.5f, -1}));
    visit.quit();
    const auto records = queuedRecords("Blocks_Game", visit.data().path());
    ASSERT_EQ(records.size(), 1u);
    expectIntegers(records[0], {{"numberofblocks", 1}, {"exitApplication", 1}, {"gameExit", 1}});
}

// A knock or a thud is a block landing; a pile that settles, shifts and rests makes no din.
TEST(Blocks, APileKnocksAsItsBlocksLandAndIsStillOnceItRests) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::BLOCKS_GAME);
    ASSERT_TRUE(visit.canTouch("btnShape1", 4));
    ASSERT_TRUE(visit.canTouch("btnShape9", 4));
    visit.wait(2);
    // Reading the sounds also clears them. The result is dropped here so that whatever played
    // while the scene opened is not counted as a landing.
    visit.sounds();
    int heard = 0, mostInAMoment = 0;
    // Listens in slices of half a second: heard adds up all of them, and mostInAMoment keeps the
    // fullest single slice. A call with 1.5 makes three slices, starting at 0, 0.5 and 1.
    const auto listen = [&](float seconds) {
        for (float spent = 0; spent < seconds; spent += 0.5f) {
            visit.wait(0.5f);
            const auto clips = visit.sounds();
            const auto knocks = std::ranges::count_if(clips, [](const std::string& clip) {
                return clip.starts_with("blocks/knock") || clip.starts_with("blocks/thud");
            });
            heard += static_cast<int>(knocks);

            mostInAMoment = std::max(mostInAMoment, static_cast<int>(knocks));
        }
    };
    // Shapes of the first level, dropped side by side on the rug and a few on top, lower than
    // the flag.
    const std::pair<int, float> drops[] = {{1, -2.6f}, {3, -1.4f}, {4, -0.2f}, {5, 1},
                                           {6, 2.2f},  {8, 3.3f},  {9, -2},    {7, 1.6f}};
    // The height is measured afresh for each block from the top of the whole pile, so one dropped
    // beside the tallest part falls further than 1.
    for (const auto& [shape, x] : drops) {
        ASSERT_TRUE(pull(visit, fmt::format("btnShape{}", shape), {x, towerTop(visit) + 1}));
        listen(1.5f);
    }
    EXPECT_GE(heard, 8) << "each block is heard landing";
    // Two for each block leaves room for a landing on another block, which is heard from both.
    EXPECT_LE(heard, 2 * 8) << "and little more";
    // Reaching the flag clears the blocks away, so all eight still being there proves that no
    // level ended and took sounds or blocks with it.
    ASSERT_EQ(blocksOf(visit).size(), 8u) << "still the first level";
    EXPECT_LE(mostInAMoment, 2);
    // Four seconds for the last blocks to settle. Their knocks are then thrown away with the
    // reset, and only the ten seconds after it are judged as rest.
    listen(4);
    heard = 0;
    listen(10);
    EXPECT_LE(heard, 2) << "a pile at rest, unless a block slides off onto another, both knocking";
}

// A block of the first button dropped from that high above the middle of the tower, come to rest.
Handle<ShapeItem> dropAtRest(Visit& visit, float above) {
    // Every failure comes back as an empty handle: a button that can't be touched within 4
    // seconds, a pull that makes no block, or a block that doesn't settle. The caller has to
    // assert the result.
    if (!visit.canTouch("btnShape1", 4)) return nullptr;
    const auto block = pull(visit, "btnShape1", {0, towerTop(visit) + above});
    return block && settles(visit, block) ? block : nullptr;
}

// A block landing on another is heard from both, each once however it bounces.
TEST(Blocks, TwoBlocksThatMeetBothKnock) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::BLOCKS_GAME);
    // This one lands on the bare rug. Its sounds are forgotten before the second drop, so the
    // count of two holds only the meeting of the blocks.
    ASSERT_TRUE(dropAtRest(visit, 0.5f));
    visit.wait(1);
    visit.forgetSounds();
    ASSERT_TRUE(dropAtRest(visit, 1.5f));
    EXPECT_EQ(visit.timesHeard("blocks/knock"), 2);
}

// However high the flag, it and its line are in view when the level starts, the camera climbs
// with the tower, and the toy box stays on the floor; towers of cubes reach the fifth flag.
TEST(Blocks, EveryLevelShowsItsFlagAndTowersReachTheFifth) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::BLOCKS_GAME);
        // Taken before any tower is built, so the check after each level also notices a box that
        // drifts a little every time.
        const float boxAt = visit["toyBox"].position().y;
        for (int level = 1; level <= 5; ++level) {
            ASSERT_TRUE(visit.waitUntil([&] { return visit["btnShape1"].scale.x == 1; }, 6));
            // Time for the view to get to the flag before it is measured. The camera test below
            // finds such a look in place after 2.2 seconds.
            visit.wait(2.5f);
            visit.snap(fmt::format("level-{}-{}x{}", level, size.x, size.y));
            for (const char* part : {"endZone/flag", "endZone/band"}) {
                // The flag and its line need only be on the screen. Nobody taps them, so the
                // finger's size is not asked for.
                EXPECT_TRUE(withinReach(visit, part, size, {.fingerSized = false}))
                    << "level " << level << " at " << size.x;
            }
            ASSERT_TRUE(buildToTheFlag(visit, {ShapeType::Shape1}))
                << "level " << level << " at " << size.x << ", the tower's top at "
                << towerTop(visit);
            EXPECT_NEAR(visit["toyBox"].position().y, boxAt, 0.01f) << "on the floor";
            visit.snap(fmt::format("level-{}-done-{}x{}", level, size.x, size.y));
            ASSERT_TRUE(
                visit.waitUntil([&] { return levels(visit).finishedLevels() == level; }, 3));
        }
    }
}

TEST(Blocks, LevelsGrowHarderAndOfferEachShapeAtMostTwice) {
    const LevelRules rules;
    // The rows stand at the edges of each band: four finished levels are still easy and five are
    // medium, nine are medium and ten are hard. The number of shapes doesn't follow the difficulty
    // in one direction, but goes 9, 5, 7.
    const struct {
        int finished;
        LevelDifficulty difficulty;
        int shapes;
    } table[] = {{1, LevelDifficulty::Easey, 9},  {4, LevelDifficulty::Easey, 9},
                 {5, LevelDifficulty::Medium, 5}, {9, LevelDifficulty::Medium, 5},
                 {10, LevelDifficulty::Hard, 7},  {15, LevelDifficulty::Hard, 7}};
    for (const auto& row : table) {
        LevelProperties level;
        CheckDifficultyLevel(level, row.finished, rules);
        EXPECT_EQ(level.difficulty, row.difficulty) << row.finished;
        EXPECT_EQ(level.shapesCount, row.shapes) << row.finished;
    }

    LevelProperties level;
    // The shape is checked against those already in the level: with none or one cube there another
    // is allowed, with two it is refused. The Shape2 in the list doesn't count against the cube.
    const BlockObject cube{.shapeType = ShapeType::Shape1};
    EXPECT_TRUE(IsValidShape(level, cube));
    level.lstCurrentBlocks = {cube, {.shapeType = ShapeType::Shape2}};
    EXPECT_TRUE(IsValidShape(level, cube));
    level.lstCurrentBlocks.push_back(cube);
    EXPECT_FALSE(IsValidShape(level, cube));

    // A shape of no weight is never drawn, unless the draw runs past all the others.
    auto visit = bareVisit([](Object&) {});
    // The weightless shapes stand on both sides of the only one with a weight, so a draw that
    // slips to either neighbour is noticed.
    const std::vector<BlockObject> weighted = {{.shapeType = ShapeType::Shape1, .probability = 0},
                                               {.shapeType = ShapeType::Shape2},
                                               {.shapeType = ShapeType::Shape3, .probability = 0}};
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(GetRandomShapeByProbability(weighted).shapeType, ShapeType::Shape2);
    }
}

// A floor, the band just above it, and a factory of cubes.
void bandOnTheFloor(Object& scene) {
    // The floor is 10 high around -7, so its top is at -2, and the band reaches from -1.8 to -1.4.
    // A cube of 1.4 at rest spans -2 to -0.6 and so crosses the whole band.
    camera().keepVisible({{-8, -5}, {8, 5}});
    auto& floor = scene.child("floor").at(0, -7);
    auto& ground = floor.add<Collider>({.size = {40, 10}, .takesTouches = false});
    auto& zone = scene.child("zone").at(0, -1.6f);
    zone.add<Collider>({.size = {12, 0.4f}, .isTrigger = true, .takesTouches = false});
    // Far longer than the tests that use this scene, so the count can grow without the level ever
    // being reached.
    zone.add<LevelEndCollider>(LevelEndCollider::Setup{.stayTime = 100});
    const Template cube = [](Object& block) {
        block.add<Collider>({.size = {1.4f, 1.4f}, .friction = 0.8f});
        block.add<Body>();
        block.add<AudioSource>();
        block.add<ShapeItem>(ShapeItem::Setup{});
    };
    scene.child("creator").add<ShapeCreator>(ShapeCreator::Setup{
        .lstShapesPrefab = {{ShapeType::Shape1, "cube", cube}}, .floor = ground});
}

TEST(Blocks, EveryRestingBlockInTheBandCountsItsOwnTimeAndOneLeavingStartsAgain) {
    auto visit = bareVisit(bandOnTheFloor);
    auto& creator = *visit["creator"].get<ShapeCreator>();
    auto& zone = *visit["zone"].get<LevelEndCollider>();
    // The finger goes down before the block is made, because the new block is held by it until the
    // lift. At a height of -1.2 the cube hangs 0.1 above the floor, so it hardly falls.
    const auto drop = [&](Vec2 at) {
        visit.down(Spot::inWorld(at));
        creator.CreateShapeByType(ShapeType::Shape1);
        visit.up();
        visit.wait(1);
    };
    // Gives only what was added during the wait, so the time counted by earlier blocks doesn't
    // matter.
    const auto countedIn = [&](float seconds) {
        const float before = zone.stayCounter();
        visit.wait(seconds);
        return zone.stayCounter() - before;
    };
    drop({-3, -1.2f});
    EXPECT_NEAR(countedIn(1), 1, 0.05f);
    drop({3, -1.2f});
    EXPECT_NEAR(countedIn(1), 2, 0.05f) << "two blocks, twice the time";

    // One held in the band adds nothing, nor does a block in the air.
    visit.down(Spot::inWorld({0, -1.2f}));
    creator.CreateShapeByType(ShapeType::Shape1);
    // Half a second of the two resting blocks makes 1. If the held one counted as well, it would
    // be 1.5.
    EXPECT_NEAR(countedIn(0.5f), 1, 0.05f);
    visit.up();
    visit.wait(1);

    // Lifted out of the band, a block sets the count back to nothing.
    const Vec2 left = creator.createdItems().front()->object().position();
    // The first block made, at the left. Raised by 3, its lower edge comes to about 1, well clear
    // of the band's top at -1.4.
    visit.down(Spot::inWorld(left));
    visit.slide(Spot::inWorld(left + Vec2(0, 3)), 0.3f);
    // The waits measured above alone added 4, so only a reset can bring the count this low. It
    // needn't be exactly 0, since the two blocks still resting in the band go on counting during
    // the slide.
    EXPECT_LT(zone.stayCounter(), 0.5f);
    visit.up();
}

// Brings a rotation into 0 to 360, so that -90 and 270 read the same. It holds for rotations down
// to -720; below that fmod would give a negative result.
float turnedTo(const Object& block) {
    return std::fmod(block.rotation + 720, 360.f);
}

TEST(Blocks, TapsTurnABlockAQuarterAtATimeAndTheTurnButtonTurnsTheNextOnes) {
    auto visit = bareVisit(bandOnTheFloor);
    auto& creator = *visit["creator"].get<ShapeCreator>();
    visit.down(Spot::inWorld({0, 0}));
    creator.CreateShapeByType(ShapeType::Shape1);
    visit.up();
    visit.wait(1.5f);
    Object& block = creator.createdItems().front()->object();
    for (const float expected : {270.f, 180.f, 90.f, 0.f}) {
        visit.tap(Spot::inWorld(block.position()));
        // A tap during a turn is ignored, so each turn must end before the next tap.
        visit.wait(1.5f);
        // The difference is wrapped to between -180 and 180, because a block meant to lie at 0 may
        // read 359.8: 359.8 + 540 is 899.8, which leaves 179.8, and so -0.2. Compared directly it
        // would seem almost a full turn off.
        const float off = std::fmod(turnedTo(block) - expected + 540, 360.f) - 180;
        EXPECT_NEAR(off, 0, 1) << expected;
    }

    const int angles[] = {-90, -180, -270, 0};
    for (const int angle : angles) {
        creator.RotateShapes();
        // The fourth press comes back to 0 and not to -360, while the number of presses goes on to
        // 4.
        EXPECT_EQ(creator.rotationAngle(), angle);
    }
    EXPECT_EQ(creator.GetNumberOfRotates(), 4);
    creator.RotateShapes();
    visit.down(Spot::inWorld({-3, 0}));
    creator.CreateShapeByType(ShapeType::Shape1);
    // Measured while the finger still holds the block, so that a landing can't tip it. The fifth
    // press had set the angle to -90 again, which reads as 270.
    EXPECT_NEAR(turnedTo(creator.createdItems().back()->object()), 270, 1);
    visit.up();
}

// A pause between a tap's press and its lift takes the tap: the block stays as it lies. The next
// tap, unpaused, turns it.
TEST(Blocks, ATapThatEndsWhileThePlayIsPausedDoesNotTurnTheBlock) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::BLOCKS_GAME);
    const auto block = dropAtRest(visit, 1);
    ASSERT_TRUE(block);
    const float lying = turnedTo(block->object());
    visit.down(Spot::inWorld(block->object().position()));
    hub().setPaused(true);
    visit.up();
    hub().setPaused(false);
    // Long enough for a whole turn, so one that started late, after the pause, would show.
    visit.wait(1.5f);
    EXPECT_NEAR(turnedTo(block->object()), lying, 1);
    visit.tap(Spot::inWorld(block->object().position()));
    visit.wait(1.5f);
    // A tap takes 90 off the rotation. Adding 360 keeps the difference positive across zero: from
    // 0 to 270 it is 0 - 270 + 360, which is 90.
    EXPECT_NEAR(std::fmod(lying - turnedTo(block->object()) + 360, 360.f), 90, 1);
}

TEST(Blocks, TheCameraClimbsAfterTheTowerButALookAtTheFlagComesFirst) {
    auto visit = bareVisit([](Object& scene) {
        // The place where the camera stands before its controller is added is the home that it
        // goes back to at the end of the test.
        camera().object().setPosition({0, 0});
        auto& flag = scene.child("flag").at(0, 8);
        auto& top = scene.child("top").at(0, 6);
        scene.child("camera").add<ShapesCameraController>(
            ShapesCameraController::Setup{.target = flag, .below = 2.5f});
        (void)top;
    });
    auto& view = *visit["camera"].get<ShapesCameraController>();
    visit.wait(0.1f);
    view.SetTopBlockTransform(visit["top"]);
    visit.wait(4);
    // The top block is at 6 and the view stays 2.5 below it, which makes 3.5.
    EXPECT_NEAR(camera().object().position().y, 3.5f, 0.05f) << "below the top block";

    view.FocusOnTarget();
    visit.wait(2.2f);
    // The flag is at 8 and the view comes to rest 1.2 above it. The top block is still set, and
    // following it would have kept the camera at 3.5.
    EXPECT_NEAR(camera().object().position().y, 9.2f, 0.05f) << "on the flag, whatever the tower";
    visit.wait(3);
    EXPECT_FALSE(view.isFocusing());
    // Null is a valid value here and means that there is no tower. It is given only after the look
    // has ended, so that the way home is not mixed up with it.
    view.SetTopBlockTransform(nullptr);
    visit.wait(5);
    EXPECT_NEAR(camera().object().position().y, 0, 0.05f) << "back home once the tower has gone";
}

}  // namespace
}  // namespace Nimbrook
