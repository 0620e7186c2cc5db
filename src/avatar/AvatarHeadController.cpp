/*
 * Turns an AvatarLook into visible and hidden slots on one skeleton that holds the options of both
 * genders, and plays reactions on top of it. A load picks the profile's look or a random one and
 * passes it to `wear`, which resets the figure, dresses it and remembers the look and skin tone.
 * The reactions rely on that tone to pick matching hands and running animations, so a figure
 * should be loaded before it reacts. Most reactions go through `react`, which clears the old sad
 * face and its timer, and they return to idle from the completion callback of their track.
 */
#include "avatar/AvatarHeadController.h"

#include "avatar/AvatarManager.h"
#include "avatar/figure/AvatarRig.h"
#include "avatar/figure/AvatarSlots.h"
#include "core/Scenes.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// Runners are loaded as heads; their run brings the body.
bool isRunningScene() {
    const auto& scene = SceneManager::activeScene();
    return scene == Scenes::RUNNING_GAME || scene == Scenes::RUNNING_TANZANIA;
}

void showAll(Skeleton& skeleton, const std::vector<std::string>& slots, bool shown) {
    for (const auto& slot : slots) skeleton.showSlot(slot, shown);
}

// Hides every option of a part, then shows the chosen one.
template <class Slots>
void choose(Skeleton& skeleton, int count, int chosen, Slots slotsOf) {
    // Hiding comes first, so a slot shared by two options ends up shown. A choice outside 1 to
    // `count` leaves the part bare, and callers pass 0 for just that: with 5 tops and a choice of
    // 0, all five are hidden and none is shown.
    for (int n = 1; n <= count; ++n) showAll(skeleton, slotsOf(n), false);
    if (chosen >= 1 && chosen <= count) showAll(skeleton, slotsOf(chosen), true);
}

// Wraps a single slot name, since `choose` expects a list of slots for each option.
std::vector<std::string> one(std::string slot) {
    return {std::move(slot)};
}

// The body in one tone; the other tones and the other gender's body hidden, and every eye mask.
void dressSkin(Skeleton& skeleton, const AvatarSlots& drawn, int skin, bool isFullCharacter) {
    const auto other = drawn.other();
    // A head alone touches only the first body part; the slots of the others are left as they
    // were.
    const auto parts = isFullCharacter ? std::span(bodyParts) : std::span(bodyParts).first(1);
    for (int tone = 0; tone < static_cast<int>(charSkinColor.size()); ++tone) {
        for (const auto& part : parts) skeleton.showSlot(other.bodyPart(part, tone), false);
        for (int n = 1; n <= other.options().eyes; ++n) {
            skeleton.showSlot(other.eyeMask(n, tone), false);
        }
        // For skin 2, tones 0 and 1 are hidden and tone 2 is shown. An index that matches no tone
        // would leave no body visible at all.
        for (const auto& part : parts) skeleton.showSlot(drawn.bodyPart(part, tone), tone == skin);
        for (int n = 1; n <= drawn.options().eyes; ++n) {
            skeleton.showSlot(drawn.eyeMask(n, tone), false);
        }
    }
}

}  // namespace

// For a head, the slots of clothes and shoes are not touched at all, neither shown nor hidden.
void dressAvatar(Skeleton& skeleton, const AvatarLook& look, bool isFullCharacter, bool blink) {
    const AvatarSlots slots(look.isGirl);
    const OptionCounts& options = slots.options();
    choose(skeleton, options.hair, look.hair, [&](int n) { return slots.hair(n); });
    choose(skeleton, options.mouth, look.mouth, [&](int n) { return one(slots.mouth(n)); });
    skeleton.showSlot(slots.blink(), blink);
    choose(skeleton, options.eyes, look.eyes, [&](int n) { return slots.eyes(n); });
    if (isFullCharacter) {
        // A girl with outfit 3, top 3 and bottom 1 is drawn in outfit 3 with every top and bottom
        // hidden, while her shoes still show. For a boy this is false whatever his outfit number,
        // so his top and bottom are kept.
        const bool inOutfit = look.isGirl && look.outfit != 0;
        choose(skeleton, options.top, inOutfit ? 0 : look.top, [&](int n) { return slots.top(n); });
        choose(skeleton, options.bottom, inOutfit ? 0 : look.bottom,
               [&](int n) { return one(slots.bottom(n)); });
        choose(skeleton, options.shoes, look.shoes, [&](int n) { return slots.shoes(n); });
        choose(skeleton, options.outfit, inOutfit ? look.outfit : 0,
               [&](int n) { return slots.outfit(n); });
    }
    dressSkin(skeleton, slots, look.skin, isFullCharacter);
}

// A scene of its own, without the app around it, has no profiles: its avatar is a new boy's.
AvatarLook AvatarHeadController::profileLook() {
    return AvatarManager::instance ? avatars().getLook() : AvatarLook{};
}

