// The session of a visit to the wall: strokes, prints and colours, the rains, and what the child
// did first after a rain washed the wall.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class DrawOnWallAnalyticsTracker : public RestartableTableTracker<DrawOnWallAnalyticsTracker> {
public:
    enum class ActionAfterWater { HomeButton, Paint, Brush, Hand };

    DrawOnWallAnalyticsTracker();

    // Also marks a stroke or a print made after the rain.
    void setActionAfterWater(ActionAfterWater action);
    void setBrushUseCount();
    void setHandUseCount();
    void setColorUseCount();
    void setTotalWaterfalls() { ++totalWaterfalls; }

    int isStartedInt = 0;
    int brushUse = 0;
    int handUse = 0;
    int brushUseAfterWater = 0;
    int handUseAfterWater = 0;
    std::string actionAfterWater = "HomeButton";
    int totalWaterfalls = 0;
    int handUseCount = 0;
    int brushUseCount = 0;
    int colorUseCount = 0;
    int gameExit = 0;
    // Written when the wall opens, as the profile may be gone by the time the app quits.
    std::string avatarGender;

protected:
    void reset() override;

private:
    Report report() override;
};

}  // namespace Nimbrook
