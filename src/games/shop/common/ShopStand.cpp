/*
 * Carries a thing from its stand to the basket or back again. A press passes through
 * `addItemToBasket` to `setItem`, which makes a copy through the basket and gives it a
 * `DraggedItem` that follows the finger. On release the copy either reports to `onHitBasket` or
 * sends itself back with `onResetPosition`. `onHitBasket` compares the copy's name with the list
 * set beforehand: a match flies into a slot and ends the stand's round in `showTick`, while a miss
 * takes the same way back. `canAddItem_` and `completed_` decide between these steps what may
 * still happen.
 */
#include "games/shop/common/ShopStand.h"

#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook::Shop {

namespace {

constexpr float basketDrop = 1.75f;
constexpr float basketSeconds = 0.57f;
constexpr float itemFadeSeconds = 0.2f;
constexpr float notYetOpacity = 0.55f;
constexpr float spawnBelowButton = 0.13f;
constexpr float spawnGrowth = 1.3f;
constexpr float spawnSeconds = 0.33f;
constexpr float flightSeconds = 0.37f;
constexpr float shineSeconds = 2.7f;
constexpr float handAgainAfter = 0.5f;
constexpr float standScaleAt4by3 = 0.73f;

constexpr float handGrowDelay = 0.35f;
constexpr float handMoveSeconds = 0.87f;

// These times share one clock that starts when the copy turns back: it moves from 0.13 to 0.30 s
// and fades from 0.23 to 0.30 s, and the thing on the stand begins to reappear at 0.28 s. Change
// one and the others need to follow, or a gap or a doubled thing shows.
constexpr float returnFadeDelay = 0.23f;
constexpr float returnFadeSeconds = 0.07f;
constexpr float returnDelay = 0.13f;
constexpr float returnSeconds = 0.17f;
constexpr float itemBackDelay = 0.28f;

}  // namespace

// Compares the object's own bounds with the area's collider bounds. The comparisons are strict, so
// edges that merely touch do not count: an object ending at x = 2 misses a zone starting at x = 2.
bool overlapsArea(const Object& object, const Object& area) {
    const auto collider = area.get<Collider>();
    if (!collider) return false;
    const Rect zone = collider->worldBounds();
    const Rect own = object.worldBounds();
    return own.max.x > zone.min.x && own.min.x < zone.max.x && own.max.y > zone.min.y &&
           own.min.y < zone.max.y;
}

void StandController::OnCreated() {
    // Read before any stand sends the basket down, in `OnStarted`.
    if (setup_.basket) {
        basketDefPosition_ = setup_.basket->position();
        basketHidePositionY_ = basketDefPosition_.y - basketDrop;
        // The first copy is drawn one step above the basket.
        itemMaxSortInLayer_ = setup_.basket->order() + 1;
    }
    for (std::size_t item = 0; item < setup_.listButtons.size(); ++item) {
        const auto& button = setup_.listButtons[item];
        // A button without a matching picture keeps the one it has.
        if (!button || item >= setup_.listItemsSpr.size()) continue;
        if (const auto sprite = button->get<Sprite>()) sprite->picture = setup_.listItemsSpr[item];
    }
    if (isFourByThree() && setup_.stand) setup_.stand->scale = Vec2(standScaleAt4by3);
    canAddItem_ = true;
    if (setup_.handTutorial) setup_.handTutorial->setActive(false);
}

void StandController::OnStarted() {
    // Puts the basket out of sight without a glide, before any scene start can animate it.
    showHideBasket(false, false);
    if (setup_.kind.startsAtOnce) onStartScene();
    // Asked once here: a stand that may be used from the start is never faded.
    if (setup_.canClick && !setup_.canClick()) startRoutine(waitUntilTakeable());
}

Routine StandController::waitUntilTakeable() {
    // Until the shop lets the child take things, the stand's things are faded and let presses
    // through, so that none looks as if it could be taken and then refuses the finger.
    const auto setTakeable = [this](bool takeable) {
        for (const auto& button : setup_.listButtons) {
            if (!button) continue;
            if (const auto area = button->get<TouchArea>()) area->takesTouches = takeable;
            if (takeable) {
                button->fadeTo(1, itemFadeSeconds);
            } else {
                button->opacity = notYetOpacity;
            }
        }
    };
    setTakeable(false);
    // `canClick` must be set, which `OnStarted` has checked before starting this routine.
    co_await until([this] { return setup_.canClick(); });
    setTakeable(true);
}

void StandController::onStartScene() {
    showTutrial();
    showHideBasket(false, true);
}

void StandController::showHideBasket(bool show, bool animate) {
    // A basket that does not rise is left where it stands, whoever calls.
    if (!setup_.basket || !setup_.kind.basketRises) return;
    const float y = show ? basketDefPosition_.y : basketHidePositionY_;
    setup_.basket->moveYTo(y, animate ? basketSeconds : 0).ease(Ease::InOutCubic);
}