// Before the first `wear` nothing is cached and the search is repeated on each call. A Skeleton
// must exist at or below the object, because the result is dereferenced unchecked.
Skeleton& AvatarHeadController::skeleton() const {
    if (skeleton_) return *skeleton_;
    return *object().getInChildren<Skeleton>();
}

AvatarLook AvatarHeadController::randomLook(bool isGirl, bool isFullCharacter) const {
    AvatarLook look = AvatarLook::initial(isGirl);
    const OptionCounts& options = look.options();
    // The upper bound is passed as one past the last option: a count of 5 asks for the range 1 to
    // 6, for options 1 to 5.
    const auto draw = [](int count) { return Random::range(1, count + 1); };
    // Drawn in this order, so that a seed gives the same child.
    look.hair = draw(options.hair);
    look.mouth = draw(options.mouth);
    look.eyes = draw(options.eyes);
    // A head skips these draws and keeps the initial clothes, so the same seed can give a head and
    // a whole figure different skins.
    if (isFullCharacter) {
        look.top = draw(options.top);
        look.bottom = draw(options.bottom);
        look.shoes = draw(options.shoes);
        // A random girl dresses as the child does: in an outfit, or not.
        if (isGirl && profileLook().outfit != 0) look.outfit = draw(options.outfit);
    }
    look.skin = Random::range(0, static_cast<int>(charSkinColor.size()));
    return look;
}

// The running flag has to be set before `wear`, which reads it for the blink and to start the run.
// It is never cleared, so an avatar once loaded in a running game goes on being treated as a
// runner.
void AvatarHeadController::loadAvatar(bool isFullCharacter, bool generateRandom,
                                      bool showCookingHat) {
    if (isRunningScene()) isRunningGame_ = true;
    gender_ = profileLook().isGirl ? "girl" : "boy";
    if (generateRandom) {
        // An odd number makes a boy and an even one a girl. `gender_` above still holds the
        // profile's gender, not this child's.
        randomAvatarGender_ = Random::range(1, 10) % 2 == 1 ? "boy" : "girl";
        wear(randomLook(randomAvatarGender_ == "girl", isFullCharacter), isFullCharacter,
             showCookingHat);
    } else {
        wear(profileLook(), isFullCharacter, showCookingHat);
    }
}

// The order matters: the skin and the reset to the setup pose come before dressing, as the reset
// would undo the choice of slots. The skin index is stored before the run starts, because it
// selects the running animation.
void AvatarHeadController::wear(const AvatarLook& look, bool isFullCharacter, bool showCookingHat) {
    look_ = look;
    skeleton_ = object().getInChildren<Skeleton>();
    Skeleton& figure = *skeleton_;
    figure.setSkin(AvatarSlots(look_.isGirl).skinName());
    figure.setSlotsToSetupPose();
    skinLastIndex_ = look_.skin;
    // A head gets its blink slot only in a running game; a whole figure has it everywhere.
    dressAvatar(figure, look_, isFullCharacter, isFullCharacter || isRunningGame_);
    setCookingHat(showCookingHat);
    hideYesNoMouths();
    if (isRunningGame_) playRunningAnimation();
}

void AvatarHeadController::showSlotIfThere(const std::string& slot, bool shown) {
    if (skeleton().rig().hasSlot(slot)) skeleton().showSlot(slot, shown);
}

void AvatarHeadController::hideYesNoMouths() {
    for (const auto& slot : expressionSlots) showSlotIfThere(slot, false);
}

void AvatarHeadController::setCookingHat(bool visible) {
    showSlotIfThere(cookingHatSlot, visible);
}

// Null tells the caller to leave the slots and the pending callback alone, as the reaction is
// already under way. Otherwise the animation plays once on track 0, and the caller hangs its
// `onComplete` on the returned entry.
Skeleton::TrackEntry* AvatarHeadController::react(const std::string& animation) {
    Skeleton& figure = skeleton();
    if (figure.currentAnimation() == animation) return nullptr;
    cheerUp();
    figure.clearTracks();
    return &figure.setAnimation(0, animation, false);
}

void AvatarHeadController::backToIdle() {
    skeleton().addAnimation(0, "Idle", true, 0);
    hideYesNoMouths();
}

// Cancelling the timer protects a later sad face. If a second no came 4 seconds into the 6 that
// the first one lingers, the old timer would otherwise wipe the new face 2 seconds later.
void AvatarHeadController::cheerUp() {
    cancelCalls(cheerUpCall);
    showSlotIfThere(sadSlot, false);
}

void AvatarHeadController::playIdleAnimation() {
    Skeleton& figure = skeleton();
    // Done before the early return, because after a no the figure is already idle while its sad
    // face still lingers.
    cheerUp();
    if (figure.currentAnimation() == "Idle") return;
    figure.setAnimation(0, "Idle", false);
    hideYesNoMouths();
}

