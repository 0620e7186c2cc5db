/*
 * Runs one weighing, stage by stage. setVegetablesInBag puts the basket's first vegetable into a
 * new bag and opens the board; a press locks the board, and the right one brings up the label.
 * When the label has been dropped on the bag, onLabelStuck lets the bag be dragged, and when the
 * bag lies in the basket, onBagInBasket leads back to the shop. The label reaches the current bag
 * through the weight controller, which holds it for the whole weighing. Drags follow the pointer
 * in OnUpdate, while the steps after a good drop run as routines.
 */
#include "games/shop/supermarket/SupermarketWeighing.h"

#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float labelSlide = 0.9f;
constexpr float labelBack = 0.2f;
constexpr float labelHiddenBelow = 6;
constexpr float alertFlash = 0.2f;
// Four flashes: there and back, four times.
constexpr int alertLegs = 8;
constexpr float lightSeconds = 1;
constexpr float sparkleSeconds = 2.7f;
constexpr float afterSparkle = 1;
constexpr float bagBack = 0.2f;
constexpr float bagSettles = 1.5f;
constexpr float itemInBag = 1.15f;
constexpr Vec2 pineAppleInBag{0.4f, 1};
constexpr int bagOrder = 850;
constexpr int heldOrder = 900;

const std::string handId = "handTutorialAnimation";

void setColliderOn(Object& object, bool enabled) {
    if (const auto collider = object.get<Collider>()) collider->setEnabled(enabled);
}

}  // namespace

void VegetablesWeightController::OnCreated() {
    // Has to be read before resetLabel moves the label away, or the hidden place would become the
    // one it slides to.
    if (setup_.label1) label1ShowPosition_ = setup_.label1->localPosition;
    canClick = true;
    if (setup_.redAlert) setup_.redAlert->opacity = 0;
    resetLabel();
    if (setup_.handTutorial) setup_.handTutorial->setActive(false);
    if (setup_.handTutorialClickOnBoard) setup_.handTutorialClickOnBoard->setActive(false);
}

// Puts the label 6 units below its shown place, with its collider off so that it can't be grabbed
// before the right button calls it up. The place is worked out from the stored one, so calling
// this twice moves it no further.
void VegetablesWeightController::resetLabel() {
    if (!setup_.label1) return;
    setColliderOn(*setup_.label1, false);
    setup_.label1->localPosition = label1ShowPosition_ - Vec2(0, labelHiddenBelow);
}

void VegetablesWeightController::setBoardEnabled(bool enabled) {
    for (const auto& button : setup_.listButtons) {
        if (button) setColliderOn(*button, enabled);
    }
}

void VegetablesWeightController::setVegetablesInBag() {
    setup_.session->say(SuperMarketVoType::measureWeight);
    if (setup_.redAlert) setup_.redAlert->opacity = 0;
    resetLabel();
    canClick = true;
    setBoardEnabled(true);
    if (setup_.basket) {
        if (const auto basket = setup_.basket->get<Shop::BasketController>()) {
            if (!basket->vegetablesItems.empty()) itemObj_ = basket->vegetablesItems.front();
        }
    }
    if (!setup_.makeBag) return;
    auto& bag = setup_.makeBag(object());
    // Comes before setItem, which derives the vegetable's order from the bag's: 850 here gives 849
    // there, just behind the bag.
    bag.ordered(bagOrder);
    if (setup_.bagPosition) bag.setPosition(setup_.bagPosition->position());
    bag_ = bag;
    if (itemObj_) {
        if (const auto controller = bag.get<VegetablesBagController>()) {
            controller->setItem(*itemObj_);
        }
    }
    showTutrialClickOnBoard();
}

void VegetablesWeightController::onButtonClicked(int vegetable) {
    if (!canClick) return;
    // One answer at a time: a wrong one unlocks the board when the alert ends, while a right one
    // leaves it locked until the next setVegetablesInBag.
    canClick = false;
    setBoardEnabled(false);
    playEffect(setup_.sfx.buttonClick);
    const auto session = setup_.session;
    const std::string name = vegetableName(vegetable);
    // The object's name need only contain the vegetable's, so "Tomato" also matches a longer name
    // with "Tomato" in it. An empty name is ruled out first, because find reports an empty string
    // at position 0 and every such press would count as right.
    if (itemObj_ && !name.empty() && itemObj_->name.find(name) != std::string::npos) {
        if (session->judged) session->judged(true);
        showLabel1();
        session->say(SuperMarketVoType::correct);
        return;
    }
    if (session->judged) session->judged(false);
    playEffect(setup_.sfx.redAlert);
    const auto alert = setup_.redAlert;
    if (!alert) return;
    // An even number of legs ends back at opacity 0. Eight legs of 0.2 seconds take 1.6 seconds,
    // and the board stays locked for that long.
    alert->fadeTo(1, alertFlash)
        .ease(Ease::InOutCubic)
        .loops(alertLegs, Loop::yoyo)
        .onComplete(*this, [this, session] {
            session->say(SuperMarketVoType::wrong);
            canClick = true;
            setBoardEnabled(true);
        });
}

