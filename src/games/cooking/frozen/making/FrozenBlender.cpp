/*
 * Runs the blending, cup filling and freezing as a chain of drags, trigger areas, timers and
 * routines. The lid is drawn off the empty jug, the bowl is poured in, and the button starts a
 * closed run or an open one that splashes the screen. Opening the lid on the finished mix unlocks
 * the jug and calls in the tray; the filled tray calls in the fridge, and storing the tray starts
 * the clock. The parts reach each other through the level controller's setup, while flags such as
 * contentAdded and doneMixing decide what a press or release may do.
 */
#include "games/cooking/frozen/making/FrozenBlender.h"

#include "core/sound/Effects.h"
#include "core/sound/MuteController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/kit/CookingClock.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// A closed run ends after 7 seconds. An open run ends when the screen has been wiped, or after 12
// seconds at the latest; the splash appears about 3 seconds in, which leaves some 9 seconds for
// wiping.
constexpr float closedSeconds = 7;
constexpr float openSeconds = 12;
// Offset from a cup to the tilted jug's position: for a cup at (1, -2) the jug goes to (3.5,
// -0.8), above it and to the right.
constexpr Vec2 overCup{2.5f, 1.2f};

Handle<FrozenYogurtMakingLevelController> level() {
    return FrozenYogurtMakingLevelController::Instance();
}

Handle<FrozenMakingAnalyticsController> tracker() {
    return FrozenMakingAnalyticsController::Instance();
}

void show(const Handle<Object>& object, bool visible) {
    if (object) object->setActive(visible);
}

// The picture on the point moves from where it is to the target, again and again.
void loopTo(Object& hand, Vec2 local, float seconds) {
    hand.killTweens();
    hand.moveLocalTo(local, seconds).loops(Tween::forever, Loop::restart).rests(showingRest);
}

// A sprite that churns while a motor runs, or stands still again.
void churn(const Handle<Object>& object, bool on) {
    // Scale and turn go back to neutral before anything starts, so a repeated call neither stacks
    // loops nor starts from a half-finished swing. The scale then swings between (1, 1) and (1.06,
    // 0.94). An object whose resting scale isn't 1 would lose it here, even when on is false.
    if (!object) return;
    object->killTweens();
    object->scale = {1, 1};
    object->rotation = 0;
    if (!on) return;
    object->scaleTo({1.06f, 0.94f}, 0.12f).loops(Tween::forever, Loop::yoyo);
    object->turnTo(4, 0.09f).loops(Tween::forever, Loop::yoyo);
}

}  // namespace

// The jug starts locked. MixerCover::ResetPosition unlocks it when the lid comes off a finished
// mix.
void FrozenIceCreamMixer::OnCreated() {
    DraggableItem::OnCreated();
    audioSource_ = object().get<AudioSource>();
    canDrag = false;
    freeze = true;
}

void FrozenIceCreamMixer::SlideIn() {
    object().moveLocalXTo(setup.insideScreen.x, setup.duration).onComplete(this, [this] {
        setColliderEnabled(object(), true);
    });
    ShowPointingArrow();
    // Set from the target, not read from the object, because the slide has only just begun and the
    // current position is still on the way in.
    originalPos = setup.insideScreen;
}

void FrozenIceCreamMixer::SlideOut() {
    object().moveLocalXTo(setup.outsideScreen.x, setup.duration);
}

// The target's local position is used as it is, so hand and target must share the same parent
// space for the hand to end on the target.
void FrozenIceCreamMixer::loopTowards(Object& hand, Object& target) {
    hand.setActive(true);
    loopTo(hand, target.localPosition, 1);
}

void FrozenIceCreamMixer::ShowPointingArrow() {
    auto controller = level();
    if (!setup.handTut || !controller->setup.openPoint) return;
    setup.handTut->localPosition = controller->setup.cover->object().localPosition;
    loopTowards(*setup.handTut, *controller->setup.openPoint);
}

void FrozenIceCreamMixer::HideArrow() {
    show(setup.handTut, false);
}

