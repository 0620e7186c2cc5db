// The names that readers of the events rely on, misspellings included. AnalyticsManager has them
// all as its own members.
#pragma once

#include <string>

namespace Nimbrook {

// Holds only static constants and an enum, so deriving from it adds no data. Code outside the
// manager writes AnalyticsNames:: before a name, as the trackers do.
struct AnalyticsNames {
    // The key texts also appear as plain words in the key lists of reports. Change a text here and
    // those lists must change too, or the lookup finds no value and logs a defect. The lookup is
    // case-sensitive: "timeStamp", which trackers also supply, is a different key.
    static constexpr auto timestamp_Key = "timestamp";
    // In seconds, as a double that may have a fraction, unlike the timestamp.
    static constexpr auto sessionLength_Key = "sessionLength";
    // The value begins with the device id and adds the avatar's number, so one device can report
    // under several user ids.
    static constexpr auto userId_Key = "userId";
    static constexpr auto deviceId_Key = "deviceId";
    // At 0 or below when a capture-once tracker is captured, it makes that tracker set gameExit to
    // 1.
    static constexpr auto isCompleted_Key = "isCompleted";
    static constexpr auto isStarted_Key = "isStarted";
    // Trackers fill it from the hub's isBackClicked, not from a count of their own.
    static constexpr auto isReplayed_Key = "isReplayed";
    static constexpr auto gameExit_Key = "gameExit";
    // The usual game record lists this name, while the usual live keys list "isDemoCompleted".
    // Capture-once trackers supply the same number under both.
    static constexpr auto demoCompleted_Key = "demoCompleted";

    // Each is the name of an event and, with ".json", of its offline queue.
    static constexpr auto SandwichSessionFileName = "Sandwich_Game";
    // The texts can't be derived from the constants: here "Selling" and "Game" are added. Look up
    // an event by its text.
    static constexpr auto FrozenSessionFileName = "Selling_Frozen_Yogurt_Game";
    static constexpr auto FrozenMakingSessionFileName = "Making_Frozen_Yogurt_Game";
    static constexpr auto SaladSessionFileName = "Salad_Game";
    // Spelled with a j, unlike ScreenNames::Tagine. The text names the queue's file too, so a
    // change here would also switch to another file.
    static constexpr auto TagineSessionFileName = "Tajine_Game";
    static constexpr auto RunningSessionFileName = "Running_Game";
    static constexpr auto RunningTanzaniaSessionFileName = "Running_Tanzania_Game";
    static constexpr auto FTOTravelingSessionFileName = "FTO_Traveling_Game";
    // The constant says kitchen and the text says fruits; the matching screen is FTOKitchen.
    static constexpr auto FTOKitchenSessionFileName = "FTO_Fruits_Game";
    static constexpr auto FTOGarbageSessionFileName = "FTO_Garbage_Game";
    static constexpr auto FTOShoeShopSessionFileName = "FTO_ShoeShop_Game";
    static constexpr auto FTOAirportSessionFileName = "FTO_Airport_Game";
    static constexpr auto FTOForestSessionFileName = "FTO_Forest_Game";
    // Cooking is reported as food, and the emotion and book games below use plurals, so keep the
    // texts as they are.
    static constexpr auto MemoryCookingSessionFileName = "Memory_Food_Game";
    static constexpr auto MemoryEmotionSessionFileName = "Memory_Emotions_Game";
    static constexpr auto MemoryWeatherSessionFileName = "Memory_Weather_Game";
    static constexpr auto MemoryBookCoverSessionFileName = "Memory_Books_Game";
    static constexpr auto MatchingWeatherSessionFileName = "Matching_Weather_Game";
    // The text adds "Tools", which neither the constant nor ScreenNames::MatchingJobs has.
    static constexpr auto MatchingJobsSessionFileName = "Matching_Jobs_Tools_Game";
    static constexpr auto MatchingBeachSessionFileName = "Matching_Beach_Game";
    static constexpr auto CleaningRoomSessionFileName = "Cleaning_Room_Game";
    static constexpr auto BabySessionFileName = "New_Baby_Game";
    static constexpr auto BlocksSessionFileName = "Blocks_Game";
    static constexpr auto RecycleBinSessionFileName = "RecycleBin_Game";
    static constexpr auto ThankYouCardSessionFileName = "Thank_you_Card_Game";
    // Sections and screens lack the "_Game" ending, so a filter on that ending misses them.
    static constexpr auto VideoSessionFileName = "Videos_Section";
    static constexpr auto SongSessionFileName = "Songs_Section";
    // Readers of this event must also check gameName, because the app metrics are sent live under
    // the same name.
    static constexpr auto GamesSectionSessionFileName = "Games_Screen";
    static constexpr auto MainSectionSessionFileName = "Main_Screen";
    // Serves as the queue's name and as the gameName value of the app metrics, but not as their
    // live event's name.
    static constexpr auto AppMetricSessionFileName = "AppMetricData";
    static constexpr auto ParentsSessionFileName = "Parents_Section";
    static constexpr auto ParentsInnerSessionFileName = "Parent_Inner_Section";
    static constexpr auto AvatarSessionFileName = "Avatar_Section";
    // Like the app metrics, it has no entry in ScreenNames.
    static constexpr auto UserDeviceInfoSessionFileName = "UserDeviceInfo";
    static constexpr auto TrampolineFruitSessionFileName = "Trampoline_Fruit_Game";
    static constexpr auto TrampolineGarbageSessionFileName = "Trampoline_Garbage_Game";
    static constexpr auto TrampolineBookSessionFileName = "Trampoline_Book_Game";
    // The text has "Bathroom" where the constant and ScreenNames::TrampBath have "Bath".
    static constexpr auto TrampolineBathSessionFileName = "Trampoline_Bathroom_Game";
    static constexpr auto SortingFruitsSessionFileName = "Sort_Fruits_Game";
    static constexpr auto MakingSoapSessionFileName = "Making_Soap_Game";
    static constexpr auto SortingEmotionsSessionFileName = "Sort_Emotions_Game";
    static constexpr auto SortingGarbageSessionFileName = "Sort_Garbage_Game";
    static constexpr auto BookDecorationSessionFileName = "Book_Decoration_Game";
    static constexpr auto PostcardDecorationSessionFileName = "Postcard_Decoration_Game";
    static constexpr auto RockPaperScissorsSessionFileName = "Rock_Paper_Scissors_Game";
    static constexpr auto BasketBallSessionFileName = "Basketball_Game";
    // The text agrees with ScreenNames::MorningRoutine, while the constant speaks of washing.
    static constexpr auto WashingSessionFileName = "Morning_Routine_Game";
    static constexpr auto RelaxingJarSessionFileName = "Mason_Jar_Game";
    static constexpr auto JobsOutfitSessionFileName = "Job_Outfit_Game";
    // The six names from here to the family album have no "_Game" ending.
    static constexpr auto DrawOnWallSessionFileName = "Drawing_Wall";
    static constexpr auto SortingJapanSessionFileName = "Sort_Japan";
    static constexpr auto StdIceCreamSessionFileName = "STD_Frozen_Yogurt_Shop";
    // The text follows ScreenNames::MatchingDrawing, not the constant's "ColorMatching".
    static constexpr auto ColorMatchingSessionFileName = "Matching_Drawing";
    static constexpr auto SnakeAndLadderSessionFileName = "Snake_Ladder";
    static constexpr auto StdFamilyAlbumSessionFileName = "STD_Family_Album";
    static constexpr auto SupermarketSessionFileName = "Supermarket_Game";
    static constexpr auto LibrarySessionFileName = "Library_Game";

