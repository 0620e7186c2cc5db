// A spotlight: a mask that slowly breathes between its object's scale and a fifth more, and may
// hold still between two breaths.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class MaskRendererController : public Component {
public:
    // Without a picture, the mask that the object already has keeps its shape.
    explicit MaskRendererController(Picture spotLight = {}) : spotLight_(std::move(spotLight)) {}

    // Seconds between two breaths, at its widest; a light that rests redraws less often what it
    // shows.
    float rests = 0;

    void OnStarted() override;

private:
    Picture spotLight_;
};

}  // namespace Nimbrook
