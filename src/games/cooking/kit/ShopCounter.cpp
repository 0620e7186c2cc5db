/*
 * Runs the counter of a food shop: judges a dish against an order, shows the order in a bubble and
 * moves the customer. A new order is drawn in ShowBubble, which keeps its flags in SelectedLayers
 * for judgeOrder and pops the bubble in. Taps then alternate between ShowDetails and HideDetails,
 * with `opened` telling which comes next, until HideBubble shrinks it all away. The bubble's
 * routines switch its collider off while things move and on again when a tap may count, so the
 * order of those steps matters. Sounds and callbacks are timed by clip lengths, not by the ends of
 * tweens.
 */
#include "games/cooking/kit/ShopCounter.h"

#include <algorithm>

#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "core/helpers/AspectRatioManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Narrator.h"
#include "games/cooking/kit/CookingItems.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float popSeconds = 0.5f;
constexpr float dimmed = 0.6f;
// While open, a tap almost anywhere closes the order; at the side, only the card.
constexpr Vec2 openTapArea{20, 10};
constexpr Vec2 closeHintOffset{5, -2.5f};
// Where that hand stands at the least from the middle of the order's last picture, below and
// to its right, on a camera that shows ten units' height: clear of every picture.
constexpr Vec2 besideTheOrder{1.15f, -0.45f};
constexpr float restingCameraSize = 5;
// A pulse of the hand that asks for the tap.
constexpr float closeHintScale = 0.85f;

// Lead times are subtracted from delays, which would fall below zero for a short or zero delay;
// those start at once instead.
float notBefore(float delay) {
    return std::max(delay, 0.f);
}

void fadeRenderer(Object& object, float alpha, float seconds) {
    if (auto renderer = object.get<Renderer>()) renderer->fadeTo(alpha, seconds);
}

}  // namespace

void sayTheOrder(Narrator& narrator, int line) {
    narrator.PlayAudio(line);
    // The length is that of the line just started, so PlayAudio has to come first.
    narrator.after(narrator.lastLine().length(), [] {
        // Tested when the line ends, not when it starts: the app manager may be gone by then.
        if (AppManager::instance) hub().hideAudioIconIndecator();
    });
}

bool fitShopCamera(bool logged) {
    camera().fitByShape([logged] {
        const float aspect = AspectRatioManager::GetCameraAspect();
        auto& view = camera().object();
        // The size is half the height shown: 5 gives ten units, 5.5 eleven and 6.5 thirteen. The
        // 4:3 view also moves up by one unit.
        const auto fit = [&](const char* name, float size, float y) {
            if (logged) Log::info("Aspect {}", name);
            camera().size = size;
            view.localPosition.y = y;
        };
        if (aspect == AspectRatioManager::NarrowWidthResolution) {
            fit("NarrowWidthResolution", 6.5f, 1);
        } else if (aspect == AspectRatioManager::WideWidthResolution) {
            fit("WideWidthResolution", 5, 0);
        } else if (aspect == AspectRatioManager::OddWidthResolution) {
            fit("OddWidthResolution", 5.5f, 0);
        }
    });
    return AspectRatioManager::GetCameraAspect() == AspectRatioManager::NarrowWidthResolution;
}

// Goes by what is visible, not by the `activated` flags.
bool DishLayers::isEmpty() const {
    return std::ranges::none_of(slices,
                                [](const auto& layer) { return layer->object().isActiveSelf(); });
}

// `clear` must have sized the flags beforehand. Both lookups use at(), so an id outside the dish
// throws; a negative one becomes a huge index and throws too.
void DishLayers::show(int id) {
    const auto index = static_cast<std::size_t>(id);
    slices.at(index)->EnableItem();
    activated.at(index) = 1;
}

