// The items of the cooking games: something the child lifts and carries (`DraggableItem`),
// something cut stage by stage under the finger (`CuttableItem`), and a shelf ingredient that is
// taken the moment it touches the cutting board (`IngredientItem`). Each game's own items derive
// from these and replace what they must.
//
// A carried item is taken by whatever it touches, while it is still held: the receiver tests the
// kind of the item on its trigger. A released item that nothing took goes back to where it rests.
#pragma once

#include <functional>
#include <vector>

#include "games/engines/ItemViewBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"
#include "platform/time/Routine.h"

namespace Nimbrook {

class AudioSource;
class FoodShelf;
class Maframeh;

// Whether the object's collider can be touched and met; nothing without one.
void setColliderEnabled(Object& object, bool enabled);

// A hint hand's picture lies below its fingertip and to the right; mirrored, to the left, as a
// hand that points at something by the screen's right edge needs to stay on the screen.
void mirrorHand(Object& hand, bool mirrored);

class DraggableItem : public ItemViewBase {
public:
    using ItemViewBase::ItemViewBase;

    // True while the item follows the pointer.
    bool followMouse = false;
    // Whether a press lifts it, and a release sends it back.
    bool canDrag = false;
    // Pins a released item where it was let go.
    bool freeze = false;
    // Set by a drop area while the released item lies on it.
    bool checkedItem = false;
    // A released item stays above the others.
    bool keepOnTopAfterRelease = false;
    // Where it rests, in its parent.
    Vec2 originalPos;

    virtual void StopDrag();
    virtual void ResetPosition();

    void OnCreated() override;
    void OnEnabled() override;
    void OnPressed() override;
    void OnReleased() override;
    void OnUpdate() override;

protected:
    // Keeps the collider off while the item travels home, so that it lands on nothing.
    virtual Routine ResetPos();
    // Raises the item and everything drawn below it over the table, and puts them back.
    void liftSortingOrders();
    void restoreSortingOrders();

    std::vector<Handle<Object>> sprites;
    std::vector<int> originalSortingLayer;
};

class CuttableItem : public DraggableItem {
public:
    struct Setup {
        int itemId = 0;
        bool hideOnAwake = false;
        // Whole first, fully cut last.
        std::vector<Picture> cutFrames;
        // The sound of the cut that reaches each stage; entry 0 is never played.
        std::vector<AudioClip> cutAudios;
        // Cut in the second vegetable step of a dish.
        bool secondLevelVege = false;
        // Seconds after it shows before it can be cut.
        float slicingDelay = 1;
    };

    explicit CuttableItem(Setup setup);

    std::vector<Picture> cutFrames;
    std::vector<AudioClip> cutAudios;
    bool secondLevelVege;
    bool doneSlicing = false;
    // The board it lies on; the board tells its own items.
    Handle<Maframeh> maframeh;

    int frame() const { return currentFrame; }
    bool isLast() const { return currentFrame + 1 >= static_cast<int>(cutFrames.size()); }
    void EnableSlicing() { canSlice = true; }

    void OnCreated() override;
    void OnEnabled() override;
    // A finger that moves onto it cuts one stage, or touches down on it.
    void OnPointerEntered() override { Slice(); }
    void OnPressed() override {}
    void OnReleased() override {}
    void OnUpdate() override;

    virtual void Slice();
    virtual void DoneSlicing() { doneSlicing = true; }

protected:
    // Called each second that the child leaves a cut half done.
    virtual void onIdle();
    void showFrame();

    Handle<AudioSource> audioSource;
    int currentFrame = 0;
    bool canSlice = false;
    bool sliced = false;
    float idleTime = 1;
    float slicingDelay;
};

// A vegetable cut on a board. Once cut through, the board carries it to the dish; a second second
// without a cut shows the board's hand across it again. Shown again, it starts whole where it
// rests.
class BaseVegeItem : public CuttableItem {
public:
    using CuttableItem::CuttableItem;

    void OnEnabled() override;
    void Slice() override;
    void DoneSlicing() override;

protected:
    void onIdle() override;
};

// A spoonful that the child carries to someone's mouth, where it empties, once. What the eater
// does then is the game's.
class CookedFood : public DraggableItem {
public:
    struct Setup {
        Handle<Object> handTut;
        Picture emptySpoon;
        // Whose collider takes the spoonful.
        Handle<Object> eater;
    };

    explicit CookedFood(Setup setup)
        : handTut(setup.handTut), emptySpoon(std::move(setup.emptySpoon)), eater(setup.eater) {}

    Handle<Object> handTut;
    Picture emptySpoon;
    Handle<Object> eater;

    void OnPressed() override;
    void OnReleased() override { StopDrag(); }
    void OnAreaEntered(Collider& other) override;

protected:
    virtual Routine StartFoodEatingAnim() = 0;
};

class IngredientItem : public DraggableItem {
public:
    struct Setup {
        int itemId = 0;
        bool hideOnAwake = false;
        Handle<Maframeh> board;
        // Whose hand hint goes when an ingredient is lifted.
        Handle<FoodShelf> shelf;
    };

    explicit IngredientItem(Setup setup);

    Handle<Maframeh> board;
    Handle<FoodShelf> shelf;

    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;
};

// Half a lemon on a juicer, squeezed by rubbing: each time the finger moves onto it counts once. A
// second without a squeeze brings the rubbing hint back. When it has been squeezed enough it goes,
// and the game is told.
class LemonJuicerItem : public Component {
public:
    struct Setup {
        Handle<Object> handTut;
        std::vector<AudioClip> squeezeClips;
        int mouseEnterCount = 10;
        std::function<void()> squeezed;
    };

    explicit LemonJuicerItem(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    int rubs() const { return mixingCounter_; }
    bool IsDoneMixing() const { return stopCounting_; }

    void OnCreated() override;
    void OnPressed() override;
    void OnPointerEntered() override;
    void OnUpdate() override;

private:
    void remind();

    Handle<AudioSource> audioSource_;
    int mixingCounter_ = 0;
    bool stopCounting_ = false;
    bool flipped_ = false;
    float idleTime_ = 1;
};

// One pour from a held container: it tips, its stream runs, what it adds shows in the dish, the
// stream stops and it stands up again. Each moment is the caller's to fill.
struct Pour {
    Handle<Object> item;
    // Switched on while it runs; may be none.
    Handle<Object> stream;
    float tilt = -90;
    float tiltSeconds = 0.8f;
    // From the start of the tilt to the stream.
    float beforeStream = 0.4f;
    // From the stream to what it adds, and from that to the stream's end.
    float beforeLanding = 0.2f;
    float afterLanding = 1;
    float uprightSeconds = 0.5f;
    float afterUpright = 0.6f;
    std::function<void()> streams;
    std::function<void()> lands;
    std::function<void()> stops;
};

Routine pourOut(Pour pour);

}  // namespace Nimbrook
