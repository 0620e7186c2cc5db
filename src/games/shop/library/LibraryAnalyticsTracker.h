// The session of the library: which rooms gave up their book, and whether all were stamped.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class LibraryAnalyticsTracker : public CaptureOnceTracker {
public:
    explicit LibraryAnalyticsTracker(ScreenNames screenName);

    static Handle<LibraryAnalyticsTracker> Instance() {
        return trackerOf<LibraryAnalyticsTracker>();
    }

    ScreenNames screenName;
    // As the rooms stand when the session is captured.
    int isAnimalsSectionCompleted = 0;
    int isPlantsSectionCompleted = 0;
    int isJobsSectionCompleted = 0;

private:
    Report report() override;
};

}  // namespace Nimbrook
