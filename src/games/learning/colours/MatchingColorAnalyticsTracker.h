// The session of the colouring game: the picture's regions, the strokes that matched the model and
// those that did not, and whether the picture was finished.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class MatchingColorAnalyticsTracker : public RestartableGameTracker {
public:
    MatchingColorAnalyticsTracker();

    static Handle<MatchingColorAnalyticsTracker> Instance() {
        return trackerOf<MatchingColorAnalyticsTracker>();
    }

    void setIsCompleted(int completed);
    void setCorrectAttempsCount();
    void setWrongAttempts();
    void setTotalItemsCount(int count) { totalItemsCount = count; }

    int correctAttempsCount = 0;
    int wrongAttempts = 0;
    // The picture's regions; a finished picture reports its right strokes instead, repaints
    // included.
    int totalItemsCount = 0;
    // Once a session has run it stays 1, whatever the next one does.
    int IsStarted = 0;

private:
    void reset() override;
    Report report() override;
};

}  // namespace Nimbrook
