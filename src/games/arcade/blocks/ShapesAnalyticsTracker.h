// The session of a visit to the blocks: how many blocks stand (made, less those put away in the
// toy box) and how often the shapes were turned. The game writes both as it goes, so that a capture
// after the scene has gone reads only the tracker.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook::Blocks {

class ShapesAnalyticsTracker : public TableTracker<ShapesAnalyticsTracker> {
public:
    ShapesAnalyticsTracker() : TableTracker(table) {}

    int numberofblocks = 0;
    int norotates = 0;

private:
    static const Table table;
};

}  // namespace Nimbrook::Blocks
