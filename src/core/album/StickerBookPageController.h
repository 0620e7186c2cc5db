// One leaf of the sticker album. Of its two sides it shows the one that faces the child.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class StickerBookPageController : public Component {
public:
    // A leaf that is not turned lies left of the spine, as in any Arabic book.
    StickerBookPageController(Object& pageLeft, Object& pageRight)
        : pageLeft_(pageLeft), pageRight_(pageRight) {}

    int pageIndex = 0;

    void hideLeftSide() { pageLeft_->setActive(false); }
    void hideRightSide() { pageRight_->setActive(false); }

    void OnLateUpdate() override {
        const bool leftFacesUp = direction(object().tilt.y).x > 0;
        pageLeft_->opacity = leftFacesUp ? 1 : 0;
        pageRight_->opacity = leftFacesUp ? 0 : 1;
    }

private:
    Handle<Object> pageLeft_;
    Handle<Object> pageRight_;
};

}  // namespace Nimbrook
