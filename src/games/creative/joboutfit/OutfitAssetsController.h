// One of the outfit carousels over the figure: a row of hats, shirts or trousers that shows one
// item at a time and wraps around endlessly. A swipe on its touch area turns it; so does a tap, the
// next item in the right half of the screen and the previous one in the left, which also presses
// that arrow. During the tutorial only the arrow that the hand points at answers a tap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/creative/joboutfit/OutfitJobsController.h"

namespace Nimbrook {

class OutfitAssetsController : public Component {
public:
    enum class DraggedDirection { Up, Down, Right, Left, None };
    using TutorialCallback = std::function<void()>;

    struct Setup {
        OutfitPiece type = OutfitPiece::HAT;
        // Found in the scene when not given.
        Handle<OutfitJobsController> jobs;
        // In carousel order; item 0 is on show at the start. They are children of this object.
        std::vector<Handle<Object>> items;
        Handle<Object> btnNext;
        Handle<Object> btnPrev;
        // Its width is the step between items; its name must be its own in the scene.
        Handle<Object> swipeArea;
        float step = 4;
        Handle<Object> light;
        std::vector<AudioClip> praise;
    };
    static constexpr float moveSeconds = 0.5f;

    explicit OutfitAssetsController(Setup setup) : setup_(std::move(setup)) {}

    // 0 names the next arrow, 1 the previous one.
    void setActiveButtonTutorial(int button, TutorialCallback callback);
    // Locks the carousel for a moment as the tutorial hands over to the game.
    void setTutorialFinished();
    void animatecustoms(DraggedDirection direction, float seconds);

    OutfitPiece type() const { return setup_.type; }
    int activeCustomIndex() const { return activeCustomIndex_; }
    const std::vector<Handle<Object>>& items() const { return setup_.items; }
    const Object& shownItem() const { return *setup_.items.at(activeCustomIndex_); }
    Object& btnNext() const { return *setup_.btnNext; }
    Object& btnPrev() const { return *setup_.btnPrev; }
    Object& swipeAreaContainer() const { return *setup_.swipeArea; }
    bool isPlaying() const { return isPlaying_; }

    void OnStarted() override;
    void OnUpdate() override;

private:
    void onPress();
    void onRelease();
    void tapButton(bool next);
    bool isSwipeValid() const;
    void setItemPositions();
    void flicker();
    // The outfit check, when a move has ended.
    void onAnimationCompleted();
    void release();
    Routine playGreatVo();
    std::string tweenId(std::size_t item) const;

    Setup setup_;
    bool isPlaying_ = false;
    bool isTutorialShowing_ = false;
    bool userAction_ = false;
    bool isAnimating_ = false;
    Vec2 pressViewport_{};
    float pressX_ = 0;
    float screenWidth_ = 1;
    bool firstScroll_ = true;
    int activeCustomIndex_ = 0;
    int maxCustoms_ = 0;
    int firstIndex_ = 0;
    int lastIndex_ = 0;
    DraggedDirection swipeDirection_ = DraggedDirection::None;
    Vec2 nextAt_{}, prevAt_{};
    Vec2 nextScale_{1}, prevScale_{1};
    int activeButtonTutorial_ = 0;
    TutorialCallback tutorialCallback_;
    bool isTutorialNextApplied_ = false;
    bool isTutorialPrevApplied_ = false;
};

}  // namespace Nimbrook
