// The catalogue's operations that change the screen.
#include <algorithm>

#include "core/AppManager.h"
#include "core/catalogue/ParentsSectionData.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook::ParentsSectionData {

// Walks down the wheel and wraps: from position 5 to 4, and from 0 to the last. The wheel must
// hold at least one game, or the position would be -1.
void getNextGame() {
    const auto& games = getListGamesInOrder();
    const int count = static_cast<int>(games.size());
    // From a game that is not on the wheel, the wheel's last.
    const int current = gamePosition(SceneManager::activeScene());
    const int position = current <= 0 ? count - 1 : current - 1;
    // Stored before the scene changes, so the selection and the active name already fit the game
    // that is about to open.
    hub().setUserSelection(AppManager::SectionTypes::game, position);
    hub().activeSectionLevel1 = games[position];
    hub().changeScene(games[position]);
}

void getPrevGame() {
    hub().changeScene(
        getListGamesInOrder()[std::max(gamePosition(SceneManager::activeScene()) - 1, 0)]);
}

// Goes by the episode's own order. Null means that none of its games is in this build, and
// `loadActiveSectionContent` then changes no scene.
const EpisodeGame* firstGameOfThisBuild(ButtonType sectionName) {
    const auto& games = episode(sectionName).games;
    const auto found = std::ranges::find_if(
        games, [](const EpisodeGame& game) { return SceneManager::hasScene(game.scene); });
    return found == games.end() ? nullptr : &*found;
}

void loadActiveSectionContent(ButtonType sectionName, ContentType contentType) {
    if (contentType != ContentType::games) return;
    if (const auto* game = firstGameOfThisBuild(sectionName)) hub().changeScene(game->scene);
}

}  // namespace Nimbrook::ParentsSectionData
