// The session of snakes and ladders: the throws of both players and the computer, whether the
// child played against the computer and won, and whether the game reached its end.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class SnakeAndLadderAnalyticsTracker
    : public RestartableTableTracker<SnakeAndLadderAnalyticsTracker> {
public:
    SnakeAndLadderAnalyticsTracker() : RestartableTableTracker(table) {}

    void setNumberDiceRolls() { ++numberDiceRolls; }
    void setIsCompleted(int completed) {
        isCompleted = completed;
        isStarted = 1;
    }
    // Its name is always the same.
    void setScreenName(const std::string&) {}

    // Set with the completion, and kept from one session to the next.
    int isStarted = 0;
    int isWin = 0;
    int userPlaysAgainstComputer = 0;
    int numberDiceRolls = 0;

private:
    static const Table table;
    Report report() override;
};

}  // namespace Nimbrook
