/*
 * Collects what happens on the parents' screen and on an episode's card and turns each into a
 * Report. A report holds the values by name, along with two lists of member names parted by
 * spaces: one for the event and one for the stored record. Both lists end in the same names but
 * begin with the shared members in different orders.
 */
#include "home/parents/ParentsTrackers.h"

#include "analytics/AnalyticsManager.h"
#include "platform/base/Log.h"

namespace Nimbrook {

namespace {
// The members that both records begin with, in their stored order.
const std::string recordStart =
    "timestamp sessionLength offlineSession userId deviceId homeButton exitApplication ";
// The same seven members as in recordStart, in the event's own order. The space at the end
// matters, because the tracker's own names are appended directly.
const std::string eventStart =
    "userId deviceId sessionLength timestamp offlineSession homeButton exitApplication ";
// These names must match those paired with values in the inner tracker's report, as both of its
// lists end with them.
const std::string innerValues =
    "sectionName isMuteButtonClicked isUnmuteButtonClicked isVideoClicked isSongClicked "
    "isSectionExit lengthWatched";
}  // namespace

void ParentsSectionAnalyticsTracker::setScreenName(std::string name) {
    screenName = std::move(name);
    startClock(SessionClock::game, screenName);
}

void ParentsSectionAnalyticsTracker::reset() {
    interactedSectionCounter = 0;
    timeStamp = 0;
    sessionlength = 0;
    homeButton = 0;
    screenName.clear();
}

// The counter's name stands in the values, the keys and the record; a new member has to be added
// to all three.
Report ParentsSectionAnalyticsTracker::report() {
    return {.event = AnalyticsNames::ParentsSessionFileName,
            .values = {{"interactedSectionCounter", interactedSectionCounter}},
            .keys = eventStart + "interactedSectionCounter",
            .record = recordStart + "interactedSectionCounter"};
}

void ParentsInnerSectionAnalyticsTracker::setSectionName(std::string name) {
    sectionName = std::move(name);
    Log::info("*********************************!!!");
    Log::info("setSectionName!!!");
    Log::info("sectionName = {}", sectionName);
}

void ParentsInnerSectionAnalyticsTracker::setLengthWatched() {
    // Without a manager the length keeps its earlier value, which is 0 after a reset.
    if (const auto analytics = AnalyticsManager::Instance()) {
        lengthWatched = analytics->EndSessionMainScreen();
    }
}

void ParentsInnerSectionAnalyticsTracker::reset() {
    sessionLengthsection = 0;
    homeButton = 0;
    timeStamp = 0;
    isMuteButtonClicked = 0;
    isUnmuteButtonClicked = 0;
    isVideoClicked = 0;
    isSongClicked = 0;
    isSectionExit = 0;
    lengthWatched = 0;
    // Both names are cleared with the counters, so setData sets them again each time a card opens.
    sectionName.clear();
    screenName.clear();
}

Report ParentsInnerSectionAnalyticsTracker::report() {
    // Copies the length kept by the base tracker into this tracker's own member.
    sessionLengthsection = sessionLength_;
    Report session{.event = AnalyticsNames::ParentsInnerSessionFileName,
                   .values = {{"sectionName", sectionName},
                              {"isMuteButtonClicked", isMuteButtonClicked},
                              {"isUnmuteButtonClicked", isUnmuteButtonClicked},
                              {"isVideoClicked", isVideoClicked},
                              {"isSongClicked", isSongClicked},
                              {"isSectionExit", isSectionExit},
                              {"lengthWatched", lengthWatched}},
                   .keys = eventStart + innerValues,
                   .record = recordStart + innerValues};
    screenName = innerScreenName;
    return session;
}

}  // namespace Nimbrook
