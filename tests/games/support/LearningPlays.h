// The learning games played by finger to their end screens, as their own play-throughs and the
// family's walk through the app both play them. Each starts on the game just opened, and each
// game's helpers stand in a namespace of its own.
#pragma once

#include "support/Visit.h"

namespace Nimbrook {

namespace JobsStreet {
// The jobs street: its sets in the order of play (on a first visit the hand shows the chef's
// tool first), a tool dropped on its worker, and a set matched; then a first visit from the
// hand, with one mistake, to the end screen.
using Set = std::vector<std::string>;
extern const std::vector<Set> sets;
void expectPlaced(Visit& visit, const std::string& job);
void playSet(Visit& visit, const Set& set, Vec2 size);
void play(Visit& visit);
}  // namespace JobsStreet

namespace Seaside {
// The seaside: its sets, whether a thing lies wholly on a screen of that size, a thing dropped on
// its shadow, and a set matched; then a first visit from the flight and the hand, with one
// mistake, to the end screen.
using Set = std::vector<std::string>;
extern const std::vector<Set> sets;
::testing::AssertionResult onScreen(const Visit& visit, const std::string& name, Vec2 size);
void place(Visit& visit, const std::string& thing);
void playSet(Visit& visit, const Set& set, Vec2 size);
void play(Visit& visit);
}  // namespace Seaside

namespace MessyRoom {
// The messy bedroom: each thing, by its id, and where it belongs; a thing put away; then a first
// visit from the hand, with a refusal, to the end screen.
extern const std::pair<int, const char*> places[11];
std::string thing(int id);
void tidy(Visit& visit, int id, const char* place);
void play(Visit& visit);
}  // namespace MessyRoom

namespace Orchard {
// The orchard: its fruits by basket, the stump where the next one waits, the fruit waiting there
// once it has fully popped in (and its basket), another basket in play, and a flick towards a
// point; then a first visit from the lesson, with a wrong basket, to the end screen, counting the
// right answers.
extern const std::vector<std::vector<std::string>> fruitsByBasket;
extern const Vec2 fruitSpot;
std::optional<std::pair<std::string, int>> waitingFruit(Visit& visit);
std::pair<std::string, int> nextFruit(Visit& visit, float seconds = 6);
Vec2 basketAt(Visit& visit, int basket);
int anotherBasket(Visit& visit, int basket);
void flickTo(Visit& visit, Vec2 target);
void play(Visit& visit, int& hits);
}  // namespace Orchard

namespace Playroom {
// The playroom: its feelings, the ball waiting on the rug once it has fully popped in, the face on
// a chest, the chest that shows a feeling (or, with `other`, one that does not), a flick to a
// chest, and whether a child is heard to feel so; then a first visit from the lesson, with a
// wrong face, to the end screen, its lines in the form for "boy" or "girl", counting the right
// answers.
extern const std::vector<std::string> feelings;
std::string waitingBall(Visit& visit);
std::string nextBall(Visit& visit, float seconds = 6);
std::string faceOn(Visit& visit, int chest);
int chestFor(Visit& visit, const std::string& feeling, bool other = false);
void flickTo(Visit& visit, int chest);
bool hearsAnyoneFeel(Visit& visit, const std::string& feeling, float seconds);
void play(Visit& visit, const std::string& child, int& hits);
}  // namespace Playroom

namespace SpotTheDifference {
// The spot-the-difference games: the pairs of a picture that are differences (those whose spots
// are there), a spot by copy, picture and pair, the circles drawn on a copy, and a wait until the
// picture has slid in and its spots take taps. The shop is played through its three pictures of
// three, four and five differences, with misses and a hint; any of them by tapping every
// difference of each picture until the end screen.
inline constexpr int candidates = 6;
std::vector<int> differences(Visit& visit, int level);
std::string spot(const char* copy, int level, int index);
int circlesIn(const Visit& visit, const char* copy);
void awaitPicture(Visit& visit, int level);
void playTheShop(Visit& visit);
void findEveryDifference(Visit& visit);
}  // namespace SpotTheDifference

namespace HiddenThings {
// The rooms of hidden things: the things of each room, the kitchen's cupboards, how many the strip
// asks for, what it shows by the names of the things, the thing under the spotlight if it is on,
// and a find's sparkle; in the glade, where the finger holds the lens from the middle of its
// glass, a place with nothing to find, and the lens held over a thing. A thing taken as the room
// asks, by a tap or by the lens; then, from the hand, the lit thing, the cupboards and the rest
// of the strip taken until the end screen.
inline constexpr int requested = 6;
extern const std::vector<std::string> bedroomThings;
extern const std::vector<std::string> gardenThings;
extern const std::vector<std::string> cupboards;
extern const std::vector<std::string> hallThings;
extern const std::vector<std::string> gladeThings;
extern const Vec2 lensFromFinger;
extern const Vec2 nothingThere;
Spot fingerOver(Vec2 world);
std::vector<std::string> wanted(const Visit& visit);
std::string lit(Visit& visit, const std::vector<std::string>& things);
bool isWanted(const std::vector<std::string>& names, const std::string& name);
void expectFound(Visit& visit, const std::string& thing);
void holdLensOver(Visit& visit, const std::string& thing, float seconds);
void take(Visit& visit, const std::string& thing);
void findEveryThing(Visit& visit, const std::vector<std::string>& things);
}  // namespace HiddenThings

namespace FeelingsGarden {
// The garden of feelings: its sets of six cards, the time of a tap and the two halves of the
// flip, then of the check of the pair and the lock that opens a little later; a card by set, its
// face, whether it is face up, the cards of a set two by two as their faces pair them, the cards
// that take a tap, a pair found, and every pair of a set still face down found; then a first
// visit from the spotlight, with a miss and a hint, to the end screen.
inline constexpr int setCount = 3;
inline constexpr int cardsPerSet = 6;
inline constexpr float flip = 0.7f;
inline constexpr float afterPair = 1;
std::string cardName(int set, int card);
const Picture& faceOf(const Visit& visit, const std::string& card);
bool isFaceUp(const Visit& visit, const std::string& card);
std::vector<std::pair<std::string, std::string>> pairsOf(const Visit& visit, int set);
int touchableCards(Visit& visit, int set);
void findPair(Visit& visit, const std::pair<std::string, std::string>& pair);
void playSet(Visit& visit, int set, Vec2 size = wideScreen);
void play(Visit& visit);
}  // namespace FeelingsGarden

namespace ColourStudio {
// The colouring studio: the house, region by region with the jar of its colour; a region of the
// painting by its name, its paint and that of the model beside it, a region painted from its jar,
// and a sheet picked once the picker has settled; then a first visit from the journey and the
// lesson, with a wrong paint and a quick second tap on the last region, to the end screen.
extern const std::vector<std::pair<std::string, std::string>> house;
std::string region(const std::string& name);
Color paintOf(const Visit& visit, const std::string& name);
Color modelOf(const Visit& visit, const std::string& name);
void paint(Visit& visit, const std::string& name, const std::string& jar);
void pick(Visit& visit, const std::string& sheet);
void play(Visit& visit);
}  // namespace ColourStudio

namespace SpringFair {
// The spring fair: the newcomer on the stone once both of their things have popped in (and their
// lane), a flick to a lane, a wait for the guide, and the arrival by the globe with the three
// guided newcomers; then a first visit, with a mistake, to the end screen, counting the right
// answers.
std::optional<std::pair<std::string, int>> waitingPerson(Visit& visit);
std::pair<std::string, int> nextPerson(Visit& visit, float seconds = 6);
void flickTo(Visit& visit, int lane);
void waitForTheGuide(Visit& visit);
void arriveAndLearn(Visit& visit);
void play(Visit& visit, int& hits);
}  // namespace SpringFair

}  // namespace Nimbrook
