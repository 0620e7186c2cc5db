/*
 * Runs three sections of a supermarket game: weighing vegetables, scooping candy into a bag and
 * picking a toy. Candy bins and shelf toys pass an item number to their section, which turns it
 * into a name and judges that name against listItemsToCollect. Candy takes a longer path:
 * setContent fills the scoop, dragging it onto the bag tips it, and emptyContent judges what fell.
 * The sections report through a session that must be set, though its callbacks may be empty and
 * are tested before each call. Each section raises its completed flag before it calls
 * checkProgress. Steps are chained through tween callbacks, so their order follows the animations.
 */
#include "games/shop/supermarket/SupermarketSections.h"

#include "core/sound/Effects.h"
#include "games/shop/supermarket/SupermarketWeighing.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// Applied to the candy and toy stands only on a four by three screen; otherwise the stand keeps
// the scale it came with.
constexpr float standScaleAt4by3 = 0.73f;

constexpr float weighingAfter = 3;
// Measured down from the resting height, so a basket that rests at y = -3 waits at y = -13.
constexpr float basketDrop = 10;
constexpr float basketSeconds = 0.5f;
constexpr float basketRiseDelay = 0.5f;

constexpr float scoopFlight = 0.7f;
// The two offsets add up: this one starts from the bin, intoBin from the hovering point. For a bin
// at (2, 1) the scoop hovers at (3.5, 3.5) and dips to (2.5, 2).
constexpr Vec2 aboveBin{1.5f, 2.5f};
constexpr Vec2 intoBin{-1, -1.5f};
constexpr float tiltDegrees = 30;
constexpr float tiltSeconds = 0.3f;
constexpr float dipSeconds = 0.23f;
constexpr float binFrontAlpha = 0.3f;
constexpr float binFrontFade = 0.07f;
constexpr float binFrontBack = 0.05f;
constexpr float candyIntoBag = 0.33f;
constexpr float scoopLeaves = 0.35f;
constexpr float bagDrop = 14;
constexpr float bagDropSeconds = 0.8f;
constexpr float bagBackSeconds = 0.85f;
constexpr float bagPause = 0.5f;
constexpr float handAgainAfter = 0.45f;
constexpr float bagCloses = 0.3f;
constexpr float bagClosedScale = 0.7f;
constexpr float basketRise = 7;
constexpr float bagIntoBasket = 0.3f;
constexpr float bagIntoBasketDelay = 0.55f;
constexpr Vec2 bagInBasket{-0.5f, 0.5f};
// About the bag: where the scoop tips, and where it waits after.
constexpr Vec2 scoopTips{0.7f, 1.9f};
constexpr Vec2 scoopRests{0.9f, 3};

// Used both ways around the shelf position: the copy starts this far below it and bobs to this far
// above, a travel of 0.26.
constexpr float toyBelow = 0.13f;
constexpr float toyGrowth = 1.3f;
constexpr float toyGrowSeconds = 0.57f;
constexpr float toyBobSeconds = 1.1f;
constexpr float toyIntoBasket = 0.37f;
constexpr float toyTilt = -3;
constexpr float thrownTo = -12;
constexpr float throwPower = 10;
constexpr float throwSeconds = 1.9f;
// Equals the 1.9 delay plus the 0.8 fade in addShine. Change them together, or the shine vanishes
// before it has faded or lingers unseen.
constexpr float shineSeconds = 2.7f;

const std::string vegetablesHand = "handTutorialAnimation";
// The calls that show a section's hand and the call that hides it pass the same key, so both name
// the same animation.
const std::string candiesHand = "handTutorialAnimation2";
const std::string toysHand = "handTutorialAnimation1";

