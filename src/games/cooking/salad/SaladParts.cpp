/*
 * Runs the salad from the empty table to the last bite. A vegetable dropped on the board brings
 * the camera close and is cut there; the board is then brought to the bowl and tapped, and the
 * bowl reports it to `SaladLevelController`. Lemon, oil and salt are counted separately, and when
 * both counts are above zero the `Completed` object shows and leads to the ending. The controller
 * is the shared state: it holds the counts, the camera's two views and the switch that keeps the
 * items out of reach while the board is in use. A first game shows the dressings later and points
 * the way with a hand and a spotlight.
 */
#include "games/cooking/salad/SaladParts.h"

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "core/helpers/AspectRatioManager.h"
#include "core/sound/Effects.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr float zoomSeconds = 0.5f;
constexpr Vec2 boardZoom{-1.02f, -1.4f};
constexpr Vec2 juicerZoom{0, -1};
constexpr float bowlShift = -2.7f;
constexpr float handBelow = 0.7f;
constexpr float faderDim = 1;
constexpr float tiltDegrees = 30;
constexpr float saltDegrees = -120;

// May be empty, as the tracker below may be. The trigger and press handlers test it where they can
// run without a controller.
Handle<SaladLevelController> level() {
    return SaladLevelController::Instance();
}

Handle<SaladAnalyticsTracker> tracker() {
    return SaladAnalyticsTracker::Instance();
}

// Called at every first grip of a thing; setting the same 1 again changes nothing, so no one has
// to know who was first.
void markStarted() {
    if (auto salad = tracker()) salad->isStarted = 1;
}

// From here on `tutorialRuns` is false, but `isTutorialActive` is a separate flag that
// `HideTutorial` clears, so dressings may still go uncounted for a while.
void markTutorialSeen() {
    if (!AppManager::instance) return;
    hub().setTutorialSeen(true);
    if (auto salad = tracker()) salad->demoCompleted = 1;
}

// What the camera shows once it has come close to that point.
Rect closeUp(Vec2 at, float size) {
    // `size` is half the height shown. With size 2 on a 16:9 screen the view is 4 high and 2 * 2 *
    // 16 / 9, about 7.1, wide.
    const Vec2 screen = Screen::size();
    return Rect::around(at, {2 * size * screen.x / screen.y, 2 * size});
}

// The board's hand strokes across the vegetable, a little below its middle, from left to right,
// at the size it has on the whole table; the stroke is shortened, and lifted, where the hand's
// picture would pass the edge of the close-up.
void strokeAcross(Object& hand, const Object& vegetable, const Rect& view, float scale,
                  bool again) {
    constexpr Vec2 below{0, -0.2f};
    constexpr float reach = 1.2f, margin = 0.1f, seconds = 0.5f;
    Vec2 across = vegetable.position() + below;
    // An earlier stroke may still be looping and would pull the hand away from its new place.
    hand.killTweens();
    hand.setActive(true);
    hand.scale = Vec2(scale);
    hand.setPosition(across);
    // Measured at the stroke's middle, after the scale is set, so that the distances from the
    // hand's position to the edges of its picture are right for the clamps below.
    const Rect shape = hand.worldBounds();
    // Lifts the hand until its picture clears the lower edge by the margin. If the view ends at
    // -3.4 and the picture reaches 0.8 below the hand's position, the hand stays at -2.5 or
    // higher.
    across.y = std::max(across.y, view.min.y + margin + across.y - shape.min.y);
    const float fromX = std::max(across.x - reach, view.min.x + margin + across.x - shape.min.x);
    // With the middle at 0, the view's right edge at 1.5 and the picture reaching 0.6 to the
    // right, the stroke ends at 0.8 instead of 1.2. It cannot end left of its start; at worst it
    // has no length.
    const float toX =
        std::max(fromX, std::min(across.x + reach, view.max.x - margin - shape.max.x + across.x));
    hand.setPosition({fromX, across.y});
    auto stroke = hand.moveTo({toX, across.y}, seconds).ease(Ease::Linear);
    if (again) stroke.loops(Tween::forever, Loop::yoyo);
}

