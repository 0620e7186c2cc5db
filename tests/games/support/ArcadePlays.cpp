/*
 * Plays arcade games from their opening lines to their end screens through simulated touches,
 * checking sounds, pictures, positions and game state on the way. State lives in the scene, so the
 * helpers look objects up again through the visit or among the active objects, and most steps
 * depend on what the step before left on screen. Small helpers read one fact or make one gesture,
 * and the longer plays chain them, usually forgetting old sounds before a gesture so that what is
 * heard next belongs to it. Failed EXPECT checks let a play run on, while failed ASSERT checks
 * leave the current function only, so a caller carries on after it.
 */
#include "games/support/ArcadePlays.h"

#include "games/arcade/blocks/ShapeBlocks.h"
#include "games/arcade/jar/JarParts.h"
#include "games/arcade/rockpaper/RockPaperRules.h"
#include "games/arcade/runner/RunningParts.h"
#include "games/arcade/snake/SnakeBoard.h"
#include "games/arcade/snake/SnakeDice.h"
#include "games/arcade/snake/SnakeFlow.h"
#include "games/arcade/throwmatch/ThrowMatch.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TumblingCube.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {
namespace {

// Screen pixels run down from the top.
const Vec2 right{1, 0}, left{-1, 0}, up{0, -1};

// Indexed by the numeric value of HandType, so the order here has to follow the order of that
// enum.
const char* const rockPaperButtons[] = {"btnRock", "btnPaper", "btnScissors"};

// The rock button stands for all three: the other two are not looked at.
bool canPick(Visit& visit) {
    return visit["btnRock"].get<Button>()->isInteractable();
}

// What Tarlo's hand shows: the hand whose picture it is.
HandType computerHand(Visit& visit) {
    const auto picture = showing(visit, "computer-arm/hand/palm");
    if (picture.starts_with("rockpaper/turtle-paper")) return HandType::Paper;
    if (picture.starts_with("rockpaper/turtle-scissors")) return HandType::Scissor;
    // Any picture that is neither paper nor scissors counts as rock, an unexpected or missing one
    // included.
    return HandType::Rock;
}

// The hand that this one beats.
HandType beatenBy(HandType hand) {
    return hand == HandType::Rock    ? HandType::Scissor
           : hand == HandType::Paper ? HandType::Rock
                                     : HandType::Paper;
}

GameController& snakeGame() {
    return *findActive("board")->get<GameController>();
}

// The number on the die's face that points up.
int faceUp() {
    const auto& cube = *findActive("dice")->get<TumblingCube>();
    // Each entry pairs a direction of the cube with the number on that side. Opposite sides do not
    // all add up to seven (5 lies opposite 3, and 4 opposite 2), so one number can't be worked out
    // from another.
    const std::pair<TumblingCube::Axis, int> faces[] = {
        {TumblingCube::forward, 1}, {TumblingCube::back, 6}, {TumblingCube::right, 5},
        {TumblingCube::left, 3},    {TumblingCube::up, 4},   {TumblingCube::down, 2}};
    for (const auto& [axis, number] : faces) {
        // A dot product above 0.99 allows a tilt of about eight degrees, so at most one side can
        // pass. A die standing on an edge gives 0, which equals no number on it.
        if (glm::dot(cube.axis(axis), Vec3(0, 1, 0)) > 0.99f) return number;
    }
    return 0;
}

// Around the corners of the die as the tray's camera shows them, in pixels.
Rect dieOnScreen(const Visit& visit) {
    const Object& tray = visit["dice"];
    const auto& cube = *tray.get<TumblingCube>();
    const float half = cube.edge() / 2;
    Rect around;
    bool any = false;
    for (const float x : {-half, half}) {
        for (const float y : {-half, half}) {
            for (const float z : {-half, half}) {
                // Two projections follow one another: the cube's own turns a corner into a point
                // of the tray, and the tray's matrix with the scene's camera turns that into the
                // screen at the end. Corners that the first one can't project are left out.
                const auto at = cube.project(cube.position() + Vec3(x, y, z));
                if (!at) continue;
                // The first corner seeds the rectangle, so the default value of Rect never takes
                // part in the minimum and maximum.
                around = any ? Rect{glm::min(around.min, *at), glm::max(around.max, *at)}
                             : Rect{*at, *at};
                any = true;
            }
        }
    }
    if (!any) return {};
    return inPixels(Projection(camera().viewProjection() * tray.worldMatrix()).toScreen(around));
}

// The numbers keep the order of the grid's own list. The snake play compares them with an
// ascending list, so the order counts as well as the content.
std::vector<int> highlighted() {
    std::vector<int> cells;
    for (const auto& cell : findActive("board")->get<GridGenerator>()->getListCells()) {
        if (cell->isHighlighted()) cells.push_back(cell->getCellNumber());
    }
    return cells;
}

}  // namespace

