/*
 * Gathers the counters of one cleaning session into a report. The controller raises
 * `correctAttempts` and sets the flags for the demo and the completion while the game runs, and
 * `report` reads the counters as they stand when it is called.
 */
#include "games/learning/cleaning/CleaningRoomAnalyticsTracker.h"

namespace Nimbrook {

namespace {

// Its readers know the live event by this name alone.
constexpr auto eventName = AnalyticsNames::CleaningRoomSessionFileName;

}  // namespace

// The screen affects only the name given to the base: the cleaning room passes `eventName`, any
// other screen "Cleaning_Room".
CleaningRoomAnalyticsTracker::CleaningRoomAnalyticsTracker(ScreenNames screenName)
    : CaptureOnceTracker(screenName == ScreenNames::CleaningRoom ? eventName : "Cleaning_Room",
                         "Cleaning"),
      screenName(screenName) {}

Report CleaningRoomAnalyticsTracker::report() {
    // The event keeps the same name for every screen. `totalItemsCount` is listed in `keys` but
    // not in `record`.
    return {.event = eventName,
            .file = gameName,
            .values = {{"correctAttempts", correctAttempts},
                       {"wrongAttempts", wrongAttempts},
                       {"totalItemsCount", totalItemsCount}},
            .keys =
                "category userId deviceId sessionLength timestamp gameName offlineSession "
                "homeButton exitApplication isCompleted isStarted isReplayed isNext gameExit "
                "demoCompleted avatarGender wrongAttempts correctAttempts totalItemsCount",
            .record =
                "category timestamp sessionLength isCompleted isStarted offlineSession "
                "userId deviceId gameName correctAttempts wrongAttempts isReplayed isNext "
                "homeButton gameExit demoCompleted exitApplication avatarGender"};
}

}  // namespace Nimbrook
