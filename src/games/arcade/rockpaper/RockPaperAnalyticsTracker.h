// The session of rock, paper, scissors: the rounds won and lost, and whether all five were won.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class RockPaperAnalyticsTracker : public TableTracker<RockPaperAnalyticsTracker> {
public:
    RockPaperAnalyticsTracker() : TableTracker(table) {}

    // Rounds won, kept here as the game counts them so that a late capture needs no scene.
    int CorrectAttempts = 0;
    int wrongAttempts = 0;
    // Fixed: the game has no items.
    int totalItemsCount = 6;

private:
    static inline const Table table{
        .gameName = "Rock_Paper_Scissors_Game",
        .category = "Behaviour",
        .counters = {{"CorrectAttempts", &RockPaperAnalyticsTracker::CorrectAttempts},
                     {"wrongAttempts", &RockPaperAnalyticsTracker::wrongAttempts},
                     {"totalItemsCount", &RockPaperAnalyticsTracker::totalItemsCount}},
        // homeButton is sent twice.
        .keys =
            "category userId deviceId sessionLength timestamp gameName offlineSession "
            "homeButton exitApplication isCompleted isStarted isReplayed CorrectAttempts "
            "gameExit isDemoCompleted homeButton avatarGender wrongAttempts totalItemsCount",
        .record =
            "category timestamp sessionLength isCompleted isStarted offlineSession userId "
            "deviceId avatarGender CorrectAttempts gameName wrongAttempts totalItemsCount "
            "isReplayed homeButton gameExit demoCompleted exitApplication"};
};

}  // namespace Nimbrook
