// The shops played by finger from their opening to the end screen, as a girl's first visit: each
// the same steps for the game's own test and for the walk through the whole family.
#pragma once

#include <string>
#include <vector>

#include "games/shop/library/LibraryDesk.h"
#include "games/shop/supermarket/SupermarketCheckout.h"
#include "support/Visit.h"

namespace Nimbrook {

// The middle of something the child must take, where the child's finger goes; it fails the test
// when a press there would not reach it, as under a bubble, a hand or a card.
Spot middle(Visit& visit, const std::string& name);
// The path of what a press on the middle of the object reaches.
std::string reachedAt(Visit& visit, const std::string& name);
// Whether the hand shows wholly on the screen, with its fingertip on the object if one is named,
// for that long.
::testing::AssertionResult showsInView(Visit& visit, const std::string& hand, const std::string& on,
                                       float seconds);

namespace SupermarketPlay {
// Presses a thing of the vegetable stand and lets go over the basket.
void carry(Visit& visit, const std::string& from, const Spot& to = "basket");
void waitForTheShop(Visit& visit);
// From the door on, until the view has widened to the whole stand.
void waitForTheStand(Visit& visit);
bool ticked(Visit& visit, int row, float seconds);
// At the scale, from its opening to the bag in the basket and back in the store.
void weigh(Visit& visit);
// Lifts a full scoop from a bin and tips it over the bag.
void scoop(Visit& visit, const std::string& bin);
// How often the light comes on within that time.
int flashes(Visit& visit, const std::string& name, float seconds);
CashSceneController& till();
}  // namespace SupermarketPlay
// A wrong and a right choice in every section, the scale and the till, from the door.
void playSupermarket(Visit& visit);

namespace LibraryPlay {
// Presses a shelf book, waits for the basket to come up, and lets go over it.
void carry(Visit& visit, const std::string& book, const Spot& to = "basket");
// The first visit asks for the first book of each room.
void fetchFirstBooks(Visit& visit);
float basketY(Visit& visit);
void waitForTheRooms(Visit& visit);
LibraryCashSceneController& desk();
}  // namespace LibraryPlay
// A book from each room, stamped at the desk, from the flight.
void playLibrary(Visit& visit);

}  // namespace Nimbrook
