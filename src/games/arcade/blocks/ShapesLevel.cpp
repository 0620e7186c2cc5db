/*
 * Runs the tower levels, from the moment a tower is high enough to the start of the next level.
 * LevelEndCollider adds up the time standing blocks spend in its area and then calls
 * ShapesLevelManager::MoveToNextLevel. The manager clears the blocks, waits, raises the height,
 * picks a difficulty and deals new shapes to the buttons. On each update it also passes the
 * highest standing block to ShapesCameraController, which eases towards it unless a look at the
 * target has taken over the camera.
 */
#include "games/arcade/blocks/ShapesLevel.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/arcade/blocks/ShapeBlocks.h"
#include "games/arcade/blocks/ShapeTutorial.h"

namespace Nimbrook::Blocks {

namespace {

constexpr float zoneSlide = 0.25f;
constexpr float cameraTween = 1;
constexpr float cameraHold = 2;
constexpr float cheerSeconds = 2.5f;
constexpr int mostOfAType = 2;

}  // namespace

// With limits of 3 and 6, counts 0 to 2 are easy, 3 to 5 medium and 6 or more hard. The easy case
// leaves shapesCount as it was, which is the size of lstAllShapes set by SetStartLevel.
void CheckDifficultyLevel(LevelProperties& level, int finished, const LevelRules& rules) {
    if (finished < rules.mediumDifficultyCount) {
        level.difficulty = LevelDifficulty::Easey;
    } else if (finished < rules.hardDifficultyCount) {
        level.difficulty = LevelDifficulty::Medium;
        level.shapesCount = rules.mediumShapeCount;
    } else {
        level.difficulty = LevelDifficulty::Hard;
        level.shapesCount = rules.hardShapeCount;
    }
}

const BlockObject& GetRandomShapeByProbability(const std::vector<BlockObject>& shapes) {
    float total = 0;
    for (const auto& shape : shapes) total += shape.probability / 100;
    // The draw is scaled by the total, so the probabilities need not add up to 100. For 50, 30 and
    // 20, a draw of 0.6 passes the first, leaves 0.1 and takes the second. The last shape catches
    // a draw that rounding carries past the end, so the list must not be empty.
    float draw = total * Random::between(0, 1);
    for (const auto& shape : shapes) {
        const float weight = shape.probability / 100;
        if (draw < weight) return shape;
        draw -= weight;
    }
    return shapes.back();
}

bool IsValidShape(const LevelProperties& level, const BlockObject& shape) {
    return std::ranges::count(level.lstCurrentBlocks, shape.shapeType, &BlockObject::shapeType) <
           mostOfAType;
}

// --- The end zone

void LevelEndCollider::SetEndLevelYPosition(float y) {
    // A position of exactly zero is taken as not yet placed: the zone then jumps to its height,
    // and slides there on later levels.
    if (object().localPosition == Vec2()) {
        object().localPosition.y = y;
        return;
    }
    object().moveLocalYTo(y, zoneSlide).ease(Ease::OutCubic);
}

void LevelEndCollider::ResetCounter() {
    canCheckTime_ = true;
    stayCounter_ = 0;
}

void LevelEndCollider::OnAreaStay(Collider& other) {
    if (!canCheckTime_) return;
    const auto block = other.object().get<ShapeItem>();
    // A block still in the hand, or one in the air, is not yet part of the tower.
    if (!block || !block->IsGrounded() || block->isFollowing()) return;
    stayCounter_ += Time::fixedStep;
    if (stayCounter_ < setup_.stayTime) return;
    // Closed before the call, so another block reported in the same step cannot finish the level
    // twice.
    canCheckTime_ = false;
    if (shapeManager) shapeManager->MoveToNextLevel();
}

void LevelEndCollider::OnAreaExited(Collider& other) {
    // A block that leaves early starts the wait again from zero. Once the level is won, blocks
    // leaving the zone no longer matter.
    if (canCheckTime_ && other.object().get<ShapeItem>()) stayCounter_ = 0;
}

void LevelEndCollider::OnUpdate() {
    if (!setup_.meter) return;
    const float full = canCheckTime_ ? std::min(1.f, stayCounter_ / setup_.stayTime) : 1;
    if (setup_.meter->fillAmount != full) setup_.meter->fillAmount = full;
}

// --- The camera

void ShapesCameraController::OnStarted() {
    originalPosition_ = camera().object().position();
    if (setup_.target)
        targetReach_ = setup_.target->worldBounds().max.y - setup_.target->position().y;
}

std::pair<float, float> ShapesCameraController::framing() const {
    if (setup_.stage.empty()) return {camera().size, originalPosition_.y};
    const float least = camera().sizeToShow(setup_.stage);
    const float bottom = setup_.stage.centre().y - least;
    const float top = setup_.target ? setup_.target->position().y + targetReach_ : bottom;
    // The view is twice its size high and the header covers a share of it. With 9 units to show
    // and a share of 0.1, 9 / 0.9 / 2 gives 5: a view 10 high with 9 below the header. The bottom
    // edge stays fixed, so a larger size moves the centre up.
    const float needed = (top - bottom) / (1 - setup_.headerShare) / 2;
    const float size = std::max(least, std::min(setup_.widest, needed));
    return {size, bottom + size};
}

void ShapesCameraController::FocusOnTarget() {
    if (focusing_) return;
    focusing_ = true;
    startRoutine(TweenCameraPosition());
}

Routine ShapesCameraController::TweenCameraPosition() {
    Object& view = camera().object();
    const float lastY = view.position().y;
    co_await seconds(setup_.startDelay);
    // Read after the wait, so a target that moved in the meantime is looked at where it is now.
    const float lookAt = setup_.target ? setup_.target->position().y + setup_.offset : lastY;
    co_await view.moveYTo(lookAt, cameraTween).ease(Ease::InOutCubic);
    co_await seconds(cameraHold);
    co_await view.moveYTo(lastY, cameraTween).ease(Ease::InOutCubic);
    focusing_ = false;
}

void ShapesCameraController::OnLateUpdate() {
    if (focusing_) return;
    Object& view = camera().object();
    // The share of the remaining way covered in this frame: a delta of 0.1 at speed 2 covers a
    // fifth. The limit of 1 keeps a long frame from overshooting the goal.
    const float step = std::clamp(Time::delta() * setup_.trackingSpeed, 0.f, 1.f);
    const auto [size, framed] = framing();
    Vec2 place = view.position();
    const Vec2 goal =
        topTarget_
            ? Vec2(place.x, std::clamp(topTarget_->position().y - setup_.below, framed, 1000.f))
            : Vec2(originalPosition_.x, framed);
    if (glm::distance(place, goal) >= 1e-3f) {
        place += (goal - place) * step;
        view.setPosition(place);
    }
    if (std::abs(camera().size - size) >= 1e-3f) camera().size += (size - camera().size) * step;
}

// --- The levels

void ShapesLevelManager::OnStarted() {
    SetStartLevel();
}

void ShapesLevelManager::SetStartLevel() {
    level_.difficulty = LevelDifficulty::Easey;
    level_.shapesCount = static_cast<int>(setup_.lstAllShapes.size());
    level_.height = setup_.rules.startHeight;
    level_.lstCurrentBlocks = setup_.lstAllShapes;
    setup_.shapeInstantiatorUI->InitButtons(level_.lstCurrentBlocks);
    setup_.shapeTutorial->CheckTutorialStart();
    setup_.endZone->SetEndLevelYPosition(level_.height);
}

void ShapesLevelManager::OnUpdate() {
    // The camera climbs after the highest block that stands.
    Handle<Object> top;
    for (const auto& item : setup_.shapeCreator->createdItems()) {
        // A block in the hand or in the air must not pull the camera up.
        if (!item || !item->IsGrounded() || item->isFollowing()) continue;
        if (!top || item->object().position().y > top->position().y) top = &item->object();
    }
    setup_.cameraController->SetTopBlockTransform(top);
}

void ShapesLevelManager::MoveToNextLevel() {
    Log::info("the tower reached the flag");
    setup_.shapeInstantiatorUI->HideButtons();
    setup_.shapeCreator->DestroyAllCreatedShapes();
    playEffect(setup_.levelDone);
    if (setup_.watcher) setup_.watcher->react("cheer", cheerSeconds);
    after(setup_.rules.nextLevelDelay, [this] { InitRandomLevels(); });
}

void ShapesLevelManager::InitRandomLevels() {
    level_.height += setup_.rules.heightIncrement;
    if (level_.height > setup_.rules.cameraFocusThreshold) {
        setup_.cameraController->FocusOnTarget();
    }
    // The level just won is counted first, so the limits in the rules compare with levels
    // finished, not with the number of the level being played.
    CheckDifficultyLevel(level_, ++finishedLevelCount_, setup_.rules);
    Log::info("difficulty {} after {} levels", static_cast<int>(level_.difficulty),
              finishedLevelCount_);
    InitLevelShapes();
    setup_.shapeInstantiatorUI->InitButtons(level_.lstCurrentBlocks);
    // Without these the next level could never be finished.
    setup_.endZone->ActivateEndCollider();
    setup_.shapeInstantiatorUI->ShowButtons();
    setup_.endZone->SetEndLevelYPosition(level_.height);
}

const std::vector<BlockObject>& ShapesLevelManager::listFor(LevelDifficulty difficulty) const {
    switch (difficulty) {
        case LevelDifficulty::Medium:
            return setup_.lstMediumShapes;
        case LevelDifficulty::Hard:
            return setup_.lstHardShapes;
        case LevelDifficulty::Easey:
            break;
    }
    return setup_.lstEasyShapes;
}

void ShapesLevelManager::InitLevelShapes() {
    level_.lstCurrentBlocks.clear();
    const auto& shapes = listFor(level_.difficulty);
    for (int count = 0; count < level_.shapesCount; ++count) {
        const BlockObject* shape = nullptr;
        // Draws again until the type is in the level fewer than twice. The list must hold enough
        // types for this to end: five shapes need at least three.
        do {
            shape = &GetRandomShapeByProbability(shapes);
        } while (!IsValidShape(level_, *shape));
        level_.lstCurrentBlocks.push_back(*shape);
    }
}

}  // namespace Nimbrook::Blocks
