// The clerk's desk: the three books laid out beside the clerk, then the desk from above, where
// each book is tapped, opened and stamped with today's date.
#pragma once

#include <functional>
#include <vector>

#include "games/shop/common/ShopParts.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"

namespace Nimbrook {

class LibraryStampingController;

// Where on a book the stamp comes down.
class LibraryStampContainer : public Component {};

class LibraryStampToolController : public Component {
public:
    struct Setup {
        AudioClip thumpSfx;
        Handle<Shop::ShopVoManager> voice;
        // Far to the right, off screen, where the stamp waits and goes back to.
        float restX = 30;
    };

    explicit LibraryStampToolController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    // Nothing while a stamping is under way.
    void stampNow(Object& book, std::function<void()> onStampingCompleted);

private:
    void resetPosition();
    Routine praise();

    Setup setup_;
    Vec2 stampingScale_{1}, movingScale_{1.5f};
    bool isStampingInProgress_ = false;
    std::function<void()> onStampingCompleted_;
};

// A book on the desk seen from above.
class LibraryStampingController : public Component {
public:
    enum class Positions { LEFT, MIDDLE, RIGHT };

    struct Setup {
        // Opens by turning over its spine.
        Handle<Object> bookCover;
        // The stamp's mark inside, with its date.
        Handle<Object> stamp;
        Handle<Object> stampTxt;
        Positions position = Positions::LEFT;
        // Where it lies on a 4:3 screen, at the smaller size.
        float xAt4by3 = 0;
        float scaleAt4by3 = 0.85f;
        AudioClip openSfx;
    };

    explicit LibraryStampingController(Setup setup) : setup_(std::move(setup)) {}

    void OnEnabled() override;
    void OnTapped() override;

    void showBook(const std::vector<Picture>& list, const std::string& bookName, float delay,
                  std::function<void(Object&)> onBookStampClicked);
    void setStamp();
    bool isTaken() const { return taken_; }

private:
    void openCover();

    Setup setup_;
    Vec2 bookDefScale_{0};
    Vec2 bookCoverDefRotation_;
    std::string bookSpriteName_;
    std::function<void(Object&)> onBookStampClicked_;
    bool taken_ = false;
};

class LibraryCashSceneController : public Component {
public:
    struct Setup {
        Handle<Object> basket;
        Handle<Object> basketContainer;
        Handle<Object> itemsContainerWithClerk;
        std::vector<Handle<Object>> listItemDefPositionsWithClerk;
        Handle<Object> cashFader;
        std::vector<Handle<Object>> listItemsToHideWithClerk;
        std::vector<Handle<Object>> listItemsToShowAfterClerk;
        // Left, middle and right, and the rooms whose books they show.
        std::vector<Handle<LibraryStampingController>> listBooksOnTableTopView;
        std::vector<std::vector<Picture>> flatCovers;
        Handle<LibraryStampToolController> stampTool;
        Handle<Object> handTutorial;
        Handle<Shop::ShopVoManager> voice;
        // The game's own: keep the shop still, and go on to the end.
        std::function<void()> holdShop;
        std::function<void(const std::vector<Handle<Object>>& items)> onDone;
    };

    explicit LibraryCashSceneController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void startScene();
    void stopHandTutorial();
    void onStartScene();

    // While a cover turns, no other book answers.
    bool isStampingAnimationPlaying = false;
    int stampItemsCount() const { return stampItemsCount_; }

private:
    Routine placeBasket();
    void startStampingBooksScene();
    void onStampBook(Object& book);
    void onStampingBookCompleted();

    Setup setup_;
    std::vector<Handle<Object>> listItems_;
    int stampItemsCount_ = 0;
    int stampItemsMax_ = 3;
};

}  // namespace Nimbrook
