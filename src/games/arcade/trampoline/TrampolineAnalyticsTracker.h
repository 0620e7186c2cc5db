// The session of a trampoline play: the items collected out of the level's total, and whether the
// game ended and the lesson was heard. It starts afresh at every visit of the scene, under the
// names of its place.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class TrampolineAnalyticsTracker : public RestartableTableTracker<TrampolineAnalyticsTracker> {
public:
    // The garden's or the bathroom's.
    static const Table garden;
    static const Table bathroom;

    explicit TrampolineAnalyticsTracker(const Table& table)
        : RestartableTableTracker(table), table_(table) {}

    int collectedItemsCount = 0;
    int totalItemsCount = 0;
    int userScore = 0;

private:
    Report report() override;

    const Table& table_;
};

}  // namespace Nimbrook
