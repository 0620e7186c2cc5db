// The small parts of a spot-the-difference picture: a spot that may be a difference, the circle
// that marks a found one, and the picture's ground, where a tap finds nothing.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class StdSfxManager;

// A candidate spot. Its kind is read from the left copy's spot of a pair.
class FtdItemController : public Component {
public:
    // `hide` shows on one copy only; `show` on both, with a picture of its own on each.
    enum class Type { hide, show };
    struct Setup {
        Type type = Type::hide;
    };

    explicit FtdItemController(Setup setup) : type(setup.type) {}

    Type type;
    // An unfound difference of the level, which may be tapped.
    bool isCorrect_ = false;
};

// Pops in from large to its own size.
class SelectionCircleController : public Component {
public:
    void OnStarted() override;

private:
    Vec2 scale_;
};

// Takes the taps that miss every spot: one wrong attempt each, and a word.
class ButtonWrongController : public Component {
public:
    struct Setup {
        Handle<StdSfxManager> stdSfxManager;
    };

    explicit ButtonWrongController(Setup setup) : setup_(setup) {}

    void OnStarted() override;

private:
    Setup setup_;
};

}  // namespace Nimbrook
