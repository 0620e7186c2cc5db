/*
 * Describes the dressing game's session for the analytics, and adds the game's own fields to the
 * report that the shared table builds.
 */
#include "games/creative/joboutfit/JobOutfitAnalyticsTracker.h"

namespace Nimbrook {

using Session = JobOutfitAnalyticsTracker;

// The two lists are not interchangeable: their order differs, and screenName stands only in the
// record.
const Session::Table Session::table{
    .gameName = AnalyticsNames::JobsOutfitSessionFileName,
    .category = "People",
    .keys =
        "category userId deviceId sessionLength timestamp offlineSession maxScore userScore "
        "homeButton isDemoCompleted isCompleted isReplayed avatarGender IsStarted "
        "exitApplication",
    .record =
        "category offlineSession userId deviceId maxScore userScore sessionLength "
        "homeButton timeStamp isDemoCompleted isCompleted isReplayed avatarGender IsStarted "
        "screenName exitApplication"};

// The shared table makes the report first, and this game's five values go on at its end, read from
// the fields as they are at that moment.
Report JobOutfitAnalyticsTracker::report() {
    auto report = table.report(*this);
    // The record's own screen name is never filled; the event and its file carry the name.
    report.values.insert(report.values.end(), {{"maxScore", maxScore},
                                               {"userScore", userScore},
                                               {"IsStarted", IsStarted},
                                               {"avatarGender", avatarGender},
                                               {"screenName", std::string()}});
    return report;
}

}  // namespace Nimbrook