// A null handle or an object without a collider is passed over, so callers can hand in optional
// parts without testing them first.
void setColliderOn(const Handle<Object>& object, bool enabled) {
    if (!object) return;
    if (const auto collider = object->get<Collider>()) collider->setEnabled(enabled);
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// The shine removes itself when its time is up, so whoever keeps it longer than the call needs a
// Handle and must test it before use.
Object& addShine(Object& parent, Vec2 at, const Picture& picture, int order) {
    auto& shine = parent.child("shine");
    shine.setPosition(at);
    shine.scale = Vec2(0.4f);
    shine.sprite(picture, order);
    shine.scaleTo(2.2f, 0.6f).ease(Ease::OutBack);
    shine.fadeTo(0, 0.8f).delay(1.9f);
    shine.destroyAfter(shineSeconds);
    return shine;
}

}  // namespace

// The position in the table is the vegetable's number, so the order of the names matters. A number
// outside the range gives an empty string.
std::string vegetableName(int vegetable) {
    static constexpr const char* names[] = {"PineApple", "Broccoli", "Eggplant",
                                            "Tomato",    "Pear",     "PepperRed"};
    return vegetable >= 0 && vegetable < ItemsVegetables::count ? names[vegetable] : "";
}

// Numbers count from zero and names from one: candy 0 is "Candy1". The name is matched as a whole
// string against listItemsToCollect, so a change of format here must be made there too.
std::string candyName(int candy) {
    return fmt::format("Candy{}", candy + 1);
}

std::string toyName(int toy) {
    return fmt::format("Toy{}", toy + 1);
}

// The basket's resting place, scale and order are recorded before anything moves it, because both
// trips between shop and scales work from these values.
void VegetablesSelectionController::OnCreated() {
    if (setup_.vegetableWeight) setup_.vegetableWeight->setActive(false);
    if (setup_.basket) {
        basketDefPosition_ = setup_.basket->position();
        basketDefScale_ = setup_.basket->scale;
        basketHidePositionY_ = basketDefPosition_.y - basketDrop;
        basketOrder_ = setup_.basket->order();
    }
}

void VegetablesSelectionController::onTicked(const std::string& name) {
    if (setup_.session->showTick) setup_.session->showTick(name);
    after(weighingAfter, "showWeightSection", [this] { showWeightSection(); });
}

// Lowers the basket, brings in the weighing view while it is down, then raises it at the scales.
// The resting height stays the same there; only x, scale and possibly the order differ.
void VegetablesSelectionController::showWeightSection() {
    const auto session = setup_.session;
    if (session->showHideList) session->showHideList(false, true);
    if (session->showHideNavigationButtons) session->showHideNavigationButtons(false);
    const auto basket = setup_.basket;
    if (!basket) return;
    basket->moveYTo(basketHidePositionY_, basketSeconds)
        .ease(Ease::InBack)
        .onComplete(*basket, [this, basket, session] {
            if (const auto view = setup_.vegetableWeight) {
                view->setActive(true);
                if (const auto weight = view->get<VegetablesWeightController>()) {
                    weight->setVegetablesInBag();
                }
            }
            // These changes are made at the bottom of the move, so the basket doesn't jump or
            // change size where it stood. An order of zero in the setup means that the present one
            // is kept.
            basket->scale = Vec2(1);
            if (setup_.basketOrderAtScale != 0) basket->ordered(setup_.basketOrderAtScale);
            basket->setPosition({setup_.basketXAtScale, basketHidePositionY_});
            basket->moveYTo(basketDefPosition_.y, basketSeconds).ease(Ease::OutBack);
            if (session->setScenesState) session->setScenesState(false);
        });
}

