#include "games/arcade/snake/SnakeAndLadderAnalyticsTracker.h"

#include "core/AppManager.h"

namespace Nimbrook {

void SnakeAndLadderAnalyticsTracker::reset() {
    // The started flag stays from one session to the next.
    isCompleted = isWin = userPlaysAgainstComputer = numberDiceRolls = isDemoCompleted = 0;
}

Report SnakeAndLadderAnalyticsTracker::report() {
    return {.event = AnalyticsNames::SnakeAndLadderSessionFileName,
            .values = {{"category", "Behaviour"},
                       {"isDemoCompleted", isDemoCompleted},
                       {"isStarted", isStarted},
                       {"isCompleted", isCompleted},
                       {"isWin", isWin},
                       {"userPlaysAgainstComputer", userPlaysAgainstComputer},
                       {"numberDiceRolls", numberDiceRolls}},
            .keys =
                "category userId deviceId sessionLength timestamp offlineSession homeButton "
                "exitApplication isDemoCompleted isStarted isCompleted isReplayed isWin "
                "avatarGender userPlaysAgainstComputer numberDiceRolls",
            .record =
                "timestamp sessionLength offlineSession userId deviceId category homeButton "
                "exitApplication isReplayed isDemoCompleted isCompleted avatarGender "
                "isStarted isWin userPlaysAgainstComputer numberDiceRolls"};
}

}  // namespace Nimbrook
