/*
 * Describes four cooking sessions to the shared tracker base through constant tables. A table
 * gives the game's name and category, pairs counter names with the int members that hold their
 * values, and lists the names for the live event and for the queued record. Names are plain
 * strings in all three places, so the compiler checks only the member pointers: a renamed counter
 * has to be changed by hand in its pair, in `keys` and in `record`. The tagine alone has methods
 * here, which turn repeated additions into a flag and a count of distinct spices.
 */
#include "games/cooking/kit/CookingTrackers.h"

#include "platform/base/Log.h"

namespace Nimbrook {

// Both lists hold the same four names in a different order: `keys` has isOilAdded before
// isLemonAdded, `record` has it after. Sharing one string between them would reorder one of the
// two.
const SaladAnalyticsTracker::Table SaladAnalyticsTracker::table{
    .gameName = AnalyticsNames::SaladSessionFileName,
    .category = "Gardening",
    .counters = {{"numberOfAddedVegesToBowl", &SaladAnalyticsTracker::numberOfAddedVegesToBowl},
                 {"isLemonAdded", &SaladAnalyticsTracker::isLemonAdded},
                 {"isOilAdded", &SaladAnalyticsTracker::isOilAdded},
                 {"isSaltAdded", &SaladAnalyticsTracker::isSaltAdded}},
    .keys = gameKeys("numberOfAddedVegesToBowl isOilAdded isLemonAdded isSaltAdded"),
    .record = gameRecord("numberOfAddedVegesToBowl isLemonAdded isOilAdded isSaltAdded")};

// Its live event leaves out whether the game was replayed; the queued record keeps it.
const SandwichAnalyticsTracker::Table SandwichAnalyticsTracker::table{
    .gameName = AnalyticsNames::SandwichSessionFileName,
    .category = "Health",
    .counters = {{"numberOfAddedVegesToSandwich",
                  &SandwichAnalyticsTracker::numberOfAddedVegesToSandwich},
                 {"numberOfMeatAdded", &SandwichAnalyticsTracker::numberOfMeatAdded},
                 {"lowerSideBreadAdded", &SandwichAnalyticsTracker::lowerSideBreadAdded},
                 {"upperSideBreadAdded", &SandwichAnalyticsTracker::upperSideBreadAdded},
                 {"numberOfFailOrders", &SandwichAnalyticsTracker::numberOfFailOrders},
                 {"userUnderstandOrder", &SandwichAnalyticsTracker::userUnderstandOrder},
                 {"feedAvatar", &SandwichAnalyticsTracker::feedAvatar},
                 {"receiveCash", &SandwichAnalyticsTracker::receiveCash},
                 {"pressArrowToVeg", &SandwichAnalyticsTracker::pressArrowToVeg},
                 {"pressArrowToMeat", &SandwichAnalyticsTracker::pressArrowToMeat}},
    .keys = gameKeys("numberOfAddedVegesToSandwich numberOfMeatAdded lowerSideBreadAdded "
                     "upperSideBreadAdded numberOfFailOrders userUnderstandOrder feedAvatar "
                     "receiveCash pressArrowToVeg pressArrowToMeat",
                     false),
    .record = gameRecord("numberOfAddedVegesToSandwich numberOfMeatAdded lowerSideBreadAdded "
                         "upperSideBreadAdded numberOfFailOrders userUnderstandOrder feedAvatar "
                         "receiveCash pressArrowToVeg pressArrowToMeat")};

// Here `keys` and `record` agree in names and order. The spelling adsSpinkles runs through the
// member, its pair and both lists, so it can only be changed in all of them together.
const FrozenAnalyticsController::Table FrozenAnalyticsController::table{
    .gameName = AnalyticsNames::FrozenSessionFileName,
    .category = "Cooking",
    .counters = {{"adsCup", &FrozenAnalyticsController::adsCup},
                 {"adsFlavor", &FrozenAnalyticsController::adsFlavor},
                 {"adsFruits", &FrozenAnalyticsController::adsFruits},
                 {"adsSpinkles", &FrozenAnalyticsController::adsSpinkles},
                 {"isOrderCorrect", &FrozenAnalyticsController::isOrderCorrect},
                 {"noCorrectOrders", &FrozenAnalyticsController::noCorrectOrders},
                 {"totalOrders", &FrozenAnalyticsController::totalOrders}},
    .keys = gameKeys("adsCup adsFlavor adsFruits adsSpinkles isOrderCorrect noCorrectOrders "
                     "totalOrders"),
    .record = gameRecord("adsCup adsFlavor adsFruits adsSpinkles isOrderCorrect noCorrectOrders "
                         "totalOrders")};

// The one table here that also sets `liveValues` and `capturedWhenSceneLeft`. The live value is a
// fixed text rather than a counter, so it has no pair in `counters`. Designated initialisers must
// follow the order in which the fields are declared, so new entries cannot go just anywhere.
const TagineAnalyticsTracker::Table TagineAnalyticsTracker::table{
    .gameName = AnalyticsNames::TagineSessionFileName,
    .category = "Trying",
    .counters = {{"numberOfAddedVegesToTagine",
                  &TagineAnalyticsTracker::numberOfAddedVegesToTagine},
                 {"numberofSpiceAdded", &TagineAnalyticsTracker::numberofSpiceAdded},
                 {"meatAdded", &TagineAnalyticsTracker::meatAdded},
                 {"lemonSlicesAdded", &TagineAnalyticsTracker::lemonSlicesAdded},
                 {"olivesAdded", &TagineAnalyticsTracker::olivesAdded},
                 {"parsleyAdded", &TagineAnalyticsTracker::parsleyAdded},
                 {"isOnionGarlicAdded", &TagineAnalyticsTracker::isOnionGarlicAdded}},
    .keys = gameKeys("numberOfAddedVegesToTagine numberofSpiceAdded meatAdded lemonSlicesAdded "
                     "olivesAdded isOnionGarlicAdded parsleyAdded"),
    .record = gameRecord("numberOfAddedVegesToTagine numberofSpiceAdded meatAdded "
                         "lemonSlicesAdded olivesAdded parsleyAdded isOnionGarlicAdded"),
    .liveValues = {{"offlineSession", "true"}},
    .capturedWhenSceneLeft = true};

// The kind of meat is ignored, hence the unnamed parameter: meatAdded is a flag, and two different
// meats still leave it at 1.
void TagineAnalyticsTracker::SetAddedMeatType(int) {
    meatAdded = 1;
}

// Counts distinct spices: the ids 2, 2, 4 in turn leave numberofSpiceAdded at 2.
void TagineAnalyticsTracker::SetAddedSpiceType(int spiceId) {
    // Logged ahead of the range check, so a rejected id shows in the log too.
    Log::info("Capturing Spice type {}", spiceId);
    // Ids 0 to 4 pass. The comparison is made in int because -1 turned into an unsigned index
    // would become a huge number.
    if (spiceId < 0 || spiceId >= static_cast<int>(cachedSpiceId.size())) return;
    // Marks the spice and reads its former mark in one step; only the first pour finds 0.
    if (std::exchange(cachedSpiceId[static_cast<std::size_t>(spiceId)], 1) == 0) {
        ++numberofSpiceAdded;
    }
}

}  // namespace Nimbrook