// The hand carries a thing from where it rests to where it goes, again and again while it shows.
void showCarrying(Object& hand, Vec2 from, Vec2 to) {
    // Ends whatever the hand was doing, so that a new call begins at `from` and two journeys do
    // not pull at it.
    hand.killTweens();
    hand.setActive(true);
    hand.setPosition(from);
    hand.moveTo(to, 1.2f).ease(Ease::InOutQuad).delay(0.3f).loops(Tween::forever, Loop::restart);
}

// The delay of item `index` of `count` as they pop in one after another.
float popDelay(std::size_t index, std::size_t count) {
    // Spreads the items over one second. Five items start after 0.125, 0.25, 0.5, 0.75 and 1
    // seconds. The count is taken as at least 2 to avoid dividing by zero: a single item starts
    // after 0.5.
    const float step = 1.f / static_cast<float>(std::max<std::size_t>(count, 2) - 1);
    return index == 0 ? 0.5f * step : static_cast<float>(index) * step;
}

}  // namespace

Handle<SaladLevelController> SaladLevelController::Instance() {
    return instanceOf<SaladLevelController>();
}

// Read from the hub at each call, so the answer can change in the middle of a game. Without an
// `AppManager` no tutorial runs.
bool SaladLevelController::tutorialRuns() const {
    return AppManager::instance && !hub().getTutorialSeen();
}

// Works out the view of the whole table anew from the built one, so that repeated calls do not add
// up. The two named aspects have their own size and height; others keep the view the scene was
// built with. The result is stored even when the camera is left alone, because `zoomOut` goes
// there.
void SaladLevelController::fitWholeTable(bool moveCamera) {
    const float aspect = AspectRatioManager::GetCameraAspect();
    initCameraAspectRatio = builtCameraSize_;
    initCamYPos = builtCameraY_;
    if (aspect == AspectRatioManager::NarrowWidthResolution) {
        Log::info("Aspect NarrowWidthResolution");
        initCameraAspectRatio = 6.5f;
        initCamYPos = 1;
    } else if (aspect == AspectRatioManager::WideWidthResolution) {
        Log::info("Aspect WideWidthResolution");
        initCameraAspectRatio = 5;
        initCamYPos = 0;
    }
    if (!moveCamera) return;
    // A zoom out on its way lands on the new view at once.
    camera().killTweens();
    camera().object().killTweens();
    camera().size = initCameraAspectRatio;
    camera().object().localPosition.y = initCamYPos;
}

void SaladLevelController::OnScreenShapeChanged() {
    // Close up, the view stays, and the zoom out goes to the whole table as it now shows.
    fitWholeTable(!cookAside_);
}

void SaladLevelController::OnCreated() {
    // Read before `fitWholeTable` changes the camera, since that function starts from these two
    // values.
    builtCameraSize_ = camera().size;
    builtCameraY_ = camera().object().localPosition.y;
    fitWholeTable(true);
    // A game without the tutorial counts every dressing from the start.
    isTutorialActive = tutorialRuns();

    if (setup.DishesHolder) {
        rightColliders_ = setup.DishesHolder->getAllInChildren<Collider>(Search::includeInactive);
    }
    // Notes the full scale of each item and shrinks it to nothing. The list has the same order as
    // the items, and `scaleIn` pairs the two by index.
    const auto remember = [](const std::vector<Handle<Collider>>& items) {
        std::vector<Vec2> scales;
        for (const auto& item : items) {
            scales.push_back(item->object().scale);
            item->object().scale = {};
        }
        return scales;
    };
    leftScales_ = remember(setup.leftColliders);
    rightScales_ = remember(rightColliders_);
    for (const auto& decor : setup.objectsToAnimate) {
        decorScales_.push_back(decor->scale);
        decor->scale = {};
    }
}

