// The session of the soap workshop: each step of the making, and whether the soap was wrapped.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class SoapNablusAnalyticsTracker : public TableTracker<SoapNablusAnalyticsTracker> {
public:
    SoapNablusAnalyticsTracker() : TableTracker(table) {}

    int addWater = 0;
    int addOil = 0;
    int addSodiumHyd = 0;
    int mixSoap = 0;
    int turnHeatOn = 0;
    int turnHeatOff = 0;
    int addEssence = 0;
    int pourIntoMold = 0;
    int chooseShape = 0;
    int wrapSoap = 0;

private:
    static const Table table;
};

}  // namespace Nimbrook
