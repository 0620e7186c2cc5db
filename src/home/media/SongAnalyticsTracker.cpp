/*
 * Gathers the facts of one viewing: what was played, for how long, whether it was replayed, and
 * what was chosen next on the end screen. The setters fill the fields, report() packs them with
 * the file they belong to, and reset() clears them for the next viewing. The length has to be
 * taken before report(), which sends whatever the field holds.
 */
#include "home/media/SongAnalyticsTracker.h"

#include <array>
#include <utility>

#include "analytics/AnalyticsManager.h"
#include "core/AppManager.h"
#include "core/Scenes.h"

namespace Nimbrook {
namespace {

using Names = AnalyticsNames::ScreenNames;

// The games' names as the media events have always called them.
constexpr std::array<std::pair<Names, const char*>, 18> gameEventNames{{
    {Names::DecorBook, "Book_Decoration_Game"},
    {Names::DecorCard, "Postcard_Decoration_Game"},
    {Names::FTOGarbage, "FTO_Garbage_Game"},
    {Names::FTOKitchen, "FTO_Fruits_Game"},
    {Names::FTOTraveling, "FTO_Traveling_Game"},
    {Names::MemoryBookCover, "Memory_Books_Game"},
    {Names::MemoryCooking, "Memory_Food_Game"},
    {Names::MemoryEmotion, "Memory_Emotions_Game"},
    {Names::Running, "Running_Game"},
    {Names::Salad, "Salad_Game"},
    {Names::Sandwich, "Sandwich_Game"},
    {Names::Tagine, "Tajine_Game"},
    {Names::TrampBook, "Trampoline_Book_Game"},
    {Names::TrampFruit, "Trampoline_Fruit_Game"},
    {Names::TrampGarbage, "Trampoline_Garbage_Game"},
    {Names::SortEmotion, "Sort_Emotions_Game"},
    {Names::SortFruit, "Sort_Fruits_Game"},
    {Names::SortGarbage, "Sort_Garbage_Game"},
}};

// The screen on show decides first: on the songs screen even the choice of a video goes to the
// song file. In other scenes the chosen type decides, and whatever is not song, an empty type
// included, goes to the video file.
std::string queueFile(const std::string& sectionType) {
    const auto& scene = SceneManager::activeScene();
    if (scene == Scenes::VIDEOS_SCREEN) return AnalyticsNames::VideoSessionFileName;
    if (scene == Scenes::SONGS_SCREEN) return AnalyticsNames::SongSessionFileName;
    return sectionType == "song" ? AnalyticsNames::SongSessionFileName
                                 : AnalyticsNames::VideoSessionFileName;
}

}  // namespace

const char* nameOf(SongAnalyticsTracker::EndScreenSelectedSectionType type) {
    using Type = SongAnalyticsTracker::EndScreenSelectedSectionType;
    switch (type) {
        case Type::game:
            return "game";
        case Type::video:
            return "video";
        case Type::song:
            return "song";
    }
    // Reached by a value outside the enum, since the switch covers its three names.
    return "";
}

void SongAnalyticsTracker::setEndScreenSelectedSectionName(const std::string& screenName,
                                                           const std::string& sectionType) {
    endScreenSelectedSectionType = sectionType;
    // Kept as given unless the table knows the name: the screen name of Names::Running becomes
    // Running_Game, while a name that is not listed is reported unchanged.
    endScreenSelectedSectionName = screenName;
    for (const auto& [game, eventName] : gameEventNames) {
        if (screenName == nameOf(game)) {
            endScreenSelectedSectionName = eventName;
            return;
        }
    }
}

void SongAnalyticsTracker::setLengthWatched() {
    // Without a manager the former length stays.
    if (const auto analytics = AnalyticsManager::Instance()) {
        lengthWatched = analytics->EndSessionMainScreen();
    }
}

// The avatarGender is left alone: report() asks for it when it is empty and keeps it from then on.
void SongAnalyticsTracker::reset() {
    songName.clear();
    endScreenSelectedSectionName.clear();
    endScreenSelectedSectionType.clear();
    isReplayed = 0;
    lengthWatched = 0;
}

Report SongAnalyticsTracker::report() {
    if (avatarGender.empty()) avatarGender = nameOf(hub().getUserGender());
    // The event has the same name for songs and videos; just the file differs. The values hold
    // this tracker's own six fields, while keys and record, each in its own order, also name
    // fields that are not set here, such as userId and timestamp.
    return {
        .event = AnalyticsNames::SongSessionFileName,
        .file = queueFile(endScreenSelectedSectionType),
        .values = {{"screenName", songName},
                   {"endScreenSelectedSectionName", endScreenSelectedSectionName},
                   {"endScreenSelectedSectionType", endScreenSelectedSectionType},
                   {"isReplayed", isReplayed},
                   {"lengthWatched", lengthWatched},
                   {"avatarGender", avatarGender}},
        .keys =
            "userId deviceId sessionLength timestamp offlineSession homeButton "
            "exitApplication screenName endScreenSelectedSectionName "
            "endScreenSelectedSectionType lengthWatched avatarGender isReplayed",
        .record =
            "timestamp sessionLength offlineSession userId deviceId homeButton "
            "exitApplication endScreenSelectedSectionName endScreenSelectedSectionType "
            "isReplayed screenName lengthWatched avatarGender",
    };
}

}  // namespace Nimbrook
