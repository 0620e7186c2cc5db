// The tools of the cooking games: the cutting board (`Maframeh`) that takes an ingredient, holds
// its cuttable twin while the child cuts it and carries the pieces to the dish; the oil jug; what
// shows inside a dish (`CookedItem`); the shelf of ingredient groups with its done buttons; and
// `AnimateObject`, which slides or scales a thing in and out.
#pragma once

#include <functional>
#include <vector>

#include "games/cooking/kit/CookingItems.h"
#include "platform/tween/Ease.h"

namespace Nimbrook {

class AvatarHeadController;
class Maframeh : public DraggableItem {
public:
    struct Setup {
        // One per ingredient, by item id.
        std::vector<Handle<CuttableItem>> cuttableItems;
        Vec2 insideScreenVal, outsideScreenVal;
        Handle<Object> handTut;
        // The shelf whose group waits while the board holds an ingredient; may be none.
        Handle<FoodShelf> shelf;
        // Where the board takes the pieces: above and to the right of this, by the offset.
        Handle<Object> dish;
        Vec2 overDish{2.5f, 2};
    };

    explicit Maframeh(Setup setup);

    std::vector<Handle<CuttableItem>> cuttableItems;
    Vec2 insideScreenVal, outsideScreenVal;
    Handle<Object> handTut;
    Handle<FoodShelf> shelf;
    Handle<Object> dish;
    Vec2 overDish;
    // The cut item that it carries.
    Handle<CuttableItem> holdingItem;
    bool isMoving = false;
    bool handTutShowed = false;
    // By item id: an ingredient that has been on the board.
    std::vector<bool> consumedCuttableItems;

    void OnCreated() override;
    // The board is never lifted: a game says what a tap on it does.
    void OnPressed() override {}
    void OnReleased() override {}

    // An ingredient that touched the board while it rests in place.
    virtual void IngredientItemDropped(IngredientItem& ingredientItem);
    virtual void SlideIn();
    virtual void SlideOut();
    // Over the dish with the pieces; the dish takes over when the board's collider comes on.
    virtual Routine PlayMaframahIntoDishAnimation();
    // Held tilted over the dish, its hand beside it, until the child taps it.
    void tiltOverDish();
    // Whether it has slid in far enough to take an ingredient.
    bool isIn() const { return object().localPosition.x <= insideScreenVal.x; }
    void ResetLayerOrder() { restoreSortingOrders(); }
    void setColliderEnabled(bool enabled);

protected:
    int cachedSpriteSortingOrder = 0;
};

class OilJug : public DraggableItem {
public:
    struct Setup {
        Vec2 insideScreenVal, outsideScreenVal;
        Handle<Object> handTut;
    };

    explicit OilJug(Setup setup);

    Vec2 insideScreenVal, outsideScreenVal;
    Handle<Object> handTut;
    // Tipped and pouring; the jug's animator follows it with "Spill".
    bool rotated = false;

    void OnPressed() override;

    void PlayAnim() { setPouring(!rotated); }
    void StopAnim() { PlayAnim(); }
    void setPouring(bool pouring);
    void SlideIn();
    void SlideOut();
};

// What shows in a dish: the first addition shows the item, each later one an inner slice.
class CookedItem : public ItemViewBase {
public:
    struct Setup {
        int itemId = 0;
        bool hideOnAwake = true;
        std::vector<Handle<Object>> innerSlices;
        // Its animator, and those of the slices, run while they show.
        bool hasIntroAnimation = false;
        // How it looks as it cooks, raw first.
        std::vector<Picture> cookingState;
    };

    explicit CookedItem(Setup setup);

    std::vector<Handle<Object>> innerSlices;
    bool hasIntroAnimation;
    std::vector<Picture> cookingState;
    int innerCounter = 0;

    // Shows that stage of its cooking, if it has one.
    void showCookingState(std::size_t stage);

    void EnableItem() override;
    void DisableItem() override;
    // As `DisableItem`, and the next addition shows the same slice again.
    void DisableSpecial();
    virtual void ShakeItemOnMixing();

private:
    void show(Object& part, bool visible) const;
    bool isShaking_ = false;
};

class FoodShelf : public Component {
public:
    struct Setup {
        // The groups of ingredients, by group id.
        std::vector<Handle<Object>> instances;
        Vec2 insideScreenVal, outsideScreenVal;
        Handle<Object> handTut;
    };

    explicit FoodShelf(Setup setup);

    std::vector<Handle<Object>> instances;
    Vec2 insideScreenVal, outsideScreenVal;
    Handle<Object> handTut;

