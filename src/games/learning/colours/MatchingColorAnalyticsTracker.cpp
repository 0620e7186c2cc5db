/*
 * Counts the matching and wrong strokes of a colouring session and turns them into a report. The
 * setters defined here also raise IsStarted, so recording a stroke or the completion state is
 * enough to mark the session as started. The report reads whatever the setters left in the fields,
 * and a reset zeroes the counters but leaves isCompleted alone.
 */
#include "games/learning/colours/MatchingColorAnalyticsTracker.h"

namespace Nimbrook {

MatchingColorAnalyticsTracker::MatchingColorAnalyticsTracker()
    : RestartableGameTracker(AnalyticsNames::ColorMatchingSessionFileName, "Environment") {}

void MatchingColorAnalyticsTracker::setIsCompleted(int completed) {
    IsStarted = 1;
    isCompleted = completed;
}

void MatchingColorAnalyticsTracker::setCorrectAttempsCount() {
    IsStarted = 1;
    ++correctAttempsCount;
}

void MatchingColorAnalyticsTracker::setWrongAttempts() {
    IsStarted = 1;
    ++wrongAttempts;
}

void MatchingColorAnalyticsTracker::reset() {
    correctAttempsCount = 0;
    wrongAttempts = 0;
    totalItemsCount = 0;
    IsStarted = 1;
}

Report MatchingColorAnalyticsTracker::report() {
    // With 12 regions and 15 matching strokes, a finished picture reports 15 and an unfinished one
    // 12.
    if (isCompleted == 1) totalItemsCount = correctAttempsCount;
    // The flag goes out under two spellings because the keys list asks for isStarted and the
    // record list for IsStarted.
    return {.values = {{"isStarted", IsStarted},
                       {"IsStarted", IsStarted},
                       {"correctAttempsCount", correctAttempsCount},
                       {"wrongAttempts", wrongAttempts},
                       {"totalItemsCount", totalItemsCount}},
            .keys =
                "category userId deviceId sessionLength timestamp offlineSession isCompleted "
                "isStarted isReplayed gametype isDemoCompleted avatarGender "
                "correctAttempsCount wrongAttempts totalItemsCount homeButton exitApplication",
            .record =
                "category timestamp sessionLength offlineSession userId deviceId homeButton "
                "exitApplication isReplayed isDemoCompleted gametype isCompleted "
                "correctAttempsCount wrongAttempts totalItemsCount avatarGender IsStarted"};
}

}  // namespace Nimbrook