GameState playRockPaperRound(Visit& visit, HandType pick) {
    EXPECT_TRUE(visit.waitUntil([&] { return canPick(visit); }, 8)) << "no pick offered";
    // Without this, a chant from an earlier round could pass for the one that this tap starts.
    visit.forgetSounds();
    visit.tap(rockPaperButtons[static_cast<int>(pick)]);
    EXPECT_TRUE(visit.hears("rockpaper/chant", 0.2f));
    EXPECT_FALSE(canPick(visit)) << "the buttons rest while the hands swing";
    visit.wait(2.45f);
    // The result is worked out from the pictures and not asked of the game, so the hand must have
    // come to rest on its final picture by now. The child's pick goes first, which makes Win the
    // child's win.
    return judge(pick, computerHand(visit)).state;
}

RockPaperPlay playRockPaper(Visit& visit) {
    EXPECT_TRUE(visit.hears("rockpaper/intro-1", 1));
    EXPECT_TRUE(visit.hears("rockpaper/intro-2-girl", 5));
    EXPECT_TRUE(visit.hears("rockpaper/intro-3", 5));
    visit.tap("btnPaper");
    // The tap on paper came while the intro still ran; half a second gives a wrongly started round
    // time to be heard.
    visit.wait(0.5f);
    EXPECT_FALSE(visit.hears("rockpaper/chant")) << "no round during the intro";
    EXPECT_TRUE(breathes(visit, "tarlo/figure"));
    visit.snap("start");

    // A bold hand until Tarlo wins a round, then one that never loses: whatever he showed
    // last, he shows another.
    HandType last = HandType::Rock;
    int wins = 0, losses = 0;
    for (int round = 0; round < 30 && wins < 5; ++round) {
        // Tarlo's next hand differs from his last. If that was Rock, he shows Paper or Scissor:
        // repeating Rock then loses or wins but never draws, while Scissor, which Rock beats, wins
        // or draws but never loses. The first way brings about a loss, the second leads on to five
        // wins.
        const HandType pick = losses == 0 ? last : beatenBy(last);
        const GameState result = playRockPaperRound(visit, pick);
        const HandType shown = computerHand(visit);
        // As `last` starts as Rock, the first round also expects him to open with another hand.
        EXPECT_NE(shown, last) << "Tarlo never shows a hand twice running";
        last = shown;
        if (result == GameState::Win) {
            ++wins;
            EXPECT_TRUE(visit.hears("fx/applause", 0.1f));
            EXPECT_TRUE(visit.hears("rockpaper/win-girl", 4));
            if (wins == 1) visit.snap("won-round");
        } else if (result == GameState::Loose) {
            ++losses;
            visit.wait(0.6f);
            EXPECT_TRUE(visit["room"].isTweening()) << "the room gives a small shake";
            EXPECT_TRUE(visit.hears("rockpaper/lose-girl", 4));
            if (losses == 1) visit.snap("lost-round");
        } else {
            EXPECT_TRUE(visit.hears("rockpaper/draw", 2));
        }
        // Two wins, for example, must show a share of 0.4, and a draw or a loss must leave it
        // there.
        EXPECT_NEAR(starShare(visit), wins / 5.f, 0.01f) << "stars are for won rounds only";
        if (wins < 5) {
            EXPECT_FALSE(visit.reachesEndScreen(0.1f));
        }
    }
    EXPECT_EQ(wins, 5);
    EXPECT_TRUE(visit.reachesEndScreen(6));
    return {.losses = losses};
}

