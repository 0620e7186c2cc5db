// The levels of the blocks: which shapes each offers, how high the flag stands, when a tower is
// tall enough, and the camera that climbs with it. Levels never end the game: the child builds one
// tower after another until leaving by back.
#pragma once

#include <vector>

#include "core/motion/CastMember.h"
#include "platform/Runtime.h"

namespace Nimbrook::Blocks {

enum class ShapeType { Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Shape8, Shape9 };
enum class LevelDifficulty { Easey, Medium, Hard };

// A shape that a level may offer, with its button's icon and its weight in percent.
struct BlockObject {
    Picture shapeIcon;
    ShapeType shapeType = ShapeType::Shape1;
    float probability = 100;
};

struct LevelRules {
    float startHeight = 2;
    float heightIncrement = 1;
    float nextLevelDelay = 2;
    int mediumShapeCount = 5;
    int hardShapeCount = 7;
    // Above this height the camera shows the child where the flag went.
    float cameraFocusThreshold = 5;
    int mediumDifficultyCount = 5;
    int hardDifficultyCount = 10;
};

struct LevelProperties {
    int shapesCount = 9;
    float height = 2;
    LevelDifficulty difficulty = LevelDifficulty::Easey;
    std::vector<BlockObject> lstCurrentBlocks;
};

// The difficulty and number of shapes once `finished` levels are done.
void CheckDifficultyLevel(LevelProperties& level, int finished, const LevelRules& rules);
// Draws one by weight; the last when the draw runs past them all.
const BlockObject& GetRandomShapeByProbability(const std::vector<BlockObject>& shapes);
// A level offers each type at most twice.
bool IsValidShape(const LevelProperties& level, const BlockObject& shape);

class ShapesLevelManager;
class ShapeItem;

// The band that a resting block must reach: it counts while grounded blocks stay inside, each
// adding its own time, and the level is done when the count is full.
class LevelEndCollider : public Component {
public:
    struct Setup {
        float stayTime = 2;
        // Shows the count filling, from 0 to 1 across.
        Handle<Image> meter;
        Handle<Object> flag;
    };
    explicit LevelEndCollider(Setup setup) : setup_(std::move(setup)) {}

    Handle<ShapesLevelManager> shapeManager;

    void SetEndLevelYPosition(float y);
    void ActivateEndCollider() { ResetCounter(); }
    void ResetCounter();
    void SetCanCheckTime(bool canCheck) { canCheckTime_ = canCheck; }
    float stayCounter() const { return stayCounter_; }

    void OnAreaStay(Collider& other) override;
    void OnAreaExited(Collider& other) override;
    void OnUpdate() override;

private:
    Setup setup_;
    float stayCounter_ = 0;
    bool canCheckTime_ = true;
};

// Eases after the highest block that rests, never below where it began; a look at the flag
// overrules the easing while it lasts. Given a stage, it also keeps the stage and the target in
// view, under the header: it draws back as the target climbs, as far as `widest` allows, with the
// bottom of the view where it began.
class ShapesCameraController : public Component {
public:
    struct Setup {
        Handle<Object> target;
        float offset = 1.2f;
        float startDelay = 1;
        float trackingSpeed = 2;
        // How far below the top block the camera's middle stays.
        float below = 2.5f;
        Rect stage;
        float widest = 5;
        // The share of the view's height at its top that the header covers.
        float headerShare = 0;
    };
    explicit ShapesCameraController(Setup setup) : setup_(std::move(setup)) {}

    void SetTopBlockTransform(Handle<Object> block) { topTarget_ = std::move(block); }
    void FocusOnTarget();
    bool isFocusing() const { return focusing_; }

    void OnStarted() override;
    void OnLateUpdate() override;

private:
    Routine TweenCameraPosition();
    // The size, and the height of the middle, that show the stage and the target.
    std::pair<float, float> framing() const;

    Setup setup_;
    Handle<Object> topTarget_;
    Vec2 originalPosition_;
    // How far the target's pictures reach above its position.
    float targetReach_ = 0;
    bool focusing_ = false;
};

class ShapeCreator;
class ShapeInstantiatorUI;
class ShapeTutorial;

class ShapesLevelManager : public Component {
public:
    struct Setup {
        Handle<ShapeCreator> shapeCreator;
        Handle<ShapeInstantiatorUI> shapeInstantiatorUI;
        Handle<ShapesCameraController> cameraController;
        Handle<ShapeTutorial> shapeTutorial;
        Handle<LevelEndCollider> endZone;
        // Watches the tower, and cheers when it reaches the flag.
        Handle<CastMember> watcher;
        LevelRules rules;
        std::vector<BlockObject> lstEasyShapes, lstMediumShapes, lstHardShapes, lstAllShapes;
        AudioClip levelDone;
    };
    explicit ShapesLevelManager(Setup setup) : setup_(std::move(setup)) {}

    const LevelProperties& activeLevel() const { return level_; }
    int finishedLevels() const { return finishedLevelCount_; }

    void MoveToNextLevel();

    void OnStarted() override;
    void OnUpdate() override;

private:
    void SetStartLevel();
    void InitRandomLevels();
    void InitLevelShapes();
    const std::vector<BlockObject>& listFor(LevelDifficulty difficulty) const;

    Setup setup_;
    LevelProperties level_;
    int finishedLevelCount_ = 0;
};

}  // namespace Nimbrook::Blocks
