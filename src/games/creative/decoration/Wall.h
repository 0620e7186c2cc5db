// The wall in the yard: the rain that washes it clean twice a visit, and the hand prints that the
// child stamps on it in the chosen paint.
#pragma once

#include "games/creative/decoration/DecorationTable.h"
#include "platform/particles/Particles.h"

namespace Nimbrook::Decoration {

class RainController : public Component {
public:
    struct Setup {
        // Found in the scene when unset.
        Handle<DecorationTable> table;
        // They roll in from above the sky and darken as they come.
        Handle<Sprite> cloudFront, cloudBack;
        // Dims the yard while it rains, to `fade`.
        Handle<Object> fader;
        float fade = 0.4f;
        std::vector<Handle<Particles>> rains;
        // Water running down the wall, which hides the paint as it soaks in.
        Handle<Object> wetPaper;
        Handle<AudioSource> rainSound;
        AudioClip thunder;
        // Lights the yard up as the thunder claps.
        Handle<Object> lightning;
        Handle<Object> guide;
        GenderedClip afterRain;
    };
    explicit RainController(Setup setup) : setup_(std::move(setup)) {}

    void startRain();
    bool isRaining() const { return isRaining_; }

    void OnStarted() override;

private:
    Routine rain();
    Routine thunder();
    Routine paintAgain();
    void sendCloudsAway(float seconds);

    Setup setup_;
    Vec2 frontHome_, backHome_;
    bool isRaining_ = false;
};

// The print buttons' palette: once a print is chosen, every press on the wall stamps it.
class HandPrints : public Component {
public:
    struct Setup {
        // Found in the scene when unset.
        Handle<DecorationTable> table;
        // The prints go here, on the wall.
        Handle<Object> container;
        std::vector<Picture> prints;
        std::vector<AudioClip> sounds;
    };
    explicit HandPrints(Setup setup) : setup_(std::move(setup)) {}

    // Until a print is chosen, a press stamps nothing.
    void arm(int index) { activeIndex_ = index; }
    int activeIndex() const { return activeIndex_; }
    std::vector<Handle<Object>> getPrints() const;
    void clear();

    void OnUpdate() override;

private:
    void stamp(Vec2 at);

    Setup setup_;
    int activeIndex_ = -1;
    int made_ = 0;
    std::vector<Handle<Object>> listHandsAdded_;
};

}  // namespace Nimbrook::Decoration