// The return trip of showWeightSection: the basket sinks at the scales, gets its recorded scale,
// order and x back while down, and rises in the shop. Completion is reported only once it is up
// again.
void VegetablesSelectionController::onBackToStore() {
    const auto basket = setup_.basket;
    if (!basket) return;
    const auto session = setup_.session;
    basket->moveYTo(basketHidePositionY_, basketSeconds)
        .ease(Ease::InBack)
        .onComplete(*this, [this, basket, session] {
            if (setup_.vegetableWeight) setup_.vegetableWeight->setActive(false);
            basket->scale = basketDefScale_;
            basket->ordered(basketOrder_);
            basket->setPosition({basketDefPosition_.x, basketHidePositionY_});
            if (session->showFader) session->showFader();
            // The list and the navigation buttons come back when the rise starts, not when the
            // fader is shown. With a 0.5 delay and a 0.5 rise, the section counts as complete 1
            // second after the basket reached the bottom.
            basket->moveYTo(basketDefPosition_.y, basketSeconds)
                .delay(basketRiseDelay)
                .ease(Ease::OutBack)
                .onStart(*this,
                         [session] {
                             if (session->showHideList) session->showHideList(true, true);
                             if (session->showHideNavigationButtons) {
                                 session->showHideNavigationButtons(true);
                             }
                         })
                .onComplete(*this, [session] {
                    // Raised ahead of checkProgress, so that a check made there already finds this
                    // section done.
                    session->isVegetableSectionCompleted = true;
                    if (session->checkProgress) session->checkProgress();
                    if (session->setNavigationButtonState) session->setNavigationButtonState(true);
                });
        });
}

// Candies are drawn one order above the bag, so the bag's order must be settled before this runs.
void CandiesSelectionController::OnCreated() {
    if (setup_.bag) itemMaxSortInLayer_ = setup_.bag->order() + 1;
    if (setup_.scope) setup_.scope->setActive(false);
    if (Shop::isFourByThree() && setup_.stand) setup_.stand->scale = Vec2(standScaleAt4by3);
    canAddItem = true;
    if (setup_.handTutorial) setup_.handTutorial->setActive(false);
}

void CandiesSelectionController::OnStarted() {
    showTutrialClickOnBoard();
}

void CandiesSelectionController::setBinsEnabled(bool enabled) {
    for (const auto& bin : setup_.listButtons) setColliderOn(bin, enabled);
}

// Sends the scoop to a bin and fills it. A refused call changes nothing: that happens once the
// right candy is in, while the scoop is still under way, while a tip is being judged, or when the
// number has no bin.
void CandiesSelectionController::setContent(int candy) {
    // While a tip is being judged, the bins wait: the name judged stays the one tipped.
    if (isAlreadyAdded || !canAddItem || resolving_) return;
    if (candy < 0 || candy >= static_cast<int>(setup_.listButtons.size()) || !setup_.bag ||
        !setup_.scope) {
        return;
    }
    // Blocks another choice until the scoop is full. Clearing scoopful_ as well keeps a scoop
    // dropped over the bag during the flight from tipping.
    canAddItem = false;
    scoopful_ = false;
    itemName_ = candyName(candy);
    // Reopens the bin used last time. The button that made this call closes its own bin after the
    // call returns.
    setBinsEnabled(true);
    const auto bin = setup_.listButtons[candy];
    // The candy that will fall is made now but stays hidden in the bag until the tip. What shows
    // in the scoop is a separate picture, set through ScopeController.
    auto& made = setup_.bag->child(itemName_);
    if (candy < static_cast<int>(setup_.listItemsPref.size())) {
        made.sprite(setup_.listItemsPref[candy], itemMaxSortInLayer_);
    }
    made.scale = Vec2(0.75f);
    made.setActive(false);
    itemObj_ = made;

    auto& scoop = *setup_.scope;
    // The scoop starts upright and empty from the side, even if it was already out with another
    // candy.
    scoop.rotation = 0;
    scoop.setPosition({setup_.sideX + object().position().x, 0});
    scoop.setActive(true);
    setColliderOn(setup_.scope, true);
    if (const auto controller = scoop.get<ScopeController>()) controller->removeContentFromScope();
    const Vec2 above = bin->position() + aboveBin;
    const auto overlay = candy < static_cast<int>(setup_.overlays.size()) ? setup_.overlays[candy]
                                                                          : Handle<Object>();
    const Handle<Object> held(scoop);
    const Picture picture =
        candy < static_cast<int>(setup_.listItemsPref.size()) ? setup_.listItemsPref[candy] : "";
    // Fly, tilt, then dip while turning upright: 0.7 + 0.3 + 0.23, so the scoop is full about 1.23
    // seconds after the press.
    scoop.moveTo(above, scoopFlight).onComplete(*this, [this, held, above, overlay, picture] {
        if (!held) return;
        stopHandTutorial();
        held->turnTo(tiltDegrees, tiltSeconds)
            .onComplete(*this, [this, held, above, overlay, picture] {
                if (!held) return;
                const int overlayOrder = overlay ? overlay->order() : 0;
                // Lifts the overlay above the scoop's order, so that the scoop seems to go into
                // the bin and not across its front. The old order is kept for putting back after
                // the dip.
                if (overlay) overlay->ordered(held->order() + 3);
                held->moveTo(above + intoBin, dipSeconds);
                held->turnTo(0, dipSeconds)
                    .onComplete(*this, [this, held, overlay, overlayOrder, picture] {
                        playEffect(setup_.sfx.fillScopeCandy);
                        if (const auto controller = held->get<ScopeController>()) {
                            controller->setContent(picture);
                        }
                        // From here the scoop may be tipped, or another bin may be chosen instead,
                        // which empties it and starts over.
                        scoopful_ = true;
                        canAddItem = true;
                        if (!overlay) {
                            showTutrialPutBagInBasket();
                            return;
                        }
                        // The overlay drops back to its own order while it is faint, which softens
                        // the change of layers.
                        overlay->fadeTo(binFrontAlpha, binFrontFade)
                            .onComplete(*this, [this, overlay, overlayOrder] {
                                overlay->ordered(overlayOrder);
                                overlay->fadeTo(1, binFrontBack);
                                showTutrialPutBagInBasket();
                            });
                    });
            });
    });
}

