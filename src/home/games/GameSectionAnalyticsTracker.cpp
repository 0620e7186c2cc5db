/*
 * Keeps the analytics name of the game last chosen and turns it into the visit's report.
 * setSelectionGame translates a button name through a fixed table and stores the result;
 * mayCapture reads the stored value to decide whether there is anything to send, and report puts
 * it into the event. The choice has to be stored before the report is drawn up, or the visit
 * yields none.
 */
#include "home/games/GameSectionAnalyticsTracker.h"

#include <map>

#include "core/AppManager.h"
#include "platform/base/Log.h"

namespace Nimbrook {

const char* gameAnalyticsName(std::string_view buttonName) {
    // Eleven of the wheel's buttons have no row, and nine rows no button on the wheel.
    static const std::map<std::string_view, const char*> names{
        {"btnGameBasketball", "Basketball_Game"},
        {"btnGameColorMatching", "Matching_Drawing"},
        {"btnGameCookingSalad", "Salad_Game"},
        {"btnGameCookingSandwich", "Sandwich_Game"},
        {"btnGameCookingTajeen", "Tajine_Game"},
        {"btnGameDecorationBook", "Book_Decoration_Game"},
        {"btnGameDecorationCards", "Postcard_Decoration_Game"},
        {"btnGameDrawOnWall", "Drawing_Wall"},
        {"btnGameFindObjectsAirport", "FTO_Airport_Game"},
        {"btnGameFindObjectsFruits", "FTO_Fruits_Game"},
        {"btnGameFindObjectsGarbage", "FTO_Garbage_Game"},
        {"btnGameFindObjectsShoesShop", "FTO_ShoeShop_Game"},
        {"btnGameFindObjectsTravil", "FTO_Traveling_Game"},
        {"btnGameJobsOutfit", "Job_Outfit_Game"},
        {"btnGameMakingFrozenYughort", "Making_Frozen_Yogurt_Game"},
        {"btnGameMakingNablusSoap", "Making_Soap_Game"},
        {"btnGameMasonJar", "Mason_Jar_Game"},
        {"btnGameMatchingJobs", "Matching_Jobs_Tools_Game"},
        {"btnGameMemoryCooking", "Memory_Food_Game"},
        {"btnGameRockPaperScissor", "Rock_Paper_Scissors_Game"},
        {"btnGameRunning", "Running_Game"},
        {"btnGameRunningTanzania", "Running_Tanzania_Game"},
        {"btnGameSellingFrozenYughort", "Selling_Frozen_Yogurt_Game"},
        {"btnGameSortingColors", "Sort_Fruits_Game"},
        {"btnGameSortingEmotions", "Sort_Emotions_Game"},
        {"btnGameSortingGarbage", "Sort_Garbage_Game"},
        {"btnGameSortingJapan", "Sort_Japan"},
        {"btnGameStdFamilyAlbum", "STD_Family_Album"},
        {"btnGameStdIceCream", "STD_Frozen_Yogurt_Shop"},
        {"btnGameTrampolineBath", "Trampoline_Bathroom_Game"},
        {"btnGameTrampolineBooks", "Trampoline_Book_Game"},
        {"btnGameTrampolineForrest", "Trampoline_Fruit_Game"},
        {"btnGameTrampolineGarbage", "Trampoline_Garbage_Game"},
        {"btnGameWashingHands", "Morning_Routine_Game"},
        {"btnGameWeatherOutfit", "Memory_Weather_Game"},
        {"btnGameMemoryBooks", "Memory_Books_Game"},
    };
    // The keys are views of literals, so the search builds no string, and the pointer returned is
    // to a literal that lives as long as the program.
    const auto found = names.find(buttonName);
    return found == names.end() ? nullptr : found->second;
}

void GameSectionAnalyticsTracker::setSelectionGame(const std::string& buttonName) {
    // After btnGameRunning the field holds Running_Game; a following btnGameBlocks has no row,
    // gives null and leaves Running_Game in place.
    if (const char* name = gameAnalyticsName(buttonName)) selectionGame = name;
}

bool GameSectionAnalyticsTracker::mayCapture() const {
    // Without a choice nothing else counts: neither exitApplication nor isHomeClicked makes a
    // report by itself. The later tests matter only when selectionGame is set but empty, which
    // setSelectionGame cannot bring about, as each name in the table has text.
    if (!selectionGame) return false;
    return !selectionGame->empty() || exitApplication > 0 || hub().isHomeClicked > 0;
}

Report GameSectionAnalyticsTracker::report() {
    Log::write(Log::Level::error, "Games_Screen: " + selectionGame.value_or(""));
    // gameName carries the fixed screen name here; the chosen game travels in selectionGame.
    return {.event = "Games_Screen",
            .values = {{"gameName", "Games_Screen"}, {"selectionGame", selectionGame.value_or("")}},
            .keys =
                "userId deviceId sessionLength timestamp offlineSession selectionGame "
                "homeButton exitApplication",
            .record =
                "timestamp sessionLength offlineSession userId deviceId gameName "
                "selectionGame homeButton exitApplication"};
}

}  // namespace Nimbrook
