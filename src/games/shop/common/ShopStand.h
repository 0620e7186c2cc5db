// A stand of things to fetch: the child presses the one that the list shows, and its copy follows
// the finger. Let go over the basket, the right one flies in; any other goes back to the stand and
// vanishes. The library's rooms and the supermarket's vegetables are such stands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/shop/common/ShopParts.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"

namespace Nimbrook::Shop {

class StandController : public Component {
public:
    // Where the stands differ.
    struct Kind {
        std::string handId;
        // The hand starts at this thing of the stand.
        int handAt = 0;
        // The hand points at where the basket stood at the start, or where it is when the hand has
        // grown.
        bool handToBasketStart = true;
        // The hand comes back after a wrong choice.
        bool handAgainAfterWrong = true;
        // The basket waits out of sight and rises while a copy is held.
        bool basketRises = true;
        // The pressed thing leaves the stand while its copy is held.
        bool hidesPressed = true;
        // A copy that comes back shrinks to this, and its return ends with its scaling or with
        // its move.
        float returnScale = 1;
        bool returnEndsWithScaling = false;
        // The stand shows its hand as soon as it starts.
        bool startsAtOnce = false;
    };

    struct Setup {
        Kind kind;
        Handle<Object> basket;
        Handle<Object> stand;
        // The stand's things, in the order of their pictures and names.
        std::vector<Handle<Object>> listButtons;
        std::vector<Picture> listItemsSpr;
        // What the list calls each; a copy is named so, after the prefix.
        std::vector<std::string> itemNames;
        std::string copyPrefix;
        Handle<Object> handTutorial;
        Picture shine;
        AudioClip putItemInBasketSfx, particleSfx, itemFallSfx;
        // The game's own: whether presses count yet, the narrator with its praise and its
        // refusal, and the list's tick.
        std::function<bool()> canClick;
        Handle<ShopVoManager> voice;
        int correctLine = 0;
        int wrongLine = 0;
        std::function<void(const std::string& name)> onTicked;
        // Whoever watches answers the child's choice.
        std::function<void(bool right)> onJudged;
    };

    explicit StandController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnStarted() override;

    void setOnTicked(std::function<void(const std::string& name)> onTicked) {
        setup_.onTicked = std::move(onTicked);
    }
    void onStartScene();
    void showHideBasket(bool show, bool animate);
    // -1 is the one pressed last.
    void showHideItem(int index, bool state, float delay, bool animate);
    void setListItemsToCollect(std::vector<std::string> names);
    void addItemToBasket(int index, const Object& button);
    // The dragged copy was let go over the basket.
    void onHitBasket();
    void showTutrial();
    void stopHandTutorial();

    bool isCompleted() const { return completed_; }
    bool canAddItem() const { return canAddItem_; }
    const Kind& kind() const { return setup_.kind; }
    float basketHidePositionY() const { return basketHidePositionY_; }
    const AudioClip& itemFallSfx() const { return setup_.itemFallSfx; }
    Vec2 itemDefScale() const { return itemDefScale_; }

private:
    Routine waitUntilTakeable();
    void setItem(int index, const Object& button);
    void showTick();
    std::string nameOf(int index) const;

    Setup setup_;
    Vec2 basketDefPosition_;
    float basketHidePositionY_ = 0;
    std::vector<std::string> listItemsToCollect_;
    int itemMaxSortInLayer_ = 0;
    bool canAddItem_ = true;
    bool completed_ = false;
    Handle<Object> itemAdded_;
    Handle<Object> particle_;
    Vec2 itemDefScale_{1};
    int itemOnList_ = 0;
    int activeIndex_ = 0;
};

// A thing on the stand: a press takes out its copy.
class StandButton : public Component {
public:
    struct Setup {
        int item = 0;
        Handle<StandController> stand;
    };

    explicit StandButton(Setup setup) : setup_(std::move(setup)) {}

    void OnPressed() override;

private:
    Setup setup_;
};

// The copy under the finger, from the frame it is made until the finger is lifted.
class DraggedItem : public Component {
public:
    struct Setup {
        Handle<StandController> stand;
        Vec2 defPosition;
    };

    explicit DraggedItem(Setup setup) : setup_(std::move(setup)) {}

    void OnUpdate() override;
    void onResetPosition();

    bool isFalling = false;
    bool isDrag = true;

private:
    bool isOverBasket() const;

    Setup setup_;
};

// Whether the object's bounds overlap the area of the named object's collider.
bool overlapsArea(const Object& object, const Object& area);

}  // namespace Nimbrook::Shop
