// The queueing variant of the swipe-sorting game. Its three containers are lanes where people
// queue, a few of them there from the start. Each person drops in at the spot, their two things pop
// in, and a flick sends them to walk to the end of the chosen lane, where they stay. Someone in the
// wrong lane vanishes in smoke, and the third mistake loses the game. It starts when the travel
// globe has landed. With lane mode off it plays as the swipe-sorting game does.
//
// It stands beside the game's SwipeController on the same object and describes itself to it.
#pragma once

#include <array>

#include "games/learning/sorting/SwipeVariant.h"

namespace Nimbrook {

class SwipeController;

class SwipeGameJapanController : public Component {
public:
    struct Setup {
        bool isJapanGame = true;
        // Front to back. Each shows a person when active; an arrival stands where it stands, at
        // about its size.
        std::vector<Handle<Object>> listLeftDefPositions, listCenterDefPositions,
            listRightDefPositions;
        Template smokeParticlePref;
        // The first person waits for the game's spoken introduction.
        bool introFirst = true;
        // How the person on the spot stands.
        Vec2 itemDefaultScale{1};
        float itemDefaultRotation = 0;
    };

    explicit SwipeGameJapanController(Setup setup);

    // What the game's SwipeController is to play.
    SwipeVariant variant();
    // What the travel globe calls as it lands.
    void startGameFromPlane();

    void OnStarted() override;

private:
    void setDefaultPeople();
    void dropIn(Object& person, std::function<void()> ready);
    void popInPart(Handle<Object> part, Vec2 size, float delay, Handle<Object> next,
                   std::function<void()> ready);
    void walkToLane(Object& person, SwipeDirection lane);
    // In the wrong lane: smoke, and the third time the game is lost.
    void vanish(SwipeController& game, Object& person);
    void showEndScreenOnLoseWithDelay();

    Setup setup_;
    // Left, centre and right: the places, and the next free one.
    std::array<std::vector<Handle<Object>>, 3> lanes_;
    std::array<int, 3> activeIndex_{};
    int sortingLayerLastIndex = 100;
    int attempts = 3;
};

}  // namespace Nimbrook