void SaladLevelController::OnEnabled() {
    startRoutine(AnimateHolders());
}

// `scales` must be at least as long as `items`. The last of several items starts after one second,
// so the whole takes one second more than `seconds`.
void SaladLevelController::scaleIn(const std::vector<Handle<Collider>>& items,
                                   const std::vector<Vec2>& scales, float seconds) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]
            ->object()
            .scaleTo(scales[index], seconds)
            .ease(Ease::OutBack)
            .delay(popDelay(index, items.size()));
    }
}

// The opening, in a fixed order: decor, vegetables, then the bowl moves aside for the board. In a
// first game the dressings stay at scale zero until `AnimateHolderSide` brings them.
Routine SaladLevelController::AnimateHolders() {
    co_await seconds(1);
    // Nothing can be taken before the board is there to take it.
    SetDraggableItemsState(false);
    for (std::size_t index = 0; index < setup.objectsToAnimate.size(); ++index) {
        setup.objectsToAnimate[index]->scaleTo(decorScales_[index], 0.5f).ease(Ease::OutBack);
    }
    co_await seconds(1.2f);
    scaleIn(rightColliders_, rightScales_, 0.3f);
    if (!tutorialRuns()) scaleIn(setup.leftColliders, leftScales_, 0.5f);
    // Longer than the last item's pop, which is over after at most 1.5 seconds.
    co_await seconds(2);

    auto& bowl = setup.saladDish->object();
    bowl.moveXTo(bowl.position().x + bowlShift, 0.6f);
    setup.maframeh->setColliderEnabled(true);
    // The items were switched off above and wake when the board lands, one second from here. The
    // hand is sent after 1.5 seconds, when they can already be taken.
    setup.maframeh->SlideIn();
    setup.saladNarration->PlayAudio(0);
    if (!tutorialRuns()) co_return;

    co_await seconds(1.5f);
    // A child who has already taken something needs no pointing.
    if (!setup.maskSpotLight->isActiveSelf() || rightColliders_.empty()) co_return;
    const Vec2 first = rightColliders_.front()->object().position();
    setup.maskSpotLight->setPosition(first);
    setup.maskFader->fadeTo(faderDim, 0.5f);
    setup.handTut->setActive(true);
    setup.handTut->moveTo(first - Vec2(0, handBelow), 1);
    co_await seconds(1.5f);
    // `HideTutorial` switches the hand off, so an inactive hand means that something was taken
    // during the wait.
    if (!setup.handTut->isActiveSelf()) co_return;
    setup.handTut->moveTo(setup.maframeh->object().position(), 1);
}

// The spotlight tells whether there is anything to hide, so this may be called at every press.
// Hiding the first hint, on the vegetables, leaves `isTutorialActive` on; it goes off when a hint
// is hidden after the dressings have been introduced.
void SaladLevelController::HideTutorial() {
    if (!setup.maskSpotLight->isActiveSelf()) return;
    setup.maskSpotLight->setActive(false);
    setup.maskFader->fadeTo(0, 0.5f);
    setup.handTut->setActive(false);
    if (leftSideIntroduced_) isTutorialActive = false;
}

// The first vegetable does not count towards the end: after three of them `rightSideMinimumAdded`
// has gone up by two. In a first game the second one also brings the dressings, once, since the
// flag is cleared before the routine starts.
void SaladLevelController::OnVegeAddedToDish() {
    ++vegeAdded_;
    if (vegeAdded_ >= 2) {
        ++rightSideMinimumAdded;
        CheckCompleted();
        if (leftSideHidden_ && tutorialRuns()) {
            leftSideHidden_ = false;
            startRoutine(AnimateHolderSide());
        }
    }
    if (auto salad = tracker()) ++salad->numberOfAddedVegesToBowl;
    setup.saladCharacter->cheer();
}

