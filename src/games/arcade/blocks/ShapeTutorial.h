// The first visit's lesson: a hand takes a shape from the column and sets it down on the rug, with
// a line to say so. The first block made sends the hand away, and two lines later ask for more
// blocks and a taller tower. A profile that has seen it gets neither hand nor lines.
#pragma once

#include "core/sound/Narrator.h"
#include "platform/Runtime.h"

namespace Nimbrook::Blocks {

// The lines, in a boy's and a girl's form.
class ShapeVoiceController : public Narrator {
public:
    enum SoundType { UseShapes, AddCubes, Focus };
    using Narrator::Narrator;
};

class ShapeTutorial : public Component {
public:
    struct Setup {
        float delay = 3;
        Handle<Object> hand;
        Handle<ShapeVoiceController> voice;
        // In the hand's parent: where the hand takes the shape, and where it sets it down.
        Vec2 from, to;
        float addCubesAfter = 7;
        float focusAfter = 12;
    };
    explicit ShapeTutorial(Setup setup) : setup_(std::move(setup)) {}

    void CheckTutorialStart();
    void StopTutorialAnimation();
    bool isPlaying() const { return canPlayTutorial_; }

    void OnCreated() override;

private:
    static bool CanPlayTutorial();
    Routine StartTutorialAnimation();
    Routine showTheWay();

    Setup setup_;
    bool canPlayTutorial_ = false;
    bool hidden_ = false;
};

}  // namespace Nimbrook::Blocks
