// The session of a trampoline play: the items collected out of the level's total, and whether the
// game ended and the lesson was heard. It starts afresh at every visit of the scene.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class TrampolineAnalyticsTracker : public RestartableGameTracker {
public:
    // The scene's event and queue name, and its category.
    TrampolineAnalyticsTracker(std::string screenName, std::string category)
        : RestartableGameTracker(std::move(screenName), std::move(category)) {}

    static Handle<TrampolineAnalyticsTracker> Instance() {
        return trackerOf<TrampolineAnalyticsTracker>();
    }

    int collectedItemsCount = 0;
    int totalItemsCount = 0;
    int userScore = 0;

private:
    void reset() override;
    Report report() override;
};

}  // namespace Nimbrook