    void SlideIn();
    void SlideMeOutScreen();
    void SlideOut() { DoneAddingItems(); }
    // Shows the active group's done button.
    void DoneAddingItems();
    void ResetInstances();
    void ActivateGroupById(int groupId);
    // Whether the ingredients of the active group can be taken.
    void SetGroupItemState(bool active);
    int activeGroup() const { return activeGroupId_; }

private:
    int activeGroupId_ = 0;
};

// The done button of a shelf group. It acts once, a second after the press.
class FoodShelfButton : public Component {
public:
    struct Setup {
        int id = 0;
        // What the game does for each id.
        std::function<void(int id)> action;
        // While true, presses are ignored.
        std::function<bool()> isBlocked;
    };

    explicit FoodShelfButton(Setup setup);

    int id;
    bool isClicked = false;

    void OnCreated() override;
    void OnPressed() override;
    void DoAction();

protected:
    virtual Routine DoActionTrigger();

private:
    Handle<FoodShelf> foodShelf_;
    std::function<void(int)> action_;
    std::function<bool()> isBlocked_;
};

// The child's own avatar in its cooking hat, who watches from behind the table, answers what goes
// into the dish, and eats the spoonful at the end.
class CookingCharacter : public Component {
public:
    struct Setup {
        Vec2 insideScreenVal, outsideScreenVal, endScreenVal;
        std::vector<AudioClip> eatingSfx;
        // What follows a bite that is not as it should be, if the game has such bites.
        std::vector<AudioClip> postEatingSfx;
    };

    explicit CookingCharacter(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    AvatarHeadController& avatar() const;
    void SlideIn();
    void SlideOut();
    void SlideIntoEndScreenPos();
    // A chew, unless one is still heard.
    void PlayEatingSfx();
    void PlayPostEatingSfx(const AudioClip& clip);
    // How long the sound that it makes now lasts.
    float soundLength() const;
    // A nod for something good, a small shake of the head for something too hot.
    void cheer();
    void wince();

    void OnCreated() override;
    void OnStarted() override;
    void OnTapped() override { cheer(); }

private:
    Handle<AudioSource> audioSource_;
};

class AnimateObject : public Component {
public:
    struct Setup {
        Vec2 insideScreenValue, outsideScreenValue;
        float animateSpeed = 0.4f;
        Ease ease = Ease::Linear;
        bool slideOutOnAwake = false;
        bool scaleDownOnAwake = false;
        AudioClip swipeSfx;
    };

    explicit AnimateObject(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    void OnCreated() override;

    void SlideObject(bool slideIn) { slideIn ? SlideIn() : SlideOut(); }
    void SlideIn() { slide(setup.insideScreenValue); }
    void SlideOut() { slide(setup.outsideScreenValue); }
    void ScaleObject(bool scaleUp) { scaleUp ? ScaleUp() : ScaleDown(); }
    void ScaleUp();
    void ScaleDown();

private:
    void slide(Vec2 to);
    Vec2 cachedScale_{1, 1};
};

// Shelves shown one at a time. A change slides the shelf on screen out and the next one in, and
// the next change waits until the arriving shelf has settled.
class ShelfSlides : public Component {
public:
    struct Setup {
        std::vector<Handle<AnimateObject>> shelves;
        AudioClip sliderIn, sliderOut;
        // Called with the shelf's index once it has settled and can be left again.
        std::function<void(int shelf)> onSettled;
    };

    explicit ShelfSlides(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    int currentShelf = 0;
    bool canSwitch = true;

    Object& shelf(int index) const {
        return setup.shelves.at(static_cast<std::size_t>(index))->object();
    }
    Object& current() const { return shelf(currentShelf); }
    int count() const { return static_cast<int>(setup.shelves.size()); }
    bool onLast() const { return currentShelf == count() - 1; }
    // Brings the shelf on screen in after the delay.
    void slideIn(float delay);
    // Takes the shelf on screen away, and brings none in.
    void slideOut();
    // Back to the first shelf, which comes in after the delay.
    void restart(float delay);
    // Whether it went on to the next shelf; not past the last, nor while one still arrives.
    bool next(float delay = 0.6f);
    bool previous(float delay = 1);
    // Stops its sound, and plays this one after the delay unless effects are off.
    void PlaySfx(const AudioClip& clip, float delay);

    void OnCreated() override;

private:
    Routine SlideShelf(int index, float delay);
    Handle<AudioSource> audioSource_;
};

}  // namespace Nimbrook
