/*
 * Carries a block from the press of a button to its removal. ShapeButton asks ShapeCreator for a
 * block; the creator instantiates it at the current rotation angle, gives it to the finger and
 * keeps a handle to it. ShapeItem then works from pointer and collision callbacks:
 * canFollowPosition_ says that it follows the finger, supports_ counts its contacts with the floor
 * and other blocks, and restedOnBlock_ decides whether a landing reaches the creator as stacked or
 * tumbled. Entering a DeleteZone only marks a block, and its release then destroys it.
 * ShapeInstantiatorUI animates the buttons and keeps their icons at the creator's angle.
 */
#include "games/arcade/blocks/ShapeBlocks.h"

#include <algorithm>
#include <cmath>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/arcade/blocks/ShapeTutorial.h"
#include "games/arcade/blocks/ShapesAnalyticsTracker.h"

namespace Nimbrook::Blocks {

namespace {

constexpr float turnSeconds = 0.75f;
constexpr float quarterTurn = 90;
// Block on block sounds at most this often for one block.
constexpr float contactGap = 1;
// Slower than this, a touch is a block settling or shifting in the pile, which no one hears. The
// blocks of a resting pile jitter apart and meet again, each meeting a fresh contact: without this
// the pile would knock and thud on and on, long after the last block landed.
constexpr float audibleImpact = 1.2f;
constexpr float buttonResetDelay = 1;
constexpr float buttonDropHeight = 1500;
constexpr float firstDropDelay = 1.5f;
constexpr float firstDropGap = 0.1f;
constexpr float scaleSeconds = 0.25f;
constexpr float scaleStagger = 0.05f;
constexpr float turnStagger = 0.02f;
constexpr float worriedSeconds = 1.6f;
constexpr float stackedSeconds = 0.9f;

// The game also runs without the shell, in which nothing pauses it.
bool isPaused() {
    return AppManager::instance && hub().paused;
}

// Brings an angle into the range from 0 up to 360. std::fmod keeps the sign of its input, so -450
// gives -90 first and the added full turn makes it 270.
float upright(float degrees) {
    const float turned = std::fmod(degrees, 360.f);
    return turned < 0 ? turned + 360 : turned;
}

}  // namespace

// --- The toy box

void DeleteZone::ShowDestroyEffect(const Object& block) {
    playEffect(setup_.deleteSound);
    if (setup_.burst) {
        // The burst plays from its own object, moved to where the block is, because OnReleased
        // destroys the block right after this call.
        setup_.burst->object().setPosition(block.position());
        setup_.burst->play();
    }
    if (setup_.lid) setup_.lid->punch(0.12f, 0.3f);
}

// --- A block

void ShapeItem::OnCreated() {
    body_ = object().get<Body>();
    sound_ = object().get<AudioSource>();
}

void ShapeItem::InitItemAfterInstantiate(ShapeCreator& creator) {
    canFollowPosition_ = true;
    SetRigidbodyKinematic(false);
    // While this is set the toy box ignores the block, so carrying a new one across the box does
    // not mark it for removal.
    firstInst_ = true;
    creator_ = &creator;
    SetItemPositionToMouse();
}

void ShapeItem::SetRigidbodyKinematic(bool kinematic) {
    Log::info("Setting rigid body kinimatics {}", kinematic ? "True" : "False");
    if (body_) body_->isKinematic = kinematic;
}

// The body is not kinematic while it is held, so its speed is cleared with every move. Otherwise
// the fall would build up speed in the hand and show at the release.
void ShapeItem::SetItemPositionToMouse() {
    object().setPosition(pointer().world() + mouseOffset_);
    FreezRigidBody();
}

void ShapeItem::FreezRigidBody() {
    if (!body_) return;
    body_->velocity = {};
    body_->angularVelocity = 0;
}

void ShapeItem::OnUpdate() {
    if (!canFollowPosition_) return;
    wasDragged_ = true;
    SetItemPositionToMouse();
    // The press that makes a block goes to its button, so the lift is read straight from the
    // pointer here.
    if (!pointer().released) return;
    // The finger that made it let go: it drops.
    firstInst_ = false;
    canFollowPosition_ = false;
    wasDragged_ = false;
    SetRigidbodyKinematic(false);
    restedOnBlock_ = false;
}

void ShapeItem::OnPressed() {
    if (isPaused()) return;
    // Set only by a press outside a pause. OnDragged and the tap in OnReleased both need it, so a
    // touch that began while paused does nothing later.
    touched_ = true;
    initMousePos_ = pointer().position;
    FreezRigidBody();
    // A block taken off the tower by hand and then dropped on the floor must not count as a
    // tumble.
    restedOnBlock_ = false;
    playEffect(*sound_, setup_.pick);
}

void ShapeItem::OnDragged() {
    if (isPaused() || !touched_) return;
    // With the default of 18, a finger 18 pixels from where it began is still tapping and one at
    // 19 starts a drag. Once begun, the drag goes on even if the finger comes back.
    if (glm::distance(pointer().position, initMousePos_) <= setup_.dragThreshold) return;
    canFollowPosition_ = true;
    // Zero stands for an offset not yet taken. It keeps the grabbed point under the finger: a
    // block at (3, 2) held at (2, 2) gets (1, 0), and a finger at (4, 5) then puts it at (5, 5).
    if (mouseOffset_ == Vec2()) mouseOffset_ = object().position() - pointer().world();
}

void ShapeItem::OnReleased() {
    const bool wasTouched = std::exchange(touched_, false);
    // A touch that ends while the game is paused neither turns the block nor lets it go; a block
    // that follows the finger still drops, as the finger lifts, and the toy box still takes it.
    if (!isPaused()) {
        canFollowPosition_ = false;
        initMousePos_ = {};
        SetRigidbodyKinematic(false);
        if (wasTouched) CheckRotation();
        // Cleared only after CheckRotation, which reads it to tell a drag from a tap.
        wasDragged_ = false;
        mouseOffset_ = {};
    }
    Log::info("Check Destroy : {}", canDestroy_ ? "True" : "False");
    if (!canDestroy_ || !effect_) return;
    effect_->ShowDestroyEffect(object());
    // The creator must hear of it before the object is destroyed, as it finds its handle and
    // lowers its count through this item.
    if (creator_) creator_->removeDeleted(*this);
    object().destroy();
}

void ShapeItem::CheckRotation() {
    if (wasDragged_ || !canRotate_) return;
    canRotate_ = false;
    // A block at -90 is rewritten as 270 and turns to 180. Writing the new form back keeps start
    // and goal 90 apart as plain numbers, and repeated taps do not pile up ever lower angles.
    // canRotate_ stays false until the turn ends, so taps in between are ignored.
    const float from = upright(object().rotation);
    object().rotation = from;
    if (body_) body_->addImpulse({0, setup_.turnImpulse});
    object().turnTo(from - quarterTurn, turnSeconds).ease(Ease::OutBack).onComplete(this, [this] {
        canRotate_ = true;
    });
    playEffect(*sound_, setup_.rotate);
}

// Walls and other colliders do not hold a block up. Entry and exit must both use this same test,
// or supports_ would drift and IsGrounded with it.
bool ShapeItem::isSupport(const Collider& other) const {
    return (creator_ && &other == creator_->floor().get()) || other.object().get<ShapeItem>();
}

void ShapeItem::OnCollisionEntered(const Collision& collision) {
    if (!collision.other || !isSupport(*collision.other)) return;
    ++supports_;
    const bool onFloor = !collision.other->object().get<ShapeItem>();
    const bool heard = collision.speed >= audibleImpact;
    if (onFloor) {
        if (heard) playEffect(*sound_, setup_.hitGround);
        // Clearing the flag below makes one fall count once: a block that lands on another and
        // slides off calls stacked, then tumbled, and a further bounce on the floor reports
        // nothing until it rests on a block again.
        if (restedOnBlock_ && !canFollowPosition_ && creator_) creator_->tumbled();
        restedOnBlock_ = false;
        return;
    }
    // Only the first contact with another block since the release counts as stacking; later ones
    // find the flag already set. This holds for silent touches too, since loudness is tested
    // further down.
    if (!canFollowPosition_ && !restedOnBlock_) {
        restedOnBlock_ = true;
        if (creator_) creator_->stacked();
    }
    // Each of the two blocks that meet knocks, at most once a second.
    if (!heard || Time::now() - lastContactTime_ <= contactGap) return;
    lastContactTime_ = Time::now();
    playEffect(*sound_, setup_.hitOther);
}

void ShapeItem::OnCollisionExited(const Collision& collision) {
    // Stops at zero, so an exit without a counted entry cannot make a later contact look like no
    // support.
    if (collision.other && isSupport(*collision.other)) supports_ = std::max(0, supports_ - 1);
}

void ShapeItem::OnAreaEntered(Collider& area) {
    const auto zone = area.object().get<DeleteZone>();
    Log::info("Destroy collider found, is first inst : {} is collider tag is destory : {}",
              firstInst_ ? "False" : "True", zone ? "True" : "False");
    if (!zone || firstInst_) return;
    effect_ = zone;
    canDestroy_ = true;
}

void ShapeItem::OnAreaExited(Collider& area) {
    Log::info("Destroy collider exit");
    if (!area.object().get<DeleteZone>() || firstInst_) return;
    Log::info("Destroy collider exit");
    // effect_ still points to the last zone after the block leaves; canDestroy_ is what decides at
    // the release.
    canDestroy_ = false;
}

// --- The factory

void ShapeCreator::countBlocks(int change) {
    // The level's end does not pass through here, so its cleared blocks stay in the count: five
    // made, one put in the toy box and the rest cleared leaves four.
    currentShapeCount_ += change;
    if (auto tracker = ShapesAnalyticsTracker::Instance()) {
        tracker->numberofblocks = currentShapeCount_;
    }
}

void ShapeCreator::CreateShapeByType(ShapeType type) {
    // Comes before the prefab lookup, so the lesson ends even when no block is found for the type.
    if (setup_.shapeTutorial) setup_.shapeTutorial->StopTutorialAnimation();
    const auto prefab = std::ranges::find(setup_.lstShapesPrefab, type, &ShapePrefab::shapeType);
    if (prefab == setup_.lstShapesPrefab.end()) {
        Log::defect("no block for shape {}", static_cast<int>(type));
        return;
    }
    Object& parent = setup_.blocks ? *setup_.blocks : object();
    Object& block = parent.instantiate(fmt::format("{}_{}", prefab->name, Random::range(123, 987)),
                                       prefab->objectPrefab);
    // The block starts at the angle the button icons show, so what drops matches what was pressed.
    block.rotation = static_cast<float>(rotationAngle_);
    auto item = block.get<ShapeItem>();
    item->InitItemAfterInstantiate(*this);
    lstCreatedItems_.emplace_back(item);
    playEffect(setup_.createSound);
    countBlocks(+1);
}

void ShapeCreator::RotateShapes() {
    // The angle steps through 0, -90, -180 and -270, and the next step would reach -360, so it
    // goes back to 0. The count below does not wrap: four calls end at angle 0 with four rotations
    // counted.
    rotationAngle_ = rotationAngle_ - 90 > -360 ? rotationAngle_ - 90 : 0;
    if (shapeUI) shapeUI->RotateButtons(static_cast<float>(rotationAngle_));
    ++currentRotationCount_;
    if (auto tracker = ShapesAnalyticsTracker::Instance()) {
        tracker->norotates = currentRotationCount_;
    }
}

void ShapeCreator::removeDeleted(ShapeItem& item) {
    countBlocks(-1);
    std::erase(lstCreatedItems_, Handle<ShapeItem>(&item));
}

void ShapeCreator::tumbled() {
    if (setup_.watcher) setup_.watcher->react("worried", worriedSeconds);
    playEffect(setup_.tumbleSound);
}

void ShapeCreator::stacked() {
    if (setup_.watcher) setup_.watcher->react("laugh", stackedSeconds);
}

void ShapeCreator::DestroyAllCreatedShapes() {
    Log::info("{} blocks go", lstCreatedItems_.size());
    // The bursts need the positions of live blocks, so they must start before the blocks are
    // removed.
    MakeDestroyEffect();
    RemoveAllShapesFromScene();
}

void ShapeCreator::MakeDestroyEffect() {
    for (const auto& item : lstCreatedItems_) {
        if (!item) continue;
        // An effect that is already playing is passed over, so blocks share the list without
        // cutting each other's burst short. With three idle effects and five blocks, the last two
        // may go without one.
        const auto burst = std::ranges::find_if(setup_.arrDestoryEffects, [](const auto& effect) {
            return effect && !effect->isPlaying();
        });
        if (burst == setup_.arrDestoryEffects.end()) continue;
        (*burst)->object().setPosition(item->object().position());
        (*burst)->play();
    }
}

void ShapeCreator::RemoveAllShapesFromScene() {
    for (const auto& item : lstCreatedItems_) {
        if (item) item->object().destroy();
    }
    lstCreatedItems_.clear();
}

// --- The buttons

void ShapeButton::InitButton(ShapeType type, const Picture& icon) {
    shapeType_ = type;
    setup_.icon->get<Image>()->picture = icon;
    setup_.icon->size = icon.box().size();
    object().size = icon.box().size();
}

void ShapeButton::OnPressed() {
    if (isPaused() || !canCreate_ || !setup_.shapeCreator) {
        // Not yet: a small wobble says so.
        if (!object().isTweening()) object().shakeRotation({.seconds = 0.3f, .strength = 8});
        return;
    }
    canCreate_ = false;
    object().punch(0.1f, 0.25f);
    setup_.shapeCreator->CreateShapeByType(shapeType_);
    after(buttonResetDelay, [this] { canCreate_ = true; });
}

void ShapeInstantiatorUI::OnCreated() {
    // Index for index with lstButtons. The heights must be stored before the first drop, because
    // TweenButtonsPosition moves the buttons away from them.
    for (const auto& button : setup_.lstButtons) homeY_.push_back(button->object().localPosition.y);
}

std::vector<Handle<ShapeButton>> ShapeInstantiatorUI::activeButtons() const {
    std::vector<Handle<ShapeButton>> active;
    for (const auto& button : setup_.lstButtons) {
        if (button->object().isActiveSelf()) active.push_back(button);
    }
    return active;
}

void ShapeInstantiatorUI::InitButtons(const std::vector<BlockObject>& blocks) {
    for (std::size_t index = 0; index < setup_.lstButtons.size(); ++index) {
        Object& button = setup_.lstButtons[index]->object();
        // Buttons beyond the list of blocks are switched off, and blocks beyond the number of
        // buttons get none.
        button.setActive(index < blocks.size());
        if (index < blocks.size()) {
            setup_.lstButtons[index]->InitButton(blocks[index].shapeType, blocks[index].shapeIcon);
        }
    }
    TweenButtonsPosition(firstDropDelay);
}

// Runs from the last button to the first, so the last one lands first. With three active buttons,
// a delay of 1.5 and the default step, they start after 1.6, 1.68 and 1.76 seconds. Inactive
// buttons take no place in the stagger.
void ShapeInstantiatorUI::TweenButtonsPosition(float totalDelay) {
    float gap = firstDropGap;
    for (std::size_t index = setup_.lstButtons.size(); index-- > 0;) {
        Object& button = setup_.lstButtons[index]->object();
        if (!button.isActiveSelf()) continue;
        button.localPosition.y = homeY_[index] + buttonDropHeight;
        button.moveLocalYTo(homeY_[index], setup_.posDuration)
            .ease(Ease::OutBounce)
            .delay(totalDelay + gap);
        gap += setup_.delayIncreaseVal;
    }
}

void ShapeInstantiatorUI::HideButtons() {
    float delay = 0;
    // Hidden buttons are only scaled to zero and stay active, so ShowButtons has to scale them up
    // again.
    for (const auto& button : activeButtons()) {
        button->object().scaleTo(0, scaleSeconds).ease(Ease::InBack).delay(delay);
        delay += scaleStagger;
    }
}

void ShapeInstantiatorUI::ShowButtons() {
    float delay = 0;
    for (const auto& button : activeButtons()) {
        button->object().scaleTo(1, scaleSeconds).ease(Ease::OutBack).delay(delay);
        delay += scaleStagger;
    }
}

void ShapeInstantiatorUI::RotateButtons(float angle) {
    float delay = 0;
    // Includes inactive buttons, so one switched on in a later level already shows the current
    // angle.
    for (std::size_t index = setup_.lstButtons.size(); index-- > 0;) {
        Object& icon = setup_.lstButtons[index]->icon();
        // A second rotation can come before the first turn ends; the old tween must not go on
        // pulling the icon to the old angle.
        icon.killTweens();
        icon.turnTo(angle, scaleSeconds).ease(Ease::OutBack).delay(delay);
        delay += turnStagger;
    }
}

}  // namespace Nimbrook::Blocks
