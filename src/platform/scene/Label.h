// An object's tag and layer: names that other code asks for, to tell kinds of objects apart.
#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace Nimbrook {

class Label : public Component {
public:
    struct Setup {
        std::string tag;
        std::string layer;
    };
    explicit Label(Setup setup) : tag(std::move(setup.tag)), layer(std::move(setup.layer)) {}

    std::string tag;
    std::string layer;
};

// Empty for an object that has no label.
inline std::string tagOf(const Object& object) {
    const auto label = object.get<Label>();
    return label ? label->tag : std::string();
}

// Gives the object a label if it has none.
inline void setLayer(Object& object, std::string layer) {
    if (auto label = object.get<Label>()) {
        label->layer = std::move(layer);
    } else {
        object.add<Label>({.layer = std::move(layer)});
    }
}

}  // namespace Nimbrook