void DishLayers::hideGroup(int group, bool every) {
    for (const auto& layer : slices) {
        // Hidden layers are passed over, so without `every` the call removes the first layer that
        // still shows, not merely the first of the group.
        if (layer->groupId != group || !layer->object().isActiveSelf()) continue;
        layer->DisableItem();
        // Uses the item id as an index, so a layer's id must equal its place in `slices`.
        activated[static_cast<std::size_t>(layer->itemId)] = 0;
        if (!every) return;
    }
}

// Clears flags only and leaves what is visible alone.
void DishLayers::forgetGroup(int group) {
    for (const auto& layer : slices) {
        if (layer->groupId == group) activated[static_cast<std::size_t>(layer->itemId)] = 0;
    }
}

// "Last" means last in `slices`, not last laid: if layer 3 is laid and then layer 1 of the same
// group, the top is still 3.
Handle<ShopLayer> DishLayers::topOf(int group) const {
    Handle<ShopLayer> top;
    for (const auto& layer : slices) {
        if (layer->groupId == group && layer->object().isActiveSelf()) top = layer;
    }
    return top;
}

// Walks the order's ids; one beyond the end of the dish's flags counts as not on the dish. A
// missing requested layer is not counted as such, it only keeps matchLayers lower. With order
// {1,1,0,0}, dish {1,1,1,0} and a minimum of 2, there are two matches and one extra, which is
// right; a dish of {1,1,1,1} has two extras and is wrong.
OrderVerdict judgeOrder(const LayerFlags& order, const LayerFlags& dish, int minimumScoreToWin) {
    OrderVerdict verdict;
    for (std::size_t id = 0; id < order.size(); ++id) {
        const bool onDish = id < dish.size() && dish[id] == 1;
        if (!onDish) continue;
        if (order[id] == 1) {
            ++verdict.matchLayers;
        } else {
            ++verdict.nonRequestedLayers;
        }
    }
    Log::info("nonRequestedLayers {}", verdict.nonRequestedLayers);
    Log::info("matchLayers {}", verdict.matchLayers);
    verdict.correct = verdict.matchLayers >= minimumScoreToWin && verdict.nonRequestedLayers <= 1;
    return verdict;
}

// Records the holder's laid-out place and size before hiding it, because every later pop aims for
// them. Read after the scale is cleared, they would be zero.
void OrderBubble::OnCreated() {
    ItemViewBase::OnCreated();
    initHolderPos_ = setup.innerHolder->localPosition;
    initHolderScale_ = setup.innerHolder->scale;
    // Out of sight until the first order pops in.
    setup.innerHolder->scale = {};
    if (auto collider = object().get<Collider>()) colliderBounds_ = collider->size;
}

void OrderBubble::OnScreenShapeChanged() {
    // The side spot has been laid out for the new shape: the bubble, the order's rest and its
    // open size grow or shrink with it, and what shows takes its new size at once.
    const auto& side = setup.secondPlacementPoint;
    // Also keeps the division below from dividing by zero while no resting size has been recorded.
    if (!side || initHolderScale_.x <= 0) return;
    // Measured against the previous layout, which is then replaced by the new one. If the side
    // spot goes from 1 to 1.2, a popped size of 1.5 becomes 1.8; a second call with the same
    // layout gives 1 and changes nothing.
    const float grown = side->scale.x / initHolderScale_.x;
    setup.poppedScale *= grown;
    setup.finalHolderScale *= grown;
    initHolderPos_ = side->localPosition;
    initHolderScale_ = side->scale;
    auto& holder = *setup.innerHolder;
    // A pop on its way comes when it was due, to the new size.
    if (pop_.isRunning() || holderPop_.isRunning()) {
        holder.localPosition = initHolderPos_;
        // pop() starts both tweens afresh with the wait that remains. Once the due time has
        // passed, the difference is negative and counts as no wait.
        pop(static_cast<float>(std::max(0.0, popDue_ - Time::now())));
        return;
    }
    // A size of zero means the bubble is hidden, and it must stay so.
    if (object().scale.x > 0) object().scale = Vec2(setup.poppedScale);
    if (holder.scale.x <= 0) return;
    if (!opened) {
        holder.localPosition = initHolderPos_;
        holder.scale = initHolderScale_;
        return;
    }
    holder.scale = setup.finalHolderScale;
    for (std::size_t index = 0;
         index < setup.innerItems.size() && index < setup.itemFinalPosition.size(); ++index) {
        auto& item = *setup.innerItems[index];
        // The targets are world positions, turned into the parent's space. This has to follow the
        // holder's new scale, or the result would fit the old one.
        item.localPosition = item.parent()->toLocal(setup.itemFinalPosition[index]->position());
    }
}

