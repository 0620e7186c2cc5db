/*
 * Chooses between two static tables that describe a run's session, both built by runningTable with
 * only the name and category differing. The constructor passes tableOfScene's choice to
 * TableTracker once, so the right scene must already be active when the tracker is made; any scene
 * but RUNNING_TANZANIA gets engineTable.
 */
#include "games/arcade/runner/RunningAnalyticsTracker.h"

#include "core/Scenes.h"

namespace Nimbrook {

RunningAnalyticsTracker::RunningAnalyticsTracker() : TableTracker(tableOfScene()) {}

const RunningAnalyticsTracker::Table& RunningAnalyticsTracker::tableOfScene() {
    return SceneManager::activeScene() == Scenes::RUNNING_TANZANIA ? tanzaniaTable : engineTable;
}

namespace {

// A new counter has to be entered in three places, the counters, the keys and the record, spelled
// alike. The two strings differ in order: lifeLeft is last among the keys but first in the record.
RunningAnalyticsTracker::Table runningTable(std::string gameName, std::string category) {
    using Self = RunningAnalyticsTracker;
    return {.gameName = std::move(gameName),
            .category = std::move(category),
            .counters = {{"lifeLeft", &Self::lifeLeft},
                         {"incorrectHighBarrier", &Self::incorrectHighBarrier},
                         {"incorrectLogBarrier", &Self::incorrectLogBarrier},
                         {"incorrectLowbarrier", &Self::incorrectLowbarrier},
                         {"userScore", &Self::userScore}},
            .keys = gameKeys(
                "incorrectHighBarrier incorrectLogBarrier incorrectLowbarrier userScore lifeLeft"),
            .record = gameRecord(
                "lifeLeft incorrectHighBarrier incorrectLogBarrier incorrectLowbarrier userScore")};
}

}  // namespace

const RunningAnalyticsTracker::Table RunningAnalyticsTracker::engineTable =
    runningTable(AnalyticsNames::RunningSessionFileName, "Health");
const RunningAnalyticsTracker::Table RunningAnalyticsTracker::tanzaniaTable =
    runningTable(AnalyticsNames::RunningTanzaniaSessionFileName, "Trying");

}  // namespace Nimbrook
