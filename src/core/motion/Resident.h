// Someone who lives in a place, a cat on the rug or a traveller by the belt: breathes, blinks now
// and then, looks about, and answers the child on the spot, with a hop of joy for a right move
// and a small, kind shake of the head for a wrong one.
//
//     auto& cat = room.child("cat").at(-1.2f, -1.5f).scaled(1.4f);
//     cat.add<Resident>(Resident::Setup{.picture = "travel/cat"});
//     level.found.add(&cat, [&cat] { cat.get<Resident>()->cheer(); });
//
// With a touch area of its own, it greets the finger that touches it; `touchedOnItsInk` makes
// one that only the picture's ink answers to.
// The pictures are the sheet's "<picture>", and if the sheet has them "<picture>-blink",
// "<picture>-<happy>" and "<picture>-<idle>".
#pragma once

#include <random>
#include <string>

#include "platform/scene/Object.h"

namespace Nimbrook {

class Resident : public Component {
public:
    struct Setup {
        std::string picture;
        // Shown for a while after a right move.
        std::string happy = "happy";
        // Shown for a moment now and then: a look up, a wave, a peek.
        std::string idle = "look";
        // In world units, or canvas units on a canvas.
        float hopHeight = 0.3f;
        float breathSeconds = 2.6f;
    };

    explicit Resident(Setup setup) : setup_(std::move(setup)) {}

    // A right move: a hop and the happy face, at once.
    void cheer();
    // A wrong move: a small shake of the head, nothing that frightens.
    void console();
    // Touched itself: it looks up, or waves, with a little bounce.
    void greet();
    bool isCheering() const { return cheering_ > 0; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnTapped() override;

private:
    // Its own dice, so that its idling leaves the game's random draws as they were.
    float between(float low, float high);
    Picture variant(const std::string& suffix) const;
    void show(const Picture& picture);
    Routine liveOn();

    Setup setup_;
    Picture blink_, happy_, happyBlink_, idle_;
    Vec2 restScale_{1};
    float restY_ = 0;
    std::minstd_rand dice_;
    float breath_ = 0;
    float cheering_ = 0;
    bool hopping_ = false;
};

// Lets presses reach the resident on its picture's ink only, not on the clear round it.
void touchedOnItsInk(Object& resident);

}  // namespace Nimbrook