// Ends the earlier pop first, so that two tweens never pull at the same scale. The due time is
// kept as a clock time so that a change of screen shape can work out what is left of the delay.
void OrderBubble::pop(float delay) {
    pop_.kill();
    holderPop_.kill();
    popDue_ = Time::now() + delay;
    holderPop_ =
        setup.innerHolder->scaleTo(initHolderScale_, popSeconds).ease(Ease::InBack).delay(delay);
    pop_ = object().scaleTo(setup.poppedScale, popSeconds).ease(Ease::OutBack).delay(delay);
}

// The resting places are taken before any order is opened; resetPictures returns to them by index.
void OrderBubble::OnStarted() {
    for (const auto& item : setup.innerItems) itemInitPos_.push_back(item->localPosition);
}

void OrderBubble::setTapArea(Vec2 size, Vec2 offset) {
    if (auto collider = object().get<Collider>()) {
        collider->size = size;
        collider->offset = offset;
    }
}

void OrderBubble::playSfx(const AudioClip& clip) {
    if (setup.clickables) replaceEffect(*setup.clickables, clip);
}

void OrderBubble::resetPictures() {
    for (std::size_t index = 0; index < setup.innerItems.size() && index < itemInitPos_.size();
         ++index) {
        setup.innerItems[index]->localPosition = itemInitPos_[index];
    }
}

// Starts a new order and returns at once; the animation goes on by itself. Pictures are matched to
// items by index, and an item beyond the order's pictures keeps the one it had.
void OrderBubble::ShowBubble(float delay, bool isTutorialOrder) {
    const Order order = setup.draw(isTutorialOrder);
    SelectedLayers = order.selected;
    for (std::size_t index = 0; index < setup.innerItems.size(); ++index) {
        if (auto sprite = setup.innerItems[index]->get<Sprite>();
            sprite && index < order.pictures.size()) {
            sprite->picture = order.pictures[index];
        }
    }
    resetPictures();
    setColliderEnabled(object(), true);

    fadeRenderer(object(), 1, 0.1f);
    for (const auto& cloud : setup.innerBubbles) fadeRenderer(*cloud, 1, 0.2f);
    setup.innerHolder->setPosition(initHolderPos_);
    for (std::size_t index = 0; index < setup.innerBubbles.size(); ++index) {
        const float scale = index < setup.cloudScales.size() ? setup.cloudScales[index] : 1;
        const float seconds = index == 0 ? 0.3f : 0.2f;
        // With a delay of 3 the clouds start at 2.8, 2.7, 2.6 and so on, ahead of the bubble at 3.
        // With no delay they all start together.
        setup.innerBubbles[index]
            ->scaleTo(scale, seconds)
            .delay(notBefore(delay - 0.2f - 0.1f * static_cast<float>(index)));
    }
    pop(delay);
    startRoutine(PlayIntroSfxDelayed(delay - 0.4f));
}

Routine OrderBubble::PlayIntroSfxDelayed(float delay) {
    co_await seconds(notBefore(delay));
    playSfx(setup.bounceSfx);
    // Waits for the clip's length even if there is no source to play it, so onShown is called
    // either way.
    co_await seconds(setup.bounceSfx.length());
    if (setup.onShown) setup.onShown();
}