// Judges the candy tipped into the bag. The right one closes the section and sends the bag to the
// basket; a wrong one is carried off with the bag, which then returns empty.
void CandiesSelectionController::emptyContent() {
    if (!hasScoopful() || !itemObj_ || !setup_.bag || !setup_.scope) return;
    // Held through the whole judgement so that itemName_ can't change before it is compared.
    // Clearing scoopful_ next means that one filling is tipped only once.
    resolving_ = true;
    scoopful_ = false;
    setBinsEnabled(true);
    const auto candy = itemObj_;
    const auto bag = setup_.bag;
    // Starts the fall at the scoop's height but in line with the bag. The move that follows is in
    // the bag's own space, ending just below its origin.
    candy->setPosition({bag->position().x, setup_.scope->position().y});
    candy->setActive(true);
    playEffect(setup_.sfx.putItemInBasket);
    candy->moveLocalTo({0, -0.2f}, candyIntoBag).onComplete(*this, [this, candy, bag] {
        const auto session = setup_.session;
        if (listed(listItemsToCollect, itemName_)) {
            if (session->judged) session->judged(true);
            if (session->setNavigationButtonState) session->setNavigationButtonState(false);
            // Ends choosing for good in this section. resolving_ stays set on this path too, so
            // the bins go on ignoring presses.
            isAlreadyAdded = true;
            stopHandTutorial();
            if (const auto scoop = setup_.scope) {
                setColliderOn(scoop, false);
                scoop->moveXTo(setup_.sideX + object().position().x, scoopLeaves);
            }
            if (setup_.basket) {
                if (const auto basket = setup_.basket->get<Shop::BasketController>()) {
                    basket->setCandiesItem(*candy);
                }
            }
            session->hush();
            session->say(SuperMarketVoType::correct);
            if (session->showTick) session->showTick(itemName_);
            addBagToBasket();
            return;
        }
        if (session->judged) session->judged(false);
        stopHandTutorial();
        after(handAgainAfter, "showTutrialClickOnBoard", [this] { showTutrialClickOnBoard(); });
        // Kept before the drop so that the bag returns to exactly this height. Pause, drop, pause
        // and return take 0.5 + 0.8 + 0.5 + 0.85, or 2.65 seconds.
        bagY_ = bag->position().y;
        session->say(SuperMarketVoType::wrong);
        bag->moveYTo(bagY_ - bagDrop, bagDropSeconds)
            .delay(bagPause)
            .ease(Ease::InBack)
            .onComplete(*this, [this, candy, bag] {
                if (candy) candy->destroyAfter(0.1f);
                // The wrong candy is removed while the bag is down, and resolving_ clears only
                // when the bag is back up, so no new candy is chosen for a bag that is still
                // moving.
                bag->moveYTo(bagY_, bagBackSeconds)
                    .delay(bagPause)
                    .ease(Ease::OutBack)
                    .onComplete(*this, [this] { resolving_ = false; });
            });
    });
}

