// The base of every interactive item of the item games: an identity to match by, and a switch that
// keeps the item hidden until a game shows it.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

class ItemViewBase : public Component {
public:
    struct Setup {
        // A draggable and a drop target belong together when these are equal.
        int itemId = 0;
        bool hideOnAwake = false;
    };

    ItemViewBase() = default;
    explicit ItemViewBase(Setup setup) : itemId(setup.itemId), hideOnAwake(setup.hideOnAwake) {}

    int itemId = 0;
    bool hideOnAwake = false;

    // Subclasses that override it call this first.
    void OnCreated() override;

    virtual void DisableItem();
    virtual void EnableItem();
};

}  // namespace Nimbrook
