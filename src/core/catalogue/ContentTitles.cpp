#include "core/catalogue/ContentTitles.h"

#include "core/Scenes.h"

namespace Nimbrook::ParentsSectionData {

const std::vector<EpisodeTitles>& episodeTitles() {
    // The episode at position 7 has no titles.
    static const std::vector<EpisodeTitles> all{
        {0, "btnTryNewThings", "تجربة الأشياء الجديدة", "تجربة الأشياء الجديدة"},
        {1, "btnEpisode18", "السيطرة على الغضب", "السيطرة على الغضب"},
        {2, "btnEpisode17", "شكراً", "شكراً"},
        {3, "btnEpisode16", "الترتيب", "الترتيب"},
        {4, "btnEpisode15", "المولود الجديد", "المولود الجديد"},
        {5, "btnEpisode14", "رحلة الاستكشاف", "رحلة الاستكشاف"},
        {6, "btnEpisode13", "إيجاد الحلول", "إيجاد الحلول"},
        {8, "btnEpisode11", "احترام الدور", "يوم المرح"},
        {9, "btnEpisode10", "أغنية المشاعر", "جدارية يوم الأرض"},
        {10, "btnEpisode9", "غسل اليدين", "مصنع الصابون"},
        {11, "btnEpisode8", "أغنية المحاولة", "الحذاء الجديد"},
        {12, "btnEpisode7", "كلنا نخطئ أحياناً", "وصفة جدو زافل"},
        {13, "btnGarbage", "رمي النفايات", "رمي النفايات"},
        {14, "btnNeighbours", "أصدقاء", "جيران"},
        {15, "btnVorezZavel", "قوس القزح", "قوس قزح"},
        {16, "btnBookExchange", "الكتب", "مشروع الكتب"},
        {17, "btnSportDay", "اليوم الرياضي", "اليوم الرياضي"},
    };
    return all;
}

const std::vector<GameTitle>& gameTitles() {
    // Messages are matched letter by letter, so the two kinds of dash and the double space count.
    static const std::vector<GameTitle> all{
        {"btnGameSupermarket", Scenes::SUPERMARKET_GAME, "لعبة المتجر"},
        {"btnGameMatchingBeach", Scenes::MATCHING_GAME_BEACH, "لعبة التماثل - بالي"},
        {"btnGameFtoForrest", Scenes::FIND_THE_OBJECTS_GAME_FORREST,
         "لعبة العثور على الحشرات في الحديقة"},
        {"btnGameColorMatchingButterFly", Scenes::COLOR_MATCHING_BUTTERFLY,
         "لعبة الألوان – الفراش"},
        {"btnGameStdFamilyAlbum", Scenes::STD_FAMILY_ALBUM_GAME,
         "لعبة إيجاد الاختلافات في صور العائلة"},
        {"btnGameBabyCare", Scenes::BABY_CARE_GAME, "لعبة الاعتناء بالرضيع"},
        {"btnGameCleaningRoom", Scenes::MATCHING_CLEANING_ROOM_GAME, "لعبة ترتيب الغرفة"},
        {"btnGameGarbageThrow", Scenes::GARBAGE_THROW_GAME, "لعبة رمي الأوراق"},
        {"btnGameLibrary", Scenes::LIBRARY_GAME, "لعبة المكتبة"},
        {"btnGameThankYouCard", Scenes::THANKYOU_CARD_GAME, "لعبة تصميم بطاقة شكر"},
        {"btnGameBlocks", Scenes::BLOCKS_GAME, "لعبة البناء"},
        {"btnGameSnakeAndLadder", Scenes::SNAKE_AND_LADDER_GAME, "لعبة السلم والحية"},
        {"btnGameFindObjectsTravil", Scenes::FIND_THE_OBJECTS_GAME_TRAVELING,
         "لعبة العثور على المفقودات في الغرفة"},
        {"btnGameFindObjectsAirport", Scenes::FIND_THE_OBJECTS_GAME_AIRPORT,
         "لعبة العثور على المفقودات في المطار"},
        {"btnGameMatchingJobs", Scenes::MATCHING_GAME_JOBS, "لعبة ملابس المهن"},
        {"btnGameJobsOutfit", Scenes::OUTFIT_JOBS, "لعبة البطاقات – المهن"},
        {"btnGameSortingJapan", Scenes::COLOR_MATCHING_BUTTERFLY, "لعبة التصنيف - اليابان"},
        {"btnGameRockPaperScissor", Scenes::ROCK_SCISSOR_PAPER_GAME, "لعبة حجرة ورقة مقص"},
        {"btnGameBasketball", Scenes::BASKETBALL, "لعبة كرة السلة"},
        {"btnGameColorMatching", Scenes::COLOR_MATCHING, "لعبة التماثل"},
        {"btnGameDrawOnWall", Scenes::DECORATION_DRAW_ON_WALL_GAME, "لعبة رسم الجدارية"},
        {"btnGameMasonJar", Scenes::MASON_JAR, "لعبة الهدوء"},
        {"btnGameMakingNablusSoap", Scenes::MAKING_NABLUS_SOAP, "لعبة صنع الصابون"},
        {"btnGameTrampolineBath", Scenes::TRAMPOLINE_GAME_BATH, "لعبة القفز - الصابون"},
        {"btnGameWashingHands", Scenes::WASHING_HANDS, "لعبة غسل اليدين"},
        {"btnGameRunningTanzania", Scenes::RUNNING_TANZANIA, "لعبة الركض – تانزانيا"},
        {"btnGameFindObjectsShoesShop", "", "لعبة العثور على المفقودات في محل بيع الأحذية"},
        {"btnGameWeatherOutfit", Scenes::MATCHING_GAME_WEATHER, "لعبة البطاقات – الفصول"},
        {"btnGameStdIceCream", Scenes::STD_ICE_CREAM_GAME, "لعبة إيجاد الاختلافات"},
        {"btnGameSellingFrozenYughort", Scenes::FROZEN_YUGHORT_GAME, "لعبة بيع المثلجات"},
        {"btnGameMakingFrozenYughort", Scenes::MAKING_FROZEN_YUGHORT_GAME, "لعبة  إعداد المثلجات"},
        {"btnGameTrampolineGarbage", Scenes::TRAMPOLINE_GAME_GARBAGE, "لعبة القفز - النفايات"},
        {"btnGameSortingGarbage", Scenes::SORTING_GAME_GARBAGE, "لعبة التصنيف - النفايات"},
        {"btnGameFindObjectsGarbage", Scenes::FIND_THE_OBJECTS_GAME_GARBAGE,
         "لعبة العثور على المفقودات في الحديقة"},
        {"btnGameDecorationCards", Scenes::DECORATION_CARD_GAME, "لعبة تصميم البطاقة البريدية"},
        {"btnGameSortingEmotions", Scenes::SORTING_GAME_EMOTIONS, "لعبة التصنيف - المشاعر"},
        {"btnGameMemoryEmotions", Scenes::MEMORY_GAME_EMOTIONS, "لعبة البطاقات - المشاعر"},
        {"btnGameTrampolineForrest", "", "لعبة القفز - الفاكهة"},
        {"btnGameSortingColors", Scenes::SORTING_GAME_COLORS, "لعبة التصنيف - الفاكهة"},
        {"btnGameCookingSalad", Scenes::COOKING_GAME_SALAD, "لعبة إعداد السلطة"},
        {"btnGameTrampolineBooks", "", "لعبة القفز - الكتب"},
        {"btnGameMemoryBooks", "", "لعبة البطاقات - الكتب"},
        {"btnGameDecorationBook", Scenes::DECORATION_BOOK_GAME, "لعبة تصميم الغلاف"},
        {"btnGameFindObjectsFruits", "", "لعبة العثور على المفقودات في المطبخ"},
        {"btnGameRunning", Scenes::RUNNING_GAME, "لعبة الركض – اليونان"},
        {"btnGameCookingSandwich", Scenes::COOKING_GAME_SANDWICH, "لعبة الساندويشات"},
        {"btnGameCookingTajeen", Scenes::COOKING_GAME_TAJEEN, "لعبة إعداد الطاجين"},
        {"btnGameMemoryCooking", "", "لعبة البطاقات - الأكلات"},
    };
    return all;
}

}  // namespace Nimbrook::ParentsSectionData
