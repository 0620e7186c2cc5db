// What the two food shops share: an order judged against what lies on the dish, the customer's
// bubble that shows the order and opens it large, and the customer who walks up to the counter.
// Each shop says what its orders are made of and what happens around them; these pieces only
// show, move and count.
#pragma once

#include <functional>
#include <vector>

#include "games/cooking/kit/CookingTools.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"
#include "platform/time/Routine.h"
#include "platform/tween/Ease.h"

namespace Nimbrook {

class AudioSource;
class AvatarHeadController;
class Narrator;

// Says the customer's order, and takes the header's speaker away when the line is done.
void sayTheOrder(Narrator& narrator, int line);

// The counters' camera: taller on 4:3 screens and a little on 16:10 ones, so that the whole
// counter shows; any other shape keeps the scene's. Returns whether the screen is a 4:3 one.
bool fitShopCamera(bool logged);

// One flag per dish layer, by item id: 1 requested (or on the dish), 0 not.
using LayerFlags = std::vector<int>;

struct OrderVerdict {
    int matchLayers = 0;
    int nonRequestedLayers = 0;
    bool correct = false;
};

// Right when at least `minimumScoreToWin` requested layers are on the dish and at most one that
// was not requested.
OrderVerdict judgeOrder(const LayerFlags& order, const LayerFlags& dish, int minimumScoreToWin);

// An order as the customer asks for it: the flags, and the picture of each requested layer in the
// order in which the bubble shows them.
struct Order {
    LayerFlags selected;
    std::vector<Picture> pictures;
};

// A layer on a shop's dish, shown while its item is on the dish; it never shakes.
class ShopLayer : public CookedItem {
public:
    ShopLayer(CookedItem::Setup setup, int groupId)
        : CookedItem(std::move(setup)), groupId(groupId) {}

    // The shelf of its item.
    int groupId;

    void ShakeItemOnMixing() override {}
};

// The layers of a dish by item id, and which of them are on it.
struct DishLayers {
    std::vector<Handle<ShopLayer>> slices;
    LayerFlags activated;

    void clear() { activated.assign(slices.size(), 0); }
    bool isEmpty() const;
    void show(int id);
    // Takes off the first layer of the group that shows, or every one.
    void hideGroup(int group, bool every);
    void forgetGroup(int group);
    // The last layer of the group that shows; none if none does.
    Handle<ShopLayer> topOf(int group) const;
};

class OrderBubble : public ItemViewBase {
public:
    struct Setup {
        // The layer pictures, children of `holder`, in the order of `Order::pictures`.
        std::vector<Handle<Object>> innerItems;
        Handle<Object> innerHolder;
        // The little clouds that lead from the customer to the bubble, nearest first, and the
        // size that each grows to.
        std::vector<Handle<Object>> innerBubbles;
        std::vector<float> cloudScales;
        // Where each picture goes while the order is open.
        std::vector<Handle<Object>> itemFinalPosition;
        Vec2 finalHolderPos, finalHolderScale{1, 1};
        // The side spot of the closed order: its local position and scale.
        Handle<Object> secondPlacementPoint;
        // The touch area of the closed order, in the bubble's units.
        Vec2 sideTapArea{2, 5}, sideTapOffset{-2, -1};
        // Behind the closed order, and how much it shows there.
        Handle<Object> bubbleShadow;
        float shadowShown = 0.7f;
        // Dims the scene behind the open order.
        Handle<Object> fader;
        // The hand that points at the bubble in a first game.
        Handle<Object> handTutBubble;
        Handle<AudioSource> clickables;
        AudioClip clickSfx, moveSfx, bounceSfx;
        // Draws a new order; `tutorial` asks for the fixed first one.
        std::function<Order(bool tutorial)> draw;
        // A tap on the bubble, either way.
        std::function<void()> onTapped;
        // The bounce of a new order has sounded: the customer says what they want.
        std::function<void()> onShown;
        // Whether the first game's teaching goes on: the open order then points at how to close
        // it, and the first close calls `onFirstClose`.
        std::function<bool()> teaching;
        std::function<void()> onFirstClose;
        // The bubble's size once it has popped in.
        float poppedScale = 1.5f;
    };

    explicit OrderBubble(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    LayerFlags SelectedLayers;
    // The order is shown large.
    bool opened = false;

    void ShowBubble(float delay, bool isTutorialOrder);
    Routine HideBubble(float delay);

    void OnCreated() override;
    void OnStarted() override;
    void OnPressed() override;
    void OnScreenShapeChanged() override;

private:
    Routine ShowDetails();
    Routine HideDetails();
    Routine PlayIntroSfxDelayed(float delay);
    void playSfx(const AudioClip& clip);
    void resetPictures();
    void setTapArea(Vec2 size, Vec2 offset);

    // None until it is created.
    Vec2 initHolderPos_, initHolderScale_, colliderBounds_;
    // The bubble's and the order's pop, which may wait for its delay, and when it begins.
    void pop(float delay);
    Tween pop_, holderPop_;
    double popDue_ = 0;
    std::vector<Vec2> itemInitPos_;
    bool firstTime_ = false;
    bool closedOnce_ = false;
};

// A customer: a random child who walks up to the counter, greets, waits to be served and walks
// off again. It breathes and blinks as every avatar does, and smiles at a finger that touches it.
class ShopCustomer : public Component {
public:
    struct Setup {
        Vec2 insideScreenVal, outsideScreenVal, endScreenVal;
        // Where the food is held while the customer eats; may be none.
        Handle<Object> eatingOffset;
        AudioClip swipeSfx;
        Ease easeIn = Ease::OutBack, easeOut = Ease::InBack;
        float slideSpeed = 1;
        // Whether the walking sound is heard with effects off.
        bool swipeIgnoresSoundSwitch = false;
        // Says hello when it has arrived.
        std::function<void()> onArrived;
    };

    explicit ShopCustomer(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    AvatarHeadController& avatar() const;
    // A new random look, without the cooking hat, and not yet a target for the food.
    void GenerateRandomCharacter();
    void SlideIn(float delay);
    void SlideOut();
    void SlideIntoEndScreenPos();

    void OnCreated() override;
    void OnStarted() override;
    void OnTapped() override;

private:
    Routine swipe(float delay, bool arrival);

    Handle<AudioSource> audioSource_;
};

}  // namespace Nimbrook
