// What both frozen-yogurt games share: their narrator, and the bowl of frozen yogurt that the
// child carries, onto the customer in the shop and into the blender in the kitchen.
#pragma once

#include "core/sound/Narrator.h"
#include "games/cooking/kit/CookingItems.h"

namespace Nimbrook {

class FrozenNarrationController : public Narrator {
public:
    using Narrator::Narrator;
};

class MovableYogurt : public DraggableItem {
public:
    struct Setup {
        Handle<Object> handTut;
        // Where the hint points when the bowl can be carried; may be none.
        Handle<Object> hintTarget;
        AudioClip AddingSfx;
        Handle<Object> smoke;
        // What is inside, which leaves the bowl when it is poured.
        Handle<Object> moveableContent;
    };

    explicit MovableYogurt(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    Vec2 dishInitPosition;
    Vec2 initScale{1, 1};

    void OnCreated() override;
    void OnEnabled() override;
    void OnPressed() override;
    void OnReleased() override { StopDrag(); }

    void PlaySfx(const AudioClip& audioClip);
    // The hand shows the way into the grill, from the start to the end of its animation.
    void ActivateMoveToGrillDemo();

private:
    Handle<AudioSource> audioSource_;
};

// The bowl set down on a dish: held there while the dish takes nothing more, the grill goes and
// whoever is to have the bowl can take it; a second later the child may carry it on.
Routine setBowlOnDish(Object& dish, Handle<MovableYogurt> bowl, Handle<Object> grill,
                      Handle<Object> taker);

}  // namespace Nimbrook
