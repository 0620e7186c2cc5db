/*
 * Builds the episode and wheel tables once, on first use, and answers lookups against them. Every
 * accessor returns a reference or pointer into a function-local static, so results stay valid
 * after the call and can be held without copying. Two orders carry meaning: an episode's index is
 * the value of its ButtonType, and a scene's index in the games list is its position on the wheel.
 * The episode table is written out here, while the games list is derived from wheelGames(), so the
 * app's list has to be in place before that one is first asked for.
 */
#include "core/catalogue/ParentsSectionData.h"

#include <algorithm>

#include "core/Scenes.h"
#include "core/catalogue/Games.h"

namespace Nimbrook::ParentsSectionData {
namespace {

// Two paragraphs: offer the child something new each week, then let them pick a country on the
// world map and cook one of its dishes together. In all these tips the compiler joins neighbouring
// literals with nothing between them, so each piece has to end in its own space or line feed, or
// two words run together.
constexpr const char* tryNewThingsTip =
    "قَدِّمُوا لِطِفْلِكُمْ شَيْئًا جَدِيدًا يُجَرِّبُهُ، كَطَبَقٍ لَمْ يَذُقْهُ "
    "أَوْ لُعْبَةٍ لَمْ يَلْعَبْهَا، وَاجْعَلُوا ذَلِكَ عَادَةً يَنْتَظِرُهَا كُلَّ "
    "أُسْبُوعٍ.\n"
    "افْتَحُوا خَرِيطَةَ الْعَالَمِ وَدَعُوهُ يَخْتَارُ بَلَدًا، ثُمَّ اطْبُخُوا "
    "مَعًا طَبَقًا مِنْ أَطْبَاقِ ذَلِكَ الْبَلَدِ، وَتَحَدَّثُوا عَنْ أَهْلِهِ "
    "وَأَنْتُمْ تَتَذَوَّقُونَهُ.";

// Two paragraphs: make sandwiches in funny shapes while talking about healthy food, then do
// fifteen minutes of light exercise together every day.
constexpr const char* sportsDayTip =
    "حَضِّرُوا مَعَ طِفْلِكُمْ شَطَائِرَ بِأَشْكَالٍ مُضْحِكَةٍ، وَحَدِّثُوهُ عَنِ "
    "الطَّعَامِ الصِّحِّيِّ وَكَيْفَ يُسَاعِدُ جِسْمَهُ عَلَى النُّمُوِّ.\n"
    "خَصِّصُوا خَمْسَ عَشْرَةَ دَقِيقَةً كُلَّ يَوْمٍ لِتَمَارِينَ خَفِيفَةٍ "
    "تُمَارِسُونَهَا مَعًا، كَالْمَشْيِ وَالْقَفْزِ وَاللَّعِبِ بِالْكُرَةِ.";

// A single paragraph, so it has no line feed: read a story daily, talk about caring for books, and
// imitate the characters' voices and movements.
constexpr const char* bookExchangeTip =
    "اقْرَؤُوا لِطِفْلِكُمْ قِصَّةً كُلَّ يَوْمٍ، وَحَدِّثُوهُ عَنِ الْعِنَايَةِ "
    "بِالْكُتُبِ، وَاجْعَلُوا الْقِرَاءَةَ مُمْتِعَةً بِتَقْلِيدِ أَصْوَاتِ "
    "الشَّخْصِيَّاتِ وَحَرَكَاتِهَا.";

// Two paragraphs: write the shopping list beforehand while the child draws their own, then talk on
// the way about fruit and vegetables, staying close and holding hands across the street.
constexpr const char* rainbowTip =
    "اكْتُبُوا قَائِمَةَ الْمُشْتَرَيَاتِ قَبْلَ الذَّهَابِ إِلَى السُّوقِ، وَدَعُوا "
    "طِفْلَكُمْ يَرْسُمُ قَائِمَتَهُ الْخَاصَّةَ.\n"
    "حَدِّثُوهُ فِي الطَّرِيقِ عَنْ فَوَائِدِ الْخُضَارِ وَالْفَوَاكِهِ، "
    "وَذَكِّرُوهُ بِأَنْ يَبْقَى قَرِيبًا مِنْكُمْ وَيُمْسِكَ بِأَيْدِيكُمْ عِنْدَ "
    "عُبُورِ الشَّارِعِ.";

// A single paragraph on meeting new people in the parents' company: smile, greet, shake hands
// gently, and practise it at home first.
constexpr const char* neighborTip =
    "عَلِّمُوا طِفْلَكُمْ كَيْفَ يَتَصَرَّفُ حِينَ يَلْتَقِي أَشْخَاصًا جُدُدًا "
    "وَهُوَ بِرِفْقَتِكُمْ: يَبْتَسِمُ، وَيُلْقِي التَّحِيَّةَ، وَيُصَافِحُ "
    "بِلُطْفٍ. تَدَرَّبُوا عَلَى ذَلِكَ مَعًا فِي الْبَيْتِ، وَكُونُوا قُدْوَةً لَهُ.";

// Two paragraphs: explain that the environment is everyone's big home, then take a rubbish bag on
// every outing and leave the place cleaner than it was.
constexpr const char* garbageTip =
    "حَدِّثُوا طِفْلَكُمْ عَنِ النَّظَافَةِ، وَاشْرَحُوا لَهُ أَنَّ الْبِيئَةَ "
    "بَيْتُنَا الْكَبِيرُ الَّذِي نَعْتَنِي بِهِ جَمِيعًا.\n"
    "خُذُوا مَعَكُمْ كِيسًا لِلنُّفَايَاتِ فِي كُلِّ نُزْهَةٍ، وَتَعَاوَنُوا عَلَى "
    "تَرْكِ الْمَكَانِ أَنْظَفَ مِمَّا وَجَدْتُمُوهُ.";

}  // namespace

// The first call builds the table and later calls return the same vector. Pointers from
// findEpisode() and references from episode() point into it, which holds because it is const and
// never grows.
const std::vector<Episode>& episodes() {
    // The three games that episodes 13 to 18 have in common. It stands before the table because
    // the table's initialiser reads it, and each of those episodes receives its own copy of the
    // array.
    static const std::array<EpisodeGame, 3> laterEpisodeGames{
        {{Scenes::FIND_THE_OBJECTS_GAME_FORREST, "FTOForest"},
         {Scenes::MATCHING_GAME_JOBS, "MatchingJobs"},
         {Scenes::FIND_THE_OBJECTS_GAME_AIRPORT, "FTOAirport"}}};
    // Entries must stay in the order of ButtonType, since episode() uses the enumerator's value as
    // an index: a new episode goes at the same place in both. An empty scene keeps a game's slot
    // and analytics name, so the array still has three entries. Episodes from the seventh on leave
    // out title and tip, which then default to empty strings.
    static const std::vector<Episode> all{
        {.type = ButtonType::TRY_NEW_THINGS,
         .buttonName = "btnTryNewThings",
         .mediaName = "Try New Thing",
         .videoId = "100000001",
         .songId = "200000001",
         .games = {{{Scenes::FIND_THE_OBJECTS_GAME_TRAVELING, "FTOTraveling"},
                    {Scenes::FIND_THE_OBJECTS_GAME_TRAVELING, "MemoryCooking"},
                    {Scenes::COOKING_GAME_TAJEEN, "Tagine"}}},
         .color = "8450c5",
         .title = "تجربةُ الأشياءِ الجديدةِ",
         .tip = tryNewThingsTip},
        {.type = ButtonType::SPORTS_DAY,
         .buttonName = "btnSportDay",
         .mediaName = "Sports Day",
         .videoId = "100000002",
         .songId = "200000002",
         .games = {{{Scenes::COOKING_GAME_SANDWICH, "Sandwich"},
                    {Scenes::RUNNING_GAME, "Running"},
                    {"", "FTOKitchen"}}},
         .color = "ffc502",
         .title = "الحياة الصحية",
         .tip = sportsDayTip},
        {.type = ButtonType::BOOK_EXCHANGE,
         .buttonName = "btnBookExchange",
         .mediaName = "Book Exchange",
         .videoId = "100000003",
         .songId = "200000003",
         .games = {{{Scenes::DECORATION_BOOK_GAME, "DecorBook"},
                    {"", "MemoryBookCover"},
                    {"", "TrampBook"}}},
         .color = "ff7d00",
         .title = "المُحافظةُ على الكُتُبِ",
         .tip = bookExchangeTip},
        {.type = ButtonType::VOREZ_ZAVEL_RAINBOW,
         .buttonName = "btnVorezZavel",
         .mediaName = "Vorez Zavel Rainbow",
         .videoId = "100000004",
         .songId = "200000004",
         .games = {{{Scenes::COOKING_GAME_SALAD, "Salad"},
                    {Scenes::SORTING_GAME_COLORS, "SortFruit"},
                    {"", "TrampFruit"}}},
         .color = "fe705a",
         .title = "الأكلُ الصِّحّي",
         .tip = rainbowTip},
        {.type = ButtonType::NEIGHBOR,
         .buttonName = "btnNeighbours",
         .mediaName = "Neighbor",
         .videoId = "100000005",
         .songId = "200000005",
         .games = {{{Scenes::MEMORY_GAME_EMOTIONS, "MemoryEmotion"},
                    {Scenes::SORTING_GAME_EMOTIONS, "SortEmotion"},
                    {Scenes::DECORATION_CARD_GAME, "DecorCard"}}},
         .color = "4ac6f2",
         .title = "التعاملُ مَعَ الآخرين",
         .tip = neighborTip},
        {.type = ButtonType::GARBAGE,
         .buttonName = "btnGarbage",
         .mediaName = "Littering",
         .videoId = "100000006",
         .songId = "200000006",
         .games = {{{Scenes::FIND_THE_OBJECTS_GAME_GARBAGE, "FTOGarbage"},
                    {Scenes::SORTING_GAME_GARBAGE, "SortGarbage"},
                    {Scenes::TRAMPOLINE_GAME_GARBAGE, "TrampGarbage"}}},
         .color = "59c260",
         .title = "المحافظةُ على البيئةِ",
         .tip = garbageTip},
        {.type = ButtonType::EPISODE7,
         .buttonName = "btnEpisode7",
         .mediaName = "Vorez Zavel's Frozen Yogurt",
         .videoId = "100000007",
         .songId = "200000007",
         .games = {{{Scenes::MAKING_FROZEN_YUGHORT_GAME, "MakingFrozenYogurt"},
                    {Scenes::FROZEN_YUGHORT_GAME, "SellingFrozenYogurt"},
                    {Scenes::STD_ICE_CREAM_GAME, "StdFrozenYogurt"}}},
         .color = "f58a9c"},
        {.type = ButtonType::EPISODE8,
         .buttonName = "btnEpisode8",
         .mediaName = "New Shoes",
         .videoId = "100000008",
         .songId = "200000008",
         .games = {{{Scenes::MATCHING_GAME_WEATHER, "MatchingWeather"},
                    {"", "FTOShoeShop"},
                    {Scenes::RUNNING_TANZANIA, "RunningTanzania"}}},
         .color = "8dc702"},
        {.type = ButtonType::EPISODE9,
         .buttonName = "btnEpisode9",
         .mediaName = "Soap Trip",
         .videoId = "100000009",
         .songId = "200000009",
         .games = {{{Scenes::WASHING_HANDS, "MorningRoutine"},
                    {Scenes::TRAMPOLINE_GAME_BATH, "TrampBath"},
                    {Scenes::MAKING_NABLUS_SOAP, "MakingSoap"}}},
         .color = "9195ff"},
        {.type = ButtonType::EPISODE10,
         .buttonName = "btnEpisode10",
         .mediaName = "The Art Mural",
         .videoId = "100000010",
         .songId = "200000010",
         .games = {{{Scenes::MASON_JAR, "MasonJar"},
                    {Scenes::DECORATION_DRAW_ON_WALL_GAME, "DrawingWall"},
                    {Scenes::COLOR_MATCHING, "MatchingDrawing"}}},
         .color = "b78656"},
        {.type = ButtonType::EPISODE11,
         .buttonName = "btnEpisode11",
         .mediaName = "Standing in lines",
         .videoId = "100000011",
         .songId = "200000011",
         .games = {{{Scenes::BASKETBALL, "Basketball"},
                    {Scenes::ROCK_SCISSOR_PAPER_GAME, "RockPaperScissors"},
                    {Scenes::COLOR_MATCHING_BUTTERFLY, "SortJapan"}}},
         .color = "02a79f"},
        {.type = ButtonType::EPISODE12,
         .buttonName = "btnEpisode12",
         .mediaName = "Jobs",
         .videoId = "100000012",
         .songId = "200000012",
         .games = {{{Scenes::OUTFIT_JOBS, "JobOutfit"},
                    {Scenes::MATCHING_GAME_JOBS, "MatchingJobs"},
                    {Scenes::FIND_THE_OBJECTS_GAME_AIRPORT, "FTOAirport"}}},
         .color = "ffc502"},
        {.type = ButtonType::EPISODE13,
         .buttonName = "btnEpisode13",
         .mediaName = "Family Picnic",
         .videoId = "100000013",
         .songId = "200000013",
         .games = laterEpisodeGames,
         .color = "ff7d00"},
        {.type = ButtonType::EPISODE14,
         .buttonName = "btnEpisode14",
         .mediaName = "Exploring The World",
         .videoId = "100000014",
         .songId = "200000014",
         .games = laterEpisodeGames,
         .color = "fe705a"},
        {.type = ButtonType::EPISODE15,
         .buttonName = "btnEpisode15",
         .mediaName = "New Baby",
         .videoId = "100000015",
         .songId = "200000015",
         .games = laterEpisodeGames,
         .color = "4ac6f2"},
        {.type = ButtonType::EPISODE16,
         .buttonName = "btnEpisode16",
         .mediaName = "Cleaning Up",
         .videoId = "100000016",
         .songId = "200000016",
         .games = laterEpisodeGames,
         .color = "59c260"},
        {.type = ButtonType::EPISODE17,
         .buttonName = "btnEpisode17",
         .mediaName = "Thank You",
         .videoId = "100000017",
         .songId = "200000017",
         .games = laterEpisodeGames,
         .color = "f58a9c"},
        {.type = ButtonType::EPISODE18,
         .buttonName = "btnEpisode18",
         .mediaName = "Breathing Tchnique",
         .videoId = "100000018",
         .songId = "200000018",
         .games = laterEpisodeGames,
         .color = "8dc702"},
    };
    return all;
}

const Episode& episode(ButtonType type) {
    // EPISODE7 has the value 6 and so reads the seventh entry. A value beyond the table, such as
    // an enumerator added without its entry, makes at() throw std::out_of_range instead of reading
    // past the end.
    return episodes().at(static_cast<std::size_t>(type));
}

const Episode* findEpisode(std::string_view buttonName) {
    // Compares whole names, case included, and takes the first match. An empty name matches
    // nothing, because every entry has a button name.
    const auto found = std::ranges::find(episodes(), buttonName, &Episode::buttonName);
    return found == episodes().end() ? nullptr : &*found;
}

// Index i holds the button name of the episode whose ButtonType has the value i, because the names
// are collected in table order.
const std::vector<std::string>& getListContents() {
    static const auto listOfOrders = [] {
        std::vector<std::string> names;
        for (const auto& entry : episodes()) names.push_back(entry.buttonName);
        return names;
    }();
    return listOfOrders;
}

// Playing order and wheel order run opposite ways, so the list is turned round behind its first
// game. With four games 0, 1, 2, 3 the result is 0, 3, 2, 1: game 1 sits at position 3, which is
// (4 - 1) % 4. Stepping one position down from game 0 therefore wraps to position 3 and reaches
// game 1, the next to be played.
const std::vector<std::string>& getListGamesInOrder() {
    // Evaluated once. Whatever wheelGames() gives at the first call is kept for the rest of the
    // run, even if that is nothing. Since profiles store positions in this list, adding or moving
    // a wheel game shifts what the stored numbers refer to.
    static const auto listGamesOrders = [] {
        std::vector<std::string> scenes;
        // Copies each name into a string of its own. emplace_back is needed because a string is
        // not made implicitly from a string_view.
        for (const Game& game : wheelGames()) scenes.emplace_back(game.scene);
        // The games are listed in playing order. The wheel starts with the same game and runs the
        // other way.
        if (!scenes.empty()) std::reverse(scenes.begin() + 1, scenes.end());
        return scenes;
    }();
    return listGamesOrders;
}

// Takes a scene's name, not a button's. Games that only an episode or a message leads to are not
// in the list and give -1, so callers have to check before using the result as an index.
int gamePosition(std::string_view scene) {
    const auto& games = getListGamesInOrder();
    const auto found = std::ranges::find(games, scene);
    return found == games.end() ? -1 : static_cast<int>(found - games.begin());
}

}  // namespace Nimbrook::ParentsSectionData
