#include "home/media/EpisodeLooks.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/Scenes.h"

namespace Nimbrook {
namespace {

using enum ParentsSectionData::ButtonType;

const std::array<EpisodeLook, 18> wheelOrder{{
    {TRY_NEW_THINGS, "try-new-things", "تَجْرِبَةُ الْأَشْيَاءِ الْجَدِيدَةِ", "تَجْرِبَةُ الْأَشْيَاءِ الْجَدِيدَةِ"},
    {EPISODE18, "breathing", "السَّيْطَرَةُ عَلَى الْغَضَبِ", "السَّيْطَرَةُ عَلَى الْغَضَبِ"},
    {EPISODE17, "thank-you", "شُكْرًا", "شُكْرًا"},
    {EPISODE16, "cleaning-up", "التَّرْتِيبُ", "التَّرْتِيبُ"},
    {EPISODE15, "new-baby", "الْمَوْلُودُ الْجَدِيدُ", "الْمَوْلُودُ الْجَدِيدُ"},
    {EPISODE14, "exploring", "رِحْلَةُ الِاسْتِكْشَافِ", "رِحْلَةُ الِاسْتِكْشَافِ"},
    {EPISODE13, "family-picnic", "إِيجَادُ الْحُلُولِ", "إِيجَادُ الْحُلُولِ"},
    {EPISODE12, "jobs", "أُغْنِيَةُ الْمِهَنِ", "الْمِهَنُ"},
    {EPISODE11, "standing-in-line", "احْتِرَامُ الدَّوْرِ", "يَوْمُ الْمَرَحِ"},
    {EPISODE10, "art-mural", "أُغْنِيَةُ الْمَشَاعِرِ", "جِدَارِيَّةُ يَوْمِ الْأَرْضِ"},
    {EPISODE9, "soap-trip", "غَسْلُ الْيَدَيْنِ", "مَصْنَعُ الصَّابُونِ"},
    {EPISODE8, "new-shoes", "أُغْنِيَةُ الْمُحَاوَلَةِ", "الْحِذَاءُ الْجَدِيدُ"},
    {EPISODE7, "frozen-yogurt", "كُلُّنَا نُخْطِئُ أَحْيَانًا", "وَصْفَةُ جَدُّو زَافِل"},
    {GARBAGE, "littering", "رَمْيُ النُّفَايَاتِ", "رَمْيُ النُّفَايَاتِ"},
    {NEIGHBOR, "neighbours", "أَصْدِقَاءُ", "جِيرَانٌ"},
    {VOREZ_ZAVEL_RAINBOW, "rainbow", "قَوْسُ قُزَحَ", "قَوْسُ قُزَحَ"},
    {BOOK_EXCHANGE, "book-exchange", "الْكُتُبُ", "مَشْرُوعُ الْكُتُبِ"},
    {SPORTS_DAY, "sports-day", "الْيَوْمُ الرِّيَاضِيُّ", "الْيَوْمُ الرِّيَاضِيُّ"},
}};

}  // namespace

std::span<const EpisodeLook> mediaWheelOrder() {
    return wheelOrder;
}

const EpisodeLook& lookOf(ParentsSectionData::ButtonType episode) {
    return *std::ranges::find(wheelOrder, episode, &EpisodeLook::episode);
}

Picture episodeGameCard(const std::string& scene) {
    // Scenes that two games share show the game that they open.
    static const std::map<std::string, std::string> cards{
        {Scenes::FIND_THE_OBJECTS_GAME_TRAVELING, "find-travel"},
        {Scenes::COOKING_GAME_TAJEEN, "tagine"},
        {Scenes::COOKING_GAME_SANDWICH, "sandwich"},
        {Scenes::RUNNING_GAME, "run-island"},
        {Scenes::DECORATION_BOOK_GAME, "book-cover"},
        {Scenes::COOKING_GAME_SALAD, "salad"},
        {Scenes::SORTING_GAME_COLORS, "sort-fruit"},
        {Scenes::MEMORY_GAME_EMOTIONS, "memory-feelings"},
        {Scenes::SORTING_GAME_EMOTIONS, "sort-feelings"},
        {Scenes::DECORATION_CARD_GAME, "postcard"},
        {Scenes::FIND_THE_OBJECTS_GAME_GARBAGE, "find-litter"},
        {Scenes::THANKYOU_CARD_GAME, "thank-you-card"},
        {Scenes::TRAMPOLINE_GAME_GARBAGE, "jump-litter"},
        {Scenes::MAKING_FROZEN_YUGHORT_GAME, "make-yogurt"},
        {Scenes::FROZEN_YUGHORT_GAME, "sell-yogurt"},
        {Scenes::STD_ICE_CREAM_GAME, "spot-ice-cream"},
        {Scenes::MATCHING_GAME_BEACH, "beach"},
        {Scenes::RUNNING_TANZANIA, "run-savanna"},
        {Scenes::WASHING_HANDS, "washing"},
        {Scenes::TRAMPOLINE_GAME_BATH, "jump-bath"},
        {Scenes::MAKING_NABLUS_SOAP, "soap"},
        {Scenes::MASON_JAR, "calm-jar"},
        {Scenes::DECORATION_DRAW_ON_WALL_GAME, "mural"},
        {Scenes::COLOR_MATCHING, "colour-match"},
        {Scenes::BASKETBALL, "basketball"},
        {Scenes::ROCK_SCISSOR_PAPER_GAME, "rock-paper-scissors"},
        {Scenes::COLOR_MATCHING_BUTTERFLY, "butterfly-lanes"},
        {Scenes::OUTFIT_JOBS, "job-outfit"},
        {Scenes::MATCHING_GAME_JOBS, "match-jobs"},
        {Scenes::FIND_THE_OBJECTS_GAME_AIRPORT, "find-airport"},
        {Scenes::FIND_THE_OBJECTS_GAME_FORREST, "find-insects"},
    };
    const auto found = cards.find(scene);
    return found == cards.end() ? Picture() : Picture("game-cards/" + found->second);
}

}  // namespace Nimbrook
