/*
 * Counts how often the baby's needs were chosen and done, and names those counts for the report.
 * AddAnalyticCountByType() uses the enum value as a position in an array of member pointers and
 * raises the member it finds, while the static table pairs the same members with their reported
 * names for TableTracker.
 */
#include "games/care/babycare/BabyAnalyticsTracker.h"

#include "analytics/AnalyticsNames.h"

namespace Nimbrook::BabyCare {

namespace {

using T = BabyAnalyticsTracker;

// In the order of AnalyticsType.
constexpr int T::*counters[] = {
    &T::NoSectionsChosen, &T::StartLightsoff, &T::StartDiaper,  &T::StartRattles,
    &T::FinishLightsoff,  &T::FinishDiaper,   &T::FinishRattle, &T::StartFood,
    &T::FinishFood,       &T::StartBath,      &T::FinishBath,
};

}  // namespace

void BabyAnalyticsTracker::AddAnalyticCountByType(AnalyticsType type) {
    const auto index = static_cast<std::size_t>(type);
    // StartDiaper has the value 2, so it raises the third entry. A value past the end of the array
    // is ignored.
    if (index < std::size(counters)) ++(this->*counters[index]);
}

// A new counter needs a member, an enum value, an entry at the same position in the array above,
// and its name here, both in the counters and in the text lists that should carry it.
const BabyAnalyticsTracker::Table BabyAnalyticsTracker::table{
    .gameName = AnalyticsNames::BabySessionFileName,
    .category = "Family",
    .counters = {{"NoSectionsChosen", &T::NoSectionsChosen},
                 {"StartLightsoff", &T::StartLightsoff},
                 {"StartDiaper", &T::StartDiaper},
                 {"StartRattles", &T::StartRattles},
                 {"FinishLightsoff", &T::FinishLightsoff},
                 {"FinishDiaper", &T::FinishDiaper},
                 {"FinishRattle", &T::FinishRattle},
                 {"StartFood", &T::StartFood},
                 {"FinishFood", &T::FinishFood},
                 {"StartBath", &T::StartBath},
                 {"FinishBath", &T::FinishBath}},
    .keys =
        "userId deviceId sessionLength timestamp gameName offlineSession isCompleted "
        "isStarted isNext gameExit category homeButton exitApplication avatarGender "
        "StartLightsoff FinishLightsoff StartDiaper FinishDiaper StartRattles FinishRattle "
        "StartFood FinishFood StartBath FinishBath",
    .record =
        "category timestamp sessionLength isCompleted isStarted isNext offlineSession userId "
        "deviceId avatarGender gameName NoSectionsChosen StartLightsoff StartDiaper "
        "StartRattles FinishLightsoff FinishDiaper FinishRattle StartFood FinishFood "
        "StartBath FinishBath isReplayed homeButton gameExit demoCompleted exitApplication"};

}  // namespace Nimbrook::BabyCare
