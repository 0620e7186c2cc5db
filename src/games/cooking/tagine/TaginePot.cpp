/*
 * Sorts whatever touches the pot by its component and turns it into a visible ingredient, a cook's
 * reaction and, at set points, the next spoken command. Items come in through OnAreaEntered, while
 * the cover reports through TagineCoverOpenState and the pourers through ShowMainLiquidSlowly. The
 * stages meet in shared flags: waitingToCover, set after the first meat and after the water, lets
 * the next closing start a wait, and the exchange guards make a step's command come once however
 * often the step is repeated. Most steps are routines that pause between effects, so several can
 * overlap.
 */
#include "games/cooking/tagine/TaginePot.h"

#include "analytics/Tracker.h"
#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr float tintSeconds = 3;
constexpr float riseSeconds = 0.8f;
// Negative, so the pot and all that belongs to it move left: a cover resting at x 2 ends at 0.2.
constexpr float ovenShift = -1.8f;
// Garnish ids: parsley, then lemon slices, then olives.
constexpr int firstLemonSlice = 3;
// Ids 0 to 2 count as parsley, 3 to 5 as lemon and 6 to 12 as olives.
constexpr int firstOlive = 6;
constexpr int lastOlive = 12;
constexpr int onion = 0;
constexpr int garlic = 1;
constexpr int pepper = 4;
constexpr int spiceColours = 4;
// Added to a spice id to find its tint: spice 0 uses liquidColor[2] and spice 3 uses
// liquidColor[5], so six colours are needed for all four to show.
constexpr int firstSpiceColour = 2;

// Callers use the result without a test, so the controller must exist before the pot receives an
// item or a cover change.
Handle<TagineLevelController> level() {
    return TagineLevelController::Instance();
}

// May be empty, so each use tests it first and the game runs on without counting.
Handle<TagineAnalyticsTracker> tracker() {
    return TagineAnalyticsTracker::Instance();
}

template <class T>
T* entry(const std::vector<Handle<T>>& items, int id) {
    // The sign is tested before the cast, since -1 as a size_t would be huge. An id outside the
    // list or an empty slot gives null, which callers take as nothing to show.
    if (id < 0 || static_cast<std::size_t>(id) >= items.size()) return nullptr;
    return items[static_cast<std::size_t>(id)].get();
}

}  // namespace

void Tagine::OnCreated() {
    ItemViewBase::OnCreated();
    audioSource_ = object().get<AudioSource>();
    flavours = {};
    // Closed: nothing goes in until the cover is first taken off.
    setCollider(false);
}

void Tagine::setCollider(bool enabled) {
    setColliderEnabled(object(), enabled);
}

void Tagine::OnAreaEntered(Collider& other) {
    startRoutine(CheckItemDrop(Handle<Object>(&other.object())));
}

// The first matching component decides, and an object with none of them is ignored.
Routine Tagine::CheckItemDrop(Handle<Object> item) {
    if (!item) co_return;
    if (auto board = item->get<Maframeh>()) {
        startRoutine(OnMaframehTriggerEnter(board));
    } else if (auto garnish = item->get<OtherIngredients>()) {
        startRoutine(addGarnish(garnish));
    } else if (auto meat = item->get<MeatItem>()) {
        addMeat(*meat);
    } else if (auto spice = item->get<FlavourItem>()) {
        startRoutine(addSpice(spice));
    }
    co_return;
}

