#include "app/SceneTable.h"

#include "app/InitScene.h"
#include "avatar/AvatarScenes.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/learning/LearningScenes.h"
#include "home/parents/ParentsScene.h"

namespace Nimbrook {

SceneTable sceneTable() {
    return {
        {Scenes::INIT_SCREEN, buildInitScene},
        {Scenes::LOADING_SCREEN, buildLoadingScene},
        {Scenes::AVATAR_SCREEN, buildAvatarScene},
        {Scenes::GENDER_SELECTION_SCREEN, buildGenderSelectionScene},

        {Scenes::HOME_SCREEN, [](Object&) { hub().hideLoadingScreen(); }},
        {Scenes::PARENTS_SCREEN, buildParentsScene},

        {Scenes::MATCHING_GAME_JOBS, buildMatchingJobsScene},
        {Scenes::MATCHING_GAME_BEACH, buildMatchingBeachScene},
        {Scenes::FIND_THE_OBJECTS_GAME_TRAVELING, buildFTOTravelingScene},
        {Scenes::FIND_THE_OBJECTS_GAME_GARBAGE, buildFTOTrashScene},
        {Scenes::FIND_THE_OBJECTS_GAME_AIRPORT, buildFTOAirportScene},
        {Scenes::FIND_THE_OBJECTS_GAME_FORREST, buildFTOForestScene},
        {Scenes::MATCHING_CLEANING_ROOM_GAME, buildCleaningRoomScene},
        {Scenes::MEMORY_GAME_EMOTIONS, buildMemoryEmotionsScene},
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
