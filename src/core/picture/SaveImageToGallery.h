// Stores a picture that the child has made in the app's album of the device's gallery.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class SaveImageToGallery : public Component {
public:
    // Saves at the end of the frame. Every call keeps its own picture, so saves may overlap.
    void CaptureScreenshot(Bitmap img) { startRoutine(save(std::move(img))); }

private:
    Routine save(Bitmap img);
};

}  // namespace Nimbrook