// The label's collider goes on here and off again in resetLabel, so the label answers presses only
// after a right choice. The hand over the board goes first, since the next hint uses the other
// hand.
void VegetablesWeightController::showLabel1() {
    stopHandTutorial();
    const auto label = setup_.label1;
    if (!label) return;
    setColliderOn(*label, true);
    label->moveLocalTo(label1ShowPosition_, labelSlide)
        .ease(Ease::InOutCubic)
        .onComplete(*this, [this, label] {
            setup_.session->say(SuperMarketVoType::putLabel);
            // The hint waits for the slide to end, so the hand starts from the label's final place
            // and not from below.
            if (Shop::tutorialSeen() || !setup_.handTutorial || !bag_) return;
            const auto bag = bag_;
            Shop::leadHand(
                *this, *setup_.handTutorial, label->position(),
                [bag] { return bag ? bag->position() : Vec2(); }, 1, handId);
        });
}

// Called at the end of the label's routine. Until then the bag ignores presses, so it can't be
// carried off while the label is still settling.
void VegetablesWeightController::onLabelStuck() {
    setup_.session->say(SuperMarketVoType::putInBasket);
    if (bag_) {
        if (const auto controller = bag_->get<VegetablesBagController>()) {
            controller->setCanAddToBasketAfterLabel();
        }
    }
    showTutrialPutBagInBasket();
}

void VegetablesWeightController::onBagInBasket() {
    if (setup_.session->setScenesState) setup_.session->setScenesState(true);
    if (setup_.onBackToStore) setup_.onBackToStore();
}

void VegetablesWeightController::showTutrialClickOnBoard() {
    const auto hand = setup_.handTutorialClickOnBoard;
    if (Shop::tutorialSeen() || !hand) return;
    Shop::pulseHand(*this, *hand, hand->position(), handId);
}

void VegetablesWeightController::showTutrialPutBagInBasket() {
    if (Shop::tutorialSeen() || !setup_.handTutorial || !bag_ || !setup_.basket) return;
    const auto basket = setup_.basket;
    Shop::leadHand(
        *this, *setup_.handTutorial, bag_->position(),
        [basket] { return basket ? basket->position() : Vec2(); }, 1.5f, handId);
}

void VegetablesWeightController::stopHandTutorial() {
    for (const auto& hand : {setup_.handTutorial, setup_.handTutorialClickOnBoard}) {
        Shop::hideHand(*this, hand, handId);
    }
}

void ButtonVegetablesWeightController::OnCreated() {
    object().opacity = 0;
}

void ButtonVegetablesWeightController::OnPressed() {
    object().opacity = 1;
    if (setup_.weightController) setup_.weightController->onButtonClicked(setup_.item);
    // Drops the countdown of an earlier press. Otherwise a second press 0.6 seconds after the
    // first would go dark after 0.4 seconds instead of a full one.
    stopRoutines();
    startRoutine(lightOff());
}

Routine ButtonVegetablesWeightController::lightOff() {
    co_await seconds(lightSeconds);
    object().opacity = 0;
}

void Label1Controller::OnCreated() {
    defPosition_ = object().position();
    if (const auto sprite = object().get<Sprite>()) sprite->picture = setup_.spritePart;
}

void Label1Controller::OnPressed() {
    if (done_) return;
    isDrag_ = true;
    object().ordered(heldOrder);
    if (const auto sprite = object().get<Sprite>()) sprite->picture = setup_.spriteFull;
}

void Label1Controller::OnUpdate() {
    if (!isDrag_ || done_) return;
    const Pointer& finger = worldPointer();
    // Moved before the release is looked at, so the overlap below is tested where the finger let
    // go.
    object().setPosition(finger.world());
    const auto bag = setup_.weight ? setup_.weight->bag() : Handle<Object>();
    const bool over = bag && Shop::overlapsArea(object(), *bag);
    // Remembers a touch for the rest of the drag: a label that crossed the bag and is let go
    // beyond it still sticks. In that case over is false at the release, so onComplete glides it
    // into place; let go on the bag, it goes there at once.
    touched_ = touched_ || over;
    if (!finger.released) return;
    isDrag_ = false;
    if (touched_ && bag) {
        done_ = true;
        startRoutine(onComplete(!over));
    } else {
        onResetPosition();
    }
}