// Closes the bag as it flies above the basket's raised position, brings the basket up beneath it,
// then settles the bag inside. With the delays counted, this takes about 2.05 seconds.
void CandiesSelectionController::addBagToBasket() {
    canAddItem = false;
    const auto bag = setup_.bag;
    const auto basket = setup_.basket;
    if (!bag || !basket) return;
    bag->scaleTo(bagClosedScale, bagCloses)
        .delay(bagCloses)
        .ease(Ease::InBack)
        .onStart(*this, [this] { playEffect(setup_.sfx.particle); })
        .onComplete(*this, [this, bag] {
            if (const auto sprite = bag->get<Sprite>()) sprite->picture = setup_.bagClosedSpr;
            if (setup_.bagLip) setup_.bagLip->setActive(false);
        });
    // Worked out before the basket moves, because the bag goes ahead to meet it. A basket at y =
    // -8 will rise to -1, so the bag waits at 0.6.
    const float basketUp = basket->position().y + basketRise;
    bag->moveTo({basket->position().x, basketUp + 1.6f}, bagCloses)
        .delay(bagCloses)
        .onComplete(*this, [this, bag, basket, basketUp] {
            basket->moveYTo(basketUp, bagCloses)
                .delay(bagCloses)
                .ease(Ease::OutBack)
                .onComplete(*this, [this, bag, basket] {
                    // The bag must belong to the basket before the local move, since bagInBasket
                    // is measured from the basket.
                    bag->setParent(*basket);
                    bag->moveLocalTo(bagInBasket, bagIntoBasket)
                        .delay(bagIntoBasketDelay)
                        .ease(Ease::InOutCubic)
                        .onComplete(*basket, [session = setup_.session, bag] {
                            if (session->setNavigationButtonState) {
                                session->setNavigationButtonState(true);
                            }
                            session->isCandiesSectionCompleted = true;
                            if (session->checkProgress) session->checkProgress();
                            bag->add<Shop::ItemPicker>();
                            setColliderOn(bag, false);
                        });
                });
        });
}

// Points at the second bin, so it needs at least two. Once the right candy is in, a call still
// waiting on the timer shows nothing.
void CandiesSelectionController::showTutrialClickOnBoard() {
    if (Shop::tutorialSeen() || isAlreadyAdded || !setup_.handTutorial) return;
    if (setup_.listButtons.size() < 2 || !setup_.listButtons[1]) return;
    Shop::pulseHand(*this, *setup_.handTutorial, setup_.listButtons[1]->position(), candiesHand);
}

void CandiesSelectionController::showTutrialPutBagInBasket() {
    if (Shop::tutorialSeen() || !setup_.handTutorial || !setup_.scope || !setup_.bag) return;
    const auto bag = setup_.bag;
    // The target is given as a function, so the bag's position is read when asked for and not
    // fixed now.
    Shop::leadHand(
        *this, *setup_.handTutorial, setup_.scope->position(),
        [bag] { return bag ? bag->position() : Vec2(); }, 1.5f, candiesHand);
}

void CandiesSelectionController::stopHandTutorial() {
    if (Shop::tutorialSeen()) return;
    Shop::hideHand(*this, setup_.handTutorial, candiesHand);
}

