/*
 * Ties each scene's name to the function that builds it, and lets the developers' tools change
 * scene and see whether a change is still running. The list of games feeds two readers: the
 * catalogue, which is handed the function `gameList` during static initialisation, and
 * `sceneTable`, which turns each game into a row. The two functions for the tools work both inside
 * the full app, where the hub is in charge, and in a program without an AppManager, where only the
 * SceneManager can be asked.
 */
#include "app/SceneTable.h"

#include "app/InitScene.h"
#include "avatar/AvatarScenes.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "core/loading/LoadingSceneController.h"
#include "games/arcade/balloon/BalloonGame.h"
#include "games/arcade/blocks/BlocksGame.h"
#include "games/arcade/jar/CalmJarGame.h"
#include "games/arcade/rockpaper/RockPaperGame.h"
#include "games/arcade/runner/RunningGames.h"
#include "games/arcade/snake/SnakeAndLadderGame.h"
#include "games/arcade/throwmatch/ThrowGames.h"
#include "games/arcade/tictactoe/TicTacGame.h"
#include "games/arcade/trampoline/TrampolineGames.h"
#include "games/care/babycare/BabyCareGame.h"
#include "games/care/washing/WashingGame.h"
#include "games/cooking/frozen/FrozenYogurtGames.h"
#include "games/cooking/salad/SaladGame.h"
#include "games/cooking/sandwich/SandwichGame.h"
#include "games/cooking/soap/SoapGame.h"
#include "games/cooking/tagine/TagineGame.h"
#include "games/creative/decoration/DecorationGames.h"
#include "games/creative/joboutfit/JobOutfitGame.h"
#include "games/learning/beach/MatchingBeachGame.h"
#include "games/learning/cleaning/CleaningRoomGame.h"
#include "games/learning/colours/ColorMatchingGame.h"
#include "games/learning/difference/DifferenceGames.h"
#include "games/learning/findobject/FindObjectGames.h"
#include "games/learning/jobs/MatchingJobsGame.h"
#include "games/learning/memory/MemoryEmotionsGame.h"
#include "games/learning/sorting/SortingGames.h"
#include "games/shop/library/LibraryGame.h"
#include "games/shop/supermarket/SupermarketGame.h"
#include "home/carousel/HomeScene.h"
#include "home/games/GamesScene.h"
#include "home/media/MediaScenes.h"
#include "home/parents/ParentsGate.h"
#include "home/parents/ParentsScene.h"

namespace Nimbrook {
namespace {

// A game is added with one row here. The unbroken run of `onWheel` rows at the top is the games
// wheel in the order in which it is built: profiles store positions on it, so a row is never moved.
std::span<const Game> gameList() {
    // Made on the first call and kept until the program ends, so the spans handed out stay valid.
    // Being local, it does not depend on the order in which the globals of different files are
    // initialised.
    static const std::vector<Game> all{
        travelingRoomGame(),
        tagineGame(),
        sandwichGame(),
        runningGame(),
        bookCoverGame(),
        saladGame(),
        sortingColorsGame(),
        sortingEmotionsGame(),
        trampolineGarbageGame(),
        makingFrozenYogurtGame(),
        sellingFrozenYogurtGame(),
        iceCreamDifferenceGame(),
        runningTanzaniaGame(),
        washingGame(),
        trampolineBathGame(),
        soapGame(),
        calmJarGame(),
        muralGame(),
        colorMatchingGame(),
        basketballGame(),
        rockPaperGame(),
        jobOutfitGame(),
        matchingJobsGame(),
        airportRoomGame(),
        supermarketGame(),
        matchingBeachGame(),
        forestRoomGame(),
        butterflyLanesGame(),
        familyAlbumDifferenceGame(),
        babyCareGame(),
        cleaningRoomGame(),
        paperTossGame(),
        libraryGame(),
        thankYouCardGame(),
        blocksGame(),
        snakeAndLadderGame(),

        trashRoomGame(),
        memoryEmotionsGame(),
        postcardGame(),
        balloonGame(),
        ticTacGame(),
    };
    return all;
}

// Before anything can ask for it, and in every program that has the scene table.
[[maybe_unused]] const bool gamesProvided = (provideGames(gameList), true);

}  // namespace

// The fixed screens come first and the games are appended behind them. INIT_SCREEN has to stay the
// top row, because the app starts in whichever scene is first.
SceneTable sceneTable() {
    SceneTable table{
        {Scenes::INIT_SCREEN, buildInitScene},
        {Scenes::LOADING_SCREEN, buildLoadingScene},
        {Scenes::AVATAR_SCREEN, buildAvatarScene},
        {Scenes::GENDER_SELECTION_SCREEN, buildGenderSelectionScene},

        {Scenes::HOME_SCREEN,
         [](Object& scene) {
             // The home scene receives the parents' gate as two functions, one that adds it to the
             // scene and one that opens it.
             buildHomeScene(scene, {.add = [](Object& home) { addParentsGate(home); },
                                    .open = openParentsGate});
         }},
        {Scenes::GAMES_NAVIGATOR_SCREEN, buildGamesScene},
        {Scenes::SONGS_SCREEN, buildSongsScene},
        {Scenes::VIDEOS_SCREEN, buildVideosScene},
        {Scenes::PARENTS_SCREEN, buildParentsScene},
    };
    // A game needs no row of its own above: its scene name and builder are taken from the same
    // list that the catalogue gets.
    for (const Game& game : gameList()) {
        table.push_back({std::string(game.scene), game.build});
    }
    return table;
}

// With an AppManager the hub carries out the change; without one there is no hub to ask, so the
// scene is loaded directly.
void openScene(const std::string& name) {
    AppManager::instance ? hub().changeScene(name) : SceneManager::load(name);
}

// The order of the tests matters: a load counts in any program, and the hub may only be touched
// once the manager is known to exist.
bool isChangingScene() {
    if (SceneManager::isLoading()) return true;
    if (!AppManager::instance) return false;
    if (SceneManager::activeScene() == Scenes::INIT_SCREEN) return true;
    // The overlay may be absent, or have no controller on it; the hub's own flag for a major
    // animation then decides.
    const auto overlay = hub().loadingScreen;
    const auto controller = overlay ? overlay->get<LoadingSceneController>() : nullptr;
    return controller ? controller->changesScreen() : hub().majorAnimationPlaying;
}

}  // namespace Nimbrook
