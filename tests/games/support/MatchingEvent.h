// What the matching games report when they are left.
#pragma once

#include <cstdint>
#include <utility>

#include "support/Reported.h"

namespace Nimbrook {

inline constexpr auto matchingEventKeys =
    "category userId deviceId sessionLength timestamp gameName offlineSession isCompleted "
    "isStarted isReplayed isNext gameExit isDemoCompleted homeButton exitApplication avatarGender "
    "wrongAttempts correctAttempts totalItemsCount levelReached";

// The counters of a game played to its end with one wrong drop among nine right ones.
inline void expectFinishedWithOneMistake(const Reported& event) {
    EXPECT_EQ(event.keys(), matchingEventKeys);
    EXPECT_EQ(event.text("category"), "Feelings");
    expectIntegers(event, {{"isCompleted", 1},
                           {"isStarted", 1},
                           {"isReplayed", 1},
                           {"isNext", 0},
                           {"gameExit", 0},
                           {"homeButton", 0},
                           {"wrongAttempts", 1},
                           {"correctAttempts", 9},
                           {"totalItemsCount", 9},
                           {"levelReached", 2}});
}

}  // namespace Nimbrook
