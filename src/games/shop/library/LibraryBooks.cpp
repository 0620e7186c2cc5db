#include "games/shop/library/LibraryBooks.h"

#include "core/AppManager.h"
#include "core/helpers/AspectRatioManager.h"
#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float basketDrop = 1.75f;
constexpr float basketSeconds = 0.57f;
constexpr float bookFadeSeconds = 0.2f;
constexpr float spawnBelowButton = 0.13f;
constexpr float spawnGrowth = 1.3f;
constexpr float spawnSeconds = 0.33f;
constexpr float flightSeconds = 0.37f;
constexpr float shineSeconds = 2.7f;
constexpr float handAgainAfter = 0.5f;
constexpr float standScaleAt4by3 = 0.73f;

constexpr float handGrowDelay = 0.35f;
constexpr float handGrowSeconds = 0.37f;
constexpr float handMoveSeconds = 0.87f;

constexpr float returnFadeDelay = 0.23f;
constexpr float returnFadeSeconds = 0.07f;
constexpr float returnDelay = 0.13f;
constexpr float returnSeconds = 0.17f;
constexpr float bookBackDelay = 0.28f;

}  // namespace

std::string libraryBookName(LibraryGameScenesNames::Value room, int book) {
    static constexpr const char* prefixes[] = {"animalBook", "plantBook", "jobBook"};
    return fmt::format("{}{}", prefixes[room], book + 1);
}

void LibraryBooksRoom::OnCreated() {
    // Read before any room sends the basket down, in `OnStarted`.
    if (setup_.basket) {
        basketDefPosition_ = setup_.basket->position();
        basketHidePositionY_ = basketDefPosition_.y - basketDrop;
        itemMaxSortInLayer_ = setup_.basket->order() + 1;
    }
    for (std::size_t book = 0; book < setup_.listBooksDefPositions.size(); ++book) {
        const auto& shelved = setup_.listBooksDefPositions[book];
        if (!shelved || book >= setup_.listBooksSpr.size()) continue;
        if (const auto sprite = shelved->get<Sprite>()) sprite->picture = setup_.listBooksSpr[book];
    }
    if (Shop::isFourByThree() && setup_.stand) setup_.stand->scale = Vec2(standScaleAt4by3);
    canAddItem_ = true;
    if (setup_.handTutorial) setup_.handTutorial->setActive(false);
}

void LibraryBooksRoom::OnStarted() {
    showHideBasket(false, false);
    if (setup_.kind.startsAtOnce) onStartScene();
}

void LibraryBooksRoom::onStartScene() {
    showTutrial();
    showHideBasket(false, true);
}

void LibraryBooksRoom::showHideBasket(bool show, bool animate) {
    if (!setup_.basket) return;
    const float y = show ? basketDefPosition_.y : basketHidePositionY_;
    setup_.basket->moveYTo(y, animate ? basketSeconds : 0).ease(Ease::InOutCubic);
}

void LibraryBooksRoom::showHideBook(int bookIndex, bool state, float delay, bool animate) {
    const int index = bookIndex < 0 ? activeIndex_ : bookIndex;
    if (index >= static_cast<int>(setup_.listBooksDefPositions.size())) return;
    const auto book = setup_.listBooksDefPositions[index];
    if (!book) return;
    book->fadeTo(state ? 1 : 0, animate ? bookFadeSeconds : 0).delay(delay);
}

void LibraryBooksRoom::setListItemsToCollect(std::vector<std::string> names) {
    listItemsToCollect_ = std::move(names);
    Log::info("{} to collect, the first {}", listItemsToCollect_.size(),
              listItemsToCollect_.empty() ? "" : listItemsToCollect_.front());
}

void LibraryBooksRoom::addItemToBasket(int book, const Object& button) {
    if (setup_.canClick && !setup_.canClick()) return;
    if (!canAddItem_) return;
    setItem(book, button);
}

void LibraryBooksRoom::setItem(int book, const Object& button) {
    if (!setup_.basket || book >= static_cast<int>(setup_.listBooksSpr.size())) return;
    itemOnList_ = book;
    activeIndex_ = book;
    auto& basket = *setup_.basket;
    const Vec2 spawn = button.position() - Vec2(0, spawnBelowButton);
    const Vec2 shelfScale = button.worldScale() / basket.worldScale();
    auto& copy = basket.instantiate(
        libraryBookName(setup_.kind.room, book),
        [this, book, spawn, room = Handle<LibraryBooksRoom>(this)](Object& made) {
            made.sprite(setup_.listBooksSpr[book], itemMaxSortInLayer_);
            made.add<LibraryDraggedBook>({.room = room, .defPosition = spawn});
        });
    itemMaxSortInLayer_ += 2;
    itemDefScale_ = shelfScale;
    copy.scale = Vec2(0);
    copy.setPosition(spawn);
    itemAdded_ = copy;
    if (!completed_) playEffect(setup_.putItemInBasketSfx);
    showHideBook(activeIndex_, false, 0, false);
    showHideBasket(true, true);
    copy.scaleTo(itemDefScale_ * spawnGrowth, spawnSeconds).ease(Ease::OutBack);
}

