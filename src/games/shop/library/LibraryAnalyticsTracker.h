// The session of the library: which rooms gave up their book, and whether all were stamped.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "analytics/TableTracker.h"

namespace Nimbrook {

class LibraryAnalyticsTracker : public TableTracker<LibraryAnalyticsTracker> {
public:
    LibraryAnalyticsTracker() : TableTracker(table) {
        // A visit is the tutorial run until the lesson has been seen; enabling clears it then.
        demoCompleted = 1;
    }

    // As the rooms stand when the session is captured.
    int isAnimalsSectionCompleted = 0;
    int isPlantsSectionCompleted = 0;
    int isJobsSectionCompleted = 0;

private:
    // The record carries the attempts as nought: the library does not count them.
    int nought_ = 0;

    static inline const Table table{
        .gameName = AnalyticsNames::LibrarySessionFileName,
        .category = "Environment",
        .counters = {{"isPlantsSectionCompleted",
                      &LibraryAnalyticsTracker::isPlantsSectionCompleted},
                     {"isAnimalsSectionCompleted",
                      &LibraryAnalyticsTracker::isAnimalsSectionCompleted},
                     {"isJobsSectionCompleted", &LibraryAnalyticsTracker::isJobsSectionCompleted},
                     {"wrongAttempts", &LibraryAnalyticsTracker::nought_},
                     {"totalItemsCount", &LibraryAnalyticsTracker::nought_},
                     {"correctItemsFound", &LibraryAnalyticsTracker::nought_}},
        .keys =
            "category userId deviceId sessionLength timestamp gameName offlineSession "
            "isPlantsSectionCompleted isAnimalsSectionCompleted isJobsSectionCompleted "
            "isCompleted isStarted isReplayed isNext gameExit homeButton exitApplication "
            "avatarGender",
        .record = gameRecord("wrongAttempts totalItemsCount correctItemsFound "
                             "isPlantsSectionCompleted isAnimalsSectionCompleted "
                             "isJobsSectionCompleted")};
};

}  // namespace Nimbrook
