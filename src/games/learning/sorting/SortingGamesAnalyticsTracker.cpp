/*
 * Names the session when it is reset and packs its counts when a report is taken. The name comes
 * from a table by scene; between the two calls the game writes the counters. For the games that
 * SortingGames.h also lists, the table has to keep the same session names and categories.
 */
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"

#include "core/AppManager.h"
#include "core/Scenes.h"

namespace Nimbrook {

namespace {

struct Names {
    std::string scene;
    const char* screenName;
    const char* category;
};

const Names& namesOf(const std::string& scene) {
    static const std::vector<Names> table = {
        {Scenes::SORTING_GAME_COLORS, AnalyticsNames::SortingFruitsSessionFileName, "Gardening"},
        {Scenes::SORTING_GAME_EMOTIONS, AnalyticsNames::SortingEmotionsSessionFileName, "Feelings"},
        {Scenes::SORTING_GAME_GARBAGE, AnalyticsNames::SortingGarbageSessionFileName, "Littering"},
        {Scenes::COLOR_MATCHING_BUTTERFLY, AnalyticsNames::SortingJapanSessionFileName,
         "Environment"},
    };
    // Its two pointers are null, which is how reset tells that a scene is not in the table.
    static const Names unknown{};
    for (const auto& names : table) {
        if (names.scene == scene) return names;
    }
    return unknown;
}

}  // namespace

SortingGamesAnalyticsTracker::SortingGamesAnalyticsTracker() : RestartableGameTracker("", "") {}

void SortingGamesAnalyticsTracker::reset() {
    correctAttempts = 0;
    wrongAttempts = 0;
    totalItemsCount = 0;
    // Outside the sorting scenes a session goes by the scene's own name and keeps its category.
    const auto& scene = SceneManager::activeScene();
    const auto& names = namesOf(scene);
    screenName = names.screenName ? names.screenName : scene;
    if (names.category) category = names.category;
}

Report SortingGamesAnalyticsTracker::report() {
    // A played-out game has its target replaced by the right answers given: with a target of 5 won
    // on the sixth right answer, 6 is reported.
    if (isCompleted == 1) totalItemsCount = correctAttempts;
    // Asked for while still empty, so a report taken before there is an AppManager leaves it to a
    // later one.
    if (avatarGender.empty() && AppManager::instance) avatarGender = nameOf(hub().getUserGender());
    return {.values = {{"correctAttempts", correctAttempts},
                       {"wrongAttempts", wrongAttempts},
                       {"totalItemsCount", totalItemsCount},
                       {"avatarGender", avatarGender}},
            .keys =
                "category userId deviceId sessionLength timestamp offlineSession homeButton "
                "exitApplication isDemoCompleted isCompleted isReplayed gametype "
                "avatarGender correctAttempts",
            .record =
                "category timestamp sessionLength offlineSession userId deviceId "
                "homeButton exitApplication isReplayed isDemoCompleted gametype "
                "isCompleted correctAttempts wrongAttempts totalItemsCount avatarGender"};
}

}  // namespace Nimbrook
