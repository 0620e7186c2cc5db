// The care games played by finger from their opening to the end screen, as a girl's first visit:
// each the same steps for the game's own test and for the walk through the whole family.
#pragma once

#include <string>
#include <vector>

#include "games/care/washing/WashingRules.h"
#include "support/Visit.h"

namespace Nimbrook {

namespace BabyCarePlay {
inline constexpr const char* needNames[] = {"sleep", "play", "eat", "diaper", "bath"};
Spot world(Vec2 at);
// The needs whose buttons a finger would reach now.
std::vector<std::string> touchableNeeds(Visit& visit);
// Shakes what is held from side to side, or up and down, about where it is.
void shake(Visit& visit, Vec2 at, Vec2 swing, int times);
// Carries out the need whose item is out.
void doNeed(Visit& visit, const std::string& need);
// One round: the buttons drop, the child picks one of those in reach and does it.
std::string playRound(Visit& visit, int round);
}  // namespace BabyCarePlay
// Led by the hand through every need, from the first cry.
void playBabyCare(Visit& visit);

namespace WashingPlay {
using namespace Washing;
WashingHub& game();
Spot world(Vec2 at);
Vec2 at(Visit& visit, const char* name);
// Back and forth between two points of the world, the finger held down.
void rub(Visit& visit, Vec2 from, Vec2 to, int strokes, float seconds = 0.08f);
// A towel held over a part and rubbed there for a while.
void dryWithTowel(Visit& visit, Vec2 part, float seconds, Vec2 reach = {0.5f, 0.2f});
// The soap, held, rubbed over one hand.
void soapHand(Visit& visit, Vec2 hand, int strokes);
// The towel over the left hand and then the right one.
void dryHands(Visit& visit, Vec2 left, Vec2 right);
// Until the panel is back, each button where it rests.
bool waitForButtons(Visit& visit);
void startHands(Visit& visit);
// From the sink to the towel.
void finishHands(Visit& visit);
void washFace(Visit& visit);
void brushTeethFromTube(Visit& visit);
void brushTeeth(Visit& visit);
bool ticked(Visit& visit, const char* button);
}  // namespace WashingPlay
// Hands, teeth and face, each ticking its button, from the panel of three.
void playWashing(Visit& visit);

}  // namespace Nimbrook
