/*
 * Turns a home button's name into a section label and packs that label, with the demo flag, into
 * the report of one visit. RotationController fills both fields directly, the label when a section
 * is chosen and the flag when the swipe tutorial ends. An empty label keeps mayCapture false, and
 * reset returns both fields to that state.
 */
#include "home/carousel/MainScreenAnalyticsTracker.h"

#include "platform/base/Log.h"

namespace Nimbrook {

std::string sectionLabel(const std::string& buttonName) {
    if (buttonName == "categoryGamesButton") return "Games Section";
    if (buttonName == "categorySongsButton") return "Songs Section";
    if (buttonName == "categoryVideosButton") return "Videos Section";
    if (buttonName == "categoryParentsButton") return "Parents Section";
    if (buttonName == "categoryAvatarsButton") return "Avatar Section";
    // An unknown name ends as an empty label, which mayCapture cannot tell from a visit in which
    // nothing was chosen.
    return "";
}

void MainScreenAnalyticsTracker::reset() {
    selectionSessionType.clear();
    isDemoCompleted = 0;
}

Report MainScreenAnalyticsTracker::report() {
    Log::write(Log::Level::error, "Main_Screen: " + selectionSessionType);
    // The record's name has a space where the event's has an underscore; both are read so.
    return {.event = "Main_Screen",
            .values = {{"gameName", "Main Screen"},
                       {"selectionSessionType", selectionSessionType},
                       {"isDemoCompleted", isDemoCompleted}},
            .liveValues = {{"offlineSession", "true"}, {"gameName", "Main_Screen"}},
            .keys =
                "userId deviceId sessionLength timestamp offlineSession gameName homeButton "
                "exitApplication selectionSessionType isDemoCompleted",
            .record =
                "timestamp sessionLength offlineSession userId deviceId gameName "
                "selectionSessionType isDemoCompleted homeButton exitApplication"};
}

}  // namespace Nimbrook
