// Things flicked to where they belong. The lanes are the sorting of the messages' name.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "games/learning/LearningScenes.h"

namespace Nimbrook {

// The card and title are of fruit, while the scene and button speak of colours. Session and
// category also stand in the table of namesOf in SortingGamesAnalyticsTracker.cpp, so a change to
// either is needed in both places.
inline Game sortingColorsGame() {
    return {.scene = Scenes::SORTING_GAME_COLORS,
            .build = buildSortingColorsScene,
            .button = "btnGameSortingColors",
            .onWheel = true,
            .card = "sort-fruit",
            .title = "تَصْنِيفُ الْفَاكِهَةِ",
            .session = AnalyticsNames::SortingFruitsSessionFileName,
            .category = "Gardening",
            .replay = {16, ReplayKind::sorting}};
}

inline Game sortingEmotionsGame() {
    return {.scene = Scenes::SORTING_GAME_EMOTIONS,
            .build = buildSortingEmotionsScene,
            .button = "btnGameSortingEmotions",
            .onWheel = true,
            .card = "sort-feelings",
            .title = "تَصْنِيفُ الْمَشَاعِرِ",
            .session = AnalyticsNames::SortingEmotionsSessionFileName,
            .category = "Feelings",
            .replay = {15, ReplayKind::sorting}};
}

// Butterflies, lanes and Japan are all names of this one game: its scene is built in
// SortingLanesScene.cpp, and its session goes by the Japan name. A second button name is listed
// besides the first.
inline Game butterflyLanesGame() {
    return {.scene = Scenes::COLOR_MATCHING_BUTTERFLY,
            .build = buildColorMatchingButterFlyScene,
            .button = "btnGameColorMatchingButterFly",
            .onWheel = true,
            .otherButton = "btnGameSortingJapan",
            .card = "butterfly-lanes",
            .title = "دُرُوبُ الْفَرَاشَاتِ",
            .session = AnalyticsNames::SortingJapanSessionFileName,
            .category = "Environment",
            .replay = {18, ReplayKind::sorting}};
}

}  // namespace Nimbrook
