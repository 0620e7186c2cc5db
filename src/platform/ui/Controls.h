// Buttons, layouts and scroll views.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

// Turns taps on its object's touch area into clicks, and answers a press by giving way.
class Button : public Component {
public:
    Event<> onClick;
    // Off for a button that moves in a way of its own, or must not be seen to be one.
    bool givesWay = true;
    // The opacity of the object while the button cannot be used.
    float unusableOpacity = 1;

    // An unusable button still keeps presses from what lies beneath.
    void setInteractable(bool interactable);
    bool isInteractable() const { return interactable_; }

    void OnPressed() override;
    void OnTapped() override;

private:
    bool interactable_ = true;
};

// Puts the active children in rows of equal cells, centred in the object's rectangle, on every
// frame while it is enabled.
class Layout : public Component {
public:
    struct Setup {
        Vec2 cell{100, 100};
        Vec2 spacing;
        // 0 makes one row, 1 one column.
        int columns = 0;
        bool rightToLeft = false;
        // Sizes the object to its cells and this padding, as a scroll view's content needs.
        bool fitSize = false;
        Vec2 padding;
    };

    explicit Layout(Setup setup) : setup(setup) {}

    Setup setup;

    // For code that needs the places before the end of the frame.
    void arrange();

    void OnEnabled() override { arrange(); }
    void OnLateUpdate() override { arrange(); }
};

// A window on a larger child, which the finger drags and flings. It adds its own mask and touch
// area, and a drag that starts on a button inside it is not a click.
class ScrollView : public Component {
public:
    enum class Axis { horizontal, vertical };
    struct Setup {
        // A child with a size.
        Handle<Object> content;
        Axis axis = Axis::vertical;
    };

    explicit ScrollView(Setup setup) : content_(setup.content), axis_(setup.axis) {}

    // Whenever the content has moved, whoever moved it.
    Event<> onValueChanged;

    // 0 shows the content's left or top edge, 1 its right or bottom edge.
    float value() const;
    void setValue(float value);
    bool isDragging() const { return dragging_; }
    void stopMovement() { velocity_ = 0; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    struct Travel {
        float start, end;
    };
    Travel travel() const;
    float& offset() const;
    void followFinger();
    void coast();

    Handle<Object> content_;
    Axis axis_;
    bool gripped_ = false;
    bool dragging_ = false;
    float lastFinger_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace Nimbrook