void FrozenIceCreamMixer::ShowEndingArrow() {
    auto controller = level();
    auto& cover = *controller->setup.cover;
    if (setup.endingArrow && controller->setup.openPoint) {
        setup.endingArrow->localPosition = cover.object().localPosition;
        loopTowards(*setup.endingArrow, *controller->setup.openPoint);
    }
    setColliderEnabled(cover.object(), false);
    cover.setEnabled(false);
    cover.setEnabled(true);
    setColliderEnabled(cover.object(), true);
    // The base moves up to the jug's parent so that lifting the jug leaves it standing. Its place
    // is saved first, while it is still measured in the jug's space; the parent test keeps a
    // second call from overwriting that with a position in the other space.
    if (setup.mixerBase && setup.mixerBase->parent() == &object()) {
        cachedMixerBaseLocation = setup.mixerBase->localPosition;
        setup.mixerBase->setParent(*object().parent());
    }
}

void FrozenIceCreamMixer::reattachBase() {
    if (!setup.mixerBase) return;
    setup.mixerBase->attachTo(object());
    setup.mixerBase->localPosition = cachedMixerBaseLocation;
    setup.mixerBase->rotation = 0;
}

void FrozenIceCreamMixer::ShowFillingCupArrow() {
    auto controller = level();
    if (!setup.fillCupArrow || !controller->setup.tray) return;
    auto& arrow = *setup.fillCupArrow;
    arrow.setActive(true);
    arrow.killTweens();
    arrow.setPosition(object().position());
    arrow.moveTo(controller->setup.tray->object().position(), 1)
        .loops(Tween::forever, Loop::restart)
        .rests(showingRest);
}

void FrozenIceCreamMixer::OnAreaEntered(Collider& other) {
    const auto bowl = other.object().get<MovableYogurt>();
    // The order matters: dishEntered is set only when a bowl is what came in, so the lid or
    // another collider can't use up the single pour.
    if (!bowl || std::exchange(dishEntered, true)) return;
    startRoutine(pourIn(bowl));
}

// canDrag is switched on again after the cups are filled, so donePouringCups is what keeps a later
// press from picking the jug up. The lid is hidden only when the jug is unlocked, as it would
// otherwise hang beside a jug that has moved away.
void FrozenIceCreamMixer::OnPressed() {
    if (canDrag && !donePouringCups) followMouse = true;
    liftSortingOrders();
    if (canDrag && !freeze) show(&level()->setup.cover->object(), false);
    show(setup.fillCupArrow, false);
}

// The bowl stays locked for about 2.1 seconds: it starts to tilt at 0.2, the sound and the falling
// yogurt follow at 0.7, contentAdded turns true at 0.8, and it is upright and free again from 2.1.
// The lid's collider stays off until 2.4, so the lid can't be grabbed during the pour.
Routine FrozenIceCreamMixer::pourIn(Handle<MovableYogurt> bowl) {
    auto controller = level();
    auto& cover = *controller->setup.cover;
    setColliderEnabled(cover.object(), false);
    if (auto frozen = tracker()) frozen->poursBlender = 1;
    bowl->followMouse = bowl->canDrag = false;
    bowl->freeze = true;
    setColliderEnabled(bowl->object(), false);
    const Vec2 jug = object().position();
    bowl->object().moveTo(jug + Vec2(-1.75f, 3.5f), 1);
    co_await seconds(0.2f);
    bowl->object().turnTo(-60, 0.5f);
    co_await seconds(0.5f);
    bowl->PlaySfx(bowl->setup.AddingSfx);
    if (auto& inside = bowl->setup.moveableContent) {
        inside->moveTo(object().position(), 1);
        inside->scaleTo(0, 1);
    }
    co_await seconds(0.1f);
    show(setup.content, true);
    contentAdded = true;
    co_await seconds(1);
    bowl->object().turnTo(0, 0.5f);
    co_await seconds(0.3f);
    bowl->canDrag = true;
    bowl->freeze = false;
    setColliderEnabled(bowl->object(), true);
    bowl->StopDrag();
    co_await seconds(0.3f);
    // Tested only now, after all the waits, so the hand asks for closing only if the lid is still
    // off.
    if (!cover.coverClosedState && setup.closeMixerHand && controller->setup.closePoint) {
        setup.closeMixerHand->localPosition = cover.object().localPosition;
        loopTowards(*setup.closeMixerHand, *controller->setup.closePoint);
    }
    setColliderEnabled(cover.object(), true);
    controller->say(7);
    if (auto card = controller->setup.recipe->object().get<AnimateObject>())
        card->SlideObject(false);
    if (setup.buttonHand) setup.buttonHand->object().setActive(true);
}

