// The session of a throw match: the child's points and misses, and whom the child played against.
// The match writes every value as it goes, so that a capture after the scene has gone reads only
// the tracker.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class ThrowTracker : public TableTracker<ThrowTracker> {
public:
    explicit ThrowTracker(const Table& table) : TableTracker(table) {}

    int wrongAttempts = 0;
    int totalItemsCount = 6;
    int UserPlaysAgainstComputer = 1;
    int TotalAttempts = 0;
    int CorrectAttempts = 0;

    static const Table court;
    static const Table park;
};

}  // namespace Nimbrook
