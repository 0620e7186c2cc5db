// The spot-the-difference game: two copies of a picture, three levels of three, four and five
// differences. It chooses each level's differences among the candidate spots, marks a find on
// both copies, hints at one still to find after a quiet while, and slides the pictures out and
// in between levels.
#pragma once

#include <array>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class GameProgressController;
class StdSfxManager;

class StdGameController : public Component {
public:
    static constexpr int gameLevelMax = 3;
    using Spots = std::vector<Handle<Object>>;

    struct Setup {
        Handle<Object> containerLeft;
        Handle<Object> containerRight;
        // Optional: shown in the second and third levels.
        Handle<Object> asset1L;
        Handle<Object> asset1R;
        // The candidate spots of each level; entry i of the left and the right list make pair i.
        std::array<Spots, gameLevelMax> listItemsImageLeft;
        std::array<Spots, gameLevelMax> listItemsImageRight;
        // Decorations of each level alone.
        std::array<std::vector<Handle<Object>>, gameLevelMax> listAssetsLevel;
        // Bears a SelectionCircleController.
        Template selectionCirclePref;
        // Bears the GameProgressController.
        Handle<Object> lampContainer;
        Handle<StdSfxManager> stdSfxManager;
        // A spot is placed by a corner, and its first child marks its middle, where the circle
        // goes; otherwise the circle goes on the spot's own place.
        bool circleOnSpotChild = false;
    };

    explicit StdGameController(Setup setup) : setup_(std::move(setup)) {}

    void OnStarted() override;

    // A difference found, on both copies.
    Event<> found;

private:
    Routine prepareLevel(float delay);
    int getLevelReached() const;
    void setLevelReached(int level) const;
    void showLevelAssets(int level);
    void hideItems(const Spots& items, bool state);
    void setItem(int index);
    void addButton(Object& item, int index);
    void onClick(Handle<Object> item, int index);
    void stopCatching(Object& item);
    void setSelectionCircle(Object& container, Vec2 position);
    void setHintWithDelay();
    void scheduleHint(float seconds);
    void showHint(int index);
    void loadNext();
    void animateUI(bool outScreen, bool animate);

    Setup setup_;
    Handle<GameProgressController> lamps_;
    Spots listItemsImageLeft_, listItemsImageRight_;
    std::vector<int> listIndexes_;
    std::vector<int> listSolved_;
    std::vector<Handle<Object>> listSelectionCircle_;
    int maxItems_ = 0;
    int solved_ = 0;
    int level_ = 1;
    int gameLevel_ = 0;
    float hintTimer_ = 0;
    bool isFoundBefore_ = false;
};

}  // namespace Nimbrook
