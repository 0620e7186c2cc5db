// What a grown-up does in the parents' section: how many episodes the screen opened, and for each
// opening of an episode's card what was tapped there and how long a film was watched.
#pragma once

#include <string>

#include "analytics/Tracker.h"

namespace Nimbrook {

// The parents' screen. Its clock starts with `setScreenName`.
class ParentsSectionAnalyticsTracker : public RestartableTracker {
public:
    ParentsSectionAnalyticsTracker() = default;

    void setScreenName(std::string name);
    void setInteractedSectionCounter() { ++interactedSectionCounter; }
    void setHomeButton(int value) { homeButton = value; }

    int sessionlength = 0;
    // Kept for its stored form; events report the hub's flag instead.
    int homeButton = 0;
    int interactedSectionCounter = 0;
    double timeStamp = 0;
    std::string screenName;

private:
    void reset() override;
    Report report() override;
};

// One opening of an episode's card, from the card's object being enabled to its closing.
class ParentsInnerSectionAnalyticsTracker : public RestartableTracker {
public:
    static constexpr const char* innerScreenName = "Parent Inner Section";

    ParentsInnerSectionAnalyticsTracker()
        : RestartableTracker({.clockStart = ClockStart::atEveryStart}) {}

    void setSectionName(std::string name);
    // The menu clock, which the film player restarts as it begins.
    void setLengthWatched();
    void setIsMuteButtonClicked() { isMuteButtonClicked = 1; }
    void setIsUnmuteButtonClicked() { isUnmuteButtonClicked = 1; }
    void setIsVideoClicked() { isVideoClicked = 1; }
    void setIsSongClicked() { isSongClicked = 1; }
    void setIsSectionExit() { isSectionExit = 1; }
    void setScreenName(std::string name) { screenName = std::move(name); }
    void setHomeButton(int value) { homeButton = value; }

    double sessionLengthsection = 0;
    int homeButton = 0;
    std::string sectionName;
    double timeStamp = 0;
    std::string screenName;
    int isMuteButtonClicked = 0;
    int isUnmuteButtonClicked = 0;
    int isVideoClicked = 0;
    int isSongClicked = 0;
    int isSectionExit = 0;
    double lengthWatched = 0;

private:
    void reset() override;
    Report report() override;
};

}  // namespace Nimbrook
