// Which section the child opened from the home screen. Its session runs from the screen's start
// to the moment it is left, on the menu clock, and a visit in which nothing was chosen reports
// nothing.
#pragma once

#include "analytics/Tracker.h"

namespace Nimbrook {

class MainScreenAnalyticsTracker : public RestartableTracker {
public:
    MainScreenAnalyticsTracker()
        : RestartableTracker({.clock = SessionClock::mainScreen,
                              .clockStart = ClockStart::withNewSession,
                              .endsWithScene = true}) {}

    static Handle<MainScreenAnalyticsTracker> Instance() {
        return trackerOf<MainScreenAnalyticsTracker>();
    }

    void setSelectionSessionType(std::string type) { selectionSessionType = std::move(type); }
    void setisDemoCompleted() { isDemoCompleted = 1; }

    // "Games Section" and the like.
    std::string selectionSessionType;
    int isDemoCompleted = 0;

private:
    void reset() override;
    bool mayCapture() const override { return !selectionSessionType.empty(); }
    Report report() override;
};

// The label of a home button's section; empty for any other name.
std::string sectionLabel(const std::string& buttonName);

}  // namespace Nimbrook
