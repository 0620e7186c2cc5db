/*
 * Describes a library visit for the analytics: the constructor sets the starting state, and
 * `report` joins the three room flags with constant zeros and two lists of field names.
 */
#include "games/shop/library/LibraryAnalyticsTracker.h"

namespace Nimbrook {

namespace {

constexpr auto eventName = AnalyticsNames::LibrarySessionFileName;

}  // namespace

LibraryAnalyticsTracker::LibraryAnalyticsTracker(ScreenNames screenName)
    : CaptureOnceTracker(eventName, "Environment"), screenName(screenName) {
    // A visit is the tutorial run until the lesson has been seen; enabling clears it then.
    demoCompleted = 1;
}

// `keys` and `record` are separate lists in different orders. The three zero counts and
// `demoCompleted` stand in `record` but not in `keys`, so a new field has to be considered for
// both. Names are split by spaces and the adjacent literals are joined as they are, so each piece
// needs its trailing space, or two names would run into one.
Report LibraryAnalyticsTracker::report() {
    // The library counts no attempts: the record carries them as nought.
    return {.event = eventName,
            .values = {{"isPlantsSectionCompleted", isPlantsSectionCompleted},
                       {"isAnimalsSectionCompleted", isAnimalsSectionCompleted},
                       {"isJobsSectionCompleted", isJobsSectionCompleted},
                       {"wrongAttempts", 0},
                       {"totalItemsCount", 0},
                       {"correctItemsFound", 0}},
            .keys =
                "category userId deviceId sessionLength timestamp gameName offlineSession "
                "isPlantsSectionCompleted isAnimalsSectionCompleted isJobsSectionCompleted "
                "isCompleted isStarted isReplayed isNext gameExit homeButton exitApplication "
                "avatarGender",
            .record =
                "category timestamp sessionLength isCompleted isStarted offlineSession "
                "userId deviceId gameName wrongAttempts totalItemsCount correctItemsFound "
                "isPlantsSectionCompleted isAnimalsSectionCompleted isJobsSectionCompleted "
                "isReplayed isNext homeButton gameExit demoCompleted exitApplication "
                "avatarGender"};
}

}  // namespace Nimbrook