// The argument governs the sound alone; the run, its locks and its timer start in either case. Lid
// and jug lose their colliders so that neither can be dragged while the motor runs.
void FrozenIceCreamMixer::PlayMixerAudio(bool state) {
    if (state && audioSource_) {
        audioSource_->clip = setup.mixingSfx;
        audioSource_->loop = true;
        startEffect(*audioSource_);
    }
    mixerRunning = true;
    setColliderEnabled(level()->setup.cover->object(), false);
    setColliderEnabled(object(), false);
    setContentSpinning(true);
    after(closedSeconds, "AfterDoneMixing", [this] { AfterDoneMixing(); });
}

void FrozenIceCreamMixer::setContentSpinning(bool spinning) {
    churn(setup.content, spinning);
}

void FrozenIceCreamMixer::showMixed() {
    setContentSpinning(false);
    if (!setup.content) return;
    if (auto sprite = setup.content->get<Sprite>()) sprite->picture = setup.mixedMixer;
}

void FrozenIceCreamMixer::AfterDoneMixing() {
    doneMixing = true;
    StopSfx();
    showMixed();
    // The lid hint and this spoken line belong to a closed run. An open run reaches the same line
    // through ContinueAfterCleaningScreen, 2 seconds after its mix is ready.
    if (coverOpened) return;
    ShowEndingArrow();
    level()->say(8);
}

void FrozenIceCreamMixer::PlayMixerWhileCoverOpened(bool state) {
    coverOpened = true;
    if (state && audioSource_) {
        audioSource_->clip = setup.mixingSfx;
        audioSource_->loop = true;
        startEffect(*audioSource_);
    }
    setColliderEnabled(object(), false);
    setContentSpinning(true);
    if (setup.buttonHand) show(setup.buttonHand->setup.handTut, false);
    after(openSeconds, "AfterDoneMixingWhileCoverOpened",
          [this] { AfterDoneMixingWhileCoverOpened(); });
}

void FrozenIceCreamMixer::AfterDoneMixingWhileCoverOpened() {
    // The timer still fires when wiping has already ended the run, and must not end it a second
    // time.
    if (!doneCleaning) mixedWhileOpen();
}

void FrozenIceCreamMixer::AfterDoneCleaning() {
    doneCleaning = true;
    mixedWhileOpen();
}

void FrozenIceCreamMixer::mixedWhileOpen() {
    doneMixing = true;
    show(setup.closeMixerHand, false);
    showMixed();
    churn(&level()->setup.screenMoldFrames->object(), false);
    churn(setup.ThrowingContentFrames, false);
    after(2, "ContinueAfterCleaningScreen", [this] { ContinueAfterCleaningScreen(); });
}

void FrozenIceCreamMixer::ContinueAfterCleaningScreen() {
    level()->say(8);
}

void FrozenIceCreamMixer::PlaySfx(const AudioClip& audioClip) {
    if (!audioSource_) return;
    // The motor shares this source and sets it looping; without the reset a pouring sound would
    // repeat until stopped.
    audioSource_->loop = false;
    replaceEffect(*audioSource_, audioClip);
}

void FrozenIceCreamMixer::StopSfx() {
    if (audioSource_) audioSource_->stop();
}

