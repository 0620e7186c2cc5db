// The session of a visit to the dressing corner: how many outfits there were to put together, how
// many the child completed, and whether the last one was reached. The game writes the fields; a
// new session keeps them, as they belong to the visit.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class JobOutfitAnalyticsTracker : public RestartableTableTracker<JobOutfitAnalyticsTracker> {
public:
    JobOutfitAnalyticsTracker() : RestartableTableTracker(table) {}

    int maxScore = 0;
    int userScore = 0;
    int IsStarted = 0;
    std::string avatarGender;

private:
    static const Table table;
    Report report() override;
};

}  // namespace Nimbrook
