/*
 * Describes a snakes and ladders session as data: one static table names the game, its category,
 * its counters and its keys, and the report is built from that table plus one value added by hand.
 */
#include "games/arcade/snake/SnakeAndLadderAnalyticsTracker.h"

namespace Nimbrook {

using Session = SnakeAndLadderAnalyticsTracker;

const Session::Table Session::table{
    .gameName = AnalyticsNames::SnakeAndLadderSessionFileName,
    .category = "Behaviour",
    .counters = {{"isWin", &Session::isWin},
                 {"userPlaysAgainstComputer", &Session::userPlaysAgainstComputer},
                 {"numberDiceRolls", &Session::numberDiceRolls}},
    .keys =
        "category userId deviceId sessionLength timestamp offlineSession homeButton "
        "exitApplication isDemoCompleted isStarted isCompleted isReplayed isWin avatarGender "
        "userPlaysAgainstComputer numberDiceRolls",
    .record =
        "timestamp sessionLength offlineSession userId deviceId category homeButton "
        "exitApplication isReplayed isDemoCompleted isCompleted avatarGender isStarted isWin "
        "userPlaysAgainstComputer numberDiceRolls"};

Report SnakeAndLadderAnalyticsTracker::report() {
    auto report = table.report(*this);
    // isStarted is named in both key lists but is not among the table's counters, so its value is
    // appended here.
    report.values.emplace_back("isStarted", isStarted);
    return report;
}

}  // namespace Nimbrook
