// The session of a swipe-sorting game: right and wrong throws against the game's target, and
// whether the game was played to its end. The games write the counters while they are played.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class SortingGamesAnalyticsTracker : public RestartableGameTracker {
public:
    SortingGamesAnalyticsTracker();

    static Handle<SortingGamesAnalyticsTracker> Instance() {
        return trackerOf<SortingGamesAnalyticsTracker>();
    }

    int correctAttempts = 0;
    int wrongAttempts = 0;
    // The right answers that the game asks for; those given, once the game has ended.
    int totalItemsCount = 0;
    // Taken at the first capture, and kept.
    std::string avatarGender;

private:
    void reset() override;
    Report report() override;
};

}  // namespace Nimbrook
