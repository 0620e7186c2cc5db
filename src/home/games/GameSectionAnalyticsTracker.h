// Which game the child opened from the games wheel, timed on the menu clock from the wheel's start
// to the moment it is left. A visit that chose no game it knows reports nothing.
#pragma once

#include <optional>

#include "analytics/Tracker.h"

namespace Nimbrook {

class GameSectionAnalyticsTracker : public RestartableTracker {
public:
    GameSectionAnalyticsTracker()
        : RestartableTracker({.clock = SessionClock::mainScreen,
                              .clockStart = ClockStart::withNewSession,
                              .endsWithScene = true}) {}

    static Handle<GameSectionAnalyticsTracker> Instance() {
        return trackerOf<GameSectionAnalyticsTracker>();
    }

    // A button without a game name leaves the choice as it was.
    void setSelectionGame(const std::string& buttonName);

    // The game's analytics name; unset until a known button is chosen.
    std::optional<std::string> selectionGame;

private:
    bool mayCapture() const override;
    Report report() override;
};

// Null for a button that has none.
const char* gameAnalyticsName(std::string_view buttonName);

}  // namespace Nimbrook