void FrozenMixerButton::OnPressed() {
    show(setup.handTut, false);
    auto& mixer = *setup.mixer;
    if (mixer.mixerRunning) return;
    auto controller = level();
    const auto slideBowlOut = [&controller] {
        if (auto slide = controller->setup.movableYogurt->object().get<AnimateObject>()) {
            slide->SlideObject(false);
        }
    };
    // Only yogurt in a jug without its lid can splash. With the lid on, or with nothing in the
    // jug, the closed run is taken; with contentAdded true and coverClosedState false, the open
    // run starts together with the splash.
    if (controller->setup.cover->coverClosedState || !mixer.contentAdded) {
        if (auto sprite = object().get<Sprite>()) sprite->setEnabled(false);
        setColliderEnabled(object(), false);
        mixer.PlayMixerAudio(true);
        slideBowlOut();
        return;
    }
    setColliderEnabled(object(), false);
    show(mixer.setup.closeMixerHand, false);
    mixer.PlayMixerWhileCoverOpened(true);
    slideBowlOut();
    startRoutine(PlayScreenSplash());
}

Routine FrozenMixerButton::PlayScreenSplash() {
    // Hidden by opacity rather than switched off, so the hand stays unseen even if it is activated
    // again; MixerCover::ResetPosition sets the opacity back to 1 along with activating it.
    if (setup.handTut) setup.handTut->opacity = 0;
    co_await seconds(1);
    auto& mixer = *setup.mixer;
    show(mixer.setup.ThrowingContentFrames, true);
    churn(mixer.setup.ThrowingContentFrames, true);
    co_await seconds(1);
    auto controller = level();
    controller->say(12);
    co_await seconds(1);
    auto& splash = controller->setup.screenMoldFrames->object();
    splash.setActive(true);
    splash.scale = {};
    splash.scaleTo(1, 0.35f).ease(Ease::OutBack);
    // Sound and swirl stop about 7 seconds after the press, yet doneMixing stays as it is: the
    // wiping or the 12-second timer sets it in mixedWhileOpen.
    co_await seconds(4);
    mixer.StopSfx();
    mixer.setContentSpinning(false);
    show(mixer.setup.ThrowingContentFrames, false);
    if (auto& hand = controller->setup.cleaningHandTut) {
        hand->setActive(true);
        hand->killTweens();
        const Vec2 at = splash.position();
        hand->moveTo(at, 0.4f).onComplete(this, [hand, at] {
            if (hand) {
                hand->moveTo(at + Vec2(3, 0), 0.4f)
                    .loops(Tween::forever, Loop::restart)
                    .rests(showingRest);
            }
        });
    }
}

void MixerCover::OnPressed() {
    if (!canDrag) return;
    auto controller = level();
    const auto& mixer = *controller->setup.frozenIcecreamMixer;
    // Two drags are refused. A lid closed over unmixed yogurt stays on until the mix is done, and
    // a lid beside an empty jug stays off until the bowl has been poured in. A closed lid on an
    // empty jug, or on a finished mix, can be drawn away.
    if (mixer.contentAdded && coverClosedState && !mixer.doneMixing) return;
    if (!coverClosedState && !mixer.contentAdded && !mixer.doneMixing) return;
    followMouse = true;
    controller->setup.frozenIcecreamMixer->HideArrow();
    show(controller->setup.openPoint, true);
    controller->playClickable(controller->setup.dragStartSfx);
}

void MixerCover::OnReleased() {
    StopDrag();
    auto controller = level();
    controller->playClickable(controller->setup.dragStopSfx);
}

void MixerCover::StopDrag() {
    followMouse = false;
    if (canDrag) ResetPosition();
}

Routine MixerCover::ResetPos() {
    setColliderEnabled(object(), false);
    // Matches the lid's glide in ResetPosition, 0.1 seconds of delay plus 0.3 of movement, so it
    // can't be caught halfway. The collider comes back whichever branch was taken there, so from
    // then on the tests in OnPressed are what hold the lid.
    co_await seconds(0.4f);
    setColliderEnabled(object(), true);
    show(level()->setup.openPoint, false);
}