void StandController::showHideItem(int index, bool state, float delay, bool animate) {
    if (!setup_.kind.hidesPressed) return;
    // Any negative index falls back to `activeIndex_`, so a returning copy need not know which
    // button it came from.
    const int at = index < 0 ? activeIndex_ : index;
    if (at >= static_cast<int>(setup_.listButtons.size())) return;
    const auto button = setup_.listButtons[at];
    if (!button) return;
    button->fadeTo(state ? 1 : 0, animate ? itemFadeSeconds : 0).delay(delay);
}

// Replaces the whole list. The names must be spelled exactly as in `itemNames`, since
// `onHitBasket` compares the strings.
void StandController::setListItemsToCollect(std::vector<std::string> names) {
    listItemsToCollect_ = std::move(names);
    Log::info("{} to collect, the first {}", listItemsToCollect_.size(),
              listItemsToCollect_.empty() ? "" : listItemsToCollect_.front());
}

// An index outside the names gives an empty string instead of reading past the end.
std::string StandController::nameOf(int index) const {
    return index >= 0 && index < static_cast<int>(setup_.itemNames.size()) ? setup_.itemNames[index]
                                                                           : std::string();
}

void StandController::addItemToBasket(int index, const Object& button) {
    // Asked again at every press, so the shop can also stop the taking later on.
    if (setup_.canClick && !setup_.canClick()) return;
    if (!canAddItem_) return;
    setItem(index, button);
}

void StandController::setItem(int index, const Object& button) {
    if (!setup_.basket || index >= static_cast<int>(setup_.listItemsSpr.size())) return;
    // `itemOnList_` is what gets judged and ticked; `activeIndex_` is the button to hide and bring
    // back.
    itemOnList_ = index;
    activeIndex_ = index;
    auto& basket = *setup_.basket;
    // This point is also kept as the copy's `defPosition`, so a refused copy returns to just below
    // its button.
    const Vec2 spawn = button.position() - Vec2(0, spawnBelowButton);
    // The copy's scale is relative to the basket, so the basket's own is divided out: a button at
    // 0.9 in the world and a basket at 0.6 give 1.5, which looks like 0.9 again.
    const Vec2 standScale = button.worldScale() / basket.worldScale();
    auto& copy = basket.instantiate(
        setup_.copyPrefix + nameOf(index),
        [this, index, spawn, stand = Handle<StandController>(this)](Object& made) {
            made.sprite(setup_.listItemsSpr[index], itemMaxSortInLayer_);
            made.add<DraggedItem>({.stand = stand, .defPosition = spawn});
        });
    // Steps by two because the shine is drawn one above its copy. With the basket at 10, the first
    // copy gets 11, its shine 12 and the next copy 13.
    itemMaxSortInLayer_ += 2;
    itemDefScale_ = standScale;
    copy.scale = Vec2(0);
    copy.setPosition(spawn);
    itemAdded_ = copy;
    if (!completed_) playEffect(setup_.putItemInBasketSfx);
    showHideItem(activeIndex_, false, 0, false);
    showHideBasket(true, true);
    // While held, the copy is larger than on the stand: a scale of 1.5 grows to 1.95, and the
    // flight into the basket takes it back to 1.5.
    copy.scaleTo(itemDefScale_ * spawnGrowth, spawnSeconds).ease(Ease::OutBack);
}

void StandController::onHitBasket() {
    // A shine from an earlier hit may still have part of its 2.7 s to run.
    if (particle_) particle_->destroy();
    const auto copy = itemAdded_;
    if (!copy) return;
    const std::string name = nameOf(itemOnList_);
    const bool isCorrectItem =
        std::ranges::find(listItemsToCollect_, name) != listItemsToCollect_.end();
    stopHandTutorial();
    if (setup_.onJudged) setup_.onJudged(isCorrectItem);
    if (!isCorrectItem) {
        if (setup_.kind.handAgainAfterWrong) {
            // `showTutrial` checks for itself whether the hand is still wanted when the delay is
            // over.
            after(handAgainAfter, "showTutrial", [this] { showTutrial(); });
        }
        if (const auto dragged = copy->get<DraggedItem>()) dragged->onResetPosition();
        canAddItem_ = true;
        if (setup_.voice) setup_.voice->playVo(setup_.wrongLine);
        return;
    }
    // Judged right: no press counts until it is in, so none can take its place.
    canAddItem_ = false;
    const auto basket = setup_.basket->get<BasketController>();
    // Without a `BasketController` there are no slots, and the copy flies to the basket's own
    // position.
    const Vec2 slot = basket ? basket->getPositions() : setup_.basket->position();
    // Scaling and flight last equally long, so the copy reaches its slot at its final size.
    copy->scaleTo(itemDefScale_, flightSeconds).ease(Ease::InOutCubic);
    copy->moveTo(slot, flightSeconds)
        .ease(Ease::InOutCubic)
        .onComplete(*this, [this, copy, basket] {
            // The copy may have been destroyed during the flight; then nothing is praised or
            // ticked.
            if (!copy) return;
            if (setup_.voice) {
                setup_.voice->stopVo();
                setup_.voice->playVo(setup_.correctLine);
            }
            auto& shine = object().child("shine");
            shine.setPosition(copy->position());
            shine.scale = Vec2(0.4f);
            shine.sprite(setup_.shine, copy->order() + 1);
            // The shine grows for 0.6 s, holds, and fades from 0.9 to 1.7 s, well before it is
            // destroyed at 2.7 s.
            shine.scaleTo(2.2f, 0.6f).ease(Ease::OutBack);
            shine.fadeTo(0, 0.8f).delay(0.9f);
            shine.destroyAfter(shineSeconds);
            particle_ = shine;
            playEffect(setup_.particleSfx);
            if (basket) basket->setVegetablesItem(*copy);
            showTick();
        });
}

