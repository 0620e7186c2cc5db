/*
 * Throws the cube, looks at it at intervals until it lies still and passes the number of its upper
 * face to the caller. checkHittedOnWall repeats until the cube is still between its walls and
 * takes them away, then checkValue repeats until it is still again and reports. Both read
 * getDiceValue, which compares the angles with those of the look before. The global time scale is
 * raised for the throw and put back with the result.
 */
#include "games/arcade/snake/SnakeDice.h"

#include "core/AppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr Vec3 dropFrom{0, 3, 0};
constexpr Vec3 parkedAt{0, 10, 0};
// Closer than this, two looks see the same orientation.
constexpr float stillness = 1e-10f;
constexpr const char* asideId = "dieAside";

}  // namespace

void Dice3dController::OnCreated() {
    // layAside moves the tray, so its first place is kept for roll to return to.
    throwAt_ = object().localPosition;
    setup_.cube->setSimulated(false);
    setup_.cube->place(parkedAt, glm::quat(1, 0, 0, 0));
    if (AppManager::instance) {
        hub().setOnAppPauseStateChanged(
            {*this, [this](bool paused) { onAppPauseStateChanged(paused); }});
    }
}

void Dice3dController::OnDestroyed() {
    // A die destroyed in mid-throw would otherwise leave the whole game at triple speed.
    Time::setScale(1);
    cancelAllCalls();
    if (AppManager::instance) hub().setOnAppPauseStateChanged({});
}

void Dice3dController::onAppPauseStateChanged(bool isPaused) {
    object().opacity = isPaused ? 0 : 1;
}

void Dice3dController::roll(OnGetValueCallback onGetValueCallback) {
    Time::setScale(rollingTimeScale);
    // A slide still running from the last result would pull the tray away from its throwing place.
    Tweens::kill(asideId);
    object().localPosition = throwAt_;
    object().scale = Vec2(1);
    auto& cube = *setup_.cube;
    cube.setWalls(true);
    cube.setSimulated(false);
    onGetValueCallback_ = std::move(onGetValueCallback);
    const Vec3 turn(Random::between(0, 360), Random::between(0, 360), Random::between(0, 360));
    cube.place(dropFrom, glm::quat(glm::radians(turn)));
    cube.setSimulated(true);
    cube.spin(cube.axis(TumblingCube::forward) * setup_.torque);
    rolling_ = true;
    rotationTemp_ = {};
    cancelAllCalls();
    after(checkEvery, "checkHittedOnWall", [this] { checkHittedOnWall(); });
}

Dice3dController::DiceValue Dice3dController::getDiceValue() {
    const auto& cube = *setup_.cube;
    const Vec3 angles = cube.eulerDegrees();
    const Vec3 moved = angles - rotationTemp_;
    if (glm::dot(moved, moved) >= stillness) {
        rotationTemp_ = angles;
        return DiceValue::Rotating;
    }
    // Forgetting the angles starts a new comparison, so checkValue does not reuse the stillness
    // seen before the walls went.
    rotationTemp_ = {};
    const std::pair<TumblingCube::Axis, DiceValue> faces[] = {
        {TumblingCube::forward, DiceValue::One}, {TumblingCube::back, DiceValue::Six},
        {TumblingCube::right, DiceValue::Five},  {TumblingCube::left, DiceValue::Three},
        {TumblingCube::up, DiceValue::Four},     {TumblingCube::down, DiceValue::Two},
    };
    for (const auto& [axis, value] : faces) {
        // An axis less than 60 degrees from straight up rounds to 1: a tilt of 20 degrees gives
        // 0.94 and still counts.
        if (std::nearbyint(glm::dot(cube.axis(axis), Vec3(0, 1, 0))) == 1) return value;
    }
    return DiceValue::Rotating;
}

void Dice3dController::checkHittedOnWall() {
    if (getDiceValue() == DiceValue::Rotating) {
        after(checkEvery, "checkHittedOnWall", [this] { checkHittedOnWall(); });
        return;
    }
    // A die that leant on a wall falls flat once the walls are gone.
    setup_.cube->setWalls(false);
    after(checkEvery, "checkValue", [this] { checkValue(); });
}

void Dice3dController::checkValue() {
    const DiceValue value = getDiceValue();
    if (value == DiceValue::Rotating) {
        after(checkEvery, "checkValue", [this] { checkValue(); });
        return;
    }
    Time::setScale(1);
    rolling_ = false;
    layAside();
    // Hitted and Rotating come first in the enum, so One is 2 and becomes 1, and Six is 7 and
    // becomes 6.
    const int number = static_cast<int>(value) - 1;
    if (onGetValueCallback_) onGetValueCallback_(number >= 1 && number <= 6 ? number : 0);
}

void Dice3dController::layAside() {
    if (!setup_.restAt) return;
    const auto& cube = *setup_.cube;
    const Vec2 lies = cube.project(cube.position()).value_or(Vec2(0));
    // The cube may lie off the tray's centre, and that offset shrinks with the tray. With restAt
    // (300, -200), scale 0.5 and the cube at (100, 40), the tray goes to (250, -220), which puts
    // the cube itself on restAt.
    const Vec2 to = *setup_.restAt - lies * setup_.restScale;
    object().moveLocalTo(to, restSlide).ease(Ease::InOutCubic).id(asideId);
    object().scaleTo(setup_.restScale, restSlide).ease(Ease::InOutCubic).id(asideId);
}

void Dice3dController::resetDicePosition() {
    setup_.cube->setSimulated(false);
    setup_.cube->place(parkedAt, setup_.cube->orientation());
}

}  // namespace Nimbrook