void ItemButtonCandiesController::OnPressed() {
    const auto section = setup_.selectionController;
    // Pressed while a tip is judged, the bin is left as it was.
    if (!section || section->isResolving()) return;
    section->setContent(setup_.item);
    // Comes after setContent, which turns all the bins on; in the other order this bin would be
    // open again at once.
    setColliderOn(object(), false);
}

void ScopeController::OnPressed() {
    isDrag_ = true;
}

// Pressing the scoop starts the drag, and the pointer's release ends it, wherever the finger is by
// then. Released away from the bag, or empty, the scoop stays where it was let go.
void ScopeController::OnUpdate() {
    if (!isDrag_) return;
    const Pointer& finger = worldPointer();
    if (finger.released) {
        isDrag_ = false;
        // An empty scoop over the bag tips nothing.
        if (setup_.bag && Shop::overlapsArea(object(), *setup_.bag) && setup_.selectionController &&
            setup_.selectionController->hasScoopful()) {
            emptyContent();
            // Leaves before the position is set from the finger, because the tipping moves now
            // steer the scoop.
            return;
        }
    }
    object().setPosition(finger.world());
}

void ScopeController::setContent(const Picture& picture) {
    const auto content = setup_.content;
    if (!content) return;
    const auto sprite = content->get<Sprite>();
    if (!sprite) return;
    // Made faint before it is switched on, so the candy fades in rather than appearing at full
    // strength.
    content->opacity = 0.3f;
    sprite->picture = picture;
    content->setActive(true);
    content->fadeTo(1, 0.075f);
}

void ScopeController::removeContentFromScope() {
    if (setup_.content) setup_.content->setActive(false);
}

// Tips the scoop beside the bag and then draws it back. With the bag at (0, -2), it tips at (0.7,
// -0.1) and waits at (0.9, 1).
void ScopeController::emptyContent() {
    const auto bag = setup_.bag;
    if (!bag) return;
    auto& self = object();
    const Vec2 tip = bag->position() + scoopTips;
    // Fixed before the tip, so a later drop of the bag doesn't pull the scoop along.
    const Vec2 rest = bag->position() + scoopRests;
    self.moveTo(tip, dipSeconds);
    // The move takes 0.23 and the tilt 0.3, so the scoop has arrived by the time its content is
    // taken away and the candy starts to fall.
    self.turnTo(tiltDegrees, tiltSeconds).onComplete(*this, [this, rest] {
        removeContentFromScope();
        if (setup_.selectionController) setup_.selectionController->emptyContent();
        object().moveTo(rest, dipSeconds).delay(0.2f);
        object().turnTo(0, tiltSeconds).delay(0.2f);
    });
}

void ToysSelectionController::OnCreated() {
    if (setup_.basket) itemMaxSortInLayer_ = setup_.basket->order() + 1;
    if (Shop::isFourByThree() && setup_.stand) setup_.stand->scale = Vec2(standScaleAt4by3);
    canAddItem = true;
    if (setup_.handTutorial) setup_.handTutorial->setActive(false);
}

void ToysSelectionController::OnStarted() {
    showTutrialClickOnBoard();
}

