/*
 * Gathers what a child does during a visit to the wall and turns it into an analytics report. The
 * setters raise flags and counts as things happen, and a table ties report keys to the members
 * that hold them. When the report is made, the exit is marked and a missing gender filled in
 * first, since the table reads the members as they stand at that moment.
 */
#include "games/creative/decoration/DrawOnWallAnalyticsTracker.h"

#include "core/AppManager.h"

namespace Nimbrook {
namespace {

using Session = DrawOnWallAnalyticsTracker;

// Each pair ties a key to a member by pointer, and each of these keys also stands in both lists
// below, so renaming one has to touch all three places.
const Session::Table table{
    .gameName = "Drawing_Wall",
    .category = "Feelings",
    .counters = {{"isStarted", &Session::isStartedInt},
                 {"brushUse", &Session::brushUse},
                 {"handUse", &Session::handUse},
                 {"brushUseAfterWater", &Session::brushUseAfterWater},
                 {"handUseAfterWater", &Session::handUseAfterWater},
                 {"actionAfterWater", &Session::actionAfterWater},
                 {"totalWaterfalls", &Session::totalWaterfalls},
                 {"handUseCount", &Session::handUseCount},
                 {"brushUseCount", &Session::brushUseCount},
                 {"colorUseCount", &Session::colorUseCount},
                 {"gameExit", &Session::gameExit},
                 {"avatarGender", &Session::avatarGender}},
    .keys =
        "userId deviceId sessionLength timestamp offlineSession category isCompleted "
        "isStarted isReplayed isDemoCompleted avatarGender gameExit exitApplication brushUse "
        "handUse brushUseAfterWater handUseAfterWater actionAfterWater totalWaterfalls "
        "handUseCount brushUseCount colorUseCount homeButton",
    // The record also carries three members that are never filled.
    .record =
        "sessionLength offlineSession userId deviceId category homeButton exitApplication "
        "isReplayed isDemoCompleted isCompleted gameExit isStarted handUseCount "
        "brushUseCount colorUseCount timeStamp gameType screenName isStartedInt brushUse "
        "handUse brushUseAfterWater handUseAfterWater actionAfterWater totalWaterfalls "
        "avatarGender"};

const char* nameOf(Session::ActionAfterWater action) {
    switch (action) {
        case Session::ActionAfterWater::HomeButton:
            return "HomeButton";
        case Session::ActionAfterWater::Paint:
            return "Paint";
        case Session::ActionAfterWater::Brush:
            return "Brush";
        case Session::ActionAfterWater::Hand:
            return "Hand";
    }
    return "HomeButton";
}

}  // namespace

DrawOnWallAnalyticsTracker::DrawOnWallAnalyticsTracker() : RestartableTableTracker(table) {}

// The text keeps the last action, but the flags stay up: Hand followed by Paint leaves the text at
// Paint and handUseAfterWater at 1.
void DrawOnWallAnalyticsTracker::setActionAfterWater(ActionAfterWater action) {
    actionAfterWater = nameOf(action);
    if (action == ActionAfterWater::Hand) handUseAfterWater = 1;
    if (action == ActionAfterWater::Brush) brushUseAfterWater = 1;
}

void DrawOnWallAnalyticsTracker::setBrushUseCount() {
    isStartedInt = 1;
    brushUse = 1;
    ++brushUseCount;
}

void DrawOnWallAnalyticsTracker::setHandUseCount() {
    isStartedInt = 1;
    handUse = 1;
    ++handUseCount;
}

// Colours have a count but no flag of their own: three picks and no stroke give isStarted 1,
// colorUseCount 3 and brushUse 0.
void DrawOnWallAnalyticsTracker::setColorUseCount() {
    isStartedInt = 1;
    ++colorUseCount;
}

void DrawOnWallAnalyticsTracker::reset() {
    RestartableTableTracker::reset();
    // Until the child does something after a rain.
    actionAfterWater = nameOf(ActionAfterWater::HomeButton);
}

Report DrawOnWallAnalyticsTracker::report() {
    // Every report is of a wall that was left.
    gameExit = 1;
    // The hub is asked only when no gender was stored earlier, so a stored one is kept.
    if (avatarGender.empty()) avatarGender = nameOf(hub().getUserGender());
    Report report = table.report(*this);
    // The start flag travels under isStarted; isStartedInt goes out as 0.
    report.addValues({{"gameType", ""}, {"screenName", ""}, {"isStartedInt", 0}});
    return report;
}

}  // namespace Nimbrook