// Sends the lid to the nearer stage of the game, not the nearer point: coverClosedState, kept by
// MixerCoverStatePoint, picks the target. With an empty jug and the lid off, for example, it
// glides to openPoint and the bowl becomes draggable. With yogurt in and the lid on, it glides to
// closePoint and the button is offered.
void MixerCover::ResetPosition() {
    if (freeze) return;
    auto controller = level();
    if (!controller) return;
    startRoutine(ResetPos());
    auto& mixer = *controller->setup.frozenIcecreamMixer;
    const auto& closePoint = *controller->setup.closePoint;
    const auto& openPoint = *controller->setup.openPoint;
    auto* button = mixer.setup.buttonHand ? &mixer.setup.buttonHand->object() : nullptr;
    if (coverClosedState) {
        object().moveLocalTo(closePoint.localPosition, 0.3f).ease(Ease::Linear).delay(0.1f);
        if (!mixer.contentAdded) return;
        show(mixer.setup.closeMixerHand, false);
        if (!mixer.doneMixing && mixer.setup.buttonHand) {
            if (auto& hand = mixer.setup.buttonHand->setup.handTut) {
                hand->setActive(true);
                hand->opacity = 1;
            }
        }
        if (button) button->setActive(true);
        setColliderEnabled(object(), false);
        return;
    }
    object().moveLocalTo(openPoint.localPosition, 0.3f).ease(Ease::Linear).delay(0.1f);
    if (mixer.contentAdded && !mixer.doneMixing && button) button->setActive(true);
    // Lid off a finished mix: the jug is unlocked and the lid retired. Its freeze flag makes any
    // later ResetPosition return at once, so the tray is called in only once from here.
    if (mixer.contentAdded && mixer.doneMixing) {
        show(mixer.setup.endingArrow, false);
        mixer.canDrag = true;
        mixer.freeze = false;
        setColliderEnabled(mixer.object(), true);
        setColliderEnabled(object(), false);
        canDrag = false;
        freeze = true;
        controller->setup.tray->SlideIn();
    } else if (!mixer.contentAdded) {
        auto& bowl = *controller->setup.movableYogurt;
        setColliderEnabled(bowl.object(), true);
        bowl.setEnabled(true);
        setColliderEnabled(controller->setup.frozenDish->object(), false);
        setColliderEnabled(object(), false);
    }
}

void MixerCoverStatePoint::OnAreaEntered(Collider& other) {
    if (auto cover = other.object().get<MixerCover>()) cover->coverClosedState = true;
}

void MixerCoverStatePoint::OnAreaExited(Collider& other) {
    // A lid whose collider is only switched off, as while the blender runs, is still on the jug:
    // taken for open, it would slide aside by itself once the mix is done, where the child is to
    // drag it.
    if (!other.isEnabled() || !other.object().isActive()) return;
    if (auto cover = other.object().get<MixerCover>()) startRoutine(opened(cover));
}

Routine MixerCoverStatePoint::opened(Handle<MixerCover> cover) {
    // For this tenth of a second the lid still counts as closed. Its collider then stays off until
    // ResetPos switches it on after the lid is let go.
    co_await seconds(0.1f);
    cover->coverClosedState = false;
    setColliderEnabled(cover->object(), false);
}

void FrozenScreenContent::OnEnabled() {
    if (auto source = object().get<AudioSource>()) source->mute = MuteController::IsSfxMuted();
}

void FrozenScreenContent::OnPointerEntered() {
    if (doneFading) return;
    if (auto source = object().get<AudioSource>()) replaceEffect(*source, cleaningSfx);
}

// A stroke counts when the pointer leaves, so resting on the splash plays the sound but wipes
// nothing yet.
void FrozenScreenContent::OnPointerLeft() {
    if (doneFading) return;
    level()->FadeOutScreenSplash();
}

