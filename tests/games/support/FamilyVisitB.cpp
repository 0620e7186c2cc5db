/*
 * Drives a test visit through games as a child would: open one, play it, leave it, and check the
 * events sent and the scene reached. A walk opens each game by the strip and the wheel's card,
 * while a message's redirect button opens a single game; both then share the same play-and-leave
 * step. Every way of leaving ends with back to the games wheel, where the next opening can start.
 * Events are counted as differences from a number taken just before leaving, so earlier visits
 * don't disturb them.
 */
#include "games/support/FamilyVisitB.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/notifications/PushNotificationController.h"
#include "home/games/GameSectionRotator.h"
#include "home/games/QuickNavigationController.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// Where the game stands in the wheel's order, which next follows.
int wheelIndex(std::string_view scene) {
    const auto games = wheelGames();
    const auto found =
        std::ranges::find_if(games, [&](const Game& game) { return game.scene == scene; });
    return found == games.end() ? -1 : static_cast<int>(found - games.begin());
}

// Counts by session, so games that share a session share one count.
std::size_t eventsOf(std::string_view scene) {
    return sentEvents(std::string(findGame(scene)->session)).size();
}

}  // namespace

// True means only that the picture exists: after 12 drags it is tapped even if no touch point was
// found.
bool tapStripPicture(Visit& visit, int position) {
    auto& strip = *visit["quickNavigation"].get<QuickNavigationController>();
    Handle<Object> picture;
    for (const auto& button : strip.listButtons) {
        if (button->get<QuickNavigationLoadImageController>()->getButtonIndex() == position)
            picture = button;
    }
    EXPECT_TRUE(picture) << "no picture for position " << position;
    if (!picture) return false;
    const Vec2 along = Vec2(Screen::size().x / 2, Screen::size().y - 60);
    for (int tries = 0; tries < 12 && !touchPoint(*picture); ++tries) {
        // A picture left of the middle needs the strip dragged right, and one on the right needs
        // it dragged left.
        const bool onTheLeft = screenRect(*picture).centre().x < along.x;
        visit.drag(along, along + Vec2(onTheLeft ? 500 : -500, 0), 0.3f);
        visit.wait(0.5f);
    }
    visit.tap(picture);
    return true;
}

bool FamilyVisit::openFromWheel(const std::string& scene) {
    const int index = wheelIndex(scene);
    EXPECT_GE(index, 0) << scene << " is not on the wheel";
    if (index < 0) return false;
    if (SceneManager::activeScene() != Scenes::GAMES_NAVIGATOR_SCREEN) {
        open(Scenes::GAMES_NAVIGATOR_SCREEN);
    }
    wait(3.5f);
    tap("btnShowHide");
    wait(0.6f);

    // The wheel holds game k at position (36 - k) % 36, and so does the strip.
    if (!tapStripPicture(*this, (36 - index) % 36)) return false;
    wait(1);
    auto& wheel = *(*this)["gamesWheel"].get<GameSectionRotator>();
    // Confirms that the strip brought the wanted game to the front, since the taps below press
    // whichever card is active.
    EXPECT_EQ(wheel.activeButton().name, findGame(scene)->button) << scene;
    // The first press after the strip only tells the wheel that the finger has left it.
    tap(wheel.activeButton().name);
    wait(0.3f);
    tap(wheel.activeButton().name);
    return arrivesAt(scene, 8);
}

void FamilyVisit::leave(const std::string& scene, Leaving way) {
    const auto before = eventsOf(scene);
    switch (way) {
        case Leaving::back:
            back();
            EXPECT_TRUE(arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN)) << scene;
            EXPECT_EQ(eventsOf(scene), before + 1) << scene << " left by back";
            break;
        case Leaving::replay:
            tap("btnReplay");
            // The event may come a little after the tap, so it is awaited before the second visit
            // can add its own.
            EXPECT_TRUE(waitUntil([&] { return eventsOf(scene) == before + 1; }, 5))
                << scene << " left by replay";
            EXPECT_TRUE(arrivesAt(scene)) << "replay opens " << scene << " again";
            EXPECT_FALSE(reachesEndScreen(1)) << scene << " starts from its beginning";
            back();
            EXPECT_TRUE(arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN)) << scene;
            EXPECT_EQ(eventsOf(scene), before + 2) << scene << " replayed and left by back";
            break;
        case Leaving::next: {
            const int index = wheelIndex(scene);
            // Game 35 wraps round to 0; a game that is not on the wheel has index -1 and is
            // followed by game 1.
            const auto& next = wheelGames()[index < 0 ? 1 : (index + 1) % 36];
            tap("btnNextGame");
            EXPECT_TRUE(arrivesAt(std::string(next.scene))) << "next after " << scene;
            EXPECT_EQ(eventsOf(scene), before + 1) << scene << " left by next";
            wait(1);
            back();
            EXPECT_TRUE(arrivesAt(Scenes::GAMES_NAVIGATOR_SCREEN)) << next.scene;
            // With a shared session, leaving the next game may raise this same count, so it is
            // checked only when the sessions differ.
            if (next.session != findGame(scene)->session) {
                EXPECT_EQ(eventsOf(scene), before + 1) << "the next game's visit is not " << scene;
            }
            break;
        }
    }
}

void FamilyVisit::walk(std::span<const FamilyStop> stops) {
    for (const auto& stop : stops) {
        ASSERT_TRUE(openFromWheel(stop.scene)) << stop.scene;
        playAndLeave(stop);
        // An ASSERT inside playAndLeave returns from that function alone, so the walk must look
        // for failures itself. EXPECT failures stop it here too.
        ASSERT_FALSE(::testing::Test::HasFailure()) << stop.scene;
    }
}

void FamilyVisit::walkFromMessage(const std::string& message, const FamilyStop& stop) {
    instanceOf<PushNotificationController>()->deliver(message);
    ASSERT_TRUE(canTouch("btnRedirect", 8)) << message;
    tap("btnRedirect");
    ASSERT_TRUE(arrivesAt(stop.scene)) << message;
    playAndLeave(stop);
}

void FamilyVisit::playAndLeave(const FamilyStop& stop) {
    const auto& [scene, play, way, ends] = stop;
    play(*this);
    // Stops before leaving if the play failed, as the end screen's buttons may not be there.
    ASSERT_FALSE(::testing::Test::HasFailure()) << scene;
    if (ends) {
        ASSERT_TRUE(reachesEndScreen(1)) << scene;
    } else {
        EXPECT_FALSE(sees("btnReplay")) << scene << " has no end screen";
    }
    leave(scene, way);
}

}  // namespace Nimbrook
