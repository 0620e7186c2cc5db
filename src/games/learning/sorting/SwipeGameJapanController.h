// The queueing variant of the swipe-sorting game. Its three containers are lanes where people
// queue, a few of them there from the start. Each person drops in at the spot, their two things pop
// in, and a flick sends them to walk to the end of the chosen lane, where they stay. Someone in the
// wrong lane vanishes in smoke, and the third mistake loses the game. It starts when the travel
// globe has landed. With lane mode off it plays as the swipe-sorting game does.
#pragma once

#include "games/learning/sorting/SwipeController.h"

namespace Nimbrook {

class SwipeGameJapanController : public SwipeController {
public:
    struct Setup {
        SwipeController::Setup game;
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

    // What the travel globe calls as it lands.
    void startGameFromPlane();

private:
    void startSequence() override;
    void addNewItem() override;
    void throwTo(Object& target) override;
    void checkIfCorrect() override;
    void onAudioIconHidden() override;

    void setDefaultPeople();
    void popInPart(Handle<Object> part, Vec2 size, float delay, Handle<Object> next);
    void showEndScreenOnLoseWithDelay();
    std::vector<Handle<Object>>& laneOf(const Object& container);
    int& nextFreePlaceOf(const Object& container);

    Setup japan_;
    int leftActiveIndex = 0, centerActiveIndex = 0, rightActiveIndex = 0;
    int sortingLayerLastIndex = 100;
    int attempts = 3;
};

}  // namespace Nimbrook
