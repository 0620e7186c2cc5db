/*
 * Simulates one cube in a Bullet world of its own and paints it as flat pictures through a
 * hand-made perspective camera. The cube's Bullet transform is the only record of where it is:
 * placing writes it, the fixed update advances it, and drawing, bounds and the getters read it.
 * The cube and the walls are built once, then put into the world or taken out of it by their
 * switches, so a cube that is switched off keeps its pose.
 */
#include "platform/physics/TumblingCube.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/time/Time.h"

namespace Nimbrook {

namespace {

// Used for both the movement and the spin.
constexpr float damping = 0.1f;
// Slow enough for this long, it sleeps.
constexpr float sleepingSpeed = 0.25f;
// The least depth in front of the camera at which a point is still projected.
constexpr float nearest = 0.5f;
// The share of its colour that a face keeps when no light falls on it.
constexpr float ambient = 0.62f;
// Picture units across a face's picture.
constexpr float facePicture = 100;
constexpr float shadowPicture = 100;
// In edges of the cube, when its centre is at floor height.
constexpr float shadowWidth = 1.5f;
constexpr Color shadowTint{1, 1, 1, 0.55f};
const Picture shadow = "ui/shadow";

btVector3 toBullet(Vec3 value) {
    return {value.x, value.y, value.z};
}
Vec3 fromBullet(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}

// In the order of the Axis enum and of the faces in Setup, with opposite sides next to each other.
// axis() and draw() index by this order.
const std::array<Vec3, 6> normals = {Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                     Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};

}  // namespace

// The order of the members matters, as they are destroyed from last to first: the world goes
// before the parts that it was built from, and each body before its shape.
struct TumblingCube::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btStaticPlaneShape floorShape{btVector3(0, 1, 0), 0};
    std::unique_ptr<btRigidBody> floor;
    std::vector<std::unique_ptr<btCollisionShape>> wallShapes;
    std::vector<std::unique_ptr<btRigidBody>> walls;
    std::unique_ptr<btBoxShape> cubeShape;
    std::unique_ptr<btRigidBody> cube;

    static std::unique_ptr<btRigidBody> fixed(btCollisionShape& shape, float friction,
                                              float bounciness) {
        // Mass 0 makes a body static in Bullet.
        auto body = std::make_unique<btRigidBody>(0, nullptr, &shape);
        body->setFriction(friction);
        body->setRestitution(bounciness);
        return body;
    }
};

// Only the floor joins the world here. The walls wait for setWalls() and the cube for
// setSimulated().
TumblingCube::TumblingCube(Setup setup)
    : setup_(std::move(setup)), world_(std::make_unique<World>()) {
    auto& parts = *world_;
    parts.world.setGravity(btVector3(0, -9.81f, 0));
    parts.floor = World::fixed(parts.floorShape, setup_.friction, setup_.bounciness);
    parts.world.addRigidBody(parts.floor.get());
    const Vec2 half = setup_.trayHalf;
    // Each wall as its inward normal and a point on it; the y of trayHalf lies along z.
    const std::array<std::pair<Vec3, Vec3>, 4> sides = {{
        {{1, 0, 0}, {-half.x, 0, 0}},
        {{-1, 0, 0}, {half.x, 0, 0}},
        {{0, 0, 1}, {0, 0, -half.y}},
        {{0, 0, -1}, {0, 0, half.y}},
    }};
    for (const auto& [inwards, at] : sides) {
        // Bullet wants the plane's distance along its normal. With a half width of 3, the wall at
        // x = -3 has the normal (1, 0, 0) and the constant -3, which leaves x above -3 free; the
        // opposite wall also gets -3.
        auto& shape = parts.wallShapes.emplace_back(
            std::make_unique<btStaticPlaneShape>(toBullet(inwards), glm::dot(inwards, at)));
        parts.walls.push_back(World::fixed(*shape, setup_.friction, setup_.bounciness));
    }

    const float halfSize = setup_.size / 2;
    parts.cubeShape = std::make_unique<btBoxShape>(btVector3(halfSize, halfSize, halfSize));
    btVector3 inertia;
    parts.cubeShape->calculateLocalInertia(setup_.mass, inertia);
    // Without a motion state, the body's world transform is the one place where its pose is kept.
    parts.cube =
        std::make_unique<btRigidBody>(setup_.mass, nullptr, parts.cubeShape.get(), inertia);
    parts.cube->setFriction(setup_.friction);
    parts.cube->setRestitution(setup_.bounciness);
    parts.cube->setDamping(damping, damping);
    parts.cube->setSleepingThresholds(sleepingSpeed, sleepingSpeed);
}

