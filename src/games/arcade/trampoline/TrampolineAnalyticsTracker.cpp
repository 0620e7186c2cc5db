#include "games/arcade/trampoline/TrampolineAnalyticsTracker.h"

namespace Nimbrook {

void TrampolineAnalyticsTracker::reset() {
    collectedItemsCount = 0;
    totalItemsCount = 0;
    userScore = 0;
}

Report TrampolineAnalyticsTracker::report() {
    // The total is never reported below what was collected.
    totalItemsCount = std::max(totalItemsCount, collectedItemsCount);
    userScore = collectedItemsCount;
    return {.values = {{"collectedItemsCount", collectedItemsCount},
                       {"totalItemsCount", totalItemsCount},
                       {"userScore", userScore}},
            .keys =
                "category userId deviceId sessionLength timestamp offlineSession isReplayed "
                "isDemoCompleted isCompleted collectedItemsCount totalItemsCount userScore "
                "homeButton exitApplication avatarGender",
            .record =
                "category timestamp sessionLength offlineSession userId deviceId "
                "homeButton exitApplication isReplayed isDemoCompleted isCompleted "
                "userScore collectedItemsCount totalItemsCount avatarGender"};
}

}  // namespace Nimbrook
