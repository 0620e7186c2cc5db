// The feelings variant of the swipe-sorting game. Each of three chests shows a face, and each ball
// carries a feeling: the child flicks the ball to the face that matches. A right one puffs smoke
// from the chest, and a child rises from it to show the feeling and say so. When the balls of a
// set of faces are sorted, new faces are drawn. The game is won as the bar fills.
//
// It stands beside the game's SwipeController on the same object and describes itself to it.
#pragma once

#include <map>

#include "games/learning/sorting/SwipeVariant.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"

namespace Nimbrook {

class SwipeController;

class SwipeGameEmotionsController : public Component {
public:
    struct Setup {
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

    explicit SwipeGameEmotionsController(Setup setup) : setup_(std::move(setup)) {}

    // What the game's SwipeController is to play.
    SwipeVariant variant();

private:
    // New faces on the chests in play, each with a spark.
    void setFaces(const std::vector<Handle<Object>>& containers);
    // The balls whose feeling shows on a chest; a feeling on two chests brings its ball twice.
    std::vector<Handle<Object>> ballsFor(const std::vector<Handle<Object>>& containers);
    void addSmokeParticle(SwipeController& game, Object& container);
    void react(Object& container, const std::string& emotion);

    Setup setup_;
};

}  // namespace Nimbrook
