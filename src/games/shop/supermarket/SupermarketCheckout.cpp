/*
 * Runs the payment at the till as a chain of timed steps. startScene resets the run, moves the
 * basket over and lists what is in it; after that an accepted tap throws one thing on the belt,
 * and the end of its jump, slide and scan each start the next step. The third scan prints the bill
 * and, two seconds later, brings the thrown things back to the basket behind a fader before the
 * last scene is called. Things sliding on the belt share one tween id, so a scan holds and
 * releases them together.
 */
#include "games/shop/supermarket/SupermarketCheckout.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/shop/supermarket/SupermarketGameTracker.h"
#include "platform/Runtime.h"
#include "platform/base/Format.h"

namespace Nimbrook {

namespace {

constexpr int scanItemsMax = 3;
constexpr float basketScale = 0.75f;
// Longer than the 0.53 s jump, so a thing has landed on the belt before the next tap can throw
// another.
constexpr float tapPause = 0.7f;
constexpr float jumpPower = 3;
constexpr float jumpSeconds = 0.53f;
constexpr float toScanner = 2;
constexpr float scanSeconds = 0.7f;
// From the scanner at -2 to here is 19 units in 12.5 s, about 1.5 a second. The belt's surface
// does 9.46 units in 6 s, nearly the same, so things seem to ride on it.
constexpr float beltEnd = -21;
constexpr float toBeltEnd = 12.5f;
constexpr float lowestPrice = 1.5f;
constexpr float highestPrice = 5.3f;
constexpr float priceFade = 0.1f;
constexpr int priceBlinks = 5;
constexpr float putBackAfter = 2;
constexpr float faderSeconds = 0.13f;
constexpr float hideAfterPutBack = 0.5f;
constexpr float beltLoop = 6;
constexpr float billStep = 0.3f;
constexpr float billStepSeconds = 0.1f;
constexpr float billStepDelay = 0.05f;
constexpr int billSteps = 5;
constexpr Vec2 putBackPlaces[] = {{-0.26f, 0.59f}, {0.8f, 0.59f}, {1.8f, 0.59f}};

const std::string handId = "handTutorialAnimation3";
const std::string itemSlide = "itemSlideAnimation";
const std::string beltSlide = "slideAnimation";

}  // namespace

namespace Shop {

void SliderController::OnCreated() {
    if (setup_.slider) startX_ = setup_.slider->localPosition.x;
}

// Kills the running loop first, so two calls with true leave one loop. A stopped belt keeps the
// place it had reached; the next start goes back to startX_, or the loop would cover less than
// endPosX and its jump back would show.
void SliderController::setSliderState(bool slide) {
    Tweens::kill(beltSlide);
    if (!slide || !setup_.slider) return;
    if (isSlideBefore_) setup_.slider->localPosition.x = startX_;
    isSlideBefore_ = true;
    setup_.slider->moveLocalXTo(startX_ + setup_.endPosX, beltLoop)
        .loops(Tween::forever)
        .id(beltSlide);
}

}  // namespace Shop

// With animate, a scan flickers: off, on, off and on again in 0.05 + 0.05 + 0.09 + 0.13 = 0.32 s,
// within the 0.7 s a thing waits at the scanner. Older tweens are killed first, as they would go
// on changing the opacity.
void ScanMachineController::setScanLightState(bool scan, bool animate) {
    const auto light = setup_.light;
    if (!light) return;
    light->killTweens();
    if (!animate) {
        light->opacity = scan ? 1 : 0;
        return;
    }
    if (!scan) {
        light->fadeTo(0, 0.2f);
        return;
    }
    light->fadeTo(0, 0.05f).onComplete(*this, [this, light] {
        light->fadeTo(1, 0.05f).onComplete(*this, [this, light] {
            light->fadeTo(0, 0.09f).onComplete(*this, [light] { light->fadeTo(1, 0.13f); });
        });
    });
}

void BillMachineController::OnCreated() {
    if (setup_.bill) setup_.bill->scale = {1, 0.1f};
    scaleYcurr_ = 0.1f;
}

void BillMachineController::showBill() {
    grow(0);
}

// Calls itself when its tween ends. Five steps of 0.3 take the bill's scale from 0.1 to 1.6 in 5 x
// 0.15 = 0.75 s, so it is out before the fader comes at 2 s.
void BillMachineController::grow(int step) {
    if (step >= billSteps || !setup_.bill) return;
    scaleYcurr_ += billStep;
    setup_.bill->scaleYTo(scaleYcurr_, billStepSeconds)
        .delay(billStepDelay)
        .onComplete(*this, [this, step] { grow(step + 1); });
}

void BasketCashController::OnPressed() {
    if (disabled_) return;
    disabled_ = true;
    if (clickedCallback_) clickedCallback_();
    after(tapPause, [this] { disabled_ = false; });
}

std::string CashSceneController::priceText(double total) {
    // Judged on the rounded text: 9.996 shows as "10.00".
    const std::string shown = withTwoDecimals(total);
    // 4.2 gives "4.20", with its point at index 1, and shows as "04.20"; 12.5 gives "12.50" and
    // keeps its digits.
    return inArabicDigits(shown.find('.') == 1 ? "0" + shown : shown);
}

void CashSceneController::startScene() {
    scanItemsCount_ = 0;
    isGameFinished_ = false;
    indexInBasket_ = 0;
    listItemsTmp_.clear();
    total_ = 0;
    if (setup_.txtPrice) {
        if (const auto text = setup_.txtPrice->get<Text>()) text->text = priceText(total_);
    }
    if (const auto fader = setup_.cashFader) {
        fader->opacity = 0;
        fader->setActive(false);
    }
    if (setup_.handTutorial) setup_.handTutorial->setActive(false);
    startRoutine(placeBasket());
    if (setup_.scanMachineController) setup_.scanMachineController->setScanLightState(true, false);
    if (setup_.sliderController) setup_.sliderController->setSliderState(true);
    collectItems();
    const auto session = setup_.session;
    if (session->setNavigationButtonState) session->setNavigationButtonState(false);
    session->say(SuperMarketVoType::letUsPay);
    if (setup_.basket) {
        if (const auto basket = setup_.basket->get<Shop::BasketController>()) {
            basket->positionAvalableIndex = -1;
        }
    }
    showHandTutorial();
}

// The handler for taps at the till is added only after the wait, once the basket has its place and
// scale.
Routine CashSceneController::placeBasket() {
    const auto basket = setup_.basket;
    if (!basket || !setup_.basketContainer) co_return;
    basket->setParent(*setup_.basketContainer);
    // At the till's own level, above its counter.
    basket->ordered(setup_.basketContainer->order());
    co_await seconds(0.1f);
    basket->localPosition = {0, 0};
    basket->scale = Vec2(basketScale);
    basket->add<BasketCashController>([this] { onBasketClicked(); });
    if (const auto collider = basket->get<Collider>()) collider->setEnabled(true);
}

void CashSceneController::collectItems() {
    listItems_.clear();
    if (!setup_.basket) return;
    Handle<Object> last;
    for (const auto& picker : setup_.basket->getAllInChildren<Shop::ItemPicker>()) {
        const Handle<Object> item(picker->object());
        if (!last) {
            last = item;
            listItems_.push_back(item);
            continue;
        }
        if (item == last) continue;
        last = item;
        Log::info("in the basket: {}", item->name);
        // A vegetable is in its bag, which counts for it.
        if (item->name.find("vegetable") == std::string::npos) listItems_.push_back(item);
    }
    Log::info("{} things to pay for", listItems_.size());
}

Vec2 CashSceneController::basketMiddle() const {
    const auto container = setup_.basketContainer;
    const auto picture = setup_.basket ? setup_.basket->get<Sprite>() : nullptr;
    if (!picture) return container->position();
    // Where the basket stands at the till, which it reaches a moment after the till opens.
    return container->toWorld(picture->bounds().centre() * basketScale);
}

void CashSceneController::showHandTutorial() {
    if (Shop::tutorialSeen() || !setup_.handTutorial || !setup_.basketContainer) return;
    Shop::pulseHand(*this, *setup_.handTutorial, basketMiddle(), handId);
}

void CashSceneController::stopHandTutorial() {
    Shop::hideHand(*this, setup_.handTutorial, handId);
}

// A tap moves the front of listItems_ to listItemsTmp_, which keeps the order of throwing for the
// way back. A tap with nothing left does nothing, not even the sound.
void CashSceneController::onBasketClicked() {
    if (listItems_.empty()) return;
    playEffect(setup_.sfx.throughToys);
    const auto item = listItems_.front();
    listItems_.erase(listItems_.begin());
    listItemsTmp_.push_back(item);
    if (listItems_.empty() && !Shop::tutorialSeen()) {
        stopHandTutorial();
        if (AppManager::instance) hub().setTutorialSeen(true);
    }
    if (!item || !setup_.sliderController || !setup_.itemDefPos) return;
    auto& belt = setup_.sliderController->object();
    // As a child of the belt, the thing takes itemDefPos, scannerX and beltEnd in the belt's own
    // coordinates.
    item->setParent(belt);
    item->ordered(belt.order() + 5);
    item->jumpLocalTo(setup_.itemDefPos->localPosition, jumpPower, 1, jumpSeconds)
        .onComplete(*this, [this, item] {
            if (!item) return;
            item->moveLocalXTo(setup_.scannerX, toScanner)
                .id(itemSlide)
                .onComplete(*this, [this, item] {
                    // The shared id also holds things scanned earlier that are still sliding on,
                    // in step with the surface, which stops next.
                    Tweens::setPaused(itemSlide, true);
                    if (setup_.sliderController) setup_.sliderController->setSliderState(false);
                    playEffect(setup_.sfx.scan);
                    if (setup_.scanMachineController) {
                        setup_.scanMachineController->setScanLightState(true, true);
                    }
                    ++scanItemsCount_;
                    startRoutine(onScanFinished(item));
                });
        });
}

Routine CashSceneController::onScanFinished(Handle<Object> item) {
    co_await seconds(scanSeconds);
    if (setup_.sliderController) setup_.sliderController->setSliderState(true);
    Tweens::setPaused(itemSlide, false);
    updatePrice();
    // Counted on reaching the scanner, checked 0.7 s later. isGameFinished_ lets a further scan
    // add its price without a second bill or return.
    if (scanItemsCount_ >= scanItemsMax && !isGameFinished_) {
        isGameFinished_ = true;
        if (const auto tracker = SupermarketGameTracker::Instance()) tracker->isCompleted = 1;
        if (setup_.billMachineController) setup_.billMachineController->showBill();
        after(putBackAfter, "setItemsInBasket", [this] { setItemsInBasket(); });
    }
    if (item) item->moveLocalXTo(beltEnd, toBeltEnd).id(itemSlide);
}

// total_ rises at once, but the text changes only when faded out. Three prices of 1.5 to 5.3 add
// up to between 4.5 and 15.9.
void CashSceneController::updatePrice() {
    total_ += Random::between(lowestPrice, highestPrice);
    const auto price = setup_.txtPrice;
    if (!price) return;
    price->fadeTo(0, priceFade).onComplete(*this, [this, price] {
        if (const auto text = price->get<Text>()) text->text = priceText(total_);
        price->fadeTo(1, priceFade).loops(priceBlinks, Loop::yoyo);
    });
}

void CashSceneController::setItemsInBasket() {
    // The slide to beltEnd takes 12.5 s and is still running here; it would go on moving things
    // already back in the basket.
    Tweens::kill(itemSlide);
    const auto fader = setup_.cashFader;
    if (!fader) return;
    fader->setActive(true);
    fader->fadeTo(1, faderSeconds).onComplete(*this, [this] {
        putBackCount_ = 0;
        for (const auto& item : listItemsTmp_) startRoutine(putBack(item));
    });
}

Routine CashSceneController::putBack(Handle<Object> item) {
    co_await nextFrame();
    if (item && setup_.basket) item->setParent(*setup_.basket);
    co_await nextFrame();
    if (item) {
        Log::info("{} back in the basket", item->name);
        item->scale = Vec2(1);
        item->localPosition = putBackPlaces[indexInBasket_ % std::size(putBackPlaces)];
        ++indexInBasket_;
    }
    co_await seconds(hideAfterPutBack);
    if (item) item->setActive(false);
    // A routine counts even when its thing is gone. Of three, the first two leave here and the
    // third hands over.
    if (++putBackCount_ < static_cast<int>(listItemsTmp_.size()) || handedOver_) co_return;
    handedOver_ = true;
    if (setup_.onShowLastScene) setup_.onShowLastScene(listItemsTmp_);
    if (const auto fader = setup_.cashFader) {
        fader->fadeTo(0, faderSeconds).onComplete(*this, [fader] { fader->setActive(false); });
    }
}

}  // namespace Nimbrook
