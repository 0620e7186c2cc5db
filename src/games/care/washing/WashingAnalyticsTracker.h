// The session of the morning wash: which sections the child started and finished in one visit.
// The counters are the tracker's own, so a push after the scene has gone reads nothing of it.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook::Washing {

class WashingAnalyticsTracker : public TableTracker<WashingAnalyticsTracker> {
public:
    WashingAnalyticsTracker() : TableTracker(table) {}

    int wrongAttempts = 0;
    int totalItemsCount = 6;
    int NoSectionsChosen = 1;
    int StartBrushTeeth = 0;
    int StartWashHands = 0;
    int StartWashFace = 0;
    int FinishBrushTeeth = 0;
    int FinishWashHands = 0;
    int FinishWashFace = 0;

private:
    static const Table table;
};

}  // namespace Nimbrook::Washing
