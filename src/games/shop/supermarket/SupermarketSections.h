// The supermarket's sections and what they share: the vegetables, fetched from a stand and then
// weighed and labelled; the candies, scooped from their bins into a bag; the toys, tapped on their
// shelf.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/shop/common/ShopParts.h"
#include "games/shop/common/ShopStand.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"

namespace Nimbrook {

namespace SupermarketGameScenesNames {
enum Value { Vegetables, Toys, Candies };
}

namespace ItemsVegetables {
enum Value { PineApple, Broccoli, Eggplant, Tomato, Pear, PepperRed, count };
}

// The kinds of line of the supermarket's narrator.
namespace SuperMarketVoType {
enum Value {
    title,
    introVegetables,
    introToys,
    introCandies,
    whereIsToy,
    letUsFindTheToy,
    letUsPay,
    measureWeight,
    onGameDone,
    onListCompleted,
    putCandiesInBag,
    putLabel,
    choseVegetable,
    correct,
    wrong,
    putInBasket,
    count
};
}

inline constexpr int candyCount = 6;
inline constexpr int toyCount = 10;

// "PineApple", "Candy3", "Toy10": what the list, the stand and the board call each thing.
std::string vegetableName(int vegetable);
std::string candyName(int candy);
std::string toyName(int toy);

// What the sections, the scale and the till share with the game: its state and its services.
struct SupermarketSessionManager {
    bool isVegetableSectionCompleted = false;
    bool isCandiesSectionCompleted = false;
    bool isToysSectionCompleted = false;

    Handle<Shop::ShopVoManager> voice;
    std::function<bool()> canClick;
    std::function<void()> checkProgress;
    std::function<void(bool enable)> setNavigationButtonState;
    std::function<void(bool enable)> setScenesState;
    std::function<void()> showFader;
    std::function<void(const std::string& name)> showTick;
    std::function<void(bool show, bool animate)> showHideList;
    std::function<void(bool show)> showHideNavigationButtons;
    // Whoever watches answers the child's choice.
    std::function<void(bool right)> judged;

    void say(int line, std::function<void()> then = {}) const {
        if (voice) voice->playVo(line, std::move(then));
    }
    void hush() const {
        if (voice) voice->stopVo();
    }
};
using Session = std::shared_ptr<SupermarketSessionManager>;

// The effects of the shop.
struct SupermarketSfx {
    AudioClip fillScopeCandy, pickToy, throughToys, itemFall, putItemInBasket, particle, scan,
        redAlert, buttonClick;
};

class VegetablesWeightController;

// Hands the stand's vegetable on to the scale once it is in the basket, and takes the labelled bag
// back into the shop.
class VegetablesSelectionController : public Component {
public:
    struct Setup {
        Session session;
        Handle<Shop::StandController> stand;
        Handle<Object> basket;
        Handle<Object> vegetableWeight;
        // Where the basket comes up beside the scale.
        float basketXAtScale = -6.18f;
        // Above the scale's view, while the basket stands beside it.
        int basketOrderAtScale = 0;
    };

    explicit VegetablesSelectionController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    // The vegetable is in the basket and ticked.
    void onTicked(const std::string& name);
    void onBackToStore();

private:
    void showWeightSection();

    Setup setup_;
    Vec2 basketDefPosition_, basketDefScale_{1};
    float basketHidePositionY_ = 0;
    int basketOrder_ = 0;
};

class CandiesSelectionController : public Component {
public:
    struct Setup {
        Session session;
        Handle<Object> scope;
        Handle<Object> basket;
        // Its second picture hides when it closes.
        Handle<Object> bag;
        Handle<Object> bagLip;
        Picture bagClosedSpr;
        std::vector<Picture> listItemsPref;
        // The bins, in the order of the candies, each with its front.
        std::vector<Handle<Object>> listButtons;
        std::vector<Handle<Object>> overlays;
        Handle<Object> stand;
        Handle<Object> handTutorial;
        // Where the scoop comes in from and leaves to.
        float sideX = 11;
        SupermarketSfx sfx;
    };

    explicit CandiesSelectionController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnStarted() override;

    void setContent(int candy);
    // The scoop has tipped over the bag.
    void emptyContent();
    void showTutrialClickOnBoard();
    void showTutrialPutBagInBasket();
    void stopHandTutorial();

    std::vector<std::string> listItemsToCollect;
    bool canAddItem = true;
    bool isAlreadyAdded = false;
    // Something in the scoop, and nothing on its way.
    bool hasScoopful() const { return scoopful_ && !resolving_; }
    // A tip is being judged: until the candy is taken or the bag is back, bins and scoop wait.
    bool isResolving() const { return resolving_; }

private:
    void setBinsEnabled(bool enabled);
    void addBagToBasket();

    Setup setup_;
    // Within the bag, under its front.
    int itemMaxSortInLayer_ = 0;
    Handle<Object> itemObj_;
    std::string itemName_;
    bool scoopful_ = false;
    bool resolving_ = false;
    float bagY_ = 0;
};

// A bin: a press fills the scoop with its candy.
class ItemButtonCandiesController : public Component {
public:
    struct Setup {
        int item = 0;
        Handle<CandiesSelectionController> selectionController;
    };

    explicit ItemButtonCandiesController(Setup setup) : setup_(std::move(setup)) {}

    void OnPressed() override;

private:
    Setup setup_;
};

// The scoop: dragged over the bag and let go, it tips.
class ScopeController : public Component {
public:
    struct Setup {
        Handle<CandiesSelectionController> selectionController;
        Handle<Object> bag;
        Handle<Object> content;
        Picture defaultSpr;
    };

    explicit ScopeController(Setup setup) : setup_(std::move(setup)) {}

    void OnPressed() override;
    void OnUpdate() override;
    void setContent(const Picture& picture);
    void removeContentFromScope();
    void emptyContent();

private:
    Setup setup_;
    bool isDrag_ = false;
};

class ToysSelectionController : public Component {
public:
    struct Setup {
        Session session;
        Handle<Object> basket;
        std::vector<Picture> listItemsPref;
        // The shelf's toys, in the order of their values.
        std::vector<Handle<Object>> listButtons;
        Picture particleShinePref;
        Handle<Object> stand;
        Handle<Object> handTutorial;
        SupermarketSfx sfx;
    };

    explicit ToysSelectionController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnStarted() override;
    void addItemToBasket(int toy, Object& itemOriginal);
    void showTutrialClickOnBoard();
    void stopHandTutorial();

    std::vector<std::string> listItemsToCollect;
    bool canAddItem = true;

private:
    Setup setup_;
    int itemMaxSortInLayer_ = 0;
};

class ItemButtonToysController : public Component {
public:
    struct Setup {
        int item = 0;
        Handle<ToysSelectionController> selectionController;
    };

    explicit ItemButtonToysController(Setup setup) : setup_(std::move(setup)) {}

    void OnPressed() override;

private:
    Setup setup_;
};

}  // namespace Nimbrook