void FrozenTray::SlideIn() {
    canDrag = false;
    freeze = true;
    // Everything that needs the tray's final place waits for the slide to end: the arrow aims at
    // it and originalPos records it. Until isInsideScreen is set, pourInto turns the jug away.
    object().moveLocalXTo(setup.insideScreen.x, 0.6f).onComplete(this, [this] {
        isInsideScreen = true;
        level()->setup.frozenIcecreamMixer->ShowFillingCupArrow();
        originalPos = object().localPosition;
    });
}

void FrozenTray::SlideOut() {
    object().moveLocalXTo(setup.outsideScreen.x, 0.6f);
}

void FrozenTray::OnPressed() {
    DraggableItem::OnPressed();
    show(setup.placeCupInsideFridge, false);
}

void FrozenTray::OnAreaEntered(Collider& other) {
    if (auto jug = other.object().get<FrozenIceCreamMixer>()) startRoutine(pourInto(jug));
}

Vec2 FrozenTray::over(std::size_t cup) const {
    // A missing cup falls back to the tray itself, so the jug still has somewhere to go when the
    // list is empty.
    if (cup >= setup.cups.size() || !setup.cups[cup]) return object().position() + overCup;
    return setup.cups[cup]->position() + overCup;
}

void FrozenTray::fill(std::size_t cup) {
    if (cup >= setup.cups.size() || !setup.cups[cup]) return;
    auto& filling = *setup.cups[cup];
    filling.setActive(true);
    filling.scale = {1, 0.05f};
    filling.scaleTo(1, 0.6f).ease(Ease::OutBack);
}

Routine FrozenTray::pourInto(Handle<FrozenIceCreamMixer> jug) {
    if (!isInsideScreen) co_return;
    if (auto frozen = tracker()) frozen->makesIceCream = 1;
    // Cleared before the first wait, so the jug entering again during the pour starts no second
    // one.
    isInsideScreen = false;
    jug->followMouse = false;
    jug->freeze = true;
    show(jug->setup.endingArrow, false);
    show(jug->setup.fillCupArrow, false);
    setColliderEnabled(jug->object(), false);
    jug->object().moveTo(over(0), 1);
    jug->object().turnTo(70, 0.6f);
    co_await seconds(0.6f);
    for (std::size_t cup = 0; cup < setup.cups.size(); ++cup) {
        if (cup > 0) {
            jug->StopSfx();
            show(jug->setup.spillingParticles, false);
            jug->object().turnTo(30, 0.3f);
            jug->object().turnTo(70, 0.3f).delay(0.3f);
            jug->object().moveTo(over(cup), 1);
            co_await seconds(0.6f);
        }
        jug->PlaySfx(jug->setup.pouringSfx);
        show(jug->setup.spillingParticles, true);
        co_await seconds(0.2f);
        fill(cup);
        co_await seconds(0.6f);
    }
    jug->StopSfx();
    show(jug->setup.spillingParticles, false);
    if (jug->setup.content) jug->setup.content->fadeTo(0, 0.4f);
    jug->object().turnTo(0, 0.6f);
    // Set before the jug is unlocked, so that a press can't lift it once canDrag is true again.
    jug->donePouringCups = true;
    jug->canDrag = true;
    jug->freeze = false;
    jug->StopDrag();
    co_await seconds(0.4f);
    jug->reattachBase();
    auto controller = level();
    controller->setup.fridge->SlideIn();
    show(setup.placeCupInsideFridge, true);
    canDrag = true;
    freeze = false;
    controller->say(9);
}

void FrozenFridge::OnCreated() {
    audioSource_ = object().get<AudioSource>();
}

void FrozenFridge::SlideIn() {
    if (!trayPlaced) waitsForTray_ = true;
    if (auto slide = object().get<AnimateObject>()) slide->SlideObject(true);
}

void FrozenFridge::SlideOut() {
    if (auto slide = object().get<AnimateObject>()) slide->SlideObject(false);
}

