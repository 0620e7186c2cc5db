// A cube under 3D physics in a tray of its own: a floor at height 0 and four walls that can be
// switched off. It is seen from above by a camera of its own and drawn lit, face by face, over
// the 2D scene at its object's place, where one unit of the tray's floor is one unit of the
// object. While the cube lies still it sleeps, so its orientation then stays exactly the same;
// above the camera it is not drawn at all.
//
//     auto& die = tray.add<TumblingCube>({.faces = {"dice/5", "dice/3", ...}});
//     die.place({0, 3, 0}, randomTurn);
//     die.setSimulated(true);
//     die.spin(die.axis(TumblingCube::forward) * 4.f);
#pragma once

#include <array>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/Renderer.h"

namespace Nimbrook {

class TumblingCube : public Renderer {
public:
    // The cube's own axes, as its faces are numbered: +x, -x, +y, -y, +z, -z.
    enum Axis { right, left, up, down, forward, back };

    struct Setup {
        std::array<Picture, 6> faces;
        float size = 1;
        // The walls stand at these distances from the middle, along x and z.
        Vec2 trayHalf{3, 2};
        float mass = 1;
        float friction = 0.6f;
        float bounciness = 0.3f;
        // Where the camera looks from, above the middle and tilted towards -z.
        float cameraHeight = 9;
        float cameraTilt = 20;
        // The light comes from above, a little from the left and the front.
        Vec3 light{-0.35f, 1, -0.45f};
    };

    explicit TumblingCube(Setup setup);
    ~TumblingCube() override;

    // Moves it there at rest, as a fresh throw does.
    void place(Vec3 position, glm::quat orientation);
    Vec3 position() const;
    glm::quat orientation() const;
    // Each angle from 0 up to 360, in degrees.
    Vec3 eulerDegrees() const;
    // One of its axes in the tray.
    Vec3 axis(Axis axis) const;
    // The length of its edges.
    float edge() const { return setup_.size; }

    // Off, it neither falls nor touches anything, and stays where it was put.
    void setSimulated(bool simulated);
    bool isSimulated() const { return simulated_; }
    void setWalls(bool standing);
    bool hasWalls() const { return walls_; }
    // An angular impulse, in the tray's axes.
    void spin(Vec3 impulse);
    bool isSleeping() const;

    void OnFixedUpdate() override;
    void draw(Painter& painter) const override;
    Rect bounds() const override;

    // Where a point of the tray shows on the object; none above the camera.
    std::optional<Vec2> project(Vec3 point) const;

private:
    struct World;

    Setup setup_;
    std::unique_ptr<World> world_;
    bool simulated_ = false;
    bool walls_ = false;
};

}  // namespace Nimbrook
