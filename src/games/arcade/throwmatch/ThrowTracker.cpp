/*
 * Describes to TableTracker how a session on the court or in the park is named and which values
 * belong to it. Both tables share one list that ties names to the tracker's integers, and each
 * adds its own lists of names.
 */
#include "games/arcade/throwmatch/ThrowTracker.h"

#include "analytics/AnalyticsNames.h"

namespace Nimbrook {

namespace {

// CorrectAttempts appears under two spellings because the park's keys use the small c and both
// records the capital. The list must stay above the tables, which read it while they are
// initialised from top to bottom.
const std::vector<std::pair<std::string, ThrowTracker::Table::Counter>> counters = {
    {"wrongAttempts", &ThrowTracker::wrongAttempts},
    {"totalItemsCount", &ThrowTracker::totalItemsCount},
    {"UserPlaysAgainstComputer", &ThrowTracker::UserPlaysAgainstComputer},
    {"TotalAttempts", &ThrowTracker::TotalAttempts},
    {"CorrectAttempts", &ThrowTracker::CorrectAttempts},
    {"correctAttempts", &ThrowTracker::CorrectAttempts}};

}  // namespace

// Adjacent literals join without a gap, so the space at the end of a line matters: without it
// "homeButton" and "exitApplication" would become one name.
const ThrowTracker::Table ThrowTracker::court{
    .gameName = AnalyticsNames::BasketBallSessionFileName,
    .category = "Behaviour",
    .counters = counters,
    .keys =
        "userId deviceId sessionLength timestamp gameName offlineSession homeButton "
        "exitApplication category isCompleted isStarted isReplayed gameExit isDemoCompleted "
        "homeButton avatarGender wrongAttempts totalItemsCount UserPlaysAgainstComputer "
        "TotalAttempts CorrectAttempts",
    .record =
        "category timestamp sessionLength isCompleted isStarted offlineSession userId "
        "deviceId avatarGender UserPlaysAgainstComputer TotalAttempts CorrectAttempts "
        "gameName wrongAttempts totalItemsCount isReplayed homeButton gameExit "
        "demoCompleted exitApplication"};

// Unlike the court, the park has isNext in both lists.
const ThrowTracker::Table ThrowTracker::park{
    .gameName = AnalyticsNames::RecycleBinSessionFileName,
    .category = "Littering",
    .counters = counters,
    .keys =
        "category userId deviceId sessionLength timestamp gameName offlineSession "
        "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
        "exitApplication avatarGender wrongAttempts correctAttempts",
    .record =
        "category timestamp sessionLength isCompleted isStarted isNext offlineSession "
        "userId deviceId avatarGender UserPlaysAgainstComputer TotalAttempts "
        "CorrectAttempts gameName wrongAttempts totalItemsCount isReplayed homeButton "
        "gameExit demoCompleted exitApplication"};

}  // namespace Nimbrook