// ASSERT checks return without a value, so this has to stay a void function. The count goes out
// through the reference, and holds the throws made so far even when the play stops early.
void playSnakeAndLadder(Visit& visit, int& throws) {
    EXPECT_TRUE(visit.hears("snake/mode-girl", 2));
    visit.wait(1);
    visit.snap("start");
    visit.tap("btnOnePlayer");
    // Only the first choice counts, though the other button is still there as the popup goes.
    visit.tap("btnTwoPlayers");
    EXPECT_TRUE(visit.hears("snake/throw-girl", 3));
    visit.wait(1);
    EXPECT_EQ(snakeGame().playMode(), GameController::PlayMode::Singleplayer);
    ASSERT_TRUE(visit.sees("cell-40"));
    EXPECT_TRUE(visit.sees("pawn-1/face/head"));
    EXPECT_EQ(snakeGame().turnPlayer(), 1) << "the child begins";
    visit.snap("board");

    bool partial = false, computerMoved = false, climbed = false;
    // The replay button marks the end of the game, whoever won. The limit of 80 turns keeps a game
    // that never ends from looping for ever.
    for (int turn = 0; turn < 80 && !visit.sees("btnReplay"); ++turn) {
        if (!visit.waitUntil(
                [&] {
                    return visit.sees("btnReplay") ||
                           (snakeGame().canRollDice() && snakeGame().turnPlayer() == 1);
                },
                60)) {
            FAIL() << "the child never had the die again";
        }
        // The wait above also ends when the game is over, and then there is no die left to tap.
        if (visit.sees("btnReplay")) break;
        const int from = snakeGame().pawn(1)->_cellIndex;
        visit.forgetSounds();
        visit.tap("btnDice");
        ++throws;
        // Either the clock already runs at the rolling speed, or the throw is over and has its
        // number.
        EXPECT_TRUE(Time::scale() == Dice3dController::rollingTimeScale ||
                    snakeGame().diceValue() > 0);
        ASSERT_TRUE(visit.waitUntil([&] { return snakeGame().canUserClickCell(); }, 20))
            << "no result";
        const int rolled = snakeGame().diceValue();
        EXPECT_EQ(rolled, faceUp()) << "the number is the one on top";
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_TRUE(visit.hears(fmt::format("snake/move-{}-girl", rolled)));
        // A roll beyond the last cell is cut short: from 37 a roll of 5 gives 40, and the cells
        // expected to light up are 38, 39 and 40.
        const int last = std::min(from + rolled, 40);
        std::vector<int> expected;
        for (int cell = from + 1; cell <= last; ++cell) expected.push_back(cell);
        // The die needs this time to slide to its resting place, and the overlap checks below
        // measure it there.
        visit.wait(Dice3dController::restSlide);
        EXPECT_EQ(highlighted(), expected);
        // While the child counts, the die lies beside the board, over no cell.
        const Rect die = dieOnScreen(visit);
        // Checked on its own, since a die that could not be projected has no area to compare with
        // the cells.
        EXPECT_FALSE(die.empty());
        for (int cell = 1; cell <= 40; ++cell) {
            EXPECT_FALSE(overlap(die, screenRect(visit[fmt::format("cell-{}/bg", cell)])))
                << "the die lies on cell " << cell;
        }
        if (turn == 0) visit.snap("rolled");
        // A cell behind the pawn, or beyond the roll, does nothing.
        if (last < 40) visit.tap(fmt::format("cell-{}", last + 1));
        if (from > 0) visit.tap(fmt::format("cell-{}", from));
        EXPECT_TRUE(snakeGame().canUserClickCell());
        // Done once a game, on a roll that leaves cells to count after the first. From 6 with a
        // roll of 4 the play taps 7, waits until cells can be tapped again, and then taps 10 for
        // the rest.
        if (!partial && rolled >= 2 && last < 40) {
            // The roll moved in two parts: the counting goes on after the pause.
            partial = true;
            visit.tap(fmt::format("cell-{}", from + 1));
            EXPECT_TRUE(visit.hears("snake/count-1", 2));
            ASSERT_TRUE(visit.waitUntil([&] { return snakeGame().canUserClickCell(); }, 3));
            visit.forgetSounds();
        }
        visit.tap(fmt::format("cell-{}", last));
        // The move may end in three ways: the turn passes on, the end screen is up, or the pawn
        // stands on 40 and the turn no longer changes hands.
        ASSERT_TRUE(visit.waitUntil(
            [&] {
                return snakeGame().turnPlayer() == 2 || visit.sees("btnReplay") ||
                       snakeGame().pawn(1)->_cellIndex == 40;
            },
            30));
        // A ladder's foot or a snake's head took the pawn on.
        const int standsOn = snakeGame().pawn(1)->_cellIndex;
        climbed |= standsOn != last;
        // The pawn at rest leaves the number of the cell above it readable.
        const int row = (standsOn - 1) / 8, along = (standsOn - 1) % 8;
        if (snakeGame().turnPlayer() == 2 && standsOn >= 1 && row < 4) {
            const int above = (row + 1) * 8 + 8 - along;
            const Rect number = screenRect(visit[fmt::format("cell-{}/number", above)]);
            // Pixels grow downwards, so the pawn's upper edge must lie at or below the number's
            // lower edge.
            EXPECT_GE(screenRect(visit["pawn-1"]).min.y, number.max.y)
                << "the pawn on " << standsOn << " hides " << above;
        }
        if (snakeGame().turnPlayer() == 2) {
            // The computer throws and moves on its own.
            const int before = snakeGame().pawn(2)->_cellIndex;
            // The computer may win on its own turn. The wait then ends with the replay button, and
            // the head of the loop stops the play.
            ASSERT_TRUE(visit.waitUntil(
                [&] { return snakeGame().turnPlayer() == 1 || visit.sees("btnReplay", 0); }, 60));
            computerMoved |= snakeGame().pawn(2)->_cellIndex != before;
        }
    }
    // These speak for the whole game: each case must have come up at least once, so they depend on
    // the rolls as well as on the rules.
    EXPECT_TRUE(partial);
    EXPECT_TRUE(computerMoved);
    EXPECT_TRUE(climbed);
    ASSERT_TRUE(visit.reachesEndScreen(15));
}