void Label1Controller::onResetPosition() {
    object().moveTo(defPosition_, labelBack).ease(Ease::InOutCubic);
    if (const auto sprite = object().get<Sprite>()) sprite->picture = setup_.spritePart;
}

// Fixes the label to the bag's label place, sparkles, then reports to the weight controller. With
// no bag or no label place it ends early and reports nothing.
Routine Label1Controller::onComplete(bool animate) {
    auto& self = object();
    if (const auto collider = self.get<Collider>()) collider->setEnabled(false);
    const auto bag = setup_.weight ? setup_.weight->bag() : Handle<Object>();
    const auto controller = bag ? bag->get<VegetablesBagController>() : nullptr;
    const auto place = controller ? controller->labelPlace() : Handle<Object>();
    if (!place) co_return;
    self.setParent(*place);
    co_await nextFrame();
    if (animate) {
        self.moveLocalTo({0, 0}, labelBack).ease(Ease::InOutCubic);
        co_await seconds(labelBack);
    } else {
        self.localPosition = {0, 0};
    }
    co_await nextFrame();
    auto& sparkle = self.child("sparkle").sprite(setup_.particlePref, self.order() + 1);
    sparkle.scale = Vec2(0.3f);
    sparkle.scaleTo(1.1f, 0.5f).ease(Ease::OutBack);
    playEffect(setup_.particleSfx);
    // The sparkle shows for 2.7 seconds and a pause of 1 follows, so the bag can be dragged 3.7
    // seconds after the sparkle starts.
    co_await seconds(sparkleSeconds);
    sparkle.destroy();
    co_await seconds(afterSparkle);
    if (setup_.weight) setup_.weight->onLabelStuck();
}

void VegetablesBagController::OnStarted() {
    // Read at the start and not on creation, because setVegetablesInBag moves the bag onto the
    // scale only after makeBag has returned it. A missed drop slides back to this place.
    defPosition_ = object().position();
}

void VegetablesBagController::setItem(Object& item) {
    if (!setup_.content) return;
    item.setParent(*setup_.content);
    item.rotation = 0;
    // Local to the content, so it is set after the change of parent. The pineapple has an offset
    // of its own; the others sit at the content's origin.
    item.localPosition = item.name.find("PineApple") != std::string::npos ? pineAppleInBag : Vec2();
    item.scale = Vec2(itemInBag);
    item.ordered(object().order() - 1);
    item.opacity = 1;
    playEffect(setup_.putItemInBasketSfx);
}

void VegetablesBagController::setCanAddToBasketAfterLabel() {
    canAddToBasket_ = true;
}

void VegetablesBagController::OnPressed() {
    if (!canAddToBasket_) return;
    isDrag_ = true;
    object().ordered(heldOrder);
}

void VegetablesBagController::OnUpdate() {
    if (!canAddToBasket_ || !isDrag_) return;
    const Pointer& finger = worldPointer();
    object().setPosition(finger.world());
    if (!finger.released) return;
    isDrag_ = false;
    // Only the place of release counts here, unlike the label's drag: a bag that merely crosses
    // the basket slides back.
    if (setup_.basket && Shop::overlapsArea(object(), *setup_.basket)) {
        // Closes the bag to further presses for good, as nothing but a stuck label opens it again.
        canAddToBasket_ = false;
        startRoutine(onComplete());
    } else {
        object().moveTo(defPosition_, bagBack).ease(Ease::InOutCubic);
    }
}

Routine VegetablesBagController::onComplete() {
    auto& self = object();
    if (const auto collider = self.get<Collider>()) collider->setEnabled(false);
    co_await nextFrame();
    const auto basket = setup_.basket;
    if (!basket) co_return;
    self.setParent(*basket);
    co_await nextFrame();
    if (const auto controller = basket->get<Shop::BasketController>()) {
        self.setPosition(controller->getPositions());
    }
    self.scaleTo(0.6f, 0.3f).ease(Ease::OutBack);
    self.ordered(basket->order() + 1);
    co_await seconds(bagSettles);
    // Comes 1.5 seconds after the bag starts to shrink, well past the 0.3 seconds that takes, so
    // the child sees it settle before the shop returns.
    if (setup_.weight) setup_.weight->onBagInBasket();
    self.add<Shop::ItemPicker>();
}

}  // namespace Nimbrook
