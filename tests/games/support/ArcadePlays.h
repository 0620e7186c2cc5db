// The arcade games played to their end screens by finger, as the games' own play-throughs and the
// family's walk through the app both play them. Each starts on the game just opened.
#pragma once

#include "games/arcade/blocks/ShapeBlocks.h"
#include "games/arcade/rockpaper/RockPaperRules.h"
#include "support/Visit.h"

namespace Nimbrook {

struct RockPaperPlay {
    int losses = 0;
};
// Through the intro and its rounds to five won: a bold hand until Tarlo wins one, then one
// that beats his last.
RockPaperPlay playRockPaper(Visit& visit);
// Picks, waits out the chant and the swing, and gives the result as the hands show it.
GameState playRockPaperRound(Visit& visit, HandType pick);

// Against the computer, by the rolling die, to cell forty; counts the child's throws.
void playSnakeAndLadder(Visit& visit, int& throws);

class Body;
class LiquidObjectCreator;
class RunningPlayerController;
class ThrowMatch;
enum class Swipe { in, out, sideways };
std::string slotPicture(Visit& visit, int player, int slot);
ThrowMatch& matchOf(Visit& visit);
// Swipes from the thrown object upwards, far enough to come down into the target, or too short,
// or sideways, which throws nothing.
void swipe(Visit& visit, const std::string& thrown, Swipe kind);
// Waits for the shot's slot to show its result, and for the thrown object to be back home.
bool waitForResult(Visit& visit, const std::string& thrown, int player, int slot, Vec2 home);
// The court between two children, from their choice to the girl's win by three to two.
void playCourtBetweenTwo(Visit& visit);
// The park against the computer, five rounds of which the child scores the first two; its line
// in the form for "boy" or "girl".
void playParkAgainstTheComputer(Visit& visit, const std::string& child);

// The trampoline: the avatar, its body, and where it will come down onto the mat.
float topOf(Visit& visit, const char* name);
Body& bodyOf(Visit& visit);
float height(Visit& visit);
float landingX(Visit& visit);
// Drags the trampoline sideways to a point of the world, by finger.
void dragTrampolineTo(Visit& visit, float x);
// Waits for the avatar to start falling, then puts the trampoline under it, and waits for the
// landing.
bool catchTheAvatar(Visit& visit);
// The garden's opening lines and hand, until the avatar first falls.
void hearTheGardensLesson(Visit& visit);
// Keeps the trampoline away from the falling avatar; whether the end screen follows.
bool missTheAvatar(Visit& visit);
// A couple of bounces, then a miss, which ends the game; through the garden's lesson,
// or skipping the lines by a touch.
void playTrampoline(Visit& visit, bool lesson);

// The runners: the avatar, a quick stroke of the finger from the middle of the screen, and the
// first visit's four lessons, from the globe, whose journey line is heard, to the coin.
RunningPlayerController& runnerOf(Visit& visit);
void swipe(Visit& visit, Vec2 direction);
void learnToRun(Visit& visit, const std::string& journey);
// The lessons, then standing in the middle lane until the bumps have ended the run.
void runIntoEverything(Visit& visit, const std::string& journey);

// The calm jar's pouring, and a finger held over the jar's mouth, or elsewhere in the middle of
// the screen.
LiquidObjectCreator& pouringOf(Visit& visit);
void pour(Visit& visit, float seconds, Vec2 at = {0.3f, 2.2f});
// Its lesson: water, stars, glitter and the lid, until the jar asks to be turned.
void learnTheCalmJar(Visit& visit);

// The blocks: the level, the blocks made, the first button that offers one of these shapes, a
// shape pulled out of its button and let go at a point of the world, the top of the highest
// block that rests (or of the floor), and a block come to rest.
Blocks::ShapesLevelManager& levels(Visit& visit);
const std::vector<Handle<Blocks::ShapeItem>>& blocksOf(Visit& visit);
std::string buttonFor(std::initializer_list<Blocks::ShapeType> types);
Handle<Blocks::ShapeItem> pull(Visit& visit, const std::string& button, Vec2 to);
float towerTop(Visit& visit);
bool settles(Visit& visit, const Handle<Blocks::ShapeItem>& block);
// Drops blocks of these shapes on the middle of the rug until the tower reaches the flag, and
// the room cheers.
bool buildToTheFlag(Visit& visit, std::initializer_list<Blocks::ShapeType> types);
// The opening lines and hand, and the first cube pulled onto the rug, which ends the lesson.
Handle<Blocks::ShapeItem> learnTheBlocks(Visit& visit);

}  // namespace Nimbrook
