// The star bar. It fills from right to left, or, reversed, drains that way. Games reach it through
// the hub.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class HeaderGameProgressController : public Component {
public:
    // The star and the fill measure x from the right end of the track, the fill to its left edge.
    struct Setup {
        Handle<Object> star;
        Handle<Object> progressbar;
        Handle<Object> progressbarContainer;
        Template particlePref;
    };

    explicit HeaderGameProgressController(Setup parts) : parts_(std::move(parts)) {}

    void setParams(int stepsMax, bool startFilled, bool showEndScreenAutomatically);
    void addStep(bool playSfx, bool addParticleEffect);
    void reset();

    // Steps made, or, on a reversed bar, steps left.
    int currStep() const { return currStep_; }
    int maxSteps() const { return maxSteps_; }

private:
    float fillX() const;
    void addParticle();
    void bounce();
    void endGame(bool isWon) const;

    Setup parts_;
    bool reversed_ = false;
    bool showEndScreenAuto_ = false;
    int currStep_ = 0;
    int maxSteps_ = 0;
    float stepAmount_ = 0;
    float starX_ = 0;
};

}  // namespace Nimbrook
