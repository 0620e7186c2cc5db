#include "app/SceneTable.h"

#include "app/InitScene.h"
#include "avatar/AvatarScenes.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/learning/LearningScenes.h"
#include "home/carousel/HomeScene.h"
#include "home/games/GamesScene.h"
#include "home/media/MediaScenes.h"
#include "home/parents/ParentsGate.h"
#include "home/parents/ParentsScene.h"

namespace Nimbrook {

SceneTable sceneTable() {
    return {
        {Scenes::INIT_SCREEN, buildInitScene},
        {Scenes::LOADING_SCREEN, buildLoadingScene},
        {Scenes::AVATAR_SCREEN, buildAvatarScene},
        {Scenes::GENDER_SELECTION_SCREEN, buildGenderSelectionScene},

        {Scenes::HOME_SCREEN,
         [](Object& scene) {
             buildHomeScene(scene, {.add = [](Object& home) { addParentsGate(home); },
                                    .open = openParentsGate});
         }},
        {Scenes::GAMES_NAVIGATOR_SCREEN, buildGamesScene},
        {Scenes::SONGS_SCREEN, buildSongsScene},
        {Scenes::VIDEOS_SCREEN, buildVideosScene},
        {Scenes::PARENTS_SCREEN, buildParentsScene},

        {Scenes::MATCHING_GAME_JOBS, buildMatchingJobsScene},
        {Scenes::MATCHING_GAME_BEACH, buildMatchingBeachScene},
        {Scenes::MATCHING_CLEANING_ROOM_GAME, buildCleaningRoomScene},
        {Scenes::COLOR_MATCHING, buildColorMatchingScene},
        {Scenes::STD_ICE_CREAM_GAME, buildIceCreamDifferenceScene},
        {Scenes::STD_FAMILY_ALBUM_GAME, buildFamilyAlbumDifferenceScene},
        {Scenes::MEMORY_GAME_EMOTIONS, buildMemoryEmotionsScene},
        {Scenes::SORTING_GAME_COLORS, buildSortingColorsScene},
        {Scenes::SORTING_GAME_EMOTIONS, buildSortingEmotionsScene},
        {Scenes::COLOR_MATCHING_BUTTERFLY, buildColorMatchingButterFlyScene},
    };
}

void openScene(const std::string& name) {
    AppManager::instance ? hub().changeScene(name) : SceneManager::load(name);
}

bool isChangingScene() {
    if (SceneManager::isLoading()) return true;
    return AppManager::instance &&
           (hub().majorAnimationPlaying || SceneManager::activeScene() == Scenes::INIT_SCREEN);
}

}  // namespace Nimbrook
