// The session of a run: the lives left, what the avatar bumped into, and the coins gathered.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class RunningAnalyticsTracker : public TableTracker<RunningAnalyticsTracker> {
public:
    RunningAnalyticsTracker();

    int lifeLeft = 10;
    int incorrectHighBarrier = 0;
    int incorrectLogBarrier = 0;
    int incorrectLowbarrier = 0;
    int userScore = 0;

private:
    static const Table& tableOfScene();
    static const Table engineTable, tanzaniaTable;
};

}  // namespace Nimbrook
