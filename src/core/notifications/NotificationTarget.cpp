/*
 * Finds a message's destination by plain text search. of() counts the listed words that occur in
 * the message and settles on a section, or on a single song or game. For those two, the title
 * tables are searched for the item that is named, which supplies the button name and the wheel
 * position.
 */
#include "core/notifications/NotificationTarget.h"

#include <algorithm>

#include "core/Scenes.h"
#include "core/catalogue/ContentTitles.h"
#include "core/catalogue/Games.h"
#include "core/catalogue/ParentsSectionData.h"

namespace Nimbrook {
namespace {

using Type = AppManager::SectionTypes;
using Words = std::initializer_list<std::string_view>;

// A single episode is called by the same words as the section, so its message leads to the section.
const Words videosWords{"حلقة", "حلقه"};
const Words songsWords{"أغان", "اغان", "اغاني", "أغاني", "اغانى", "أغانى"};
const Words gamesWords{"العاب", "ألعاب"};
const Words songWords{"أغنية", "أغنيه", "اغنيه", "اغنية"};
const Words gameWords{"لعبه", "لعبة"};

// The match is exact, with no folding of spellings, so a variant that no list holds goes unseen.
// An empty word would be found in every message.
bool mentions(std::string_view msg, std::string_view word) {
    return msg.find(word) != std::string_view::npos;
}

auto countOf(Words words, std::string_view msg) {
    return std::ranges::count_if(words, [msg](auto word) { return mentions(msg, word); });
}

// Words are counted also inside one another, so the longer plurals of "song" are generic alone.
bool isGeneric(std::string_view msg) {
    return countOf(videosWords, msg) + countOf(gamesWords, msg) + countOf(songsWords, msg) > 1;
}

// The first title found in table order wins. With none found the scene stays empty, whereas
// namedGame falls back to the games navigator.
NotificationTarget namedSong(std::string_view msg) {
    for (const auto& titles : ParentsSectionData::episodeTitles()) {
        if (!mentions(msg, titles.song)) continue;
        return {Type::song, Scenes::SONGS_SCREEN, titles.buttonName, titles.wheelPosition};
    }
    return {Type::song};
}

NotificationTarget namedGame(std::string_view msg) {
    for (const auto& game : ParentsSectionData::gameTitles()) {
        if (!mentions(msg, game.title)) continue;
        const auto* found = findGame(game.buttonName);
        const std::string scene(found ? found->scene : "");
        // Position 0 is a real place on the wheel; a negative result becomes an empty optional.
        const int position = ParentsSectionData::gamePosition(scene);
        return {Type::game, scene, game.buttonName,
                position < 0 ? std::nullopt : std::optional(position)};
    }
    return {Type::game, Scenes::GAMES_NAVIGATOR_SCREEN};
}

}  // namespace

NotificationTarget NotificationTarget::of(std::string_view msg) {
    // Past this check at most one of the three section counts is 1, so the next three tests could
    // stand in any order. The two after them could not: a message with both a song word and a game
    // word goes to the song.
    if (isGeneric(msg)) return {};
    if (countOf(songsWords, msg) > 0) return {Type::songs, Scenes::SONGS_SCREEN};
    if (countOf(videosWords, msg) > 0) return {Type::videos, Scenes::VIDEOS_SCREEN};
    if (countOf(gamesWords, msg) > 0) return {Type::games, Scenes::GAMES_NAVIGATOR_SCREEN};
    if (countOf(songWords, msg) > 0) return namedSong(msg);
    if (countOf(gameWords, msg) > 0) return namedGame(msg);
    return {};
}

}  // namespace Nimbrook
