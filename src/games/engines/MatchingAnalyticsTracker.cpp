/*
 * Files a matching game's session: the screen picks the game's name and category once, at
 * construction, and the counters are read when the report is made.
 */
#include "games/engines/MatchingAnalyticsTracker.h"

namespace Nimbrook {

namespace {

// The matching games' readers file them all under this word.
constexpr auto matchingCategory = "Feelings";

// The fallback name is also what isMatchingGame tests for, so a new matching screen without a case
// here loses matchingCategory as well as its own name.
std::string gameNameOf(ScreenNames screen) {
    switch (screen) {
        case ScreenNames::MatchingWeather:
            return AnalyticsNames::MatchingWeatherSessionFileName;
        case ScreenNames::MatchingJobs:
            return AnalyticsNames::MatchingJobsSessionFileName;
        case ScreenNames::MatchingBeach:
            return AnalyticsNames::MatchingBeachSessionFileName;
        default:
            return "Cleaning Room";
    }
}

bool isMatchingGame(ScreenNames screen) {
    return gameNameOf(screen) != "Cleaning Room";
}

}  // namespace

MatchingAnalyticsTracker::MatchingAnalyticsTracker(ScreenNames screenName)
    : CaptureOnceTracker(gameNameOf(screenName),
                         isMatchingGame(screenName) ? matchingCategory : ""),
      screenName(screenName) {}

// Both lists hold the same fields in different orders, and the demo flag is isDemoCompleted in one
// and demoCompleted in the other, so neither can be copied over the other. Each counter in values
// is named in both.
Report MatchingAnalyticsTracker::report() {
    return {.values = {{"levelReached", levelReached},
                       {"correctAttempts", correctAttempts},
                       {"wrongAttempts", wrongAttempts},
                       {"totalItemsCount", totalItemsCount}},
            .keys =
                "category userId deviceId sessionLength timestamp gameName offlineSession "
                "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
                "exitApplication avatarGender wrongAttempts correctAttempts totalItemsCount "
                "levelReached",
            .record =
                "category timestamp sessionLength isCompleted isStarted offlineSession "
                "userId deviceId gameName levelReached correctAttempts wrongAttempts "
                "totalItemsCount isReplayed isNext homeButton gameExit demoCompleted "
                "exitApplication avatarGender"};
}

}  // namespace Nimbrook
