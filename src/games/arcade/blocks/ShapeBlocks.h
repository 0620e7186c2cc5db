// The blocks themselves: the column of buttons that makes them, the factory, a block that follows
// the finger, falls, stacks and turns when tapped, and the toy box that takes one away.
#pragma once

#include <vector>

#include "games/arcade/blocks/ShapesLevel.h"
#include "platform/particles/Particles.h"

namespace Nimbrook::Blocks {

class ShapeTutorial;

// The toy box: a block released over it goes in with a puff.
class DeleteZone : public Component {
public:
    struct Setup {
        Handle<Particles> burst;
        AudioClip deleteSound;
        Handle<Object> lid;
    };
    explicit DeleteZone(Setup setup) : setup_(std::move(setup)) {}

    void ShowDestroyEffect(const Object& block);

private:
    Setup setup_;
};

class ShapeCreator;

class ShapeItem : public Component {
public:
    struct Setup {
        // In pixels: a touch that moves less is a tap, which turns the block.
        float dragThreshold = 18;
        float turnImpulse = 5;
        AudioClip pick, rotate, hitOther, hitGround;
    };
    explicit ShapeItem(Setup setup) : setup_(std::move(setup)) {}

    // Hangs under the finger that made it until that finger lifts.
    void InitItemAfterInstantiate(ShapeCreator& creator);
    // Not yet let go of since it was made: the toy box cannot take it.
    bool IsFirstInst() const { return firstInst_; }
    // On the floor or on another block.
    bool IsGrounded() const { return supports_ > 0; }
    bool isFollowing() const { return canFollowPosition_; }
    bool isTurning() const { return !canRotate_; }

    void OnCreated() override;
    void OnUpdate() override;
    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override;
    void OnCollisionEntered(const Collision& collision) override;
    void OnCollisionExited(const Collision& collision) override;
    void OnAreaEntered(Collider& area) override;
    void OnAreaExited(Collider& area) override;

private:
    void SetItemPositionToMouse();
    void SetRigidbodyKinematic(bool kinematic);
    void FreezRigidBody();
    void CheckRotation();
    bool isSupport(const Collider& other) const;

    Setup setup_;
    Handle<Body> body_;
    Handle<AudioSource> sound_;
    Handle<ShapeCreator> creator_;
    Handle<DeleteZone> effect_;
    bool firstInst_ = false;
    bool canFollowPosition_ = false;
    bool wasDragged_ = false;
    bool touched_ = false;
    bool canRotate_ = true;
    bool canDestroy_ = false;
    // It rested on another block since it was last let go of: a fall to the floor now is a tumble.
    bool restedOnBlock_ = false;
    int supports_ = 0;
    Vec2 initMousePos_;
    Vec2 mouseOffset_;
    double lastContactTime_ = -1;
};

struct ShapePrefab {
    ShapeType shapeType;
    std::string name;
    Template objectPrefab;
};

class ShapeInstantiatorUI;

class ShapeCreator : public Component {
public:
    struct Setup {
        std::vector<ShapePrefab> lstShapesPrefab;
        // The level's end bursts one of these at every block.
        std::vector<Handle<Particles>> arrDestoryEffects;
        Handle<ShapeTutorial> shapeTutorial;
        Handle<Object> blocks;
        Handle<Collider> floor;
        Handle<CastMember> watcher;
        AudioClip createSound;
        AudioClip tumbleSound;
    };
    explicit ShapeCreator(Setup setup) : setup_(std::move(setup)) {}

    // The column turns its icons with the shapes.
    Handle<ShapeInstantiatorUI> shapeUI;

    void CreateShapeByType(ShapeType type);
    void RotateShapes();
    void DestroyAllCreatedShapes();
    // The toy box took it.
    void removeDeleted(ShapeItem& item);
    // A block that stood on another fell to the floor.
    void tumbled();
    // A block let go of came down on another.
    void stacked();

    const Handle<Collider>& floor() const { return setup_.floor; }
    const std::vector<Handle<ShapeItem>>& createdItems() const { return lstCreatedItems_; }
    int rotationAngle() const { return rotationAngle_; }
    int GetNumberOfBlocks() const { return currentShapeCount_; }
    int GetNumberOfRotates() const { return currentRotationCount_; }

private:
    void MakeDestroyEffect();
    void RemoveAllShapesFromScene();
    void countBlocks(int change);

    Setup setup_;
    std::vector<Handle<ShapeItem>> lstCreatedItems_;
    int rotationAngle_ = 0;
    int currentShapeCount_ = 0;
    int currentRotationCount_ = 0;
};

// One button of the column: a press makes its shape under the finger, at most one a second.
class ShapeButton : public Component {
public:
    struct Setup {
        Handle<ShapeCreator> shapeCreator;
        Handle<Object> icon;
    };
    explicit ShapeButton(Setup setup) : setup_(std::move(setup)) {}

    void InitButton(ShapeType type, const Picture& icon);
    ShapeType shapeType() const { return shapeType_; }
    Object& icon() const { return *setup_.icon; }

    void OnPressed() override;

private:
    Setup setup_;
    ShapeType shapeType_ = ShapeType::Shape1;
    bool canCreate_ = true;
};

class ShapeInstantiatorUI : public Component {
public:
    struct Setup {
        std::vector<Handle<ShapeButton>> lstButtons;
        float posDuration = 0.6f;
        float delayIncreaseVal = 0.08f;
    };
    explicit ShapeInstantiatorUI(Setup setup) : setup_(std::move(setup)) {}

    void InitButtons(const std::vector<BlockObject>& blocks);
    void ShowButtons();
    void HideButtons();
    void RotateButtons(float angle);

    void OnCreated() override;

private:
    void TweenButtonsPosition(float totalDelay);
    std::vector<Handle<ShapeButton>> activeButtons() const;

    Setup setup_;
    std::vector<float> homeY_;
};

}  // namespace Nimbrook::Blocks
