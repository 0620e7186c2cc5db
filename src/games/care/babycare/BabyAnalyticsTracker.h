// The session of the baby's day: whether the rounds started and all ended, and how often each need
// was chosen and done. The counters are the tracker's own, so a push after the scene has gone reads
// nothing of it.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook::BabyCare {

enum class AnalyticsType {
    NoSectionsChosen,
    StartLightsoff,
    StartDiaper,
    StartRattles,
    FinishLightsoff,
    FinishDiaper,
    FinishRattle,
    StartFood,
    FinishFood,
    StartBath,
    FinishBath,
};

class BabyAnalyticsTracker : public TableTracker<BabyAnalyticsTracker> {
public:
    BabyAnalyticsTracker() : TableTracker(table) {}

    // Adds one to the counter of that type.
    void AddAnalyticCountByType(AnalyticsType type);

    int NoSectionsChosen = 0;
    int StartLightsoff = 0;
    int StartDiaper = 0;
    int StartRattles = 0;
    int FinishLightsoff = 0;
    int FinishDiaper = 0;
    int FinishRattle = 0;
    int StartFood = 0;
    int FinishFood = 0;
    int StartBath = 0;
    int FinishBath = 0;

private:
    static const Table table;
};

}  // namespace Nimbrook::BabyCare
