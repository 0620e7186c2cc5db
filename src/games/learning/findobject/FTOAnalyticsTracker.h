// The session of a find-the-object room: how many objects were found, how many wrong choices were
// made, and whether the room was finished. The room's controller and its objects write the
// counters.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class FTOAnalyticsTracker : public CaptureOnceTracker {
public:
    // A room outside the six has no category, and its game's name stays the default.
    explicit FTOAnalyticsTracker(ScreenNames screenName);

    static Handle<FTOAnalyticsTracker> Instance() { return trackerOf<FTOAnalyticsTracker>(); }

    ScreenNames screenName;
    int wrongAttempts = 0;
    // Sent as it stands, whatever the number of objects a room asks for.
    int totalItemsCount = 6;
    int correctItemsFound = 0;

private:
    Report report() override;
};

}  // namespace Nimbrook