// Shows the dressings and points from the lemon to the bowl. While `leftSideTutorialActive` is
// set, a board that lands does not wake the items, which would undo the switching off of the
// vegetables below.
Routine SaladLevelController::AnimateHolderSide() {
    leftSideTutorialActive = true;
    scaleIn(setup.leftColliders, leftScales_, 0.5f);
    setup.saladNarration->PlayAudio(2);
    co_await seconds(setup.saladNarration->lastLine().length() / 2);

    for (const auto& item : rightColliders_) item->setEnabled(false);
    const Vec2 lemon = setup.saladLemon->position();
    setup.maskSpotLight->setPosition(lemon);
    setup.maskSpotLight->setActive(true);
    setup.maskFader->fadeTo(faderDim, 0.5f);
    setup.handTut->setActive(true);
    setup.handTut->moveTo(lemon - Vec2(0, handBelow), 1);
    co_await seconds(1.5f);
    setup.handTut->moveTo(setup.saladDish->object().position(), 1);
    // Set before the items wake, so that the next `HideTutorial` ends the tutorial and dressings
    // begin to count.
    leftSideIntroduced_ = true;
    leftSideTutorialActive = false;
    SetDraggableItemsState(true);
}

// Needs two vegetables and one counted dressing. Each side calls it after its own count, so their
// order does not matter.
void SaladLevelController::CheckCompleted() {
    if (leftSideMinimumAdded > 0 && rightSideMinimumAdded > 0) setup.Completed->setActive(true);
}

void SaladLevelController::SetDraggableItemsState(bool state) {
    for (const auto& item : rightColliders_) item->setEnabled(state);
    for (const auto& item : setup.leftColliders) item->setEnabled(state);
    // Remembered for `SaladMaframeh::SlideIn`, which wakes the items on landing if they are off.
    draggablesDisabled = !state;
}

// Worked out from the close-up's target instead of read from the camera, which is still on its way
// when the hand is placed.
Rect SaladLevelController::closeUpOnTheBoard() const {
    return closeUp(boardZoom, MaframehCameraOrthoSize);
}

// Shrinks the hand as much as the zoom enlarges it: a close-up of size 3 against a whole table of
// 5 gives 0.6.
float SaladLevelController::handScaleInCloseUp() const {
    return MaframehCameraOrthoSize / initCameraAspectRatio;
}

void SaladLevelController::zoomIn(Vec2 at) {
    camera().zoomTo(MaframehCameraOrthoSize, zoomSeconds);
    camera().object().moveTo(at, zoomSeconds);
    // A close-up would cut the cook at its edge, with the head under the header's buttons on a
    // wide screen: the cook steps aside meanwhile, and comes back with the whole table.
    if (setup.saladCharacter && !std::exchange(cookAside_, true)) setup.saladCharacter->SlideOut();
}

// Goes to the stored view, which follows the screen's shape even during a close-up. The cook comes
// back if `zoomIn` sent them off, so a call without a close-up leaves them where they are.
void SaladLevelController::zoomOut() {
    camera().zoomTo(initCameraAspectRatio, zoomSeconds);
    camera().object().moveTo({0, initCamYPos}, zoomSeconds);
    if (setup.saladCharacter && std::exchange(cookAside_, false)) setup.saladCharacter->SlideIn();
}

// Started by a tap on `Completed`. That object is shrunk and its collider switched off, as is the
// bowl's, so neither answers a touch while the closing line is spoken in full.
Routine SaladLevelController::PlayEnding() {
    co_await seconds(1);
    setup.Completed->scale = {};
    setColliderEnabled(*setup.Completed, false);
    setColliderEnabled(setup.saladDish->object(), false);
    setup.saladNarration->PlayAudio(3);
    co_await seconds(setup.saladNarration->lastLine().length());

    setup.saladCharacter->SlideIntoEndScreenPos();
    for (const auto* side : {&setup.leftColliders, &rightColliders_}) {
        for (const auto& item : *side) item->object().scaleTo(0, 0.3f).ease(Ease::OutBack);
    }
    // Twice the time the items take to shrink, so the table is clear when the food appears.
    co_await seconds(0.6f);
    setup.food->object().setActive(true);
    setup.food->showTheWay();
}

