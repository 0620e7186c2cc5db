// The session of the spot-the-difference games: the differences found, the taps beside them, and
// how many of the three pictures were finished. Both scenes report under the shop's name.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class StdIceCreamAnalyticsTracker : public RestartableGameTracker {
public:
    StdIceCreamAnalyticsTracker();

    static Handle<StdIceCreamAnalyticsTracker> Instance() {
        return trackerOf<StdIceCreamAnalyticsTracker>();
    }

    void setCollectedItemsCount();
    void setUserScore();
    void setWrongAttempts();
    void setIsCompleted(int completed);
    void setLevelReached() { ++levelReached; }
    void setTotalLevels(int levels) { totalLevels = levels; }
    void setTotalItemsCount(int count) { totalItemsCount = count; }

    int collectedItemsCount = 0;
    int wrongAttempts = 0;
    // Set by each level; a finished visit reports its finds instead.
    int totalItemsCount = 0;
    // These live as long as the scene, across sessions.
    int userScore = 0;
    int isStarted = 0;
    int totalLevels = 0;
    int levelReached = 0;

private:
    void reset() override;
    Report report() override;
};

}  // namespace Nimbrook
