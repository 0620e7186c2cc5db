// The sessions of the cooking games: what went in, and whether the dish was served.
#pragma once

#include <array>

#include "analytics/TableTracker.h"

namespace Nimbrook {

// Counters are public ints that the game's code changes directly. The table reaches them by member
// pointer, so changing a counter's type means changing its pair as well.
class SaladAnalyticsTracker : public TableTracker<SaladAnalyticsTracker> {
public:
    // The base is built before the counters below receive their zeros, so its constructor may take
    // the table but must not read counters through it.
    SaladAnalyticsTracker() : TableTracker(table) {}

    int numberOfAddedVegesToBowl = 0;
    int isLemonAdded = 0;
    int isOilAdded = 0;
    int isSaltAdded = 0;

private:
    // Shared by all instances; the values themselves belong to each tracker.
    static const Table table;
};

class SandwichAnalyticsTracker : public TableTracker<SandwichAnalyticsTracker> {
public:
    SandwichAnalyticsTracker() : TableTracker(table) {}

    int numberOfAddedVegesToSandwich = 0;
    int numberOfMeatAdded = 0;
    int lowerSideBreadAdded = 0;
    int upperSideBreadAdded = 0;
    int numberOfFailOrders = 0;
    int userUnderstandOrder = 0;
    int feedAvatar = 0;
    int receiveCash = 0;
    int pressArrowToVeg = 0;
    int pressArrowToMeat = 0;

private:
    static const Table table;
};

class FrozenAnalyticsController : public TableTracker<FrozenAnalyticsController> {
public:
    FrozenAnalyticsController() : TableTracker(table) {}

    int adsCup = 0;
    int adsFlavor = 0;
    int adsFruits = 0;
    int adsSpinkles = 0;
    int isOrderCorrect = 0;
    int noCorrectOrders = 0;
    int totalOrders = 0;

private:
    static const Table table;
};

// Meat and spices go through the setters, which absorb repeats; the other counters are written
// directly.
class TagineAnalyticsTracker : public TableTracker<TagineAnalyticsTracker> {
public:
    TagineAnalyticsTracker() : TableTracker(table) {}

    int numberOfAddedVegesToTagine = 0;
    int numberofSpiceAdded = 0;
    int meatAdded = 0;
    int lemonSlicesAdded = 0;
    int olivesAdded = 0;
    int parsleyAdded = 0;
    int isOnionGarlicAdded = 0;

    void SetAddedMeatType(int meatItem);
    // Each of the five spices counts once, however often it is poured.
    void SetAddedSpiceType(int spiceId);

private:
    static const Table table;
    // Indexed by spice id: 0 not poured yet, 1 already counted. The braces matter, as without them
    // the array would start with indeterminate values.
    std::array<int, 5> cachedSpiceId{};
};

}  // namespace Nimbrook