// Each garnish is shown and counted at once, but only the first to finish its two seconds ends the
// stage.
Routine Tagine::addGarnish(Handle<OtherIngredients> garnish) {
    const int id = garnish->itemId;
    garnish->DisableItem();
    if (auto shown = entry(setup.otherIngredientItems, id)) shown->EnableItem();
    if (auto tagine = tracker()) {
        if (id < firstLemonSlice) {
            tagine->parsleyAdded = 1;
        } else if (id < firstOlive) {
            tagine->lemonSlicesAdded = 1;
        } else if (id <= lastOlive) {
            tagine->olivesAdded = 1;
        }
        ++tagine->numberOfAddedVegesToTagine;
    }
    auto controller = level();
    controller->setup.tagineCharacter->cheer();
    co_await seconds(2);
    // Tested after the wait, so with garnishes dropped at 0 and 1 seconds the first moves the game
    // on at 2 and the second stops here at 3.
    if (std::exchange(otherIngredientsAdded, true)) co_return;
    controller->SetCommand();
    controller->doneCooking = true;
    if (auto attention = controller->setup.ovenKey->get<Animator>()) attention->setEnabled(true);
}

// Only one meat stays in the pot. The first makes the cover due, a different one sends the earlier
// back, and the same one again changes neither.
void Tagine::addMeat(MeatItem& meat) {
    auto controller = level();
    auto& shelf = *controller->setup.foodShelf;
    if (!placedMeatItem) {
        shelf.DoneAddingItems();
        // Must be set before the cover closes, or TagineCoverOpenState starts no wait.
        waitingToCover = true;
        setColliderEnabled(controller->setup.tagineCover->object(), true);
    } else if (placedMeatItem.get() != &meat) {
        // The earlier one goes back to the shelf, to be chosen again.
        auto& earlier = *placedMeatItem;
        setColliderEnabled(earlier.object(), false);
        earlier.followMouse = false;
        earlier.EnableItem();
        earlier.StopDrag();
        if (auto shown = entry(setup.meatItems, earlier.itemId)) shown->DisableItem();
    }
    placedMeatItem = &meat;
    meat.DisableItem();
    meat.followMouse = false;
    meat.object().localPosition = meat.originalPos;
    // Clears all the pot's meat pictures before showing the chosen one, so two can't be seen
    // together.
    for (const auto& shown : setup.meatItems) {
        if (shown) shown->DisableItem();
    }
    if (auto shown = entry(setup.meatItems, meat.itemId)) shown->EnableItem();
    if (auto tagine = tracker()) tagine->SetAddedMeatType(meat.itemId);
    // A meat that replaces another asks for nothing new.
    if (!std::exchange(meatCommandSaid_, true)) controller->SetCommand();
    controller->setup.tagineCharacter->cheer();
    controller->setup.tagineCover->CloseTagineHint();
    shelf.SlideMeOutScreen();
}

Routine Tagine::addSpice(Handle<FlavourItem> spice) {
    const int id = spice->itemId;
    TrackMamlahaEntered(*spice);
    // A pinch pleases the cook; shaken in too often, one spice makes a face.
    auto& cook = *level()->setup.tagineCharacter;
    // The shake was already counted above, so with a limit of 10 the ninth cheers and the tenth
    // winces, the same threshold that taste() uses.
    const bool tooMuch =
        id >= 0 && id < spiceColours && flavours[static_cast<std::size_t>(id)] >= tooMuchSpice;
    if (tooMuch) {
        cook.wince();
    } else {
        cook.cheer();
    }
    if (id >= 0 && id < spiceColours) {
        // Stored before the pause, so two different spices within a second both tint towards the
        // later one.
        lastAddedFlavourId = id + firstSpiceColour;
        co_await seconds(1);
    }
    if (auto tagine = tracker()) tagine->SetAddedSpiceType(id);
    TentContentByFlavourId();
    co_await seconds(2);
}

void Tagine::TrackMamlahaEntered(const FlavourItem& flavourItem) {
    const int id = flavourItem.itemId;
    if (id >= 0 && id < spiceColours) ++flavours[static_cast<std::size_t>(id)];
}

Tagine::Taste Tagine::taste() const {
    if (PepperAdded) return Taste::hot;
    const int most = *std::max_element(flavours.begin(), flavours.end());
    return most >= tooMuchSpice ? Taste::yucky : Taste::normal;
}