void AvatarHeadController::playYesAnimation(bool backToIdle) {
    auto* entry = react("yes");
    if (!entry) return;
    skeleton().showSlot("Yes");
    // Shows the hand in the figure's own tone and hides the others, which an earlier load with
    // another skin may have left visible.
    for (int tone = 0; tone < static_cast<int>(yesHands.size()); ++tone) {
        skeleton().showSlot(yesHands[tone], tone == skinLastIndex_);
    }
    if (!backToIdle) return;
    // The hands are hidden here by name, and `this->` is needed because the parameter hides the
    // method of the same name.
    entry->onComplete = {*this, [this] {
                             for (const auto& hand : yesHands) skeleton().showSlot(hand, false);
                             this->backToIdle();
                         }};
}

void AvatarHeadController::playNoAnimation(bool backToIdle) {
    // This is the same test that `react` makes, so the entry below cannot be null. The sad slot is
    // shown only after `react`, whose `cheerUp` would hide it again.
    if (skeleton().currentAnimation() == "No") return;
    auto* entry = react("No");
    skeleton().showSlot(sadSlot);
    if (!backToIdle) return;
    // The shake is over long before the child has taken in the loss: the figure breathes again,
    // but only cheers up a while later, or at its next reaction.
    entry->onComplete = {*this, [this] {
                             skeleton().addAnimation(0, "Idle", true, 0);
                             after(sadFaceLingers, cheerUpCall, [this] { cheerUp(); });
                         }};
}

void AvatarHeadController::playEatingNormalAnimation(bool backToIdle) {
    if (skeleton().currentAnimation() == "eating") return;
    // The sandwich shop shows its own bite.
    if (SceneManager::activeScene() != Scenes::COOKING_GAME_SANDWICH) {
        skeleton().showSlot("Mouth_eating3");
    }
    auto* entry = react("eating");
    if (backToIdle) entry->onComplete = {*this, [this] { this->backToIdle(); }};
}

void AvatarHeadController::playEatingHotAnimation(bool backToIdle) {
    auto* entry = react("eating2");
    if (!entry) return;
    skeleton().showSlot("Food_Sad");
    skeleton().showSlot("Mouth_eating3");
    if (backToIdle) entry->onComplete = {*this, [this] { this->backToIdle(); }};
}

void AvatarHeadController::playEatingYukkyAnimation(bool /*backToIdle*/) {
    auto* entry = react("eating3");
    if (!entry) return;
    skeleton().showSlot("Yuck");
    entry->onComplete = {*this, [this] { backToIdle(); }};
}

// Two looping tracks are layered: idle on track 0 for the breathing, the running body's pose on
// track 1. Track 1 is the one tested, since idle on track 0 alone does not mean that the pose is
// set.
void AvatarHeadController::playRunnerStandingAnimation() {
    if (skinLastIndex_ < 0 || skinLastIndex_ >= static_cast<int>(charSkinColor.size())) return;
    Skeleton& figure = skeleton();
    if (figure.currentAnimation(1) == runningBodyPose(skinLastIndex_)) return;
    figure.clearTracks();
    figure.setAnimation(0, "Idle", true);
    figure.setAnimation(1, runningBodyPose(skinLastIndex_), true);
}

void AvatarHeadController::playRunningAnimation() {
    if (skinLastIndex_ < 0 || skinLastIndex_ >= static_cast<int>(charSkinColor.size())) return;
    Skeleton& figure = skeleton();
    // A repeated call with the same skin lets the run go on, while a new skin has a different
    // animation and starts it afresh.
    if (figure.currentAnimation() == runningAnimation(skinLastIndex_)) return;
    figure.clearTracks();
    figure.setAnimation(0, runningAnimation(skinLastIndex_), true);
}

// Nothing else in this class lifts the pause, so each call needs its counterpart below before the
// figure can move again.
void AvatarHeadController::DisableComponentByTeethBrushing() {
    skeleton().paused = true;
}

void AvatarHeadController::EnableComponentByTeethBrushing() {
    skeleton().paused = false;
}

AvatarHeadController& addAvatar(Object& parent, std::string name) {
    auto& holder = parent.child(std::move(name));
    // Alive from the start: it breathes and blinks until a game gives it something else to do.
    holder.add<Skeleton>(avatarRig()).setAnimation(0, "Idle", true);
    return holder.add<AvatarHeadController>();
}

// The skeleton sits on a child lowered by the height of the face, in the parent's picture units,
// which brings the face to the holder's origin. Unlike `addAvatar`, this starts no animation.
AvatarHeadController& addAvatarHead(Object& parent, std::string name) {
    auto& holder = parent.child(std::move(name));
    auto& figure = holder.child("figure").at(0, -avatarFaceHeight * parent.pictureUnit());
    figure.add<Skeleton>(avatarRig());
    return holder.add<AvatarHeadController>();
}

}  // namespace Nimbrook
