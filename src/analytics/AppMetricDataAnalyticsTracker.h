// The figures of one whole run of the app. The hub has them captured at each scene change and end
// screen: online each capture is an event, offline the run is one record that is kept up to date.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class AnalyticsManager;
struct Report;

class AppMetricDataAnalyticsTracker : public Component {
public:
    // None in an app without analytics.
    static Handle<AppMetricDataAnalyticsTracker> Instance();

    // With `overwrite`, an offline capture replaces the record that this run queued before.
    void CaptureEvents(bool overwrite);
    void setAvatarSwitch() { ++AvatarSwitch; }
    void setParentalGateIncorrectAttempts() { ++parentalGateIncorrectAttempts; }

    void OnStarted() override;

    int AvatarSwitch = 0;
    int parentalGateIncorrectAttempts = 0;

private:
    void startSession();
    void startNewSession();
    Report report(const AnalyticsManager& analytics) const;

    double firstOpened_ = 0;
    double lastOpened_ = 0;
    bool sessionStarted_ = false;
    bool hasQueued_ = false;
};

}  // namespace Nimbrook