void Tagine::TentContentByFlavourId() {
    // An index past the end of liquidColor leaves the present colour as it is.
    const auto index = static_cast<std::size_t>(lastAddedFlavourId);
    if (!setup.mainLiquid || index >= setup.liquidColor.size()) return;
    if (auto sprite = setup.mainLiquid->get<Sprite>()) {
        sprite->colorTo(setup.liquidColor[index], tintSeconds);
    }
}

void Tagine::AskToCoverTagine() {
    auto controller = level();
    waitingToCover = true;
    setColliderEnabled(controller->setup.tagineCover->object(), true);
    controller->SetCommand();
    controller->setup.tagineCover->CloseTagineHint();
}

// Opening lets items in; closing shuts them out and, if a wait is due, starts the clock.
void Tagine::TagineCoverOpenState(bool remoteOpened) {
    auto controller = level();
    opened = remoteOpened;
    setCollider(opened);
    if (!opened) {
        // Uses up the request, so opening and closing again without a new one starts no second
        // wait.
        if (!std::exchange(waitingToCover, false)) return;
        const int waitsBefore = controller->timerId;
        // Three waits at most: timerId 0, 1 and 2 lead to timers[1], [2] and [3], and a missing
        // entry gives 5 seconds.
        if (waitsBefore > 2) return;
        auto& clock = *controller->setup.timerClock;
        clock.SlideIn();
        ++controller->timerId;
        const auto wait = static_cast<std::size_t>(controller->timerId);
        const float length =
            wait < controller->setup.timers.size() ? controller->setup.timers[wait] : 5;
        // Keeps the cover from being lifted while the clock runs.
        setColliderEnabled(controller->setup.tagineCover->object(), false);
        startRoutine(clock.StartTimer(length));
        if (waitsBefore == 0) {
            startRoutine(ChangeMeatSpriteWhileCooking());
            if (AppManager::instance && !hub().getTutorialSeen()) {
                hub().setTutorialSeen(true);
                if (auto tagine = tracker()) tagine->demoCompleted = 1;
            }
        }
        return;
    }
    // Oil is offered only at this command; SetCommand then moves on, so later openings don't bring
    // the jug back.
    if (controller->currentCommand == 1) {
        controller->SetCommand();
        auto& jug = *controller->setup.oilJug;
        if (jug.handTut) jug.handTut->setActive(true);
        jug.SlideIn();
    }
}

Routine Tagine::ChangeMeatSpriteWhileCooking() {
    co_await seconds(1);
    if (!placedMeatItem) co_return;
    if (auto shown = entry(setup.meatItems, placedMeatItem->itemId)) shown->showCookingState(1);
}

// Each liquid is accepted once. The flag is set before any pause, so a jug that touches the pot
// again mid-pour changes nothing.
Routine Tagine::ShowMainLiquidSlowly(LiquidType liquidType) {
    auto controller = level();
    auto& liquid = *setup.mainLiquid;
    if (liquidType == LiquidType::Oil) {
        if (std::exchange(oilAdded_, true)) co_return;
        auto& jug = *controller->setup.oilJug;
        jug.followMouse = false;
        jug.setEnabled(false);
        if (audioSource_) {
            audioSource_->clip = setup.boilingLoop;
            audioSource_->loop = true;
            startEffect(*audioSource_);
        }
        if (auto sprite = liquid.get<Sprite>(); sprite && !setup.liquidColor.empty()) {
            sprite->colorTo(setup.liquidColor[0], tintSeconds);
        }
        if (liquid.localPosition.y != 0) {
            liquid.moveLocalTo({liquid.localPosition.x, setup.oilLevel}, riseSeconds);
        }
        // The jug stays tilted until the tint is complete, then has a second to leave before the
        // shelf and board arrive.
        co_await seconds(tintSeconds);
        jug.setPouring(false);
        jug.object().moveLocalXTo(jug.outsideScreenVal.x, 1);
        co_await seconds(1);
        if (setup.liquidParticles) setup.liquidParticles->setActive(true);
        controller->SetCommand();
        controller->showGroup(0);
        controller->setup.maframeh->SlideIn();
        object().moveLocalXTo(object().localPosition.x + ovenShift, 1);
        auto& oven = *controller->setup.oven;
        oven.moveLocalXTo(oven.localPosition.x + ovenShift, 1);
        // The cover and its spot move along with the pot they belong to.
        auto& cover = *controller->setup.tagineCover;
        // The resting place changes at once while the cover itself glides for a second; left
        // alone, it would still name the spot where the pot used to be.
        cover.originalPos.x += ovenShift;
        cover.object().moveLocalXTo(cover.object().localPosition.x + ovenShift, 1);
        if (auto& spot = cover.setup.tagineCoverPlacementSpot) {
            spot->localPosition.x += ovenShift;
        }
        cover.shiftHints(ovenShift);
        co_return;
    }
    if (std::exchange(waterAdded_, true)) co_return;
    auto& jug = *controller->setup.waterJug;
    jug.followMouse = false;
    jug.setEnabled(false);
    liquid.moveLocalTo({liquid.localPosition.x, setup.waterLevel}, riseSeconds);
    co_await seconds(2);
    jug.SlideOut();
    co_await seconds(1);
    // Comes three seconds after the pour begins, once the jug has had its second to slide out.
    AskToCoverTagine();
}

