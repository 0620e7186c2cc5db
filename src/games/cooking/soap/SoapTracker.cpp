#include "games/cooking/soap/SoapTracker.h"

#include "analytics/AnalyticsNames.h"

namespace Nimbrook {

using Soap = SoapNablusAnalyticsTracker;

// Its readers expect the home button twice, and no mixing among the live keys.
const Soap::Table Soap::table{
    .gameName = AnalyticsNames::MakingSoapSessionFileName,
    .category = "Cleaning",
    .counters = {{"addWater", &Soap::addWater},
                 {"addOil", &Soap::addOil},
                 {"addSodiumHyd", &Soap::addSodiumHyd},
                 {"mixSoap", &Soap::mixSoap},
                 {"turnHeatOn", &Soap::turnHeatOn},
                 {"turnHeatOff", &Soap::turnHeatOff},
                 {"addEssence", &Soap::addEssence},
                 {"pourIntoMold", &Soap::pourIntoMold},
                 {"chooseShape", &Soap::chooseShape},
                 {"wrapSoap", &Soap::wrapSoap}},
    .keys =
        "category userId deviceId sessionLength timestamp gameName offlineSession homeButton "
        "exitApplication isCompleted isStarted isReplayed isNext gameExit isDemoCompleted "
        "homeButton addEssence addOil addSodiumHyd addWater chooseShape pourIntoMold "
        "turnHeatOff turnHeatOn wrapSoap avatarGender",
    .record = gameRecord("addWater addOil addSodiumHyd mixSoap turnHeatOn turnHeatOff addEssence "
                         "pourIntoMold chooseShape wrapSoap")};

}  // namespace Nimbrook
