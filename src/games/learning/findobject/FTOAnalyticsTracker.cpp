/*
 * Names a find-the-object session after its room and reports its counters. namesOf turns the
 * screen into a game name and a category for the base tracker at construction; report reads the
 * counters as they stand when it is called.
 */
#include "games/learning/findobject/FTOAnalyticsTracker.h"

namespace Nimbrook {

namespace {

struct Names {
    std::string gameName;
    std::string category;
};

// The pairs of the traveling, garbage, airport and forest rooms are given again as session and
// category in FindObjectGames.h, so a change here belongs there too.
Names namesOf(ScreenNames screen) {
    constexpr auto trying = "Trying";
    switch (screen) {
        case ScreenNames::FTOTraveling:
            return {AnalyticsNames::FTOTravelingSessionFileName, trying};
        case ScreenNames::FTOKitchen:
            return {AnalyticsNames::FTOKitchenSessionFileName, trying};
        case ScreenNames::FTOGarbage:
            return {AnalyticsNames::FTOGarbageSessionFileName, trying};
        case ScreenNames::FTOAirport:
            return {AnalyticsNames::FTOAirportSessionFileName, trying};
        case ScreenNames::FTOShoeShop:
            return {AnalyticsNames::FTOShoeShopSessionFileName, trying};
        case ScreenNames::FTOForest:
            return {AnalyticsNames::FTOForestSessionFileName, "Environment"};
        default:
            return {"FTOTraveling", ""};
    }
}

}  // namespace

// The base is built before the screenName member, so namesOf has to read the parameter of the same
// name, as it does here. It is a plain lookup, so calling it twice gives a matching pair.
FTOAnalyticsTracker::FTOAnalyticsTracker(ScreenNames screenName)
    : CaptureOnceTracker(namesOf(screenName).gameName, namesOf(screenName).category),
      screenName(screenName) {}

Report FTOAnalyticsTracker::report() {
    return {.values = {{"wrongAttempts", wrongAttempts},
                       {"totalItemsCount", totalItemsCount},
                       {"correctItemsFound", correctItemsFound}},
            .keys =
                "category userId deviceId sessionLength timestamp gameName offlineSession "
                "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
                "exitApplication avatarGender wrongAttempts totalItemsCount correctItemsFound",
            .record =
                "category timestamp sessionLength isCompleted isStarted offlineSession userId "
                "deviceId gameName wrongAttempts totalItemsCount correctItemsFound isReplayed "
                "isNext homeButton gameExit demoCompleted exitApplication avatarGender"};
}

}  // namespace Nimbrook
