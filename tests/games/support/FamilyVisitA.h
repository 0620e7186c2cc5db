// A walk through a family of games as a child takes it: each game's card tapped on the games
// wheel, the game played, and the end screen left by back, replay or next, each sending the
// game's one event and landing where it should.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "core/catalogue/ParentsSectionData.h"
#include "home/games/GameSectionRotator.h"
#include "home/games/QuickNavigationController.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {

enum class Leaving { back, replay, next };

// A game of the walk, the steps that play it to its end screen, and the way its end is left.
struct FamilyStop {
    std::string scene;
    void (*play)(Visit& visit);
    Leaving way;
};

class FamilyVisit : public Visit {
public:
    FamilyVisit() : Visit({.child = Child::girl}) {}

    // Its place in the wheel's order.
    static int wheelIndex(std::string_view scene) {
        const auto games = wheelGames();
        const auto found = std::ranges::find(games, scene, &Game::scene);
        return found == games.end() ? -1 : static_cast<int>(found - games.begin());
    }

    // Each game from its card to its end, and away again; stops at the first step that fails.
    void walk(const std::vector<FamilyStop>& stops) {
        for (const auto& stop : stops) {
            SCOPED_TRACE(stop.scene);
            ASSERT_NO_FATAL_FAILURE(openFromWheel(stop.scene));
            ASSERT_NO_FATAL_FAILURE(stop.play(*this));
            ASSERT_NO_FATAL_FAILURE(leaveEndScreen(stop.scene, stop.way));
        }
    }

    // From the games wheel, by its picture on the strip and then its card.
    void openFromWheel(const std::string& scene) {
        const int index = wheelIndex(scene);
        ASSERT_GE(index, 0) << scene << " is not on the wheel";
        if (!arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN, 0.1f)) {
            open(Scenes::GAMES_NAVIGATOR_SCREEN);
        }
        wait(3.5f);
        auto& strip = *(*this)["quickNavigation"].get<QuickNavigationController>();
        if (!strip.isShowing) {
            tap("btnShowHide");
            wait(0.6f);
        }
        tapPicture(strip, (36 - index) % 36);
        wait(1);
        const auto& wheel = *(*this)["gamesWheel"].get<GameSectionRotator>();
        ASSERT_EQ(wheel.buttonIndex(), (36 - index) % 36) << scene;
        // The first press after the strip only tells the wheel that the finger has left it.
        const std::string card = wheel.activeButton().name;
        tap(card);
        wait(0.3f);
        tap(card);
        ASSERT_TRUE(arrivesAt(scene, 8)) << scene;
    }

    // Leaves the end screen of the game that way, and then whatever it leads to by back, so that
    // the visit stands on the games wheel again. Each game left sends its event once.
    void leaveEndScreen(const std::string& scene, Leaving way) {
        const Game& game = *findGame(scene);
        const std::string session(game.session);
        const auto before = sentEvents(session).size();
        std::string opened = scene;
        switch (way) {
            case Leaving::back:
                back();
                ASSERT_TRUE(arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN)) << scene;
                break;
            case Leaving::replay:
                tap("btnReplay");
                ASSERT_TRUE(arrivesAt(scene)) << scene;
                break;
            case Leaving::next: {
                tap("btnNextGame");
                // The wheel's order, one place down, wrapping round.
                const auto& order = ParentsSectionData::getListGamesInOrder();
                const int at = ParentsSectionData::gamePosition(scene);
                opened = order[static_cast<std::size_t>(at <= 0 ? order.size() - 1 : at - 1)];
                ASSERT_TRUE(arrivesAt(opened)) << scene;
                break;
            }
        }
        wait(1);
        const auto events = sentEvents(session);
        ASSERT_EQ(events.size(), before + 1) << scene;
        const auto& event = events.back();
        EXPECT_EQ(event.integer("isCompleted"), 1) << scene;
        // Not every game's event carries the flag of the way it was left.
        const std::string key = way == Leaving::replay ? "isReplayed" : "isNext";
        if (way != Leaving::back && event.keys().find(key) != std::string::npos) {
            EXPECT_EQ(event.integer(key), 1) << scene;
        }
        if (way == Leaving::back) return;

        // Left in the middle, the game that replay or next opened sends its own event once.
        wait(3);
        const auto openedSession = std::string(findGame(opened)->session);
        const auto sentBefore = sentEvents(openedSession).size();
        back();
        ASSERT_TRUE(arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN)) << opened;
        wait(1);
        if (!openedSession.empty()) {
            EXPECT_EQ(sentEvents(openedSession).size(), sentBefore + 1) << opened;
        }
    }

private:
    // Slides the strip along until the picture of that wheel place can be touched, and taps it.
    void tapPicture(QuickNavigationController& strip, int place) {
        Handle<Object> picture;
        for (const auto& button : strip.listButtons) {
            if (button->get<QuickNavigationLoadImageController>()->getButtonIndex() == place)
                picture = button;
        }
        ASSERT_TRUE(picture);
        const Vec2 along = Vec2(Screen::size().x / 2, Screen::size().y - 60);
        for (int tries = 0; tries < 12 && !touchPoint(*picture); ++tries) {
            const bool onTheLeft = screenRect(*picture).centre().x < along.x;
            drag(along, along + Vec2(onTheLeft ? 500 : -500, 0), 0.3f);
            wait(0.5f);
        }
        tap(picture);
    }
};

}  // namespace Nimbrook
