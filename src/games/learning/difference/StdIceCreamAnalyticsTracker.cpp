/*
 * Keeps the counters of a spot-the-difference session and turns them into a report. Each find,
 * score, miss or completion also sets isStarted to 1, while setting the totals or the level
 * reached does not. reset starts the finds, misses and total afresh, and report settles the total
 * before it lists the values.
 */
#include "games/learning/difference/StdIceCreamAnalyticsTracker.h"

namespace Nimbrook {

StdIceCreamAnalyticsTracker::StdIceCreamAnalyticsTracker()
    : RestartableGameTracker(AnalyticsNames::StdIceCreamSessionFileName, "Cooking") {}

void StdIceCreamAnalyticsTracker::setCollectedItemsCount() {
    isStarted = 1;
    ++collectedItemsCount;
}

void StdIceCreamAnalyticsTracker::setUserScore() {
    isStarted = 1;
    ++userScore;
}

void StdIceCreamAnalyticsTracker::setWrongAttempts() {
    isStarted = 1;
    ++wrongAttempts;
}

void StdIceCreamAnalyticsTracker::setIsCompleted(int completed) {
    isStarted = 1;
    isCompleted = completed;
}

void StdIceCreamAnalyticsTracker::reset() {
    collectedItemsCount = 0;
    wrongAttempts = 0;
    totalItemsCount = 0;
}

Report StdIceCreamAnalyticsTracker::report() {
    // This must come before the values are listed, as it rewrites one of them: with twelve finds
    // counted and a last level that set 5, a completed session sends a total of 12. The field
    // keeps the 12 until the next setTotalItemsCount or reset.
    if (isCompleted == 1) totalItemsCount = collectedItemsCount;
    return {.values = {{"collectedItemsCount", collectedItemsCount},
                       {"userScore", userScore},
                       {"wrongAttempts", wrongAttempts},
                       {"totalItemsCount", totalItemsCount},
                       {"isStarted", isStarted},
                       {"totalLevels", totalLevels},
                       {"levelReached", levelReached}},
            .keys =
                "category userId deviceId sessionLength timestamp offlineSession homeButton "
                "exitApplication isDemoCompleted isCompleted isReplayed gametype "
                "collectedItemsCount userScore wrongAttempts totalItemsCount avatarGender "
                "totalLevels levelReached isStarted",
            .record =
                "category timestamp sessionLength offlineSession userId deviceId homeButton "
                "exitApplication isReplayed isDemoCompleted gametype isCompleted "
                "collectedItemsCount userScore wrongAttempts totalItemsCount avatarGender "
                "isStarted totalLevels levelReached"};
}

}  // namespace Nimbrook
