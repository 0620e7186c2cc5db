/*
 * Turns a screen's enum value into its text by its position in one word list, which is split on
 * first use.
 */
#include "analytics/AnalyticsNames.h"

#include "analytics/Report.h"

namespace Nimbrook {

std::string nameOf(ScreenNames screen) {
    // The words must follow the enum's order with none left out: Tagine is 5 and picks the sixth
    // word. A word missing in the middle silently shifts the names after it; only an index past
    // the end makes at() throw.
    static const auto names = splitKeys(
        "ScreenAvatar ScreenParent ScreenMainSong ScreenMainVideo ScreenMainGames Tagine Salad "
        "Sandwich Running FTOTraveling FTOKitchen FTOGarbage FTOAirport FTOShoeShop FTOForest "
        "MemoryCooking MemoryEmotion MemoryBookCover MemoryWeather MatchingWeather "
        "MatchingJobs MatchingBeach TrampGarbage TrampFruit TrampBook TrampBath SortGarbage "
        "SortFruit SortEmotion SortJapan DecorBook DecorCard SellingFrozenYogurt "
        "MakingFrozenYogurt DrawingWall StdFrozenYogurt MatchingDrawing RunningTanzania "
        "MorningRoutine MakingSoap MasonJar Basketball RockPaperScissors JobOutfit "
        "CleaningRoom SnakeAndLadder Supermarket Library");
    return names.at(static_cast<std::size_t>(screen));
}

}  // namespace Nimbrook
