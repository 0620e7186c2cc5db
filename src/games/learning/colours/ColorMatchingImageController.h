// A picture to colour: the model on the one side, the regions to paint on the other. It slides the
// two in, paints the region that is tapped with the paint in hand, judges the stroke against the
// model and reports the picture finished, once, when every region matches.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class ColorMatchingController;

class ColorMatchingImageController : public Component {
public:
    struct Setup {
        // The model's half and the painting's half.
        Handle<Object> leftImage;
        Handle<Object> rightImage;
        std::vector<Color> listColorsInOrder;
        std::vector<Handle<Object>> listColoredObjectsInOrder;
        // Each bears an image, whose colour is the region's paint, and a button.
        std::vector<Handle<Object>> listButtonsInOrder;
    };

    explicit ColorMatchingImageController(Setup setup) : setup_(std::move(setup)) {}

    void setSelectedColor(Color color) { selectedColor_ = color; }
    // The first region that the colour belongs to; it becomes the one the tutorial waits for.
    Handle<Object> getGameobjectForTutorial(Color color);
    int tutorialButtonIndex() const { return tutorialButtonIndex_; }
    void endTutorial() { isTutorial_ = false; }
    bool isFinished() const { return finished_; }

    void OnCreated() override;
    void OnStarted() override;

private:
    void init();
    void animateAfterDelay();
    void animateUI(bool outScreen, bool animate);
    void paint(int index);
    void judge(int index);
    bool isColorsCorrect(int index);
    void loadNext();

    Setup setup_;
    Handle<ColorMatchingController> colorMatchingController_;
    Color selectedColor_;
    std::vector<bool> listProgress_;
    std::optional<float> defImagePosY_;
    int tutorialButtonIndex_ = 0;
    bool isTutorial_ = false;
    bool finished_ = false;
};

}  // namespace Nimbrook