// The bodies are destroyed before the world, so they must leave it first. The two switches do
// nothing for parts that are out already.
TumblingCube::~TumblingCube() {
    auto& parts = *world_;
    setSimulated(false);
    setWalls(false);
    parts.world.removeRigidBody(parts.floor.get());
}

void TumblingCube::place(Vec3 position, glm::quat orientation) {
    auto& cube = *world_->cube;
    btTransform transform;
    transform.setOrigin(toBullet(position));
    // Bullet's quaternion takes w last, while the glm constructor used in orientation() takes it
    // first.
    transform.setRotation(btQuaternion(orientation.x, orientation.y, orientation.z, orientation.w));
    cube.setWorldTransform(transform);
    cube.setLinearVelocity(btVector3(0, 0, 0));
    cube.setAngularVelocity(btVector3(0, 0, 0));
    cube.clearForces();
    // A new transform does not wake a sleeping body, which would then hang where it was put.
    if (simulated_) cube.activate(true);
}

Vec3 TumblingCube::position() const {
    return fromBullet(world_->cube->getWorldTransform().getOrigin());
}

glm::quat TumblingCube::orientation() const {
    const btQuaternion turn = world_->cube->getWorldTransform().getRotation();
    return {turn.w(), turn.x(), turn.y(), turn.z()};
}

Vec3 TumblingCube::eulerDegrees() const {
    Vec3 angles = glm::degrees(glm::eulerAngles(orientation()));
    for (int index = 0; index < 3; ++index) {
        // fmod keeps the sign, so -90 stays -90 and the next line turns it into 270.
        angles[index] = std::fmod(angles[index], 360.f);
        if (angles[index] < 0) angles[index] += 360;
        // A hair below 0 rounds up to 360 when turned positive.
        if (angles[index] >= 360) angles[index] = 0;
    }
    return angles;
}

Vec3 TumblingCube::axis(Axis axis) const {
    return orientation() * normals[axis];
}

