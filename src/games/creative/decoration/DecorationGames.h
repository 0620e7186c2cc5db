// Drawing and decorating. The litter sorting of the messages shares the thank-you card's scene.
#pragma once

#include "analytics/AnalyticsNames.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {

// Each is handed to its game below as `build` without being called, so describing a game builds no
// scene.
void buildBookDecorationScene(Object& scene);
void buildDrawOnWallScene(Object& scene);
void buildPostcardScene(Object& scene);
void buildThankYouCardScene(Object& scene);

// The category is spelled as in `DecorationAnalyticsTracker::book`; the two texts are separate
// literals, so changing one leaves the other as it was.
inline Game bookCoverGame() {
    return {.scene = Scenes::DECORATION_BOOK_GAME,
            .build = buildBookDecorationScene,
            .button = "btnGameDecorationBook",
            .onWheel = true,
            .card = "book-cover",
            .title = "تَصْمِيمُ الْغِلَافِ",
            .session = AnalyticsNames::BookDecorationSessionFileName,
            .category = "Books",
            .replay = {23, ReplayKind::decoration}};
}

// Sets no `onWheel`, unlike the other three games here, so that field keeps its default.
inline Game postcardGame() {
    return {.scene = Scenes::DECORATION_CARD_GAME,
            .build = buildPostcardScene,
            .button = "btnGameDecorationCards",
            .card = "postcard",
            .title = "الْبِطَاقَةُ الْبَرِيدِيَّةُ",
            .session = AnalyticsNames::PostcardDecorationSessionFileName,
            .category = "Thank you cards",
            .replay = {24, ReplayKind::decoration}};
}

// The category is "Environment", as in the `thankYou` table; "Thank you cards" belongs to the
// postcard. `otherButton` names the litter sorting's button, since both games use this scene.
inline Game thankYouCardGame() {
    return {.scene = Scenes::THANKYOU_CARD_GAME,
            .build = buildThankYouCardScene,
            .button = "btnGameThankYouCard",
            .onWheel = true,
            .otherButton = "btnGameSortingGarbage",
            .card = "thank-you-card",
            .title = "بِطَاقَةُ شُكْرٍ",
            .session = AnalyticsNames::ThankYouCardSessionFileName,
            .category = "Environment",
            .replay = {51, ReplayKind::cleaningRoom}};
}

// Colours and strokes on the wall are counted by DrawOnWallAnalyticsTracker, and none of the three
// decoration tables carries the category "Feelings".
inline Game muralGame() {
    return {.scene = Scenes::DECORATION_DRAW_ON_WALL_GAME,
            .build = buildDrawOnWallScene,
            .button = "btnGameDrawOnWall",
            .onWheel = true,
            .card = "mural",
            .title = "رَسْمُ الْجِدَارِيَّةِ",
            .session = AnalyticsNames::DrawOnWallSessionFileName,
            .category = "Feelings",
            .replay = {44, ReplayKind::drawOnWall}};
}

}  // namespace Nimbrook