// Players count from 1 and slots from 0, as the plays below use them.
std::string slotPicture(Visit& visit, int player, int slot) {
    return visit[fmt::format("panel{}/slot{}", player, slot)].get<Image>()->picture.name();
}

ThrowMatch& matchOf(Visit& visit) {
    return *visit["match"].get<ThrowMatch>();
}

void swipe(Visit& visit, const std::string& thrown, Swipe kind) {
    const Vec2 from = visit[thrown].position();
    // The strokes all take 0.2 s, so their length alone sets the speed: 5.6 units make 28 a
    // second, and 2.2 units make 11. A change to the duration changes every throw.
    const Vec2 by = kind == Swipe::in    ? Vec2(0, 5.6f)
                    : kind == Swipe::out ? Vec2(0, 2.2f)
                                         : Vec2(3, 0.2f);
    visit.drag(Spot::inWorld(from), Spot::inWorld(from + by), 0.2f);
}

bool waitForResult(Visit& visit, const std::string& thrown, int player, int slot, Vec2 home) {
    const auto done = [&] {
        const auto picture = slotPicture(visit, player, slot);
        return picture == "versus/slot-in" || picture == "versus/slot-out";
    };
    // The result shows before the object is back. The next stroke starts from wherever the object
    // is, so both waits must pass before another throw.
    if (!visit.waitUntil(done, 12)) return false;
    return visit.waitUntil(
        [&] {
            return !visit[thrown].get<ThrownObject>()->isThrown() &&
                   glm::distance(visit[thrown].position(), home) < 1e-3f;
        },
        12);
}

// How long after `since` the end screen comes, on the game's clock.
double secondsUntilEndScreen(Visit& visit, double since) {
    // On a timeout the -1 lies far from the times that the callers expect, so their checks fail as
    // well.
    if (!visit.waitUntil([] { return hub().endScreen->isActive(); }, 10)) return -1;
    return Time::now() - since;
}

void playCourtBetweenTwo(Visit& visit) {
    EXPECT_TRUE(visit.hears("hoops/start", 3));
    EXPECT_TRUE(visit.hears("hoops/choose-girl", 4));
    ASSERT_TRUE(visit.canTouch("btnTwoPlayers", 2));
    visit.snap("choice");
    visit.tap("btnTwoPlayers");
    EXPECT_TRUE(visit.hears("hoops/swipe-up", 1));
    ASSERT_TRUE(visit.sees("hand", 3));
    visit.wait(1);
    // Taken before the first throw; later waits compare the ball's return with this point.
    const Vec2 home = visit["basketball"].position();
    visit.snap("start");

    // A sideways swipe throws nothing, nor does a tap on the header, and the turn stays open.
    swipe(visit, "basketball", Swipe::sideways);
    visit.wait(1);
    visit.tap("btnSettings");
    visit.wait(0.5f);
    visit.tap("btnCloseSettings");
    visit.wait(1);
    EXPECT_EQ(visit["basketball"].position(), home);
    EXPECT_TRUE(matchOf(visit).canThrow());

    // The girl scores three, her friend two: in, in, out, in, in, out, out, out, in, out.
    const Swipe shots[] = {Swipe::in,  Swipe::in,  Swipe::out, Swipe::in, Swipe::in,
                           Swipe::out, Swipe::out, Swipe::out, Swipe::in, Swipe::out};
    for (int shot = 0; shot < 10; ++shot) {
        // Even shots belong to player 1 and odd ones to player 2, two to a slot: shot 5 is player
        // 2's in slot 2, the third slot.
        const int player = shot % 2 + 1;
        const int slot = shot / 2;
        ASSERT_TRUE(visit.waitUntil([&] { return matchOf(visit).canThrow(); }, 6)) << shot;
        EXPECT_EQ(matchOf(visit).activePlayer(), player) << shot;
        EXPECT_EQ(slotPicture(visit, player, slot), "versus/slot-active") << shot;
        visit.forgetSounds();
        swipe(visit, "basketball", shots[shot]);
        EXPECT_FALSE(matchOf(visit).canThrow()) << "one throw a turn";
        ASSERT_TRUE(waitForResult(visit, "basketball", player, slot, home)) << shot;
        const bool in = shots[shot] == Swipe::in;
        EXPECT_EQ(slotPicture(visit, player, slot), in ? "versus/slot-in" : "versus/slot-out")
            << shot;
        EXPECT_TRUE(visit.hears(in ? "hoops/cheer" : "hoops/ohh")) << shot;
        if (shot == 0) {
            EXPECT_FALSE(visit.sees("hand")) << "the hand leaves at the first result";
            visit.snap("first-result");
        }
    }
    EXPECT_EQ(matchOf(visit).points(1), 3);
    EXPECT_EQ(matchOf(visit).points(2), 2);
    ASSERT_TRUE(
        visit.waitUntil([&] { return visit["confetti"].get<Particles>()->isPlaying(); }, 2));
    EXPECT_EQ(matchOf(visit).result(), MatchResult::won);
    EXPECT_NEAR(visit["confetti"].position().x, visit["player1"].position().x, 0.01f);
    // The end screen is timed from here, so the 0.6 s before the snapshot is part of the 2.5 s and
    // not added to it.
    const double confettiAt = Time::now();
    visit.wait(0.6f);
    visit.snap("confetti");
    // The crowd, a moment, and a second more before the end screen.
    EXPECT_NEAR(secondsUntilEndScreen(visit, confettiAt), 2.5, 0.05);
    ASSERT_TRUE(visit.reachesEndScreen(6));
}