void StandController::showTick() {
    // From here on the hand stays away and `addItemToBasket` turns presses down.
    completed_ = true;
    if (setup_.onTicked) setup_.onTicked(nameOf(itemOnList_));
    canAddItem_ = false;
}

void StandController::showTutrial() {
    if (tutorialSeen() || completed_) return;
    const auto hand = setup_.handTutorial;
    const int at = setup_.kind.handAt;
    if (!hand || at >= static_cast<int>(setup_.listButtons.size()) || !setup_.listButtons[at]) {
        return;
    }
    // The target is passed as a function, because the basket may still be moving when the hand is
    // called.
    leadHand(
        *this, *hand, setup_.listButtons[at]->position(),
        [this] {
            if (!setup_.basket) return Vec2();
            // The basket as it stands in this stand's view, wherever the strip is now. One that
            // waits out of sight has gone down by the time the hand has grown.
            Vec2 basket =
                setup_.kind.handToBasketStart ? basketDefPosition_ : setup_.basket->position();
            if (!setup_.kind.handToBasketStart && setup_.kind.basketRises) {
                basket.y = basketHidePositionY_;
            }
            return basket + Vec2(object().position().x, 0);
        },
        handMoveSeconds, setup_.kind.handId, handGrowDelay);
}

void StandController::stopHandTutorial() {
    if (tutorialSeen()) return;
    hideHand(*this, setup_.handTutorial, setup_.kind.handId);
}

void StandButton::OnPressed() {
    // Makes no checks of its own; `addItemToBasket` decides whether the press counts.
    if (setup_.stand) setup_.stand->addItemToBasket(setup_.item, object());
}

bool DraggedItem::isOverBasket() const {
    const auto parent = object().parent();
    // The test goes by the parent's name, so a basket object called anything but "basket" would
    // make every release count as a miss.
    return parent && parent->name == "basket" && overlapsArea(object(), *parent);
}

void DraggedItem::OnUpdate() {
    // `isDrag` starts out true, so the copy follows the finger from its first update without a
    // press of its own.
    if (!isDrag || isFalling) return;
    const Pointer& finger = worldPointer();
    if (finger.released) {
        isDrag = false;
        const bool matched = isOverBasket();
        Log::info("{} let go {} the basket", object().name, matched ? "over" : "away from");
        if (matched && setup_.stand) {
            setup_.stand->onHitBasket();
        } else {
            onResetPosition();
        }
    }
    object().setPosition(finger.world());
}

void DraggedItem::onResetPosition() {
    // Both flags take `OnUpdate` out of play; otherwise it would keep pulling the copy to the
    // finger against the tweens below.
    isFalling = true;
    isDrag = false;
    const auto stand = setup_.stand;
    if (stand) playEffect(stand->itemFallSfx());
    auto& self = object();
    const float scale = stand ? stand->kind().returnScale : 1;
    const bool endsWithScaling = stand && stand->kind().returnEndsWithScaling;
    if (const auto sprite = self.get<Sprite>()) {
        sprite->fadeTo(0, returnFadeSeconds).delay(returnFadeDelay);
    }
    const Vec2 standScale = stand ? stand->itemDefScale() : self.scale;
    // Hung on just one of the two equally long tweens below, so it runs once. The copy destroys
    // itself last, after the basket has been sent down.
    const auto finish = [this, stand] {
        if (stand) stand->showHideBasket(false, true);
        object().destroy();
    };
    auto scaling = self.scaleTo(standScale * scale, returnSeconds).delay(returnDelay);
    auto moving = self.moveTo(setup_.defPosition, returnSeconds).delay(returnDelay);
    (endsWithScaling ? scaling : moving).onComplete(*this, finish);
    if (stand) stand->showHideItem(-1, true, itemBackDelay, true);
}

}  // namespace Nimbrook::Shop
