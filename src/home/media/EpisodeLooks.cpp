/*
 * Keeps the pictures and child-facing titles of the 18 episodes in one fixed table, whose order is
 * also that of the buttons on both media wheels. One function hands out the whole table for
 * building a wheel; the other finds an episode's row by its type.
 */
#include "home/media/EpisodeLooks.h"

#include <algorithm>
#include <array>

namespace Nimbrook {
namespace {

using enum ParentsSectionData::ButtonType;

// A row's place is its button's index, so moving a row moves the episode on both wheels.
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
    // The view points into static storage, so callers may keep references to its rows.
    return wheelOrder;
}

const EpisodeLook& lookOf(ParentsSectionData::ButtonType episode) {
    // The episode must have a row: the search result is dereferenced at once.
    return *std::ranges::find(wheelOrder, episode, &EpisodeLook::episode);
}

}  // namespace Nimbrook
