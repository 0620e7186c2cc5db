// A grill with a lid for what a shop carries: a tap opens or closes it, an open and empty grill
// takes the food in, and closed over it, it warms it for a while and opens by itself to give it
// back steaming, ready for the dish. The sandwich counter toasts its sandwich in one; the
// frozen-yogurt scenes keep one for their bowl.
#pragma once

#include <functional>

#include "games/cooking/kit/CookingItems.h"

namespace Nimbrook {

// Shows the hand and tweens it from the start to the end of its animation settings, for ever: by
// scale, a pulse that asks for a tap, or by place, the way to go.
void loopHint(Object& hand, bool byScale);

class CookingGrill : public ItemViewBase {
public:
    struct Setup {
        // Pulses over the grill to ask for the tap that closes it; may be none.
        Handle<Object> handTut;
        // Where the food lies inside.
        Handle<Object> sandwichPlaceholder;
        float timer = 3;
        AudioClip grillSfx, grillDoneSfx, sandwichDropped, grillClicked;
        // The heat of the plate, which glows while the food warms; may be none.
        Handle<Object> glow;
        // Shown once, after the first warming, for a few seconds; may be none.
        Handle<Object> postHandTut;
        // The dish, shut while the lid is open and opened again for the warmed food.
        Handle<Object> dish;
        Handle<DraggableItem> food;
        // Shown over the food when it comes out; may be none.
        Handle<Object> steam;
        Handle<AudioSource> clickables;
        // A tap while the grill's hand shows: the food's own hand shows the way in.
        std::function<void()> showWayIn;
        // The food has gone in.
        std::function<void()> onFilled;
    };

    explicit CookingGrill(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    bool isOpen() const { return opened_; }
    // The food is in, or has been: from then on the dish keeps its layers.
    bool isFilled() const { return filled_; }

    void OnCreated() override;
    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;

    // Opens or closes the lid, without the hint and the click.
    void ToggleGrill();
    void ResetGrill();

private:
    void open();
    void close();
    void setLid(bool open);
    void heat(bool on);
    Routine warm(float delay);

    Handle<AudioSource> audioSource_;
    Handle<DraggableItem> holdingItem_;
    bool opened_ = false, filled_ = false, doneGrilling_ = false, inProgress_ = false;
    bool postHandShowed_ = false;
};

}  // namespace Nimbrook
