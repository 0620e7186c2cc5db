// Patterns laid over a picture: the covers of the craft table and the patterns of a T-shirt are one
// piece of code. A choice counts as a cover use, clicks, shows the pattern and bounces the picture.
#pragma once

#include <functional>
#include <vector>

#include "platform/Runtime.h"

namespace Nimbrook::Decoration {

// Shows the pattern on `layer` and bounces `bouncing` from its resting scale.
void applyPattern(Handle<Object> bouncing, Vec2 rest, Sprite& layer, const Picture& pattern);

// A palette of pattern buttons for a T-shirt. Its buttons pop in, one after another, each time it
// comes on show. Until the scene's lesson has been seen it takes one choice only after it is asked
// for one, and then hands the lesson on.
class TShirtPalette : public Component {
public:
    struct Setup {
        std::vector<Picture> patterns;
        // Button i lays pattern i.
        std::vector<Handle<Object>> buttons;
        // Bounces on each choice.
        Handle<Object> shirt;
        // Shows the chosen pattern; hidden until the first.
        Handle<Sprite> pattern;
    };
    explicit TShirtPalette(Setup setup) : setup_(std::move(setup)) {}

    void setTexture(int index, bool isBackEvent);
    // The next choice is taken, and then calls `next`.
    void onShowTutorialPart(std::function<void()> next);

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Setup setup_;
    Vec2 rest_{1, 1};
    std::function<void()> showTutorial_;
    bool disableForTutorial_ = false;
};

}  // namespace Nimbrook::Decoration
