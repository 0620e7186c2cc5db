// Works out from its Arabic keywords and titles where a notification leads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/AppManager.h"

namespace Nimbrook {

struct NotificationTarget {
    AppManager::SectionTypes sectionType = AppManager::SectionTypes::notSpecified;
    // Empty when there is nowhere to go.
    std::string sceneName;
    // Of the game or the episode that the message names, if it names one.
    std::string buttonName;
    // Of that item on its wheel. Not every game is on the games wheel.
    std::optional<int> wheelPosition;

    static NotificationTarget of(std::string_view msg);

    bool namesAnEpisode() const {
        using enum AppManager::SectionTypes;
        return (sectionType == song || sectionType == video) && wheelPosition && !sceneName.empty();
    }
};

}  // namespace Nimbrook
