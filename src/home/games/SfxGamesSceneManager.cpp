#include "home/games/SfxGamesSceneManager.h"

#include <map>

#include "core/sound/Speech.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

constexpr auto titleCall = "sayTitle";

const std::map<std::string, AudioClip, std::less<>>& titles() {
    static const std::map<std::string, AudioClip, std::less<>> clips{
        {"btnGameFindObjectsGarbage", "game-titles/find-litter"},
        {"btnGameFindObjectsFruits", "game-titles/find-kitchen"},
        {"btnGameFindObjectsTravil", "game-titles/find-travel"},
        {"btnGameCookingSalad", "game-titles/salad"},
        {"btnGameCookingTajeen", "game-titles/tagine"},
        {"btnGameCookingSandwich", "game-titles/sandwich"},
        {"btnGameRunning", "game-titles/running"},
        {"btnGameTrampolineGarbage", "game-titles/jump-litter"},
        {"btnGameTrampolineForrest", "game-titles/jump-fruit"},
        {"btnGameTrampolineBooks", "game-titles/jump-books"},
        {"btnGameMemoryBooks", "game-titles/memory-books"},
        {"btnGameMemoryEmotions", "game-titles/memory-feelings"},
        {"btnGameMemoryCooking", "game-titles/memory-food"},
        {"btnGameDecorationCards", "game-titles/postcard"},
        {"btnGameDecorationBook", "game-titles/book-cover"},
        {"btnGameSortingColors", "game-titles/sort-fruit"},
        {"btnGameSortingGarbage", "game-titles/sort-litter"},
        {"btnGameSortingEmotions", "game-titles/sort-feelings"},
    };
    return clips;
}

}  // namespace

void SfxGamesSceneManager::playVO(const std::string& buttonName) {
    if (buttonName == oldName) return;
    oldName = buttonName;
    if (const auto found = titles().find(buttonName); found != titles().end()) {
        clip = found->second;
    }
    speech().fadeOut(object(), fadeSeconds);
    cancelCalls(titleCall);
    after(fadeSeconds, titleCall, [this] {
        speech().hush(object());
        if (clip) speech().say(clip, Turn::interrupt, object());
    });
}

}  // namespace Nimbrook
