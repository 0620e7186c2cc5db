// The session of the supermarket: which sections were done, and whether everything was paid for.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "analytics/TableTracker.h"

namespace Nimbrook {

class SupermarketGameTracker : public TableTracker<SupermarketGameTracker> {
public:
    SupermarketGameTracker() : TableTracker(table) {
        // A visit is the tutorial run until the lesson has been seen; enabling clears it then.
        demoCompleted = 1;
    }

    int isCandiesSectionComplete = 0;
    int isVegetableSectionComplete = 0;
    int isToySectionComplete = 0;

private:
    // The record carries the attempts as nought: the supermarket does not count them.
    int nought_ = 0;

    static inline const Table table{
        .gameName = AnalyticsNames::SupermarketSessionFileName,
        .category = "Feelings",
        .counters = {{"isCandiesSectionComplete",
                      &SupermarketGameTracker::isCandiesSectionComplete},
                     {"isVegetableSectionComplete",
                      &SupermarketGameTracker::isVegetableSectionComplete},
                     {"isToySectionComplete", &SupermarketGameTracker::isToySectionComplete},
                     {"wrongAttempts", &SupermarketGameTracker::nought_},
                     {"totalItemsCount", &SupermarketGameTracker::nought_},
                     {"correctItemsFound", &SupermarketGameTracker::nought_}},
        .keys =
            "category userId deviceId sessionLength timestamp gameName offlineSession "
            "isCandiesSectionComplete isVegetableSectionComplete isToySectionComplete "
            "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
            "avatarGender",
        .record = gameRecord("wrongAttempts totalItemsCount correctItemsFound "
                             "isCandiesSectionComplete isVegetableSectionComplete "
                             "isToySectionComplete")};
};

}  // namespace Nimbrook
