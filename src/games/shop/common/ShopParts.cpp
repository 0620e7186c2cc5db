/*
 * Hands out places in the basket and files what goes in, shows ticks and washes, says the
 * narrator's lines and moves the teaching hands. Hand tweens are tied together by the caller's id:
 * a show or a hiding first kills what runs under it, which is what ends the endless pulse. The
 * narrator likewise drops a waiting follow-up when playVo or stopVo is called.
 */
#include "games/shop/common/ShopParts.h"

#include "core/AppManager.h"
#include "core/tutorial/TutorialProps.h"
#include "platform/Runtime.h"

namespace Nimbrook::Shop {

namespace {

constexpr float tickSeconds = 0.13f;
constexpr float washAlpha = 0.5f;
constexpr float washSeconds = 0.1f;
// A line's follow-up waits this long after the line.
constexpr float afterLine = 1;

constexpr float handGrowSeconds = 0.37f;
constexpr float handPressDelay = 0.35f;

}  // namespace

void faceInward(Object& hand, std::initializer_list<Vec2> tips) {
    const auto picture = hand.find("picture");
    if (!picture) return;
    // A flip left from an earlier show is undone first, or the negation below would turn the
    // picture back the wrong way.
    picture->scale = glm::abs(picture->scale);
    // At its full size, whatever it is grown to now.
    const Vec2 unit = hand.parent() ? hand.parent()->worldScale() : Vec2(1);
    const Rect own = hand.localBounds();
    const Rect view = camera().visibleRect();
    // With the tip at 8, a reach of 1.5 and the view ending at 9, the hand would come to 9.5 and
    // is mirrored. The first tip that needs a turn settles it, and later ones aren't tested.
    for (const Vec2 tip : tips) {
        if (tip.x + own.max.x * unit.x > view.max.x) picture->scale.x = -picture->scale.x;
        if (tip.y + own.min.y * unit.y < view.min.y) picture->scale.y = -picture->scale.y;
        if (picture->scale != glm::abs(picture->scale)) return;
    }
}

void pulseHand(Component& owner, Object& hand, Vec2 at, const std::string& id) {
    Tweens::kill(id);
    hand.setActive(true);
    hand.scale = Vec2(0);
    hand.setPosition(at);
    faceInward(hand, {at});
    const Handle<Object> held(hand);
    hand.scaleTo(1, handGrowSeconds)
        .delay(handPressDelay)
        .ease(Ease::OutBack)
        .id(id)
        .onComplete(owner, [held, id] {
            // A press, again and again: down to 0.9 and back at once to its full size. It rests
            // between two presses: one that pressed on without a pause had the whole screen drawn
            // again at every frame for as long as the child thought.
            if (held) {
                held->scaleTo(Vec2(0.9f, 0.9f), handGrowSeconds)
                    .loops(Tween::forever, Loop::restart)
                    .rests(showingRest)
                    .id(id);
            }
        });
}

void leadHand(Component& owner, Object& hand, Vec2 from, std::function<Vec2()> to, float seconds,
              const std::string& id, float delay) {
    Tweens::kill(id);
    hand.setActive(true);
    hand.scale = Vec2(0);
    hand.setPosition(from);
    // to is asked here for the turn, and again once the hand has grown, so a target that moved
    // meanwhile is still met; the loops then keep to that one point.
    faceInward(hand, {from, to()});
    const Handle<Object> held(hand);
    hand.scaleTo(1, handGrowSeconds)
        .delay(delay)
        .ease(Ease::OutBack)
        .id(id)
        .onComplete(owner, [held, to = std::move(to), seconds, id] {
            if (held) {
                held->moveTo(to(), seconds)
                    .ease(Ease::OutCubic)
                    .loops(Tween::forever)
                    .rests(showingRest)
                    .id(id);
            }
        });
}

void hideHand(Component& owner, Handle<Object> hand, const std::string& id) {
    Tweens::kill(id);
    if (!hand || !hand->isActiveSelf()) return;
    // The shrinking carries the id too, so that a show that comes meanwhile can cut it short.
    hand->scaleTo(0, handGrowSeconds).ease(Ease::InBack).id(id).onComplete(owner, [hand] {
        if (hand) hand->setActive(false);
    });
}

// Without the app's manager the lesson counts as not yet seen.
bool tutorialSeen() {
    return AppManager::instance && hub().getTutorialSeen();
}

bool isFourByThree() {
    const Vec2 size = Screen::size();
    // 1024 by 768 gives exactly 0.75, which a float holds without rounding; an upright 768 by 1024
    // does not count.
    return size.x > 0 && size.y / size.x == 0.75f;
}

Vec2 BasketController::getPositions() {
    if (setup_.listPositions.empty()) return object().position();
    // Stepped before use, so the -1 of a fresh or reset basket gives place 0; with three places
    // the calls get 0, 1, 2 and 0 again.
    ++positionAvalableIndex;
    if (positionAvalableIndex >= static_cast<int>(setup_.listPositions.size())) {
        positionAvalableIndex = 0;
    }
    return object().toWorld(setup_.listPositions[positionAvalableIndex]);
}

void BasketController::setVegetablesItem(Object& item) {
    vegetablesItems.emplace_back(item);
    listItems.emplace_back(item);
    if (!item.get<ItemPicker>()) item.add<ItemPicker>();
}

void BasketController::setCandiesItem(Object& item) {
    candiesItems.emplace_back(item);
    listItems.emplace_back(item);
}

void BasketController::setToysItem(Object& item) {
    toysItems.emplace_back(item);
    listItems.emplace_back(item);
}

void BtnListOrderPref::OnCreated() {
    if (!setup_.tick) return;
    setup_.tick->scale = Vec2(0);
    setup_.tick->setActive(false);
}

void BtnListOrderPref::showTick() {
    if (!setup_.tick) return;
    setup_.tick->setActive(true);
    setup_.tick->scaleTo(1, tickSeconds).ease(Ease::OutBack);
}

bool BtnListOrderPref::isTicked() const {
    // True from the moment the tick starts to grow, as showTick makes it active first.
    return setup_.tick && setup_.tick->isActiveSelf();
}

void SectionMainController::OnCreated() {
    onApplyBlurred(false, false);
}

void SectionMainController::onApplyBlurred(bool animate, bool add) {
    if (!setup_.blurredObj) return;
    const float alpha = add ? washAlpha : 0;
    if (animate) {
        setup_.blurredObj->fadeTo(alpha, washSeconds);
    } else {
        setup_.blurredObj->opacity = alpha;
    }
}

// A type out of range, like an empty line, leaves clip_ as it was and says it again. If nothing
// was ever chosen, the call ends without onVoCompleted, though a waiting follow-up has been
// dropped.
void ShopVoManager::playVo(int type, std::function<void()> onVoCompleted) {
    if (type >= 0 && type < static_cast<int>(setup_.lines.size()) && setup_.lines[type]) {
        clip_ = setup_.lines[type];
    }
    stopRoutines();
    if (!clip_) return;
    const bool feedback = std::ranges::find(setup_.feedback, type) != setup_.feedback.end();
    const auto line = speech().say(clip_, Turn::interrupt, object(), {.isFeedback = feedback});
    startRoutine(followUp(line, std::move(onVoCompleted)));
}

Routine ShopVoManager::followUp(Speech::Ticket line, std::function<void()> onVoCompleted) {
    co_await speech().end(line);
    co_await seconds(afterLine);
    if (onVoCompleted) onVoCompleted();
}

// clip_ stays, so an empty type can still repeat the line.
void ShopVoManager::stopVo() {
    stopRoutines();
    speech().hush(object());
}

}  // namespace Nimbrook::Shop