    // The values serve as indices, as nameOf casts them to a position in its word list. Add,
    // remove or move a value in both places together. Some events, such as "Blocks_Game" and
    // "New_Baby_Game", have no value here.
    enum class ScreenNames {
        ScreenAvatar,
        ScreenParent,
        ScreenMainSong,
        ScreenMainVideo,
        ScreenMainGames,
        Tagine,
        Salad,
        Sandwich,
        Running,
        FTOTraveling,
        FTOKitchen,
        FTOGarbage,
        FTOAirport,
        FTOShoeShop,
        FTOForest,
        MemoryCooking,
        MemoryEmotion,
        MemoryBookCover,
        MemoryWeather,
        MatchingWeather,
        MatchingJobs,
        MatchingBeach,
        TrampGarbage,
        TrampFruit,
        TrampBook,
        TrampBath,
        SortGarbage,
        SortFruit,
        SortEmotion,
        SortJapan,
        DecorBook,
        DecorCard,
        SellingFrozenYogurt,
        MakingFrozenYogurt,
        DrawingWall,
        StdFrozenYogurt,
        MatchingDrawing,
        RunningTanzania,
        MorningRoutine,
        MakingSoap,
        MasonJar,
        Basketball,
        RockPaperScissors,
        JobOutfit,
        CleaningRoom,
        SnakeAndLadder,
        Supermarket,
        // Has the value 47, the last index in nameOf's list of 48 words. A value added after it
        // without a new word makes nameOf throw.
        Library,
    };
};

using ScreenNames = AnalyticsNames::ScreenNames;

// The value's own name, such as "SortFruit".
std::string nameOf(ScreenNames screen);

}  // namespace Nimbrook