Routine SaladLevelController::ShowEndScreen() {
    if (auto salad = tracker()) salad->isCompleted = 1;
    hub().endGame(true, 1.0f);
    // Makes the function a coroutine; there is nothing else in it to wait for.
    co_await nextFrame();
}

// Clears the table on both sides of the bowl: the board with what lies on it, and the juicer, each
// slide out whether or not they are in use.
void SaladCompleted::OnClicked() {
    auto controller = level();
    if (!controller) return;
    if (handTut) handTut->setActive(false);
    auto& board = *controller->setup.maframeh;
    board.setColliderEnabled(false);
    board.SlideOut();
    if (board.holdingItem) board.holdingItem->object().setActive(false);
    controller->setup.lemonJuicer->SlideOut();
    startRoutine(controller->PlayEnding());
    // The dressing may have been finished during a close-up; with the camera already on the whole
    // table there is no need to move it.
    if (camera().size != controller->initCameraAspectRatio) controller->zoomOut();
}

void SaladVegeItem::OnPressed() {
    if (!canDrag) return;
    markStarted();
    followMouse = true;
    if (auto controller = level(); controller && controller->setup.handTut) {
        controller->HideTutorial();
    }
}

void SaladVegeItem::OnAreaEntered(Collider& other) {
    const auto board = other.object().get<Maframeh>();
    // A board that is being dragged or is still sliding takes nothing.
    if (!board || board->followMouse || board->isMoving) return;
    board->IngredientItemDropped(*this);
    DisableItem();
}

void SaladMaframeh::OnCreated() {
    Maframeh::OnCreated();
    audioSource_ = object().get<AudioSource>();
}

// A tap matters once the board has been brought over the bowl. `OnMaframehItemClicked` clears
// `maframehEntered` as it begins, so a second tap does not tip the same vegetable again.
void SaladMaframeh::OnPressed() {
    auto controller = level();
    if (!controller || !controller->setup.saladDish->maframehEntered) return;
    if (handTut) handTut->setActive(false);
    if (audioSource_) replaceEffect(*audioSource_, slideIntoContainerSfx);
    startRoutine(controller->setup.saladDish->OnMaframehItemClicked());
}

// Swaps the whole vegetable for the one that can be cut, which has the same id. Then the board and
// the items are out of reach until the cut pieces are in the bowl:
// `SaladDish::OnMaframehItemClicked` switches both on again.
void SaladMaframeh::IngredientItemDropped(IngredientItem& ingredientItem) {
    auto controller = level();
    controller->zoomIn(boardZoom);
    // A negative id turns into a very large number and fails the range check below.
    // `cuttableItems` is read with the same index, so it must be no shorter than
    // `consumedCuttableItems`.
    const auto id = static_cast<std::size_t>(ingredientItem.itemId);
    if (id < consumedCuttableItems.size()) {
        consumedCuttableItems[id] = true;
        if (cuttableItems[id]) cuttableItems[id]->EnableItem();
    }
    setColliderEnabled(false);
    ingredientItem.object().setActive(false);
    // The hand shows the first cut on the vegetable, again and again until the knife goes in.
    if (!handTutShowed && handTut && id < cuttableItems.size() && cuttableItems[id]) {
        handTutShowed = true;
        strokeAcross(*handTut, cuttableItems[id]->object(), controller->closeUpOnTheBoard(),
                     controller->handScaleInCloseUp(), true);
    }
    controller->SetDraggableItemsState(false);
}

