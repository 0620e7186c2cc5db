// The session of a drag-and-drop matching game: how far the child got and how many drops were
// right and wrong. The engine and its items write the counters while the game is played.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class MatchingAnalyticsTracker : public CaptureOnceTracker {
public:
    explicit MatchingAnalyticsTracker(ScreenNames screenName);

    static Handle<MatchingAnalyticsTracker> Instance() {
        return trackerOf<MatchingAnalyticsTracker>();
    }

    ScreenNames screenName;
    // Item sets left behind before the last one.
    int levelReached = 0;
    int correctAttempts = 0;
    int wrongAttempts = 0;
    // Drop targets in all sets, counted when play starts.
    int totalItemsCount = 6;

private:
    Report report() override;
};

}  // namespace Nimbrook