constexpr float gravity = 9.81f;

float topOf(Visit& visit, const char* name) {
    return visit[name].get<Collider>()->worldBounds().max.y;
}

Body& bodyOf(Visit& visit) {
    return *visit["character"].get<Body>();
}

float height(Visit& visit) {
    return visit["character"].position().y;
}

// Where the falling avatar will come down onto the mat.
float landingX(Visit& visit) {
    const Body& body = bodyOf(visit);
    const float rise = height(visit) - topOf(visit, "collideCenter");
    // Solves rise + v·t - g·t²/2 = 0 for the later moment. At 5 units above the mat with a speed
    // of -2, that is (-2 + √(4 + 98.1)) / 9.81, about 0.83 s. The max keeps the root real when the
    // avatar is already below the mat.
    const float fall =
        (body.velocity.y +
         std::sqrt(std::max(0.f, body.velocity.y * body.velocity.y + 2 * gravity * rise))) /
        gravity;
    // The walls near the screen's edges throw it back.
    const float edge = visit["wallR"].get<Collider>()->worldBounds().min.x -
                       visit["character"].get<Collider>()->worldBounds().size().x / 2;
    const float unfolded = visit["character"].position().x + body.velocity.x * fall + edge;
    // Bounces are undone by folding the straight path, with no speed lost at the walls. With edge
    // 3, a path to x = 4 gives 7, beyond 6, so 12 - 7 - 3 = 2: one unit back from the wall. The
    // second fmod brings negative values into range, so that -4 becomes -2.
    const float folded = std::fmod(std::fmod(unfolded, 4 * edge) + 4 * edge, 4 * edge);
    return (folded > 2 * edge ? 4 * edge - folded : folded) - edge;
}

// Drags the trampoline sideways to a point of the world, by finger.
void dragTrampolineTo(Visit& visit, float x) {
    // The finger stays at one height, two units below the camera's centre, so that only x changes
    // during the drag.
    const float y = camera().object().position().y - 2;
    visit.down(Spot::inWorld({visit["trampoline"].position().x, y}));
    visit.slide(Spot::inWorld({x, y}), 0.15f);
    visit.up();
}

// Waits for the avatar to start falling, then puts the trampoline under it, and waits for the
// landing.
bool catchTheAvatar(Visit& visit) {
    // A speed below -1 means that the avatar is clearly past the top of its flight, so the landing
    // is worked out from the fall itself.
    if (!visit.waitUntil([&] { return bodyOf(visit).velocity.y < -1; }, 6)) return false;
    visit.forgetSounds();
    dragTrampolineTo(visit, landingX(visit));
    const float matTop = topOf(visit, "collideCenter");
    // A second look close above the mat corrects what the first estimate missed. If the avatar
    // never comes this near in time, the first position stands and the sound below decides.
    if (visit.waitUntil([&] { return height(visit) < matTop + 2.5f; }, 4)) {
        dragTrampolineTo(visit, landingX(visit));
    }
    // The bath's mat splashes.
    return visit.waitUntil(
        [&] { return visit.hears("trampoline/bounce") || visit.hears("trampoline/splash"); }, 6);
}