void SaladMaframeh::SlideIn() {
    // Until it lands, `SaladVegeItem::OnAreaEntered` passes this board by.
    isMoving = true;
    ResetSpiteOrder();
    originalPos.x = insideScreenVal.x;
    // A vegetable dropped on a board that is still moving would go back to its place: the items
    // wake when it has landed. While the lemon is being shown, the tutorial wakes them itself.
    object().moveLocalTo(insideScreenVal, 1).onComplete(this, [this] {
        isMoving = false;
        if (auto controller = level();
            controller && controller->draggablesDisabled && !controller->leftSideTutorialActive) {
            controller->SetDraggableItemsState(true);
        }
    });
}

void SaladMaframeh::SlideOut() {
    for (const auto& item : cuttableItems) {
        if (item) item->object().setActive(false);
    }
    // The resting place changes when the slide is over, whereas `SlideIn` sets it before setting
    // off.
    object().moveLocalTo(outsideScreenVal, 1).onComplete(this, [this] {
        originalPos.x = outsideScreenVal.x;
    });
}

// The line is spoken for the first board alone; the exchange reads the flag and sets it in one
// step. The movement itself is the base class's.
Routine SaladMaframeh::PlayMaframahIntoDishAnimation() {
    if (!std::exchange(playedAudio_, true)) {
        if (auto controller = level()) controller->setup.saladNarration->PlayAudio(1);
    }
    return Maframeh::PlayMaframahIntoDishAnimation();
}

// One stroke as a reminder if the hand is not already showing; a hand still looping from the drop
// is left alone.
void CuttableVegeItem::onIdle() {
    auto controller = level();
    if (!controller || !maframeh || !maframeh->handTut || maframeh->handTut->isActiveSelf()) return;
    strokeAcross(*maframeh->handTut, object(), controller->closeUpOnTheBoard(),
                 controller->handScaleInCloseUp(), false);
}

void CuttableVegeItem::DoneSlicing() {
    // Read before the base class runs, so the camera goes back for the first finish and not for a
    // repeated one.
    if (!sliced) {
        if (auto controller = level()) controller->zoomOut();
    }
    BaseVegeItem::DoneSlicing();
}

// Tells what has come by the component it carries. The oil jug is not handled here: `SaladOilJug`
// does its own counting when it meets the bowl.
void SaladDish::OnAreaEntered(Collider& other) {
    auto controller = level();
    if (!controller) return;
    if (auto board = other.object().get<SaladMaframeh>()) {
        startRoutine(OnMaframehTriggerEnter(board));
    } else if (auto juicer = other.object().get<LemonJuicer>()) {
        markTutorialSeen();
        startRoutine(OnLemonJuicerTriggerEnter(juicer));
        countDressing(false);
    } else if (other.object().get<SaladMamlaha>()) {
        markTutorialSeen();
        countDressing(true);
        if (auto salad = tracker()) salad->isSaltAdded = 1;
    }
}

// While the tutorial is active a dressing does not count, unless `always` is set, as it is for
// salt.
void SaladDish::countDressing(bool always) {
    auto controller = level();
    if (!always && controller->isTutorialActive) return;
    ++controller->leftSideMinimumAdded;
    controller->CheckCompleted();
    controller->setup.saladCharacter->cheer();
}

Routine SaladDish::OnMaframehTriggerEnter(Handle<SaladMaframeh> board) {
    maframeh_ = board;
    // The camera is back on the whole table, and so is the hand's size.
    if (board->handTut) board->handTut->scale = {1, 1};
    board->tiltOverDish();
    // From now on a tap on the board tips it.
    maframehEntered = true;
    co_await seconds(0.5f);
}

