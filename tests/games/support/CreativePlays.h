// The creative games played by finger, as their own play-throughs and the family's walk through
// the app both play them: the dressing corner to its end screen, the craft tables through their
// lessons. Each starts on the game just opened.
#pragma once

#include "games/creative/joboutfit/OutfitAssetsController.h"
#include "support/Visit.h"

namespace Nimbrook {

class DrawOnWallAnalyticsTracker;
class OutfitJobsController;
namespace Decoration {
class HandPrints;
}

// The dressing corner's rows, and the time of a move and the fade of its items.
inline constexpr const char* rowNames[] = {"hats", "shirts", "trousers"};
inline constexpr float turnSeconds = 0.75f;
OutfitAssetsController& carousel(Visit& visit, const std::string& row);
OutfitJobsController& game(Visit& visit);
std::string shown(Visit& visit, const std::string& row);
// Whether the row shows the wished job's piece.
bool fits(Visit& visit, const std::string& row);
bool bubbleShown(Visit& visit);
// One tap on an arrow. The item that comes stands where the first one stood, fully shown.
void turn(Visit& visit, const std::string& row, bool next = true);
// Turns the row on until it shows the wished job's piece.
void dress(Visit& visit, const std::string& row);
void dressAll(Visit& visit);
// A first visit: the hand's lesson over the arrows, a wrong shirt, and three outfits, until the
// end screen's buttons can be touched.
void playJobOutfit(Visit& visit);
// A later visit, which starts with the wish: three outfits to the end screen.
void dressThreeOutfits(Visit& visit);

// The craft tables' lessons, each from its welcome to the step that ends it: the book cover's
// four steps, the thank-you card's four without colours (its lines in the form for "boy" or
// "girl"), the wall's buckets, prints and brushes, and the postcard's flight and four steps.
void learnTheBookCover(Visit& visit);
void learnTheThankYouCard(Visit& visit, const std::string& child);
void learnTheWall(Visit& visit);
void learnThePostcard(Visit& visit);
// The wall's prints and what its visit counts.
Decoration::HandPrints& wallPrints();
DrawOnWallAnalyticsTracker& wallTracker();

}  // namespace Nimbrook
