#include "games/care/washing/WashingAnalyticsTracker.h"

#include "analytics/AnalyticsNames.h"

namespace Nimbrook::Washing {

namespace {
using T = WashingAnalyticsTracker;
}  // namespace

// The live event names the home button twice, and neither it nor the record has `isNext`.
const WashingAnalyticsTracker::Table WashingAnalyticsTracker::table{
    .gameName = AnalyticsNames::WashingSessionFileName,
    .category = "Cleaning",
    .counters = {{"wrongAttempts", &T::wrongAttempts},
                 {"totalItemsCount", &T::totalItemsCount},
                 {"NoSectionsChosen", &T::NoSectionsChosen},
                 {"StartBrushTeeth", &T::StartBrushTeeth},
                 {"StartWashHands", &T::StartWashHands},
                 {"StartWashFace", &T::StartWashFace},
                 {"FinishBrushTeeth", &T::FinishBrushTeeth},
                 {"FinishWashHands", &T::FinishWashHands},
                 {"FinishWashFace", &T::FinishWashFace}},
    .keys =
        "category userId deviceId sessionLength timestamp gameName offlineSession homeButton "
        "exitApplication isCompleted isStarted isReplayed gameExit isDemoCompleted homeButton "
        "avatarGender wrongAttempts totalItemsCount NoSectionsChosen StartBrushTeeth "
        "StartWashHands StartWashFace FinishBrushTeeth FinishWashHands FinishWashFace",
    .record =
        "category timestamp sessionLength isCompleted isStarted offlineSession userId deviceId "
        "avatarGender gameName wrongAttempts totalItemsCount NoSectionsChosen StartBrushTeeth "
        "StartWashHands StartWashFace FinishBrushTeeth FinishWashHands FinishWashFace "
        "isReplayed homeButton gameExit demoCompleted exitApplication"};

}  // namespace Nimbrook::Washing
