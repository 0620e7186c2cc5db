/*
 * Files a memory game's session under a name picked from the screen, with the counters as they
 * stand when the report is made.
 */
#include "games/engines/MemoryAnalyticsTracker.h"

#include "platform/base/Log.h"

namespace Nimbrook {

namespace {

// The name of a scene that chooses none of the memory games.
constexpr auto defaultGameName = "Memory Cooking";

// Unlisted screens are filed under defaultGameName, so a new memory game needs its own case to be
// told apart.
std::string gameNameOf(ScreenNames screen) {
    switch (screen) {
        case ScreenNames::MemoryCooking:
            return AnalyticsNames::MemoryCookingSessionFileName;
        case ScreenNames::MemoryEmotion:
            return AnalyticsNames::MemoryEmotionSessionFileName;
        case ScreenNames::MemoryBookCover:
            return AnalyticsNames::MemoryBookCoverSessionFileName;
        default:
            return defaultGameName;
    }
}

}  // namespace

// The number passed in is only where totalItemsCount starts, since each dealt set adds its cards:
// 0 followed by sets of 4 and 6 cards reports 10.
MemoryAnalyticsTracker::MemoryAnalyticsTracker(ScreenNames screenName, int totalItemsCount)
    : CaptureOnceTracker(gameNameOf(screenName)),
      screenName(screenName),
      totalItemsCount(totalItemsCount) {}

void MemoryAnalyticsTracker::onCapture() const {
    Log::info("{}: captured event", hostName());
}

// The two lists hold the same fields in different orders and spell the demo flag differently, so a
// renamed or added counter has to be changed in values and in each list.
Report MemoryAnalyticsTracker::report() {
    return {.values = {{"levelCompleted", levelCompleted},
                       {"correctAttempts", correctAttempts},
                       {"wrongAttempts", wrongAttempts},
                       {"totalItemsCount", totalItemsCount}},
            // Its readers take these sessions as replayed ones, live or not.
            .liveValues = {{"offlineSession", "true"}},
            .keys =
                "userId deviceId sessionLength timestamp gameName offlineSession isCompleted "
                "isStarted isReplayed isNext gameExit isDemoCompleted homeButton exitApplication "
                "avatarGender wrongAttempts correctAttempts totalItemsCount levelCompleted",
            .record =
                "timestamp sessionLength isCompleted isStarted offlineSession userId deviceId "
                "gameName levelCompleted correctAttempts wrongAttempts totalItemsCount isReplayed "
                "isNext homeButton gameExit demoCompleted exitApplication avatarGender"};
}

}  // namespace Nimbrook
