// Vesko, Mirel or Tarlo, alive: the figure breathes, blinks and changes its pose with a bounce.
//
//     addCastMember(room, "mirel", "wave").object().at(4, -4).scaled(0.8f).ordered(2);
#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace Nimbrook {

class CastMember : public Component {
public:
    CastMember(std::string who, std::string pose, Object& figure);

    // A pose of the sheet `cast`, such as "cheer" or "cry"; the empty one is standing.
    void setPose(std::string pose);
    // Takes a pose for a while, then goes back to the one it had.
    void react(std::string pose, float seconds);

    void OnEnabled() override;
    void OnUpdate() override;

private:
    std::string pictureName() const;
    void show(std::string pose);
    Routine blink();

    std::string who_;
    std::string restingPose_;
    std::string pose_;
    Handle<Object> figure_;
    float breath_;
    // Where the breath last showed the figure.
    std::vector<Vec2> shown_;
};

// In the world or on a canvas. Its origin is between its feet, and it is 500 picture units tall.
CastMember& addCastMember(Object& parent, std::string who, std::string pose = "");

}  // namespace Nimbrook
