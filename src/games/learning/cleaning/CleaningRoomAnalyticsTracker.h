// The session of the cleaning room: how many things the child tidied, and whether the room ended
// up tidy.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class CleaningRoomAnalyticsTracker : public CaptureOnceTracker {
public:
    explicit CleaningRoomAnalyticsTracker(ScreenNames screenName);

    static Handle<CleaningRoomAnalyticsTracker> Instance() {
        return trackerOf<CleaningRoomAnalyticsTracker>();
    }

    ScreenNames screenName;
    int correctAttempts = 0;
    // Sent as they are: the room counts no wrong attempts, and always holds eleven things.
    int wrongAttempts = 0;
    int totalItemsCount = 11;

private:
    Report report() override;
};

}  // namespace Nimbrook