Routine SaladDish::OnMaframehItemClicked() {
    maframehEntered = false;
    // Copied, so the steps after each wait go on with the same board even if `maframeh_` is set
    // anew.
    const Handle<SaladMaframeh> board = maframeh_;
    const Handle<CuttableItem> held = board->holdingItem;
    const auto id = static_cast<std::size_t>(held ? held->itemId : 0);
    const bool hasContent = id < slicesItems.size() && slicesItems[id];
    if (held && hasContent) held->object().moveTo(slicesItems[id]->object().position(), 0.5f);
    // Shorter than the move of 0.5 seconds: the cut pieces vanish just before they arrive, and the
    // layer in the bowl takes their place.
    co_await seconds(0.4f);
    if (held) {
        held->object().setActive(false);
        held->object().localPosition = held->originalPos;
    }
    if (hasContent) slicesItems[id]->EnableItem();
    co_await seconds(0.5f);
    board->object().turnTo(0, 0.3f);
    co_await seconds(0.5f);
    board->setColliderEnabled(true);
    board->object().moveLocalTo(board->insideScreenVal, 0.5f).onComplete(this, [] {
        auto controller = level();
        // While the lemon is being shown, `AnimateHolderSide` wakes the items itself.
        if (controller && !controller->leftSideTutorialActive) {
            controller->SetDraggableItemsState(true);
        }
    });
    // As long as the board's way back. The vegetable is counted last, about 1.9 seconds after the
    // tap, so the dressings' tutorial starts with the board at home.
    co_await seconds(0.5f);
    board->ResetLayerOrder();
    board->ResetSpiteOrder();
    board->freeze = false;
    level()->OnVegeAddedToDish();
}

// The wait gives the child time to pass over the bowl without pouring. `isLemonAdded` is set when
// the juice runs, and `OnReleased` uses it to decide whether to show the way again.
Routine SaladDish::OnLemonJuicerTriggerEnter(Handle<LemonJuicer> juicer) {
    co_await seconds(0.5f);
    // Taken away again meanwhile: no juice on the table.
    if (!juicer->isOverBowl()) co_return;
    juicer->pour(true);
    if (auto salad = tracker()) salad->isLemonAdded = 1;
}

void SaladLemonItem::OnPressed() {
    DraggableItem::OnPressed();
    markStarted();
    if (handTut) handTut->setActive(false);
    if (auto controller = level()) controller->HideTutorial();
}

void SaladLemonItem::OnAreaEntered(Collider& other) {
    // `freeze` is set below, so a lemon that touches the bowl again does not call the juicer
    // twice.
    if (!other.object().get<SaladDish>() || freeze) return;
    level()->setup.lemonJuicer->SlideIn(true);
    freeze = true;
    followMouse = false;
}

// With `showAnim`, landing starts the squeezing: the camera comes close and the lemon moves to one
// unit above the juicer.
void LemonJuicer::SlideIn(bool showAnim) {
    object().moveLocalTo(setup.insideScreenVal, 0.6f).onComplete(this, [this, showAnim] {
        if (!showAnim) return;
        auto controller = level();
        controller->zoomIn(juicerZoom);
        // The juicer now belongs here, no longer off the screen where it started.
        originalPos = object().localPosition;
        controller->setup.saladLemon->moveTo(object().position() + Vec2(0, 1), 1);
        // The delay equals the lemon's move of one second, so the lemon is swapped for
        // `lemonJuiceItem` as it arrives.
        startRoutine(LemonAnim(1));
    });
}

Routine LemonJuicer::LemonAnim(float delay) {
    co_await seconds(delay);
    level()->setup.saladLemon->setActive(false);
    setup.lemonJuiceItem->setActive(true);
    // The juicer cannot be gripped while the lemon is squeezed; `PlayLemonJuicerIntoDishAnimation`
    // switches its collider on again.
    setColliderEnabled(object(), false);
}

void LemonJuicer::SlideOut() {
    object().moveLocalTo(setup.outsideScreenVal, 1);
}

void LemonJuicer::PlayLemonJuicerIntoDishAnimation() {
    level()->zoomOut();
    setColliderEnabled(object(), true);
    showTheWay();
}

void LemonJuicer::showTheWay() {
    auto controller = level();
    if (!setup.handTut || !controller) return;
    // From where the juicer stands, once the camera is back on the whole table, to the bowl.
    const Vec2 rest = object().parent() ? object().parent()->toWorld(setup.insideScreenVal)
                                        : setup.insideScreenVal;
    showCarrying(*setup.handTut, rest, controller->setup.saladDish->object().position());
}

