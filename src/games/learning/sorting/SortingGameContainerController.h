// A container of a swipe-sorting game: the items that belong in it. An item belongs in the
// container whose name ends in the same character.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class SortingGameContainerController : public Component {
public:
    struct Setup {
        std::vector<Handle<Object>> listOfItems;
    };

    explicit SortingGameContainerController(Setup setup)
        : listOfItems(std::move(setup.listOfItems)) {}

    std::vector<Handle<Object>> listOfItems;
    // Its place in the game's list before the list was shuffled.
    int index = 0;
};

// The category that an item or container name ends in.
inline std::string getNameIndex(const std::string& name) {
    return name.empty() ? std::string() : name.substr(name.size() - 1);
}

// Nudges the view up and back, as a throw lands. A bump over a bump still ends where the camera
// rests.
void bumpCamera(float height, float seconds);

}  // namespace Nimbrook
