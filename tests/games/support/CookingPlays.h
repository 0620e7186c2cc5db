// The kitchens played by finger from their opening to the end screen, as a girl's first visit:
// each the same steps for the game's own test and for the walk through the whole family.
#pragma once

#include <string>
#include <vector>

#include "games/cooking/frozen/making/FrozenBlender.h"
#include "support/Visit.h"

namespace Nimbrook {

// Each hint hand, arrow and pointer that shows lies whole on the screen; `when` names the moment.
void expectHintsOnScreen(const std::string& when);

namespace TaginePlay {
void liftCover(Visit& visit);
void closeCover(Visit& visit);
// Drops a vegetable on the board, cuts it through, and tips it from the board into the pot.
void cutAndTipIn(Visit& visit, const std::string& vegetable, const std::string& command);
void hold(Visit& visit, const std::string& item, const std::string& onto, float seconds);
}  // namespace TaginePlay
// From the flight to the tasting, with two dips of cumin and one of the spice mix.
void playTagine(Visit& visit);
// With a dip of each of those spices, by name.
void playTagineWith(Visit& visit, const std::vector<std::string>& spices);

namespace SaladPlay {
// Drops a vegetable on the board, cuts it through and tips it into the bowl.
void makeSalad(Visit& visit, const std::string& vegetable);
void dragAndHold(Visit& visit, const std::string& item, const std::string& onto, float hold);
}  // namespace SaladPlay
// From the first visit's hand to the feeding.
void playSalad(Visit& visit);

// The counters of the sandwiches and the yogurt parlour.
namespace CounterPlay {
// The item ids that the customer's bubble asks for.
std::vector<int> requested(Visit& visit);
// Opens the customer's bubble and closes it again.
void readTheOrder(Visit& visit);
// The customer, head to toe, and the closed order lie whole on a screen of that size, clear of
// the header, the order's pictures large enough for a child to tell apart.
void expectAReadableOrder(Visit& visit, Vec2 size);
// A first game's order opened large: the hand that shows how to close it lies on the screen and
// over none of the order's pictures.
void expectTheHandBesideTheOpenOrder(Visit& visit, Vec2 size);
}  // namespace CounterPlay

namespace SandwichPlay {
using namespace CounterPlay;
// Lays the ingredients on the dish, by item id, shelf by shelf, going on with the arrow.
void build(Visit& visit, const std::vector<int>& ids);
}  // namespace SandwichPlay
// Three right sandwiches and a wrong one between them, from the first customer's greeting.
void playSandwich(Visit& visit);

namespace SoapPlay {
// Carries a bottle onto the dish, which takes it on contact, and lets go.
void pourIntoDish(Visit& visit, const std::string& bottle);
}  // namespace SoapPlay
// From the flight to the sixth wrapped slice.
void playSoap(Visit& visit);

namespace SellingPlay {
using namespace CounterPlay;
// A cup and a flavour are tapped, a fruit and a topping dragged; by item id.
void add(Visit& visit, int id);
// To the next shelf, and a wait for it to settle.
void goOn(Visit& visit, float settle);
}  // namespace SellingPlay
// Three customers, a wrong order on the way, from the parlour's opening.
void playSellingFrozenYogurt(Visit& visit);

namespace FrozenMakingPlay {
FrozenYogurtMakingLevelController& kitchen();
// A place beside the blender's jug.
Spot onJug(Vec2 offset);
inline const Vec2 lidOnTop{0, 1.75f}, lidAside{-2.4f, -2.15f};
// Waits for the globe to land and the kitchen to speak its first line.
void begin(Visit& visit, const std::string& start);
// From the first yogurt to the blender on the counter, checking the gates on the way.
void fillTheBowl(Visit& visit, const std::string& voice);
// The first four shelves poured as quickly as their gates allow, up to the lemon's shelf.
void toTheLemon(Visit& visit);
// Lid aside; the bowl goes into the jug.
void openAndPourIn(Visit& visit, const std::string& voice);
// The jug over the tray, the tray into the fridge, ten seconds, and a cup for the avatar.
void freezeAndFeed(Visit& visit, const std::string& voice);
}  // namespace FrozenMakingPlay
// With the blender's lid closed, from the globe's landing to the avatar's cup.
void playMakingFrozenYogurt(Visit& visit);

}  // namespace Nimbrook