// Tilt, sound and drops start and stop together here. Calling it with false when nothing runs just
// turns the juicer upright.
void LemonJuicer::pour(bool pouring) {
    object().turnTo(pouring ? tiltDegrees : 0, 0.2f);
    // The juice is heard running for as long as it runs.
    if (auto source = object().get<AudioSource>()) {
        if (pouring) {
            startEffect(*source);
        } else {
            source->stop();
        }
    }
    if (!setup.juiceParticles) return;
    // Switched on before `play`, as the object is inactive between pourings.
    setup.juiceParticles->object().setActive(pouring);
    if (pouring) setup.juiceParticles->play();
}

void LemonJuicer::OnPressed() {
    DraggableItem::OnPressed();
    if (setup.handTut) setup.handTut->setActive(false);
}

void LemonJuicer::OnReleased() {
    DraggableItem::OnReleased();
    object().turnTo(0, 0.2f);
    // Brought back without pouring, it shows the way to the bowl again.
    if (auto salad = tracker(); salad && salad->isLemonAdded == 0 && !freeze) showTheWay();
}

// The bowl gets its own event for the same touch and starts the wait; this flag is what it asks
// afterwards.
void LemonJuicer::OnAreaEntered(Collider& other) {
    if (other.object().get<SaladDish>()) overBowl_ = true;
}

void LemonJuicer::OnAreaExited(Collider& other) {
    if (!other.object().get<SaladDish>()) return;
    overBowl_ = false;
    pour(false);
}

void SaladOilJug::OnPressed() {
    OilJug::OnPressed();
    markStarted();
    if (auto controller = level()) controller->HideTutorial();
}

void SaladOilJug::OnAreaEntered(Collider& other) {
    if (!other.object().get<SaladDish>()) return;
    if (AppManager::instance) hub().setTutorialSeen(true);
    auto controller = level();
    // The same rule as `countDressing` without `always`: oil does not count while the tutorial is
    // active. Each entry into the bowl counts once.
    if (!controller->isTutorialActive) {
        ++controller->leftSideMinimumAdded;
        controller->CheckCompleted();
        controller->setup.saladCharacter->cheer();
    }
    setPouring(true);
    if (auto source = object().get<AudioSource>()) replaceEffect(*source, source->clip);
    if (auto salad = tracker()) salad->isOilAdded = 1;
}

void SaladOilJug::OnAreaExited(Collider& other) {
    if (other.object().get<SaladDish>()) setPouring(false);
}

void SaladMamlaha::OnPressed() {
    if (canDrag) followMouse = true;
    markStarted();
    // Turned over at the press, even when `canDrag` is off and it will not follow the finger.
    object().turnTo(saltDegrees, 0.2f);
}

void SaladMamlaha::OnReleased() {
    StopDrag();
    object().turnTo(0, 0.2f);
}

void SaladMamlaha::OnAreaEntered(Collider&) {
    // Its rattle is part of the shaking, heard whatever the effects switch says.
    if (auto source = object().get<AudioSource>()) source->play();
}

void SaladSpoon::showTheWay() {
    if (handTut) showCarrying(*handTut, object().position(), mouth);
}

void SaladSpoon::OnReleased() {
    CookedFood::OnReleased();
    // The base class deals with the release first; the hand comes back if the spoon can still be
    // dragged after that.
    if (canDrag) showTheWay();
}

Routine SaladSpoon::StartFoodEatingAnim() {
    co_await seconds(0.1f);
    const Handle<SaladCharacter> character = level()->setup.saladCharacter;
    character->PlayEatingSfx();
    character->avatar().playEatingNormalAnimation(true);
    object().moveLocalTo(originalPos, 1);
    // The end screen waits for the eating sound to finish, while the spoon goes back to its place
    // in one second.
    co_await seconds(character->soundLength());
    startRoutine(level()->ShowEndScreen());
}

}  // namespace Nimbrook