void hearTheGardensLesson(Visit& visit) {
    EXPECT_TRUE(visit.hears("trampoline/welcome-girl", 1));
    // Kept from the start of the lines, to show further down that the height has not changed, and
    // then that it drops by more than half a unit.
    const float floating = height(visit);
    EXPECT_TRUE(visit.hears("trampoline/litter-intro", 5));
    EXPECT_TRUE(visit.hears("trampoline/drag-girl", 6));
    EXPECT_TRUE(visit.sees("hand"));
    EXPECT_FLOAT_EQ(height(visit), floating) << "the avatar floats while the lines are said";
    visit.snap("lesson");
    EXPECT_TRUE(visit.waitUntil([&] { return height(visit) < floating - 0.5f; }, 6));
    EXPECT_TRUE(visit.waitUntil([&] { return !visit.sees("hand"); }, 1));
}

bool missTheAvatar(Visit& visit) {
    if (!visit.waitUntil([&] { return bodyOf(visit).velocity.y < -1; }, 6)) return false;
    const float landing = landingX(visit);
    // Moves four units away from the landing point, through the middle and not towards the nearer
    // wall: a landing at 3 puts the trampoline at -1, one at -2 puts it at 2.
    dragTrampolineTo(visit, landing > 0 ? landing - 4 : landing + 4);
    return visit.reachesEndScreen(12);
}

void playTrampoline(Visit& visit, bool lesson) {
    if (lesson) {
        hearTheGardensLesson(visit);
    } else {
        // A touch skips the lines.
        visit.tap(Screen::size() / 2.f);
    }
    for (int bounce = 0; bounce < 2; ++bounce) EXPECT_TRUE(catchTheAvatar(visit)) << bounce;
    EXPECT_TRUE(missTheAvatar(visit));
}

void playParkAgainstTheComputer(Visit& visit, const std::string& child) {
    EXPECT_FALSE(visit.canTouch("btnOnePlayer")) << "the cards rise after the first line";
    EXPECT_TRUE(visit.hears("litter/choose-" + child, 4));
    ASSERT_TRUE(visit.canTouch("btnOnePlayer", 2));
    visit.tap("btnOnePlayer");
    ASSERT_TRUE(visit.sees("hand", 3));
    EXPECT_TRUE(visit.hears("litter/swipe-up", 2));
    const Vec2 home = visit["TrashObject"].position();
    visit.snap("start");

    int computerThrows = 0;
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(visit.waitUntil([&] { return matchOf(visit).canThrow(); }, 12)) << round;
        swipe(visit, "TrashObject", round < 2 ? Swipe::in : Swipe::out);
        if (round == 0) {
            visit.wait(0.4f);
            visit.snap("flying");
        }
        ASSERT_TRUE(waitForResult(visit, "TrashObject", 1, round, home)) << round;
        EXPECT_EQ(slotPicture(visit, 1, round), round < 2 ? "versus/slot-in" : "versus/slot-out");
        // The computer throws by itself; a swipe meanwhile does nothing.
        ASSERT_TRUE(visit.waitUntil([&] { return matchOf(visit).activePlayer() == 2; }, 4));
        // A stroke that would score in the child's own turn, so one wrongly taken could raise the
        // child's points above the two checked at the end.
        swipe(visit, "TrashObject", Swipe::in);
        ASSERT_TRUE(waitForResult(visit, "TrashObject", 2, round, home)) << round;
        ++computerThrows;
    }
    EXPECT_EQ(computerThrows, 5);
    EXPECT_EQ(matchOf(visit).points(1), 2);
    ASSERT_TRUE(
        visit.waitUntil([&] { return matchOf(visit).result() != MatchResult::undecided; }, 8));
    // The closing line after a moment, then a second and a half, and a second more.
    EXPECT_NEAR(secondsUntilEndScreen(visit, Time::now()), 2.8, 0.05);
    ASSERT_TRUE(visit.reachesEndScreen(8));
}

RunningPlayerController& runnerOf(Visit& visit) {
    return *visit["player"].get<RunningPlayerController>();
}

// Works in screen pixels, unlike the throwing swipe, which works in units of the world: 120 pixels
// in 0.08 s, in a direction where up is negative y.
void swipe(Visit& visit, Vec2 direction) {
    const Vec2 middle = Screen::size() / 2.f;
    visit.down(middle);
    visit.slide(middle + direction * 120.f, 0.08f);
    visit.up();
}

