// The session of a memory game: the pairs found and missed, the cards dealt, and whether the last
// set was finished. The card engine writes the counters while the game is played.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class MemoryAnalyticsTracker : public CaptureOnceTracker {
public:
    explicit MemoryAnalyticsTracker(ScreenNames screenName, int totalItemsCount = 6);

    static Handle<MemoryAnalyticsTracker> Instance() { return trackerOf<MemoryAnalyticsTracker>(); }

    ScreenNames screenName;
    int levelCompleted = 0;
    // Pairs found, and unequal pairs turned up.
    int correctAttempts = 0;
    int wrongAttempts = 0;
    // Grows by the cards of every set dealt.
    int totalItemsCount;

private:
    void onCapture() const override;
    Report report() override;
};

}  // namespace Nimbrook
