// Puts a picture from a web address into the Image of its object. If it cannot be had, the image
// stays as it was.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Nimbrook {

class LoaderImage : public Component {
public:
    // With `isInChildren`, into the first Image at or below the object.
    void loadData(const std::string& url, bool isInChildren = false);
};

}  // namespace Nimbrook