// True from the first SlideIn until the tray is placed, false while the cups freeze, and true
// again after bringFrozenCups for as long as the cups' own object is active.
bool FrozenFridge::isNeeded() const {
    const bool holdsCups =
        holdsCups_ && setup.objectToBeDragged && setup.objectToBeDragged->isActiveSelf();
    return (waitsForTray_ && !trayPlaced) || holdsCups;
}

void FrozenFridge::PlaySfx(const AudioClip& audioClip) {
    if (audioSource_) replaceEffect(*audioSource_, audioClip);
}

void FrozenFridge::OnPressed() {
    show(setup.handTut, false);
}

void FrozenFridge::OnAreaEntered(Collider& other) {
    const auto tray = other.object().get<FrozenTray>();
    if (!tray || trayPlaced) return;
    // Set here and not in the routine, which first waits a frame; a second contact in that time
    // would otherwise place the tray twice.
    trayPlaced = true;
    startRoutine(placeTray(tray));
}

Routine FrozenFridge::placeTray(Handle<FrozenTray> tray) {
    co_await nextFrame();
    if (auto frozen = tracker()) frozen->putsFreezer = 1;
    tray->followMouse = false;
    tray->freeze = true;
    setColliderEnabled(tray->object(), false);
    if (setup.placedFrozenCup) {
        tray->object().setPosition(setup.placedFrozenCup->position());
        // As a child of the fridge the tray leaves with it. The switch from the tray to the frozen
        // cups comes 0.6 seconds after SlideOut begins, and the clock's timer starts last.
        tray->object().setParent(object());
        tray->originalPos = setup.placedFrozenCup->localPosition;
    }
    placedTray = tray;
    PlaySfx(setup.placingSfx);
    co_await seconds(1);
    SlideOut();
    auto controller = level();
    auto& jug = *controller->setup.frozenIcecreamMixer;
    jug.object().moveLocalXTo(jug.setup.outsideScreen.x, jug.setup.duration);
    co_await seconds(0.6f);
    auto& clock = *controller->setup.clock;
    clock.SlideIn();
    show(setup.objectToBeDragged, true);
    tray->object().setActive(false);
    clock.startRoutine(clock.StartTimer(10));
}

void FrozenFridge::bringFrozenCups() {
    holdsCups_ = true;
    SlideIn();
    auto controller = level();
    setColliderEnabled(controller->setup.frozenCharacter->object(), true);
    if (setup.eatingArrow) {
        auto& arrow = *setup.eatingArrow;
        arrow.setActive(true);
        arrow.killTweens();
        arrow.moveTo(controller->setup.frozenCharacter->object().position() + Vec2(0, 2.6f), 1.2f)
            .loops(Tween::forever, Loop::restart)
            .rests(showingRest);
    }
    controller->say(10);
}

void FridgeFrozenCup::OnPressed() {
    DraggableItem::OnPressed();
    if (auto source = object().get<AudioSource>()) replaceEffect(*source, setup.audioClip);
    show(setup.handTut, false);
    show(setup.innerContent, false);
    if (auto sprite = object().get<Sprite>()) {
        // Saved at every press, so each press needs its release before the next; otherwise
        // finalSprite would be stored as the normal picture.
        normalSprite_ = sprite->picture;
        sprite->picture = setup.finalSprite;
    }
    if (auto fridge = object().getInParents<FrozenFridge>()) show(fridge->setup.eatingArrow, false);
}

void FridgeFrozenCup::OnReleased() {
    DraggableItem::OnReleased();
    show(setup.innerContent, true);
    // Without an earlier press there is no saved picture, and the sprite keeps the one it has.
    if (auto sprite = object().get<Sprite>(); sprite && normalSprite_)
        sprite->picture = normalSprite_;
}

void FrozenShelfButton::OnPressed() {
    // Looked up at the first press and kept. A button with no fridge above it does nothing.
    if (!frozenFridge_) frozenFridge_ = object().getInParents<FrozenFridge>();
    if (!frozenFridge_ || frozenFridge_->isNeeded()) return;
    frozenFridge_->SlideOut();
}

}  // namespace Nimbrook