// Toggles the order. The collider goes off first, so a second tap cannot start another routine
// during the animation; the routine turns it on again.
void OrderBubble::OnPressed() {
    setColliderEnabled(object(), false);
    if (setup.onTapped) setup.onTapped();
    if (setup.handTutBubble) setup.handTutBubble->setActive(false);
    if (!opened) {
        playSfx(setup.clickSfx);
        opened = true;
        startRoutine(ShowDetails());
        return;
    }
    opened = false;
    playSfx(setup.clickSfx);
    startRoutine(HideDetails());
    // The order of the tests matters: closedOnce_ is set only while teaching goes on, so a close
    // at another time does not use up the first one.
    if (setup.teaching && setup.teaching() && !std::exchange(closedOnce_, true) &&
        setup.onFirstClose) {
        setup.onFirstClose();
    }
}

Routine OrderBubble::ShowDetails() {
    co_await nextFrame();
    setColliderEnabled(object(), false);
    fadeRenderer(object(), 0, 0.3f);
    // The small clouds go one after another, the later ones a little slower.
    for (std::size_t index = 0; index < setup.innerBubbles.size(); ++index) {
        fadeRenderer(*setup.innerBubbles[index], 0,
                     std::max(0.2f, 0.1f * static_cast<float>(index + 1)));
    }
    if (setup.fader) {
        setup.fader->opacity = 0;
        setup.fader->setActive(true);
        setup.fader->fadeTo(dimmed, 0.3f);
    }
    if (setup.bubbleShadow) setup.bubbleShadow->fadeTo(0, 0.1f);
    co_await seconds(0.1f);

    setup.innerHolder->moveLocalTo(setup.finalHolderPos, 0.3f);
    setup.innerHolder->scaleTo(setup.finalHolderScale, 0.3f);
    // firstTime_ turns true at the first opening. That time the sound waits for the pictures to
    // spread; on later openings it comes here, with the holder's move.
    if (firstTime_) playSfx(setup.moveSfx);
    co_await seconds(0.4f);

    if (!std::exchange(firstTime_, true)) playSfx(setup.moveSfx);
    for (std::size_t index = 0;
         index < setup.innerItems.size() && index < setup.itemFinalPosition.size(); ++index) {
        auto& item = *setup.innerItems[index];
        const Vec2 target = item.parent()->toLocal(setup.itemFinalPosition[index]->position());
        item.moveLocalTo(target, 0.3f).ease(Ease::InBack);
    }
    setColliderEnabled(object(), true);
    setTapArea(openTapArea, {});
    co_await seconds(1);

    // The order can already be closed during the second just waited, and then closedOnce_ keeps
    // the hand away.
    if (setup.teaching && setup.teaching() && !closedOnce_ && setup.handTutBubble) {
        Log::info("Show Finger to hide sandwich");
        auto& hand = *setup.handTutBubble;
        // The hand may still be on its way from the shop's opening tutorial.
        hand.killTweens();
        hand.setActive(true);
        // Beside the open order rather than over it: the child must still see all it holds.
        Vec2 at = object().localPosition + closeHintOffset;
        // Scaled with the view: at camera size 6.5 the factor is 1.3, so 1.15 to the right becomes
        // 1.495.
        const Vec2 margin = besideTheOrder * (camera().size / restingCameraSize);
        for (const auto& spot : setup.itemFinalPosition) {
            if (!spot) continue;
            const auto frame = hand.parent();
            const Vec2 place = frame ? frame->toLocal(spot->position()) : spot->position();
            // Keeps the largest x and the smallest y, which puts the hand right of and below every
            // picture.
            at = {std::max(at.x, place.x + margin.x), std::min(at.y, place.y + margin.y)};
        }
        hand.localPosition = at;
        hand.scaleTo(closeHintScale, 0.4f).loops(Tween::forever, Loop::restart);
    }
}