// Whether the runner shows its whole self, and not its head alone.
::testing::AssertionResult showsTheRunnersBody(Visit& visit) {
    const auto slots = runnerOf(visit).skeletonAnimation()->visibleSlots();
    if (std::ranges::any_of(slots,
                            [](const auto& slot) { return slot.starts_with("Running_Body"); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "a head alone, " << runnerOf(visit).skeletonAnimation()->currentAnimation();
}

void learnToRun(Visit& visit, const std::string& journey) {
    EXPECT_TRUE(visit.hears(journey, 8));
    ASSERT_TRUE(visit.sees("lesson-0", 20)) << "after the globe";
    RunningPlayerController& runner = runnerOf(visit);
    EXPECT_TRUE(visit.sees("hand"));
    swipe(visit, right);
    // Lanes are numbered from left to right and 1 is the middle one, so a swipe taken too early
    // would show as 2.
    EXPECT_EQ(runner.desiredLane, 1) << "nothing to pass yet";
    ASSERT_TRUE(visit.waitUntil([&] { return runner.tutorialQueue == 0; }, 5));
    visit.snap("lesson-right");
    // While the lesson waits for the swipe, the road stands and the runner breathes.
    const auto roadAt = [&] { return visit["road"].children().front()->z; };
    const float standing = roadAt();
    swipe(visit, left);
    swipe(visit, up);
    EXPECT_EQ(runner.desiredLane, 1) << "only the right swipe is taken";
    EXPECT_TRUE(runner.IsGrounded());
    EXPECT_EQ(roadAt(), standing);
    EXPECT_EQ(runner.skeletonAnimation()->currentAnimation(), "Idle");
    EXPECT_TRUE(showsTheRunnersBody(visit)) << "standing";
    swipe(visit, right);
    EXPECT_EQ(runner.desiredLane, 2);
    visit.wait(0.2f);
    // Proves that the accepted swipe set the road going again, and not only the lane.
    EXPECT_NE(roadAt(), standing) << "running on";
    EXPECT_NE(runner.skeletonAnimation()->currentAnimation(), "Idle");
    ASSERT_TRUE(visit.waitUntil([&] { return runner.tutorialQueue == 1; }, 5));
    swipe(visit, left);
    EXPECT_EQ(runner.desiredLane, 1);
    ASSERT_TRUE(visit.waitUntil([&] { return runner.tutorialQueue == 2; }, 5));
    visit.snap("lesson-jump");
    swipe(visit, up);
    visit.wait(0.3f);
    EXPECT_FALSE(runner.IsGrounded()) << "jumping";
    EXPECT_GT(visit["player"].position().y, 3);
    // Together with the 0.3 s above this makes 0.9 s since the swipe, just past the 0.8 s of a
    // jump.
    visit.wait(0.6f);
    EXPECT_TRUE(runner.IsGrounded()) << "down again after 0.8 s";
    EXPECT_EQ(runner.attempts, 10) << "nothing was hit";
    ASSERT_TRUE(visit.sees("lesson-3", 5)) << "the coin";
    ASSERT_TRUE(visit.waitUntil([&] { return runner.passedOsbtacleCounter == 1; }, 5));
    EXPECT_TRUE(runner.enableMovement);
    // Free play: the whole runner runs, and nothing of the lessons holds it back.
    for (int look = 0; look < 4; ++look) {
        visit.wait(0.5f);
        EXPECT_TRUE(showsTheRunnersBody(visit)) << look;
        EXPECT_NE(runner.skeletonAnimation()->currentAnimation(), "Idle") << look;
    }
}

void runIntoEverything(Visit& visit, const std::string& journey) {
    learnToRun(visit, journey);
    // No swipe follows the lessons. The left swipe there brought the runner back to lane 1, and it
    // stays there until the run is over.
    EXPECT_TRUE(visit.waitUntil([&] { return runnerOf(visit).gameOver; }, 300));
    EXPECT_TRUE(visit.reachesEndScreen(10));
}

LiquidObjectCreator& pouringOf(Visit& visit) {
    return *visit["pouring"].get<LiquidObjectCreator>();
}

void pour(Visit& visit, float seconds, Vec2 at) {
    visit.down(Spot::inWorld(at));
    visit.wait(seconds);
    visit.up();
}

void learnTheCalmJar(Visit& visit) {
    EXPECT_TRUE(visit.hears("jar/put-water-girl", 8));
    ASSERT_TRUE(visit.sees("hand"));
    LiquidObjectCreator& pouring = pouringOf(visit);
    EXPECT_FALSE(visit["btnStars"].get<Button>()->isInteractable());

    // This pour has to stay short of thirty drops, and the next one has to pass them. Lengthening
    // the first would break the check that the stars' line is not yet heard.
    pour(visit, 0.5f);
    EXPECT_GT(pouring.GetLiquidCount(), 5);
    EXPECT_FALSE(visit.hears("jar/put-stars-girl", 0.5f)) << "not yet thirty drops";
    visit.snap("water");
    pour(visit, 1.5f);
    EXPECT_GT(pouring.GetLiquidCount(), 30);
    EXPECT_TRUE(visit.hears("jar/put-stars-girl", 1));
    ASSERT_TRUE(visit["btnStars"].get<Button>()->isInteractable());
    // The jar opens its steps one after another: water frees the stars, while the marbles still
    // rest.
    EXPECT_FALSE(visit["btnMarbles"].get<Button>()->isInteractable());

    visit.tap("btnStars");
    pour(visit, 3);
    EXPECT_GT(pouring.GetStarsCount(), 10);
    EXPECT_TRUE(visit.hears("jar/put-glitter-girl", 1));
    visit.tap("btnGold");
    EXPECT_TRUE(visit.sees("gold-burst"));
    EXPECT_TRUE(visit.hears("jar/close-jar-girl", 2));
    visit.wait(1.5f);
    visit.snap("glitter");

    visit.tap("btnLid");
    visit.wait(0.5f);
    EXPECT_NEAR(visit["lid"].localPosition.y, 0, 1e-3f);
    EXPECT_FALSE(visit.sees("btnWater"));
    EXPECT_TRUE(visit.hears("jar/turn-device-girl", 1));
    EXPECT_TRUE(visit.sees("turn-device"));
    EXPECT_TRUE(hub().getTutorialSeen());
    visit.snap("closed");
}

using namespace Blocks;

ShapesLevelManager& levels(Visit& visit) {
    return *visit["levels"].get<ShapesLevelManager>();
}

const std::vector<Handle<ShapeItem>>& blocksOf(Visit& visit) {
    return visit["creator"].get<ShapeCreator>()->createdItems();
}

// Tries the buttons in the order of their numbers and skips those not on screen. An empty name
// means that none offers such a shape.
std::string buttonFor(std::initializer_list<ShapeType> types) {
    for (int index = 1; index <= 9; ++index) {
        const auto name = fmt::format("btnShape{}", index);
        const auto button = findActive(name);
        if (!button) continue;
        const auto type = button->get<ShapeButton>()->shapeType();
        if (std::ranges::find(types, type) != types.end()) return name;
    }
    return {};
}

Handle<ShapeItem> pull(Visit& visit, const std::string& button, Vec2 to) {
    // The size is copied before the pull, because the list is a reference to the creator's own and
    // grows with the new block.
    const auto before = blocksOf(visit).size();
    visit.down(button);
    visit.slide(Spot::inWorld(to), 0.3f);
    visit.up();
    // Only exactly one new block counts as a pull. The newest stands last in the list, which is
    // what the caller gets.
    if (blocksOf(visit).size() != before + 1) return nullptr;
    return blocksOf(visit).back();
}

float towerTop(Visit& visit) {
    float top = visit["floor"].get<Collider>()->worldBounds().max.y;
    for (const auto& block : blocksOf(visit)) {
        // Handles in the list can be empty, and a block still falling must not raise the top.
        if (block && block->IsGrounded()) {
            top = std::max(top, block->object().worldBounds().max.y);
        }
    }
    return top;
}

bool settles(Visit& visit, const Handle<ShapeItem>& block) {
    return visit.waitUntil(
        [&] {
            // The handle is tested at each look, so an empty one is simply a block that never
            // settles, and the wait ends with false.
            return block && block->IsGrounded() &&
                   glm::length(block->object().get<Body>()->velocity) < 0.05f;
        },
        4);
}

bool buildToTheFlag(Visit& visit, std::initializer_list<ShapeType> types) {
    for (int block = 0; block < 8; ++block) {
        // The button is looked up afresh for each block, so the play follows whatever shapes are
        // on offer at that moment.
        const auto button = buttonFor(types);
        if (button.empty() || !visit.canTouch(button, 4)) return false;
        visit.wait(1);
        visit.forgetSounds();
        // Let go a little above the present top, so the height is measured again for each block as
        // the tower grows.
        const auto made = pull(visit, button, {0.6f, towerTop(visit) + 1.1f});
        if (!made || !settles(visit, made)) return false;
        // Cheering ends the building at once; silence means that the flag is not reached yet and
        // another block is needed, up to eight.
        if (visit.hears("fx/applause", 2.5f)) return true;
    }
    return false;
}

Handle<ShapeItem> learnTheBlocks(Visit& visit) {
    EXPECT_TRUE(visit.canTouch("btnShape1", 4));
    EXPECT_TRUE(visit.sees("hand", 4));
    EXPECT_TRUE(visit.hears("blocks/use-shapes-girl", 2));
    EXPECT_TRUE(breathes(visit, "mirel/figure"));
    visit.snap("start");

    // A cube under the finger, dropped on the rug: the hand goes, and two more lines follow.
    auto cube = pull(visit, "btnShape1", {0.6f, -1});
    // A failed pull does not stop the lesson here. The checks go on with an empty handle, and the
    // caller may receive one.
    EXPECT_TRUE(cube);
    EXPECT_FALSE(visit.sees("hand"));
    EXPECT_TRUE(hub().getTutorialSeen());
    EXPECT_TRUE(settles(visit, cube));
    EXPECT_TRUE(visit.hears("blocks/thud"));
    return cube;
}

}  // namespace Nimbrook
