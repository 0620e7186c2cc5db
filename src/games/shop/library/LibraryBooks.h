// The library's rooms. Each has a shelf of nine books; the child presses the one that the reading
// list shows, and its copy follows the finger while the shared basket rises into view. Let go over
// the basket, the right book flies in; any other comes back to its place on the shelf, which the
// basket leaves again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/shop/common/ShopParts.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"

namespace Nimbrook {

namespace LibraryGameScenesNames {
enum Value { Animals, Plants, Jobs };
}

// The kinds of line of the library's narrator.
namespace LibraryVoType {
enum Value {
    title,
    introAnimals,
    introPlants,
    introJobs,
    letsFindBooks,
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
    stampBooks,
    count
};
}

// "animalBook3" for the third book of the animals' room.
std::string libraryBookName(LibraryGameScenesNames::Value room, int book);

class LibraryBooksRoom : public Component {
public:
    // Where the rooms differ.
    struct Kind {
        LibraryGameScenesNames::Value room = LibraryGameScenesNames::Animals;
        std::string handId;
        // The hand points at where the basket stood at the start, or where it is when the hand has
        // grown.
        bool handToBasketStart = true;
        // A book that comes back shrinks to this, and its return ends with its scaling or with
        // its move.
        float returnScale = 1;
        bool returnEndsWithScaling = false;
        // The room shows its hand as soon as it starts.
        bool startsAtOnce = false;
    };

    struct Setup {
        Kind kind;
        Handle<Object> basket;
        Handle<Object> stand;
        // The shelf's books, in the order of their covers and of the books' values.
        std::vector<Handle<Object>> listBooksDefPositions;
        std::vector<Picture> listBooksSpr;
        Handle<Object> handTutorial;
        Picture shine;
        AudioClip putItemInBasketSfx, particleSfx, itemFallSfx;
        // The game's own: whether presses count yet, the narrator, and the list's tick.
        std::function<bool()> canClick;
        Handle<Shop::ShopVoManager> voice;
        std::function<void(const std::string& bookName)> onTicked;
        // Whoever watches answers the child's choice.
        std::function<void(bool right)> onJudged;
    };

    explicit LibraryBooksRoom(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnStarted() override;

    void onStartScene();
    void showHideBasket(bool show, bool animate);
    // -1 is the book pressed last.
    void showHideBook(int bookIndex, bool state, float delay, bool animate);
    void setListItemsToCollect(std::vector<std::string> names);
    void addItemToBasket(int book, const Object& button);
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
    void setItem(int book, const Object& button);
    void showTick();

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

// A book on the shelf: a press takes out its copy.
class LibraryShelfBook : public Component {
public:
    struct Setup {
        int book = 0;
        Handle<LibraryBooksRoom> room;
    };

    explicit LibraryShelfBook(Setup setup) : setup_(std::move(setup)) {}

    void OnPressed() override;

private:
    Setup setup_;
};

// The copy under the finger, from the frame it is made until the finger is lifted.
class LibraryDraggedBook : public Component {
public:
    struct Setup {
        Handle<LibraryBooksRoom> room;
        Vec2 defPosition;
    };

    explicit LibraryDraggedBook(Setup setup) : setup_(std::move(setup)) {}

    void OnUpdate() override;
    void onResetPosition();

    bool isFalling = false;
    bool isDrag = true;

private:
    bool isOverBasket() const;

    Setup setup_;
};

}  // namespace Nimbrook
