// The kitchen's patience. While the cooking waits on the child, and the child has neither dragged
// anything nor heard a new step for a while, or taps the cook, the cook answers with a nod, the
// last step is said again, and a hand shows what to do next: the button that ends a shelf, the
// knob once the tagine is cooked, the hints that a press put away before the step was done, and a
// tap on the cover while it may be moved.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class AvatarHeadController;

class TagineHelper : public Component {
public:
    struct Setup {
        Handle<AvatarHeadController> cook;
        // Hand hints that a press hides.
        std::vector<Handle<Object>> hints;
        // A shelf's done buttons, each with a tapping hand among its children.
        std::vector<Handle<Object>> doneButtons;
        Handle<Object> knobHand;
        float patienceSeconds = 9;
    };

    explicit TagineHelper(Setup setup) : setup_(std::move(setup)) {}

    void OnUpdate() override;
    void OnTapped() override;
    // Says the step again and shows its hand; the cook nods to it.
    void remind(bool nod);

private:
    bool isWaitingOnTheChild() const;
    void showNextMove();

    Setup setup_;
    float idle_ = 0;
    int command_ = -1;
    std::vector<bool> shownForStep_;
};

}  // namespace Nimbrook
