// A child's walk through the app for a family of games: a card of the games wheel opens a game,
// and its end screen is left by back, replay or next, each sending the game's one event.
#pragma once

#include <span>
#include <string>

#include "core/catalogue/Games.h"
#include "support/Visit.h"

namespace Nimbrook {

// Slides the games wheel's strip along until the picture of that wheel position can be touched,
// and taps it; false if the strip has none.
bool tapStripPicture(Visit& visit, int position);

enum class Leaving { back, replay, next };

// A game on the way: played from its start by the function, then left that way. One without an
// end screen is left by back.
struct FamilyStop {
    const std::string& scene;
    void (*play)(Visit&);
    Leaving way;
    bool ends = true;
};

class FamilyVisit : public Visit {
public:
    FamilyVisit() : Visit({.child = Child::girl}) {}

    // From the games wheel: slides the strip until the game's card shows, taps it, and taps the
    // wheel's centre. False if the game does not open.
    bool openFromWheel(const std::string& scene);
    // Leaves the end screen of that game, expecting one more of its events and the place where
    // that way lands: the wheel, the game again (then left by back, with one event more), or the
    // next game of the wheel's order (then left by back).
    void leave(const std::string& scene, Leaving way);
    // Each game opened from the wheel, played, and left; stops at the first game that fails.
    void walk(std::span<const FamilyStop> stops);
    // A game on no card of the wheel, opened from the message that calls it, played, and left.
    void walkFromMessage(const std::string& message, const FamilyStop& stop);

private:
    void playAndLeave(const FamilyStop& stop);
};

}  // namespace Nimbrook