// Taps stay off for the length of the move sound plus 1.1 seconds. The pictures keep their opened
// places within the shrunken holder; they go back when the bubble is hidden or next shown.
Routine OrderBubble::HideDetails() {
    co_await seconds(setup.moveSfx.length());
    playSfx(setup.moveSfx);
    setColliderEnabled(object(), false);
    if (setup.secondPlacementPoint) {
        setup.innerHolder->moveLocalTo(setup.secondPlacementPoint->localPosition, 0.5f);
        setup.innerHolder->scaleTo(setup.secondPlacementPoint->scale, 0.5f);
    }
    co_await seconds(0.5f);

    if (setup.fader) {
        setup.fader->opacity = dimmed;
        setup.fader->setActive(true);
        setup.fader->fadeTo(0, 0.6f);
    }
    if (setup.bubbleShadow) setup.bubbleShadow->fadeTo(setup.shadowShown, 0.6f);
    co_await seconds(0.6f);
    setColliderEnabled(object(), true);
    setTapArea(setup.sideTapArea, setup.sideTapOffset);
}

Routine OrderBubble::HideBubble(float delay) {
    // Going away, it takes no more taps: one would open the order that has just been served.
    setColliderEnabled(object(), false);
    setup.innerHolder->scaleTo(0, popSeconds).ease(Ease::InBack).delay(delay);
    object().scaleTo(0, popSeconds).ease(Ease::InBack).delay(delay);
    for (std::size_t index = 0; index < setup.innerBubbles.size(); ++index) {
        const float seconds = index == 0 ? 0.3f : 0.2f;
        setup.innerBubbles[index]
            ->scaleTo(0, seconds)
            .delay(notBefore(delay - 0.2f - 0.1f * static_cast<float>(index)));
    }
    if (setup.bubbleShadow) setup.bubbleShadow->fadeTo(0, 0.1f);
    // Gives back the touch size it was created with, replacing the side or open area for the next
    // order.
    setTapArea(colliderBounds_, {});
    co_await seconds(0.6f);
    resetPictures();
}

// Searches the children on each call, inactive ones too. One of them must carry the controller,
// since the result is dereferenced.
AvatarHeadController& ShopCustomer::avatar() const {
    return *object().getInChildren<AvatarHeadController>(Search::includeInactive);
}

void ShopCustomer::OnCreated() {
    audioSource_ = object().get<AudioSource>();
}

void ShopCustomer::OnStarted() {
    GenerateRandomCharacter();
}

void ShopCustomer::GenerateRandomCharacter() {
    if (AppManager::instance) avatar().loadAvatar(true, true, false);
    setColliderEnabled(object(), false);
}

// slideSpeed serves as the duration in seconds, so a larger value is slower. The sound leads the
// slide by 0.2 seconds if the delay allows it.
void ShopCustomer::SlideIn(float delay) {
    object()
        .moveLocalTo(setup.insideScreenVal, setup.slideSpeed)
        .ease(setup.easeIn)
        .delay(notBefore(delay));
    startRoutine(swipe(delay - 0.2f, true));
}

void ShopCustomer::SlideOut() {
    object().moveLocalTo(setup.outsideScreenVal, setup.slideSpeed).ease(setup.easeOut);
    startRoutine(swipe(0, false));
}

void ShopCustomer::SlideIntoEndScreenPos() {
    object().moveLocalTo(setup.endScreenVal, 1);
}

void ShopCustomer::OnTapped() {
    avatar().playYesAnimation(true);
}

Routine ShopCustomer::swipe(float delay, bool arrival) {
    co_await seconds(notBefore(delay));
    if (audioSource_) {
        // Playing the source directly goes around replaceEffect, which the other branch uses.
        if (setup.swipeIgnoresSoundSwitch) {
            audioSource_->stop();
            audioSource_->clip = setup.swipeSfx;
            audioSource_->play();
        } else {
            replaceEffect(*audioSource_, setup.swipeSfx);
        }
    }
    co_await seconds(setup.swipeSfx.length());
    // Called when the sound's length has passed, even without an audio source; leaving never
    // triggers it.
    if (arrival && setup.onArrived) setup.onArrived();
}

}  // namespace Nimbrook
