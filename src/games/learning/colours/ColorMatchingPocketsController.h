// The row of paint jars under a picture: they rise in one after another, and a tap takes a jar's
// paint, lifting that jar above the others.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class ColorMatchingController;
class ColorMatchingImageController;

class ColorMatchingPocketsController : public Component {
public:
    struct Setup {
        std::vector<Handle<Object>> listPocketsButtonsInOrder;
        // The first is the colour that the tutorial teaches.
        std::vector<Color> listColorsInOrder;
    };

    explicit ColorMatchingPocketsController(Setup setup) : setup_(std::move(setup)) {}

    const std::vector<Color>& colors() const { return setup_.listColorsInOrder; }
    Object& pocket(std::size_t index) const { return *setup_.listPocketsButtonsInOrder.at(index); }

    void OnCreated() override;
    void OnStarted() override;

private:
    void disableLayoutGroup();
    void animateUI(bool outScreen, bool animate);
    void animateUiWithDelay();
    void setInitColor();
    void highlightPocket(std::size_t index);
    void onPocket(std::size_t index);

    Setup setup_;
    Handle<ColorMatchingController> colorMatchingController_;
    Handle<ColorMatchingImageController> colorMatchingImageController_;
    float defPosY_ = 0;
};

}  // namespace Nimbrook
