/*
 * Holds two fixed tables that tie the titles a message may contain to buttons. One covers
 * episodes, whose song and video can differ in title, and gives their wheel positions too; the
 * other covers games. Each table is built at its first call and handed out by reference, so
 * callers share one copy.
 */
#include "core/catalogue/ContentTitles.h"

namespace Nimbrook::ParentsSectionData {

// Use `wheelPosition`, not the place in the vector: the row at index 7 has position 8, and the two
// stay one apart to the end. From position 1 to 12 the number in the button name is 19 minus the
// position, which helps to check a row.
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
    // Where song and video share a title, the text alone cannot tell which is meant. The song
    // title "الكتب" also lies within the video title of its own row and within two game titles, so
    // it matters which titles a search tries first.
    return all;
}

// Two pairs depend on the order: the title of btnGameMatchingBeach contains that of
// btnGameColorMatching, and that of btnGameStdFamilyAlbum contains that of btnGameStdIceCream. In
// both the longer title must stay higher up, or the shorter one would be found first in its
// messages.
const std::vector<GameTitle>& gameTitles() {
    // Messages are matched letter by letter, so the two kinds of dash and the double space count.
    static const std::vector<GameTitle> all{
        {"btnGameSupermarket", "لعبة المتجر"},
        {"btnGameMatchingBeach", "لعبة التماثل - بالي"},
        {"btnGameFtoForrest", "لعبة العثور على الحشرات في الحديقة"},
        {"btnGameColorMatchingButterFly", "لعبة الألوان – الفراش"},
        {"btnGameStdFamilyAlbum", "لعبة إيجاد الاختلافات في صور العائلة"},
        {"btnGameBabyCare", "لعبة الاعتناء بالرضيع"},
        {"btnGameCleaningRoom", "لعبة ترتيب الغرفة"},
        {"btnGameGarbageThrow", "لعبة رمي الأوراق"},
        {"btnGameLibrary", "لعبة المكتبة"},
        {"btnGameThankYouCard", "لعبة تصميم بطاقة شكر"},
        {"btnGameBlocks", "لعبة البناء"},
        {"btnGameSnakeAndLadder", "لعبة السلم والحية"},
        {"btnGameFindObjectsTravil", "لعبة العثور على المفقودات في الغرفة"},
        {"btnGameFindObjectsAirport", "لعبة العثور على المفقودات في المطار"},
        {"btnGameMatchingJobs", "لعبة ملابس المهن"},
        {"btnGameJobsOutfit", "لعبة البطاقات – المهن"},
        {"btnGameSortingJapan", "لعبة التصنيف - اليابان"},
        {"btnGameRockPaperScissor", "لعبة حجرة ورقة مقص"},
        {"btnGameBasketball", "لعبة كرة السلة"},
        {"btnGameColorMatching", "لعبة التماثل"},
        {"btnGameDrawOnWall", "لعبة رسم الجدارية"},
        {"btnGameMasonJar", "لعبة الهدوء"},
        {"btnGameMakingNablusSoap", "لعبة صنع الصابون"},
        {"btnGameTrampolineBath", "لعبة القفز - الصابون"},
        {"btnGameWashingHands", "لعبة غسل اليدين"},
        {"btnGameRunningTanzania", "لعبة الركض – تانزانيا"},
        {"btnGameFindObjectsShoesShop", "لعبة العثور على المفقودات في محل بيع الأحذية"},
        {"btnGameWeatherOutfit", "لعبة البطاقات – الفصول"},
        {"btnGameStdIceCream", "لعبة إيجاد الاختلافات"},
        {"btnGameSellingFrozenYughort", "لعبة بيع المثلجات"},
        {"btnGameMakingFrozenYughort", "لعبة  إعداد المثلجات"},
        {"btnGameTrampolineGarbage", "لعبة القفز - النفايات"},
        {"btnGameSortingGarbage", "لعبة التصنيف - النفايات"},
        {"btnGameFindObjectsGarbage", "لعبة العثور على المفقودات في الحديقة"},
        {"btnGameDecorationCards", "لعبة تصميم البطاقة البريدية"},
        {"btnGameSortingEmotions", "لعبة التصنيف - المشاعر"},
        {"btnGameMemoryEmotions", "لعبة البطاقات - المشاعر"},
        {"btnGameTrampolineForrest", "لعبة القفز - الفاكهة"},
        {"btnGameSortingColors", "لعبة التصنيف - الفاكهة"},
        {"btnGameCookingSalad", "لعبة إعداد السلطة"},
        {"btnGameTrampolineBooks", "لعبة القفز - الكتب"},
        {"btnGameMemoryBooks", "لعبة البطاقات - الكتب"},
        {"btnGameDecorationBook", "لعبة تصميم الغلاف"},
        {"btnGameFindObjectsFruits", "لعبة العثور على المفقودات في المطبخ"},
        {"btnGameRunning", "لعبة الركض – اليونان"},
        {"btnGameCookingSandwich", "لعبة الساندويشات"},
        {"btnGameCookingTajeen", "لعبة إعداد الطاجين"},
        {"btnGameMemoryCooking", "لعبة البطاقات - الأكلات"},
    };
    // A button here may belong to no game of the list, so be ready for null from `findGame` and an
    // empty name from `sceneOfButton`.
    return all;
}

}  // namespace Nimbrook::ParentsSectionData