// The early return keeps the cube from being added to the world, or removed from it, twice.
void TumblingCube::setSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    auto& parts = *world_;
    if (simulated) {
        parts.world.addRigidBody(parts.cube.get());
        parts.cube->activate(true);
    } else {
        parts.world.removeRigidBody(parts.cube.get());
        // Switched on again, the cube then starts at rest and not with its old speed.
        parts.cube->setLinearVelocity(btVector3(0, 0, 0));
        parts.cube->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void TumblingCube::setWalls(bool standing) {
    if (standing == walls_) return;
    walls_ = standing;
    auto& parts = *world_;
    for (auto& wall : parts.walls) {
        if (standing) {
            parts.world.addRigidBody(wall.get());
        } else {
            parts.world.removeRigidBody(wall.get());
        }
    }
    // A cube that leant on a wall falls over.
    if (simulated_) parts.cube->activate(true);
}

// Does nothing while the cube is switched off. Bullet does not move a sleeping body, so the cube
// is woken before the impulse.
void TumblingCube::spin(Vec3 impulse) {
    if (!simulated_) return;
    world_->cube->activate(true);
    world_->cube->applyTorqueImpulse(toBullet(impulse));
}

// A cube that is switched off counts as sleeping. One that Bullet is merely about to put to sleep
// does not.
bool TumblingCube::isSleeping() const {
    return !simulated_ || world_->cube->getActivationState() == ISLAND_SLEEPING;
}

void TumblingCube::OnFixedUpdate() {
    // With 0 substeps Bullet advances by exactly the time given, in one step, and neither saves up
    // time nor interpolates.
    if (simulated_) world_->world.stepSimulation(Time::fixedStep, 0, Time::fixedStep);
}

// The camera looks at the middle of the floor from cameraHeight away. The focal length is that
// same distance, so the middle shows at scale 1 and nearer points larger: with height 9 and no
// tilt, the point (1, 3, 0) has depth 6 and shows at x = 1.5. Upwards in the picture is towards +z
// and +y.
std::optional<Vec2> TumblingCube::project(Vec3 point) const {
    const float tilt = glm::radians(setup_.cameraTilt);
    const Vec3 eye(0, setup_.cameraHeight * std::cos(tilt), -setup_.cameraHeight * std::sin(tilt));
    const Vec3 forward = glm::normalize(-eye);
    const Vec3 across(1, 0, 0);
    const Vec3 upwards = glm::cross(forward, across);
    const Vec3 offset = point - eye;
    const float depth = glm::dot(offset, forward);
    // Dividing by a depth near 0 would blow the point up, and a negative one would mirror it.
    if (depth < nearest) return std::nullopt;
    const float focal = setup_.cameraHeight;
    return Vec2(glm::dot(offset, across), glm::dot(offset, upwards)) * (focal / depth);
}

void TumblingCube::draw(Painter& painter) const {
    const Vec3 centre = position();
    // One point, an edge above the centre, decides for the cube and its shadow together.
    if (!project(centre + Vec3(0, setup_.size, 0))) return;
    if (const auto floor = project({centre.x, 0, centre.z})) {
        // The shadow shrinks as the cube rises: with edge 1 it is 1.5 / 2 = 0.75 wide at height 4.
        // The lower limit keeps it from growing when the centre is below the floor.
        const float width = shadowWidth * setup_.size / std::max(1.f, 1 + centre.y * 0.25f);
        const float scale = width / shadowPicture;
        painter.draw(shadow, Affine::from(*floor, 0, {scale, scale * 0.5f}), shadowTint);
    }
    const float tilt = glm::radians(setup_.cameraTilt);
    const Vec3 eye(0, setup_.cameraHeight * std::cos(tilt), -setup_.cameraHeight * std::sin(tilt));
    const Vec3 light = glm::normalize(setup_.light);
    const glm::quat turn = orientation();
    const float half = setup_.size / 2;

    struct Face {
        int index;
        float distance;
    };
    std::vector<Face> seen;
    for (int index = 0; index < 6; ++index) {
        const Vec3 normal = turn * normals[index];
        const Vec3 middle = centre + normal * half;
        // Faces turned away from the eye, or seen exactly edge-on, are left out.
        if (glm::dot(normal, eye - middle) <= 0) continue;
        seen.push_back({index, glm::distance(eye, middle)});
    }
    // Farthest first, so that nearer faces are painted over those behind.
    std::ranges::sort(seen, [](const Face& a, const Face& b) { return a.distance > b.distance; });
    for (const auto& face : seen) {
        const Vec3 normal = turn * normals[face.index];
        // Two edges of the face, at right angles to its normal.
        const Vec3 first = turn * normals[(face.index + 2) % 6] * half;
        // The normal has length 1, so this is half an edge long, like first.
        const Vec3 second = glm::cross(normal, first);
        const Vec3 middle = centre + normal * half;
        const auto at = project(middle);
        const auto alongFirst = project(middle + first);
        const auto alongSecond = project(middle + second);
        const auto backFirst = project(middle - first);
        const auto backSecond = project(middle - second);
        if (!at || !alongFirst || !alongSecond || !backFirst || !backSecond) continue;
        Affine placement;
        placement.origin = *at;
        // Each axis spans the face between the middles of two opposite edges. If these show 1 unit
        // apart, one picture unit becomes 0.01. An affine placement cannot narrow towards the far
        // side, so the taper within a face is lost.
        placement.xAxis = (*alongFirst - *backFirst) / facePicture;
        placement.yAxis = (*alongSecond - *backSecond) / facePicture;
        // From 0.62 for a face turned from the light to 1 for one facing it; a dot product of 0.5
        // gives 0.81.
        const float shade = ambient + (1 - ambient) * std::max(0.f, glm::dot(normal, light));
        const Color tint{color.r * shade, color.g * shade, color.b * shade, color.a};
        painter.draw(setup_.faces[face.index], placement, tint);
    }
}

// Projects a box that reaches a whole edge from the centre each way. The cube's corners lie about
// 0.87 edges out, so it fits however it is turned. Corners too near the camera are skipped, and
// with none left the result is an empty rectangle at the origin.
Rect TumblingCube::bounds() const {
    const Vec3 centre = position();
    const float reach = setup_.size;
    Rect around{{0, 0}, {0, 0}};
    bool any = false;
    for (const Vec3 corner : {Vec3(-1, -1, -1), Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, -1, -1),
                              Vec3(1, 1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, -1, 1)}) {
        const auto at = project(centre + corner * reach);
        if (!at) continue;
        // The first corner starts the rectangle; otherwise the origin would be included as well.
        around = any ? Rect{glm::min(around.min, *at), glm::max(around.max, *at)} : Rect{*at, *at};
        any = true;
    }
    return around;
}

}  // namespace Nimbrook