void LibraryBooksRoom::onHitBasket() {
    if (particle_) particle_->destroy();
    const auto copy = itemAdded_;
    if (!copy) return;
    const std::string name = libraryBookName(setup_.kind.room, itemOnList_);
    const bool isCorrectItem =
        std::ranges::find(listItemsToCollect_, name) != listItemsToCollect_.end();
    stopHandTutorial();
    if (setup_.onJudged) setup_.onJudged(isCorrectItem);
    if (!isCorrectItem) {
        after(handAgainAfter, "showTutrial", [this] { showTutrial(); });
        if (const auto dragged = copy->get<LibraryDraggedBook>()) dragged->onResetPosition();
        canAddItem_ = true;
        if (setup_.voice) setup_.voice->playVo(LibraryVoType::wrong);
        return;
    }
    // Judged right: no press counts until the book is in, so none can take its place.
    canAddItem_ = false;
    const auto basket = setup_.basket->get<Shop::BasketController>();
    const Vec2 slot = basket ? basket->getPositions() : setup_.basket->position();
    copy->scaleTo(itemDefScale_, flightSeconds).ease(Ease::InOutCubic);
    copy->moveTo(slot, flightSeconds)
        .ease(Ease::InOutCubic)
        .onComplete(*this, [this, copy, basket] {
            if (!copy) return;
            if (setup_.voice) {
                setup_.voice->stopVo();
                setup_.voice->playVo(LibraryVoType::correct);
            }
            auto& shine = object().child("shine");
            shine.setPosition(copy->position());
            shine.scale = Vec2(0.4f);
            shine.sprite(setup_.shine, copy->order() + 1);
            shine.scaleTo(2.2f, 0.6f).ease(Ease::OutBack);
            shine.fadeTo(0, 0.8f).delay(0.9f);
            shine.destroyAfter(shineSeconds);
            particle_ = shine;
            playEffect(setup_.particleSfx);
            if (basket) basket->setVegetablesItem(*copy);
            showTick();
        });
}

void LibraryBooksRoom::showTick() {
    completed_ = true;
    if (setup_.onTicked) setup_.onTicked(libraryBookName(setup_.kind.room, itemOnList_));
    canAddItem_ = false;
}

void LibraryBooksRoom::showTutrial() {
    if (Shop::tutorialSeen() || completed_) return;
    const auto hand = setup_.handTutorial;
    if (!hand || setup_.listBooksDefPositions.empty() || !setup_.listBooksDefPositions.front()) {
        return;
    }
    Tweens::kill(setup_.kind.handId);
    hand->setActive(true);
    hand->scale = Vec2(0);
    hand->setPosition(setup_.listBooksDefPositions.front()->position());
    const std::string id = setup_.kind.handId;
    hand->scaleTo(1, handGrowSeconds)
        .delay(handGrowDelay)
        .ease(Ease::OutBack)
        .id(id)
        .onComplete(*this, [this, hand, id] {
            if (!hand || !setup_.basket) return;
            // The basket as it stands in this room's view, wherever the strip is now.
            const Vec2 basket =
                setup_.kind.handToBasketStart ? basketDefPosition_ : setup_.basket->position();
            const Vec2 to = basket + Vec2(object().position().x, 0);
            hand->moveTo(to, handMoveSeconds).ease(Ease::OutCubic).loops(Tween::forever).id(id);
        });
}

void LibraryBooksRoom::stopHandTutorial() {
    if (Shop::tutorialSeen()) return;
    const auto hand = setup_.handTutorial;
    if (!hand) return;
    Tweens::kill(setup_.kind.handId);
    if (!hand->isActiveSelf()) return;
    hand->scaleTo(0, handGrowSeconds)
        .ease(Ease::InBack)
        .id(setup_.kind.handId)
        .onComplete(*this, [hand] {
            if (hand) hand->setActive(false);
        });
}

void LibraryShelfBook::OnPressed() {
    if (setup_.room) setup_.room->addItemToBasket(setup_.book, object());
}

bool LibraryDraggedBook::isOverBasket() const {
    const auto parent = object().parent();
    const auto basket = parent ? parent->get<Collider>() : nullptr;
    if (!basket || parent->name != "basket") return false;
    const Rect area = basket->worldBounds();
    const Rect book = object().worldBounds();
    return book.max.x > area.min.x && book.min.x < area.max.x && book.max.y > area.min.y &&
           book.min.y < area.max.y;
}

void LibraryDraggedBook::OnUpdate() {
    if (!isDrag || isFalling) return;
    const Pointer& finger = worldPointer();
    if (finger.released) {
        isDrag = false;
        const bool matched = isOverBasket();
        Log::info("book let go {} the basket", matched ? "over" : "away from");
        if (matched && setup_.room) {
            setup_.room->onHitBasket();
        } else {
            onResetPosition();
        }
    }
    object().setPosition(finger.world());
}

void LibraryDraggedBook::onResetPosition() {
    isFalling = true;
    isDrag = false;
    const auto room = setup_.room;
    if (room) playEffect(room->itemFallSfx());
    auto& self = object();
    const float scale = room ? room->kind().returnScale : 1;
    const bool endsWithScaling = room && room->kind().returnEndsWithScaling;
    if (const auto sprite = self.get<Sprite>()) {
        sprite->fadeTo(0, returnFadeSeconds).delay(returnFadeDelay);
    }
    const Vec2 shelfScale = room ? room->itemDefScale() : self.scale;
    const auto finish = [this, room] {
        if (room) room->showHideBasket(false, true);
        object().destroy();
    };
    auto scaling = self.scaleTo(shelfScale * scale, returnSeconds).delay(returnDelay);
    auto moving = self.moveTo(setup_.defPosition, returnSeconds).delay(returnDelay);
    (endsWithScaling ? scaling : moving).onComplete(*this, finish);
    if (room) room->showHideBook(-1, true, bookBackDelay, true);
}

}  // namespace Nimbrook
