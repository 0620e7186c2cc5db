// The catalogue's operations that change the screen.
#include <algorithm>

#include "core/AppManager.h"
#include "core/catalogue/ParentsSectionData.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook::ParentsSectionData {

void getNextGame() {
    const auto& games = getListGamesInOrder();
    int position = gamePosition(SceneManager::activeScene()) - 1;
    if (position < 0) position = static_cast<int>(games.size()) - 1;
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