// Hides the shelf toy and works on a copy inside the basket. A wrong copy is thrown off and
// destroyed; a right one grows, bobs, moves to a slot and completes the section.
void ToysSelectionController::addItemToBasket(int toy, Object& itemOriginal) {
    const auto session = setup_.session;
    // A session without a canClick callback counts as permission.
    if (!canAddItem || (session->canClick && !session->canClick())) return;
    if (!setup_.basket || toy < 0 || toy >= static_cast<int>(setup_.listItemsPref.size())) return;
    auto& basket = *setup_.basket;
    const std::string name = toyName(toy);
    const Vec2 at = itemOriginal.position();
    // The copy takes the basket's scale as its parent, so this divides it out to keep the size
    // seen on the shelf. A toy of world scale 0.8 in a basket of 0.5 needs a local scale of 1.6.
    const Vec2 shelfScale = itemOriginal.worldScale() / basket.worldScale();
    auto& copy = basket.child(name);
    copy.sprite(setup_.listItemsPref[toy], itemMaxSortInLayer_);
    // Steps by two to leave a layer for the shine, drawn one below its toy. With the basket at
    // order 10, toys get 11 and 13, and the second toy's shine gets 12.
    itemMaxSortInLayer_ += 2;
    playEffect(setup_.sfx.pickToy);
    copy.rotation = toyTilt;
    copy.scale = shelfScale;
    copy.setPosition(at - Vec2(0, toyBelow));
    itemOriginal.setActive(false);
    const Handle<Object> held(copy);
    if (!listed(listItemsToCollect, name)) {
        if (session->judged) session->judged(false);
        playEffect(setup_.sfx.throughToys);
        // Picks a random sideways landing point, so wrong toys don't all fly the same way.
        const float x = static_cast<float>(Random::range(-15, 15));
        copy.jumpTo({x, thrownTo}, throwPower, 1, throwSeconds).onComplete(*this, [held] {
            if (held) held->destroy();
        });
        return;
    }
    if (session->judged) session->judged(true);
    session->hush();
    // Navigation stays off until the toy has landed in the basket, where it is turned on again.
    if (session->setNavigationButtonState) session->setNavigationButtonState(false);
    stopHandTutorial();
    const Handle<Object> shine(
        addShine(object(), copy.position(), setup_.particleShinePref, copy.order() - 1));
    playEffect(setup_.sfx.particle);
    session->say(SuperMarketVoType::correct);
    copy.scaleTo(shelfScale * toyGrowth, toyGrowSeconds)
        .ease(Ease::OutBack)
        .onComplete(*this, [this, held, at, shelfScale, shine, name] {
            if (!held) return;
            held->moveTo(at + Vec2(0, toyBelow), toyBobSeconds)
                .ease(Ease::InOutCubic)
                .loops(3, Loop::yoyo)
                .onComplete(*this, [this, held, shelfScale, shine, name] {
                    // The shine runs on its own clock and may already be gone, hence the test on
                    // the handle.
                    if (shine) shine->destroy();
                    if (!held || !setup_.basket) return;
                    const auto basket = setup_.basket->get<Shop::BasketController>();
                    // A basket without a BasketController has no slots to give, so the toy goes to
                    // the basket's own position.
                    const Vec2 slot = basket ? basket->getPositions() : setup_.basket->position();
                    // It lies in the basket as it left the shelf, a little aslant.
                    held->scaleTo(shelfScale, toyIntoBasket).ease(Ease::InOutCubic);
                    held->moveTo(slot, toyIntoBasket)
                        .ease(Ease::InOutCubic)
                        .onComplete(*this, [this, held, basket, name] {
                            if (!held) return;
                            if (basket) basket->setToysItem(*held);
                            canAddItem = false;
                            const auto session = setup_.session;
                            if (session->showTick) session->showTick(name);
                            if (session->setNavigationButtonState) {
                                session->setNavigationButtonState(true);
                            }
                            session->isToysSectionCompleted = true;
                            if (session->checkProgress) session->checkProgress();
                            held->add<Shop::ItemPicker>();
                        });
                });
        });
}

// Points at the first toy on the shelf, and stays away once canAddItem has been cleared by a toy
// that landed.
void ToysSelectionController::showTutrialClickOnBoard() {
    if (Shop::tutorialSeen() || !canAddItem || !setup_.handTutorial) return;
    if (setup_.listButtons.empty() || !setup_.listButtons[0]) return;
    Shop::pulseHand(*this, *setup_.handTutorial, setup_.listButtons[0]->position(), toysHand);
}

void ToysSelectionController::stopHandTutorial() {
    if (Shop::tutorialSeen()) return;
    Shop::hideHand(*this, setup_.handTutorial, toysHand);
}

// Passes the pressed object itself, because the section needs its position and scale for the copy
// and then hides it.
void ItemButtonToysController::OnPressed() {
    if (setup_.selectionController) {
        setup_.selectionController->addItemToBasket(setup_.item, object());
    }
}

}  // namespace Nimbrook
