/*
 * Describes the blocks session to TableTracker, tying each counter's name to the member that holds
 * its value.
 */
#include "games/arcade/blocks/ShapesAnalyticsTracker.h"

#include "analytics/AnalyticsNames.h"

namespace Nimbrook::Blocks {

using T = ShapesAnalyticsTracker;

const T::Table T::table{
    .gameName = AnalyticsNames::BlocksSessionFileName,
    .category = "Behaviour",
    .counters = {{"numberofblocks", &T::numberofblocks}, {"norotates", &T::norotates}},
    .keys = gameKeys("numberofblocks norotates"),
    .record =
        "category timestamp sessionLength isCompleted isStarted offlineSession userId deviceId "
        "avatarGender isNext gameName numberofblocks norotates isReplayed homeButton gameExit "
        "demoCompleted exitApplication"};

}  // namespace Nimbrook::Blocks
