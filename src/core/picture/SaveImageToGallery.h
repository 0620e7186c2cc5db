// Stores a picture that the child has made in the app's album of the device's gallery.
#pragma once

#include "platform/base/Callback.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class SaveImageToGallery : public Component {
public:
    // Saves at the end of the frame. Every call keeps its own picture, so saves may overlap.
    // `stored` runs once the album holds the picture, and never when the gallery refused it.
    void CaptureScreenshot(Bitmap img, Callback<> stored = {}) {
        startRoutine(save(std::move(img), std::move(stored)));
    }

private:
    Routine save(Bitmap img, Callback<> stored);
};

}  // namespace Nimbrook
