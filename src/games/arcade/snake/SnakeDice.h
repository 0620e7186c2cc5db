// The die of snakes and ladders: a cube thrown with a spin into walls, read by the face that
// points up once it has lain still twice in a row. While it rolls, the whole game runs three times
// faster.
#pragma once

#include <functional>
#include <optional>

#include "platform/physics/TumblingCube.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class Dice3dController : public Component {
public:
    enum class DiceValue { Hitted, Rotating, One, Two, Three, Four, Five, Six };
    using OnGetValueCallback = std::function<void(int)>;

    struct Setup {
        Handle<TumblingCube> cube;
        // The spin of a throw.
        float torque = 1.5f;
        // Once read, the die slides there, on the tray's parent, and shrinks to this, so that it
        // hides nothing while the child counts; it is thrown again from where the tray stood.
        std::optional<Vec2> restAt;
        float restScale = 1;
    };
    static constexpr float restSlide = 0.45f;
    static constexpr float rollingTimeScale = 3;
    static constexpr float checkEvery = 1;

    explicit Dice3dController(Setup setup) : setup_(std::move(setup)) {}

    // Calls back once with 1 to 6 when the die has come to rest.
    void roll(OnGetValueCallback onGetValueCallback);
    // Out of play, above the view.
    void resetDicePosition();
    // One look: the face up once the die is seen still twice in a row, else Rotating.
    DiceValue getDiceValue();
    bool isRolling() const { return rolling_; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void checkHittedOnWall();
    void checkValue();
    void onAppPauseStateChanged(bool isPaused);

    void layAside();

    Setup setup_;
    Vec2 throwAt_{};
    OnGetValueCallback onGetValueCallback_;
    Vec3 rotationTemp_{};
    bool rolling_ = false;
};

}  // namespace Nimbrook
