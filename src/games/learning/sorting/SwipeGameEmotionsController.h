// The feelings variant of the swipe-sorting game. Each of three chests shows a face, and each ball
// carries a feeling: the child flicks the ball to the face that matches. A right one puffs smoke
// from the chest, and a child rises from it to show the feeling and say so. When the balls of a
// set of faces are sorted, new faces are drawn. The game is won as the bar fills.
#pragma once

#include <map>

#include "games/learning/sorting/SwipeController.h"
#include "platform/audio/AudioClip.h"

namespace Nimbrook {

class SwipeGameEmotionsController : public SwipeController {
public:
    struct Setup {
        SwipeController::Setup game;
        // One face for each feeling.
        std::vector<Picture> listFaces;
        std::vector<Handle<Object>> listBalls;
        // By feeling, the children who show it; the first three are drawn from.
        std::map<std::string, std::vector<Picture>> characters;
        // By child and feeling, as "mirel_angry", what that child may say.
        std::map<std::string, std::vector<AudioClip>> lines;
        Picture veskoPopup, mirelPopup, tarloPopup;
        // The size to which the chests pop up.
        Vec2 containerDefault{1};
        Template smokeParticlePref, sparkParticlePref;
        // Above each chest, where the smoke rises.
        float smokeY = 2.5f;
    };

    explicit SwipeGameEmotionsController(Setup setup);

private:
    void startSequence() override;
    void setContainers() override;
    void addNewItem() override;
    void checkIfCorrect() override;
    bool matches(const Object& ball, const Object& container) const override;
    int tutorialNumber(const Object& ball) const override;
    void onLanded() override;

    void setItems();
    void shuffleFaces();
    void addSmokeParticle(Object& container);
    void react(Object& container, const std::string& emotion);

    Setup emotions_;
    std::vector<Handle<Object>> listBalls;
};

}  // namespace Nimbrook
