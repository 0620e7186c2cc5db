// The catalogue's operations that change the screen.
#include <algorithm>

#include "core/AppManager.h"
#include "core/catalogue/ParentsSectionData.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook::ParentsSectionData {

void getNextGame() {
    const auto& games = getListGamesInOrder();
    const int count = static_cast<int>(games.size());
    int position = gamePosition(SceneManager::activeScene());
    // A game that this build lacks is passed over, or next would only replay the game just won.
    for (int tried = 0; tried < count; ++tried) {
        if (--position < 0) position = count - 1;
        if (SceneManager::hasScene(games[position])) break;
    }
    hub().setUserSelection(AppManager::SectionTypes::game, position);
    hub().activeSectionLevel1 = games[position];
    hub().changeScene(games[position]);
}

void getPrevGame() {
    hub().changeScene(
        getListGamesInOrder()[std::max(gamePosition(SceneManager::activeScene()) - 1, 0)]);
}

void loadActiveSectionContent(ButtonType sectionName, ContentType contentType) {
    if (contentType == ContentType::games)
        hub().changeScene(episode(sectionName).games.front().scene);
}

}  // namespace Nimbrook::ParentsSectionData