Routine Tagine::OnMaframehTriggerEnter(Handle<Maframeh> board) {
    auto controller = level();
    maframeh_ = board;
    const bool secondStage = board->holdingItem && board->holdingItem->secondLevelVege;
    if (std::exchange(maframehFirstTimeEnter_, false)) {
        // The second flag is spent only by a vegetable marked secondLevelVege, so further
        // first-stage boards leave it for later.
        controller->SetCommand();
    } else if (secondStage && std::exchange(maframehSecondTimeEnter_, false)) {
        controller->SetCommand();
    }
    board->tiltOverDish();
    maframehEntered = true;
    // The pot takes nothing more until OnMaframehItemClicked ends or the cover is opened anew.
    setCollider(false);
    co_await seconds(0.5f);
}

// Needs a board remembered by OnMaframehTriggerEnter. The pot takes items again about 2.9 seconds
// after the tap: 0.4, 0.5, 0.5 and 1.5.
Routine Tagine::OnMaframehItemClicked() {
    if (!opened) {
        Log::info("Open Tagine Cover first");
        co_return;
    }
    maframehEntered = false;
    const Handle<Maframeh> board = maframeh_;
    const Handle<CuttableItem> held = board->holdingItem;
    // An empty board gives -1, for which entry() finds no slice to show.
    const int id = held ? held->itemId : -1;
    const Handle<CookedItem> shown = entry(setup.slicesItems, id);
    if (held && shown) held->object().moveTo(shown->object().position(), 0.5f);
    co_await seconds(0.4f);
    if (held) {
        held->DisableItem();
        // Sent home only after the flight and DisableItem, so the piece doesn't jump back in
        // mid-move.
        held->object().localPosition = held->originalPos;
    }
    if (shown) shown->EnableItem();
    if (auto tagine = tracker()) {
        if (id == onion || id == garlic) tagine->isOnionGarlicAdded = 1;
        ++tagine->numberOfAddedVegesToTagine;
    }
    if (id == pepper) {
        PepperAdded = true;
        level()->setup.tagineCharacter->wince();
    } else {
        level()->setup.tagineCharacter->cheer();
    }
    placedVegeItem = shown;
    co_await seconds(0.5f);
    board->object().turnTo(0, 0.3f);
    co_await seconds(0.5f);
    board->setColliderEnabled(false);
    board->SlideIn();
    co_await seconds(1.5f);
    setCollider(true);
    board->ResetLayerOrder();
    auto& shelf = *level()->setup.foodShelf;
    shelf.DoneAddingItems();
    board->freeze = false;
    shelf.SetGroupItemState(true);
}

}  // namespace Nimbrook
