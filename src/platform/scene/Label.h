// An object's tag and layer: names that other code asks for, to tell kinds of objects apart.
// Physics reads the layer to know which colliders may touch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    // Empty is the layer that every object is on until told otherwise.
    std::string layer;
};

// Empty for an object that has no label.
inline std::string tagOf(const Object& object) {
    const auto label = object.get<Label>();
    return label ? label->tag : std::string();
}
inline std::string tagOf(const Component& component) {
    return tagOf(component.object());
}

inline std::string layerOf(const Object& object) {
    const auto label = object.get<Label>();
    return label ? label->layer : std::string();
}

// These give the object a label if it has none.
inline void setTag(Object& object, std::string_view tag) {
    if (auto label = object.get<Label>()) {
        label->tag = tag;
    } else {
        object.add<Label>({.tag = std::string(tag)});
    }
}
inline void setLayer(Object& object, std::string_view layer) {
    if (auto label = object.get<Label>()) {
        label->layer = layer;
    } else {
        object.add<Label>({.layer = std::string(layer)});
    }
}

// At and below `within`, in the order of the tree. Inactive objects only when asked.
inline std::vector<Handle<Object>> findAllWithTag(const Object& within, std::string_view tag,
                                                  Search search = Search::activeOnly) {
    std::vector<Handle<Object>> found;
    for (const auto& label : within.getAllInChildren<Label>(search)) {
        if (label->tag == tag) found.emplace_back(label->object());
    }
    return found;
}
inline Handle<Object> findWithTag(const Object& within, std::string_view tag,
                                  Search search = Search::activeOnly) {
    const auto found = findAllWithTag(within, tag, search);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Nimbrook
