// The session of snakes and ladders: the throws of both players and the computer, whether the
// child played against the computer and won, and whether the game reached its end.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class SnakeAndLadderAnalyticsTracker : public RestartableTracker {
public:
    static Handle<SnakeAndLadderAnalyticsTracker> Instance() {
        return trackerOf<SnakeAndLadderAnalyticsTracker>();
    }

    void setNumberDiceRolls() { ++numberDiceRolls; }
    void setIsCompleted(int completed) {
        isCompleted = completed;
        isStarted = 1;
    }
    // Its name is always the same.
    void setScreenName(const std::string&) {}

    int isStarted = 0;
    int isCompleted = 0;
    int isWin = 0;
    int userPlaysAgainstComputer = 0;
    int numberDiceRolls = 0;
    int isDemoCompleted = 0;

private:
    void reset() override;
    Report report() override;
};

}  // namespace Nimbrook
