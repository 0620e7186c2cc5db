/*
 * Defines the two report tables of a trampoline play and settles its figures just before they are
 * reported. The tables differ only in game name and category; counters, keys and record are
 * shared, so a change to one of those reaches both.
 */
#include "games/arcade/trampoline/TrampolineAnalyticsTracker.h"

namespace Nimbrook {
namespace {

using Session = TrampolineAnalyticsTracker;

// The tables below are built from this list as the program starts, in order of definition, so it
// has to stay above them.
const std::vector<std::pair<std::string, Session::Table::Counter>> counters = {
    {"collectedItemsCount", &Session::collectedItemsCount},
    {"totalItemsCount", &Session::totalItemsCount},
    {"userScore", &Session::userScore}};
// The same fifteen names as in `record`, in another order. Each piece of the literal ends in a
// space, or two names would run together where the pieces join.
constexpr auto keys =
    "category userId deviceId sessionLength timestamp offlineSession isReplayed isDemoCompleted "
    "isCompleted collectedItemsCount totalItemsCount userScore homeButton exitApplication "
    "avatarGender";
constexpr auto record =
    "category timestamp sessionLength offlineSession userId deviceId homeButton exitApplication "
    "isReplayed isDemoCompleted isCompleted userScore collectedItemsCount totalItemsCount "
    "avatarGender";

}  // namespace

const Session::Table Session::garden{.gameName = "Trampoline_Garbage_Game",
                                     .category = "Littering",
                                     .counters = counters,
                                     .keys = keys,
                                     .record = record};
const Session::Table Session::bathroom{.gameName = "Trampoline_Bathroom_Game",
                                       .category = "Cleaning",
                                       .counters = counters,
                                       .keys = keys,
                                       .record = record};

Report TrampolineAnalyticsTracker::report() {
    // The total is never reported below what was collected.
    totalItemsCount = std::max(totalItemsCount, collectedItemsCount);
    // The score is simply the number of items, whatever it held before: 27 collected of 25 reports
    // a total of 27 and a score of 27.
    userScore = collectedItemsCount;
    return table_.report(*this);
}

}  // namespace Nimbrook
