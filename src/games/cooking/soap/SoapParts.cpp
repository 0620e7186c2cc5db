/*
 * Runs the soap making, from the lye to the wrapped slices, as a chain of routines. The level
 * controller opens a step by sliding its object in and freeing it for a drag or a tap; the dish,
 * spoon, knob, mould or pattern then plays out what the child did or waits its time, and starts
 * the next step. The parts reach one another through the controller's instance and its setup, so
 * it has to exist before they are touched. Colliders and the freeze, canDrag and followMouse flags
 * decide which object answers at any moment, and each step leaves them ready for the next.
 */
#include "games/cooking/soap/SoapParts.h"

#include "analytics/Tracker.h"
#include "core/AppManager.h"
#include "core/motion/CastMember.h"
#include "core/sound/Effects.h"
#include "games/cooking/soap/SoapTracker.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr float pourTilt = 90;
constexpr float tiltSeconds = 0.6f;
constexpr float toDishSeconds = 0.8f;
// Both the time the colour takes to change and the time the essence runs, so the two end together.
constexpr float essenceTint = 1.5f;
constexpr float mixerTilt = 10;
constexpr int mixerBackOrder = 8;
constexpr int mixerFrontOrder = 10;
constexpr float knobTurn = -90;
constexpr float knobSeconds = 0.6f;
// Shared by the boiling sound and the bubbles, so that they begin together.
constexpr float boilingDelay = 3;
constexpr float heatedMixing = 15;
// StartMixingWithOil waits half of this and then the whole of it, so 5 gives 7.5 seconds of
// stirring.
constexpr float oilMixing = 5;
constexpr float firstMixing = 8;
constexpr float coolingSeconds = 10;
constexpr float zoomSize = 3;
constexpr float zoomY = -1.6f;
constexpr float makerStepsAside = 4.5f;
// The camera size that ZoomOutToOrigin returns to after the wrapping.
constexpr float restSize = 5;
constexpr int slicesToWrap = 6;
constexpr int lastInstruction = 11;
constexpr float pointSeconds = 1.5f;

// Used as an index into pourSteps, so the two have to keep the same order.
enum Bottle { hydroxide, water, oil };

// Where a bottle stands while it pours, measured from the dish, and the tracker field that records
// the pouring.
struct PourStep {
    Vec2 offset;
    int SoapNablusAnalyticsTracker::*field;
};

constexpr PourStep pourSteps[] = {{{2.2f, 0.8f}, &SoapNablusAnalyticsTracker::addSodiumHyd},
                                  {{2.5f, 1.8f}, &SoapNablusAnalyticsTracker::addWater},
                                  {{2.5f, 0.3f}, &SoapNablusAnalyticsTracker::addOil}};

// Fetched anew at each use instead of kept. The callers use the result without a test, so the
// controller must be there.
Handle<SoapNablusMakingLevelController> level() {
    return SoapNablusMakingLevelController::Instance();
}

Handle<SoapNablusAnalyticsTracker> tracker() {
    return SoapNablusAnalyticsTracker::Instance();
}

// Takes a pointer to a tracker field, so one function serves every step. Marking twice changes
// nothing, and without a tracker nothing happens.
void mark(int SoapNablusAnalyticsTracker::*field) {
    if (auto soap = tracker()) (*soap).*field = 1;
}

// The object must carry an AnimateObject, since the result is used without a test.
AnimateObject& slider(Component& component) {
    return *component.object().get<AnimateObject>();
}

// The setting is named a speed but is used here as a duration: routines wait this many seconds for
// a slide to finish.
float slideSeconds(Component& component) {
    return slider(component).setup.animateSpeed;
}

// Also switches particles, stickers and the mould's cover. An empty handle is passed over, so
// these are optional in the setups.
void showHand(const Handle<Object>& hand, bool state) {
    if (hand) hand->setActive(state);
}

}  // namespace

// --- The bottles

void SoapNablusIngredientItem::OnCreated() {
    Draggable::OnCreated();
    // Not before it has come in and knows where it rests.
    canDrag = false;
    SetHandTut(false);
    audioSource_ = object().get<AudioSource>();
}

void SoapNablusIngredientItem::OnPressed() {
    Draggable::OnPressed();
    PlaySfx(setup.clickSfx);
    SetHandTut(false);
    mark(&SoapNablusAnalyticsTracker::isStarted);
}

void SoapNablusIngredientItem::SetHandTut(bool state) {
    showHand(setup.handTut, state);
}

// A missing source or an empty clip is passed over, so a part may be left without sound.
void SoapNablusIngredientItem::PlaySfx(const AudioClip& clip) {
    if (audioSource_ && clip) replaceEffect(*audioSource_, clip);
}

void SoapNablusIngredientItem::SetFillingParticles(bool state) {
    showHand(setup.fillingParticles, state);
}

// Call it once the slide in is over, or the item would take a place off screen as its home. It
// also allows dragging, which a caller may have to take back, as the mould does.
void SoapNablusIngredientItem::ChangeOriginalPosition() {
    originalPos = object().position();
    canDrag = true;
}

// MixContent turns the dish's collider off for the stirring, so the oil turns it on for as long as
// it is held, and off again on release.
void SoapNablusOil::OnPressed() {
    SoapNablusIngredientItem::OnPressed();
    setColliderEnabled(level()->setup.soapNablusMakingDish->object(), true);
}

void SoapNablusOil::OnReleased() {
    Draggable::OnReleased();
    setColliderEnabled(level()->setup.soapNablusMakingDish->object(), false);
}

// Remembers both pictures, since pressing swaps them and ResetPos has to put them back.
void SoapNablusEssence::OnCreated() {
    SoapNablusIngredientItem::OnCreated();
    if (auto sprite = object().get<Sprite>()) defaultSprite_ = sprite->picture;
    if (baseImage) baseInitialSprite_ = baseImage->picture;
}

// While an essence is in the hand the holder can't be closed. offerCloseButton makes the button
// usable again.
void SoapNablusEssence::OnPressed() {
    SoapNablusIngredientItem::OnPressed();
    auto controller = level();
    showHand(controller->setup.EssenceHolderHand, false);
    controller->setup.closeEssenceHolderButton->setInteractable(false);
    if (auto sprite = object().get<Sprite>()) sprite->picture = holdingSprite;
    if (baseImage) baseImage->picture = baseBottleSprite;
}

// Keeps the bottle untouchable from 0.3 to 0.7 seconds after the start, and then restores its
// resting pictures.
Routine SoapNablusEssence::ResetPos() {
    co_await seconds(0.3f);
    setColliderEnabled(object(), false);
    co_await seconds(0.4f);
    setColliderEnabled(object(), true);
    if (auto sprite = object().get<Sprite>()) sprite->picture = defaultSprite_;
    if (baseImage) baseImage->picture = baseInitialSprite_;
    auto controller = level();
    // Without an essence in the soap there is nothing to go on with, so the button isn't offered
    // yet.
    if (controller->essenceAdded) controller->offerCloseButton();
}

// --- The dish

void SoapNablusMakingDish::OnCreated() {
    Draggable::OnCreated();
    freeze = true;
    canDrag = false;
    audioSource_ = object().get<AudioSource>();
}

void SoapNablusMakingDish::OnPressed() {
    Draggable::OnPressed();
    SetHandTut(false);
}

void SoapNablusMakingDish::SetHandTut(bool state) {
    showHand(setup.handTut, state);
}

// The component on the entering object tells what is poured. Lye, water and oil count once each,
// while essences are accepted until the holder has been closed.
void SoapNablusMakingDish::OnAreaEntered(Collider& other) {
    auto& item = other.object();
    if (auto bottle = item.get<SoapNablusHydroxide>(); bottle && !hydroxidePoured) {
        startRoutine(pour(Handle<SoapNablusIngredientItem>(bottle.get()), hydroxide));
    } else if (auto jug = item.get<SoapNablusWater>(); jug && !WaterPoured) {
        startRoutine(pour(Handle<SoapNablusIngredientItem>(jug.get()), water));
    } else if (auto oilBottle = item.get<SoapNablusOil>(); oilBottle && !OilPoured) {
        startRoutine(pour(Handle<SoapNablusIngredientItem>(oilBottle.get()), oil));
    } else if (auto essence = item.get<SoapNablusEssence>(); essence && !level()->essencesDone()) {
        startRoutine(AddEssence(essence));
    }
}

Routine SoapNablusMakingDish::pour(Handle<SoapNablusIngredientItem> bottle, int kind) {
    // A reference to the dish's own flag for this kind, so the exchange below both tests and sets
    // it. A second entry before the first routine has set it ends there.
    bool& poured = kind == hydroxide ? hydroxidePoured : kind == water ? WaterPoured : OilPoured;
    if (std::exchange(poured, true)) co_return;
    const auto& step = pourSteps[kind];
    mark(step.field);
    auto& item = *bottle;
    // Takes the bottle out of the child's hand, so that the moves below don't compete with the
    // pointer.
    item.followMouse = item.canDrag = false;
    item.freeze = true;
    setColliderEnabled(item.object(), false);
    // The lye, for one, goes to (2.2, 0.8) from the dish. The wait after it has the same length,
    // so the bottle is in place before it tilts.
    item.object().moveTo(object().position() + step.offset, toDishSeconds);
    co_await seconds(toDishSeconds);

    // The lye fills the dish a little at once, the water tops it up a moment later, and the oil
    // only runs: it floats on what is there.
    const Handle<SoapNablusMakingDish> self(this);
    const Handle<Object> liquid = setup.liquid;
    // In spite of its name, finalPouredLiquidPosX is used as a height: it goes to moveLocalYTo.
    const float height = kind == hydroxide ? setup.lowLiquid : setup.finalPouredLiquidPosX;
    const float speed = setup.pouringSpeed;
    const AudioClip sound = item.setup.pouringSfx;
    // How long the stream goes on: for lye the liquid's rise and 0.2 seconds more, for water the
    // length of its sound, for oil a fixed 2.3 seconds.
    const float afterLanding = kind == hydroxide ? speed + 0.2f
                               : kind == water   ? sound.length()
                                                 : 2.3f;
    Pour pouring{.item = &item.object(),
                 .stream = item.setup.fillingParticles,
                 .tilt = pourTilt,
                 .tiltSeconds = tiltSeconds,
                 .beforeStream = tiltSeconds,
                 .beforeLanding = kind == water ? 0.5f : 0,
                 .afterLanding = afterLanding,
                 .uprightSeconds = tiltSeconds,
                 .afterUpright = tiltSeconds,
                 .streams = [self, sound] { self->PlaySfx(sound); },
                 .lands =
                     [liquid, height, speed, kind] {
                         if (kind != oil) liquid->moveLocalYTo(height, speed);
                     },
                 .stops = [self] { self->StopSfx(); }};
    co_await pourOut(std::move(pouring));
    // Unfrozen so that it can travel home, but canDrag stays false: this bottle has done its work.
    item.freeze = false;
    item.ResetPosition();
    co_await seconds(0.6f);

    auto controller = level();
    // Each kind leads to its own next step. The lye and the water are slid out by the steps that
    // follow them, AddWater and MixContent, while the oil is sent away here.
    if (kind == hydroxide) {
        controller->startRoutine(controller->AddWater());
    } else if (kind == water) {
        setColliderEnabled(object(), false);
        startRoutine(controller->MixContent());
    } else {
        slider(item).SlideOut();
        auto& mixer = *controller->setup.soapNablusMixer;
        mixer.freeze = false;
        mixer.SetHandTut(true);
        startRoutine(mixer.StartMixingWithOil(oilMixing));
    }
}

// Can run again with another essence. Each one recolours the liquid and replaces addedEssenceId,
// so the last one decides the sticker on the wrapped soap.
Routine SoapNablusMakingDish::AddEssence(Handle<SoapNablusEssence> essence) {
    co_await nextFrame();
    auto controller = level();
    controller->essenceAdded = true;
    mark(&SoapNablusAnalyticsTracker::addEssence);
    auto& bottle = *essence;
    bottle.followMouse = bottle.canDrag = false;
    bottle.freeze = true;
    setColliderEnabled(bottle.object(), false);
    TintLiquidColor(bottle.itemId, essenceTint);
    addedEssenceId = bottle.itemId;
    bottle.SetFillingParticles(true);
    PlaySfx(bottle.setup.pouringSfx);
    co_await seconds(essenceTint);
    StopSfx();
    bottle.SetFillingParticles(false);
    bottle.freeze = false;
    // Unlike the other bottles, an essence may be dragged again, so the child can change the
    // choice.
    bottle.canDrag = true;
    bottle.ResetPosition();
    co_await seconds(0.4f);
    setColliderEnabled(bottle.object(), false);
    co_await seconds(0.3f);
    controller->offerCloseButton();
}

// The resting place moves too, or a dish let go too early would return to the middle.
void SoapNablusMakingDish::AlignToLeft() {
    object().moveXTo(setup.dishLeftAlignment, 0.4f);
    originalPos.x = setup.dishLeftAlignment;
}

// A negative id becomes a huge index in the cast, so the range test turns it away along with ids
// that are too large.
void SoapNablusMakingDish::TintLiquidColor(int colorId, float tintDuration) {
    const auto index = static_cast<std::size_t>(colorId);
    if (index >= setup.essenceColor.size()) return;
    if (auto sprite = setup.liquid->get<Sprite>()) {
        sprite->colorTo(setup.essenceColor[index], tintDuration);
    }
}

Color SoapNablusMakingDish::liquidColor() const {
    const auto sprite = setup.liquid->get<Sprite>();
    return sprite ? sprite->color : Color{};
}

// Waits before it acts, whether it shows or hides, and touches at most the first two particle
// objects.
Routine SoapNablusMakingDish::SetBoilingParticles(bool active) {
    co_await seconds(boilingDelay);
    for (std::size_t index = 0; index < std::min<std::size_t>(2, setup.particles.size()); ++index) {
        showHand(setup.particles[index], active);
    }
}

void SoapNablusMakingDish::PlaySfx(const AudioClip& clip) {
    if (audioSource_ && clip) replaceEffect(*audioSource_, clip);
}

void SoapNablusMakingDish::StopSfx() {
    if (audioSource_) audioSource_->stop();
}

Routine SoapNablusMakingDish::ResetPos() {
    co_await seconds(0.3f);
    setColliderEnabled(object(), false);
    co_await seconds(0.4f);
    // The mould may have taken the dish during these 0.7 seconds. Turning the collider on then
    // would let it be caught again in the middle of the pouring.
    if (!level()->setup.soapNablusMold->dishEntered) setColliderEnabled(object(), true);
}

// --- The stirring spoon

void SoapNablusMixer::OnCreated() {
    audioSource_ = object().get<AudioSource>();
}

void SoapNablusMixer::SetHandTut(bool state) {
    showHand(setup.handTut, state);
}

void SoapNablusMixer::OnPressed() {
    SetHandTut(false);
    // Taken at the first press and kept, because by then the spoon has slid in; at its creation it
    // could still be off screen. OnDragged uses it as the middle of the stroke.
    if (!std::exchange(positionLocated_, true)) initialPos_ = object().position();
    setColliderEnabled(level()->setup.soapNablusMakingDish->object(), true);
}

void SoapNablusMixer::OnReleased() {
    StopMixingSfx();
    setColliderEnabled(level()->setup.soapNablusMakingDish->object(), false);
}

// The spoon follows the pointer sideways only. It tilts to the side it is on and changes its draw
// order at each end, passing behind at the left and in front at the right, so that it seems to go
// round in the dish.
void SoapNablusMixer::OnDragged() {
    if (freeze) return;
    if (!std::exchange(isMixing_, true)) mark(&SoapNablusAnalyticsTracker::mixSoap);
    if (setup.handTut && setup.handTut->isActiveSelf()) setup.handTut->setActive(false);
    PlayMixingSfx();
    const float a = camera().screenToWorld(pointer().position).x;
    // Only x follows the pointer, held within the bounds; the height stays as it is.
    object().setPosition(
        {std::clamp(a, setup.mixerBounds.x, setup.mixerBounds.y), object().position().y});
    // A little past the set tilt, as the spoon leans into the stroke.
    const float lean = std::sin(glm::radians(object().rotation) / 2);
    // Uses the direction from the previous drag event, as it is updated below. At a rotation of 10
    // degrees the lean is sin(5°), about 0.09, which gives 10.09.
    object().rotation = mixerTilt * rotationDirection_ + lean;
    if (a > initialPos_.x) {
        rotationDirection_ = 1;
    } else if (a < initialPos_.x) {
        rotationDirection_ = -1;
    }
    const float x = object().position().x;
    auto sprite = object().get<Sprite>();
    if (!sprite) return;
    const auto& splashes = level()->setup.soapNablusMakingDish->setup.boundariesParticles;
    // The order test makes this happen once for each arrival: after the change to 8, further
    // events at the left end no longer pass, and the splash isn't restarted until the spoon has
    // been to the right.
    if (x <= setup.mixerBounds.x && object().order() > mixerBackOrder) {
        object().ordered(mixerBackOrder);
        if (!splashes.empty() && splashes[0]) splashes[0]->play();
    } else if (x >= setup.mixerBounds.y && object().order() <= mixerBackOrder + 1) {
        object().ordered(mixerFrontOrder);
        if (splashes.size() > 1 && splashes[1]) splashes[1]->play();
    }
}

void SoapNablusMixer::PlayMixingSfx() {
    // Dragging calls this over and over; without the test the sound would start again at each
    // event.
    if (!audioSource_ || audioSource_->isPlaying()) return;
    replaceEffect(*audioSource_, setup.mudMixingSfx);
}

void SoapNablusMixer::StopMixingSfx() {
    if (audioSource_) audioSource_->stop();
}

// Goes by the clock and not by the strokes made. With 5 it waits 2.5 seconds, starts a two second
// change to the first essence colour, and ends 5 seconds after that.
Routine SoapNablusMixer::StartMixingWithOil(float mixingLength) {
    co_await seconds(mixingLength * 0.5f);
    level()->setup.soapNablusMakingDish->TintLiquidColor(0, 2);
    co_await seconds(mixingLength);
    Log::info("Done Mixing");
    level()->DoneOilMixing();
}

// Frees the spoon for the stirring on the heat, which also ends by time alone.
Routine SoapNablusMixer::StartMixingAfterOil(float mixingLength) {
    freeze = false;
    SetHandTut(true);
    co_await seconds(mixingLength);
    level()->DoneMixingOnHeat();
}

// --- The stove

void SoapNablusMakingOven::SetFlames(bool state) {
    // Searches inactive children as well, so the fire is found even while its object is off.
    if (auto fire = object().getInChildren<Animator>(Search::includeInactive)) {
        fire->setBool("FireOven", state);
    }
}

void SoapNablusMakingOven::AlignToLeft() {
    object().moveXTo(ovenLeftAlignment, 0.4f);
}

void SoapNablusOvenKnob::OnCreated() {
    ItemViewBase::OnCreated();
    // No taps until TurnOnOvenAndMix turns the collider on.
    setColliderEnabled(object(), false);
}

void SoapNablusOvenKnob::SetHandTut(bool state) {
    showHand(setup.handTut, state);
}

// The first tap lights the stove and a tap after the heating puts it out. Taps in between do
// nothing, since ovenOn_ is set and doneHeating isn't.
void SoapNablusOvenKnob::OnPressed() {
    if (doneHeating) {
        SetHandTut(false);
        ovenOn_ = false;
        TurnOvenOff();
    } else if (!ovenOn_) {
        SetHandTut(false);
        ovenOn_ = true;
        TurnOvenOn();
    }
}

void SoapNablusOvenKnob::TurnOvenOn() {
    if (setup.innerKnobKey) setup.innerKnobKey->turnTo(knobTurn, knobSeconds);
    if (auto source = object().get<AudioSource>()) replaceEffect(*source, setup.click);
    auto controller = level();
    controller->TurnOnOvenFlames();
    auto& dish = *controller->setup.soapNablusMakingDish;
    if (auto boiling = dish.setup.liquid->get<AudioSource>()) {
        // The sound starts three seconds from now, so the handle is tested again at that time.
        after(boilingDelay, [boiling] {
            if (boiling) startEffect(*boiling);
        });
    }
    startRoutine(dish.SetBoilingParticles(true));
    startRoutine(controller->setup.soapNablusMixer->StartMixingAfterOil(heatedMixing));
}

void SoapNablusOvenKnob::TurnOvenOff() {
    if (auto source = object().get<AudioSource>()) replaceEffect(*source, setup.click);
    if (setup.innerKnobKey) setup.innerKnobKey->turnTo(0, knobSeconds);
    auto controller = level();
    controller->TurnOffOvenFlames();
    if (auto boiling = controller->setup.soapNablusMakingDish->setup.liquid->get<AudioSource>()) {
        boiling->stop();
    }
    // Another tap would start AddEssence a second time.
    setColliderEnabled(object(), false);
    startRoutine(controller->AddEssence());
}

// --- The mould

void SoapNablusMold::OnCreated() {
    SoapNablusIngredientItem::OnCreated();
    canDrag = false;
    freeze = true;
}

void SoapNablusMold::OnAreaEntered(Collider& other) {
    const auto dish = other.object().get<SoapNablusMakingDish>();
    // The flag is tested here and again in OnDishEnter, which waits a frame before setting it; a
    // second entry within that frame is stopped there.
    if (dish && !dishEntered) startRoutine(OnDishEnter(dish));
}

Routine SoapNablusMold::OnDishEnter(Handle<SoapNablusMakingDish> soapDish) {
    co_await nextFrame();
    if (std::exchange(dishEntered, true)) co_return;
    mark(&SoapNablusAnalyticsTracker::pourIntoMold);
    auto& dish = *soapDish;
    dish.followMouse = dish.canDrag = false;
    dish.freeze = true;
    dish.SetHandTut(false);
    setColliderEnabled(dish.object(), false);
    auto stream = setup.fillingParticles;
    if (stream) {
        // The stream takes the liquid's present colour, so it shows the essence that was chosen.
        if (auto sprite = stream->get<Sprite>()) sprite->color = dish.liquidColor();
    }
    dish.object().moveTo(object().position() + Vec2(-2, 3), toDishSeconds);
    co_await seconds(toDishSeconds);
    const Handle<SoapNablusMold> self(this);
    const Handle<Object> mass = object().find("mass");
    // Sound, colour and liquid are copied here for the callbacks, which run while pourOut plays.
    const Color colour = dish.liquidColor();
    const AudioClip sound = dish.setup.pouringSfx;
    const Handle<Object> emptied = dish.setup.liquid;
    // The tilt is opposite in sign to the bottles': the dish stands to the left of the mould,
    // where the bottles stand to the right of the dish.
    Pour pouring{.item = &dish.object(),
                 .stream = setup.fillingParticles,
                 .tilt = -70,
                 .tiltSeconds = tiltSeconds,
                 .beforeStream = tiltSeconds,
                 .beforeLanding = 0,
                 .afterLanding = 1.6f,
                 .uprightSeconds = tiltSeconds,
                 .afterUpright = 0.5f,
                 .streams = [self, sound] { self->PlaySfx(sound); },
                 .lands =
                     [mass, colour] {
                         // Without a child named "mass" the pouring still plays, but the mould
                         // shows no filling.
                         if (!mass) return;
                         mass->setActive(true);
                         if (auto sprite = mass->get<Sprite>()) sprite->color = colour;
                     },
                 .stops = [emptied] { emptied->setActive(false); }};
    co_await pourOut(std::move(pouring));
    showHand(parts.particles, true);
    dish.freeze = false;
    dish.ResetPosition();
    co_await seconds(1.5f);
    auto controller = level();
    slider(dish).SlideOut();
    // This records the mould's place but also allows dragging, so the next line has to forbid it
    // again.
    ChangeOriginalPosition();
    canDrag = false;
    slider(*controller->setup.soapNablusMakingOven).SlideOut();
    slider(*controller->setup.soapNablusOvenKnob).SlideOut();
    startRoutine(controller->StartMoldCoolingProcess());
}

void SoapNablusMold::MoldReadyToBeFlipped() {
    canFlipMold = true;
    showHand(parts.particles, false);
    SetHandTut(true);
}

// Clearing the flag first makes the flip happen once. Before the cooling is over a tap does
// nothing.
void SoapNablusMold::OnPressed() {
    if (!canFlipMold) return;
    canFlipMold = false;
    SetHandTut(false);
    startRoutine(FlipMoldHolder());
}

// Lifts the mould over the plate, covers it, turns it over, sets it down, shows the soap and lifts
// the empty mould away. The waits are matched by hand to the moves before them, so a changed
// duration needs its wait changed as well.
Routine SoapNablusMold::FlipMoldHolder() {
    setColliderEnabled(object(), false);
    const float y0 = object().position().y;
    auto& plate = *parts.targetMoldOffset;
    object().moveYTo(y0 + 2, 0.4f);
    object().moveXTo(plate.object().position().x, 0.4f);
    showHand(parts.finalCover, true);
    co_await seconds(0.3f);
    PlaySfx(parts.flipSfx);
    co_await seconds(0.7f);
    object().turnTo(180, tiltSeconds);
    co_await seconds(0.6f);
    object().moveYTo(y0, 1);
    co_await seconds(1);
    // Shown while the mould is down on it, so the soap is revealed when the mould rises. It takes
    // the colour of the mould's filling.
    plate.object().setActive(true);
    if (auto fill = object().find("mass")) {
        if (auto sprite = fill->get<Sprite>()) plate.SetColor(sprite->color);
    }
    object().moveYTo(y0 + 2, 1);
    co_await seconds(1);
    object().turnTo(0, tiltSeconds);
    co_await seconds(tiltSeconds);
    slider(*this).SlideOut();
    co_await seconds(0.6f);
    auto controller = level();
    slider(*controller->setup.patternsHolder).SlideIn();
    controller->PlayNextInstruction();
}

// --- The patterns and the press

void SoapNablusPattern::OnPressed() {
    // The first choice is the soap's; the others are put away with it.
    auto holder = object().parent();
    // Includes the pattern that was pressed, so a second tap can't start the stamping again.
    for (const auto& pattern : holder->getAllInChildren<SoapNablusPattern>()) {
        setColliderEnabled(pattern->object(), false);
    }
    // Its click belongs to the choosing, heard whatever the effects switch says.
    if (auto source = object().get<AudioSource>()) source->play(clickSfx);
    startRoutine(OnPatternSelected());
    mark(&SoapNablusAnalyticsTracker::chooseShape);
}

Routine SoapNablusPattern::OnPatternSelected() {
    auto controller = level();
    slider(*controller->setup.patternsHolder).SlideOut();
    auto& press = *controller->setup.soapNablusMakbas;
    slider(press).SlideIn();
    // The stamp sounds and the pattern changes only once the press has arrived over the soap.
    co_await seconds(slideSeconds(press));
    if (auto source = press.object().get<AudioSource>()) source->play(press.stampSfx);
    controller->setup.soapNablusFinalMold->ActivateFinalPattern(itemId);
    co_await seconds(2);
    slider(press).SlideOut();
    co_await seconds(1);
    startRoutine(controller->ZoomInIntoPackagingPlate());
    co_await seconds(1);
    controller->PlayNextInstruction();
}

// --- Wrapping

void SoapNablusFinalPattern::SetColor(Color color) {
    for (const auto& slice : slices) {
        if (auto sprite = slice->get<Sprite>()) sprite->color = color;
    }
}

// Finds the slices among the children and not in the slices list that SetColor uses, and passes
// over those without a sticker.
void SoapNablusFinalPattern::SetSticker(const Picture& sticker) {
    for (const auto& slice : object().getAllInChildren<SoapNablusFinalPatternSlice>()) {
        if (!slice->setup.sticker) continue;
        if (auto sprite = slice->setup.sticker->get<Sprite>()) sprite->picture = sticker;
    }
}

void SoapNablusFinalPatternSlice::OnPressed() {
    // A slice counts once, however often it is tapped, so the plate's count is one of different
    // slices.
    if (std::exchange(clicked, true)) return;
    auto controller = level();
    if (controller->setup.cloudForPackaging) {
        object().instantiate("cloud", controller->setup.cloudForPackaging);
    }
    showHand(setup.sticker, true);
    // The plate gives the wrapping colour and keeps the count. Without one above it the slice
    // still shows its faces, in their own colours.
    const auto plate = object().getInParents<SoapNablusFinalMold>();
    for (const auto& face : setup.facesToBePainted) {
        face->setActive(true);
        if (auto sprite = face->get<Sprite>(); sprite && plate) {
            sprite->color = plate->setup.finalPackagingColor;
        }
    }
    if (plate) plate->PatternSliceClicked();
}

void SoapNablusFinalMold::SetColor(Color color) {
    // Kept for the pattern, which is chosen later and then takes this colour.
    targetColor_ = color;
    if (auto sprite = object().get<Sprite>()) sprite->color = color;
}

void SoapNablusFinalMold::ActivateFinalPattern(int targetPattern) {
    // Hides the plain block, whose place the stamped slices take.
    if (auto sprite = object().get<Sprite>()) sprite->setEnabled(false);
    for (const auto& pattern : setup.finalPatterns) pattern->object().setActive(false);
    const auto index = static_cast<std::size_t>(targetPattern);
    if (index >= setup.finalPatterns.size()) return;
    auto& chosen = *setup.finalPatterns[index];
    chosen.object().setActive(true);
    chosen.SetColor(targetColor_);
    const auto essence =
        static_cast<std::size_t>(level()->setup.soapNablusMakingDish->addedEssenceId);
    // An essence id outside the list leaves the slices with the stickers they have.
    if (essence < setup.sticker.size()) chosen.SetSticker(setup.sticker[essence]);
}

void SoapNablusFinalMold::SetHandTut(bool state) {
    showHand(setup.handTut, state);
}

void SoapNablusFinalMold::PatternSliceClicked() {
    SetHandTut(false);
    if (packagedSlices_ < slicesToWrap) {
        ++packagedSlices_;
        if (auto source = object().get<AudioSource>()) replaceEffect(*source, source->clip);
    }
    // The sixth slice brings the count to 6, and it is raised to 7 at once. Any later call finds
    // neither test true, so the ending starts a single time.
    if (packagedSlices_ == slicesToWrap) {
        ++packagedSlices_;
        startRoutine(level()->GameCompleted());
    }
}

// --- The conductor

Handle<SoapNablusMakingLevelController> SoapNablusMakingLevelController::Instance() {
    return instanceOf<SoapNablusMakingLevelController>();
}

void SoapNablusMakingLevelController::PlayNextInstruction() {
    auto& narration = *setup.soapNablusNarrationController;
    narration.PlayNextInstruction();
    if (!setup.soapMaker) return;
    // Read after the narration has moved on, so it is the number of the line now playing: 11 makes
    // the maker cheer for 3 seconds, any other point for 1.5.
    const bool last = narration.instructionId() == lastInstruction;
    setup.soapMaker->react(last ? "cheer" : "point", last ? 3 : pointSeconds);
}

void SoapNablusMakingLevelController::StartMakingSequence() {
    startRoutine(AddHydroxide());
}

// The pattern of the pouring steps: speak, slide the bottle in, wait for the slide, and only then
// record its place and show the hand.
Routine SoapNablusMakingLevelController::AddHydroxide() {
    PlayNextInstruction();
    co_await seconds(1);
    auto& bottle = *setup.soapNablusHydroxide;
    slider(bottle).SlideIn();
    co_await seconds(slideSeconds(bottle));
    bottle.ChangeOriginalPosition();
    bottle.SetHandTut(true);
}

Routine SoapNablusMakingLevelController::AddWater() {
    PlayNextInstruction();
    co_await seconds(1);
    // The lye leaves while its successor is announced, half a second before the water comes in.
    slider(*setup.soapNablusHydroxide).SlideOut();
    co_await seconds(0.5f);
    auto& jug = *setup.soapNablusWater;
    slider(jug).SlideIn();
    co_await seconds(slideSeconds(jug));
    jug.ChangeOriginalPosition();
    jug.SetHandTut(true);
}

Routine SoapNablusMakingLevelController::MixContent() {
    auto& jug = *setup.soapNablusWater;
    slider(jug).SlideOut();
    setColliderEnabled(setup.soapNablusMakingDish->object(), false);
    co_await seconds(slideSeconds(jug));
    auto& mixer = *setup.soapNablusMixer;
    slider(mixer).SlideIn();
    co_await seconds(slideSeconds(mixer));
    mixer.SetHandTut(true);
    // The first stirring has a fixed time, and the oil follows whether or not the child has
    // stirred.
    co_await seconds(firstMixing);
    startRoutine(AddOil());
}

Routine SoapNablusMakingLevelController::AddOil() {
    PlayNextInstruction();
    co_await seconds(1);
    auto& bottle = *setup.soapNablusOil;
    slider(bottle).SlideIn();
    co_await seconds(slideSeconds(bottle));
    bottle.ChangeOriginalPosition();
    bottle.SetHandTut(true);
}

// Only offers the knob. The flames start when the child taps it.
void SoapNablusMakingLevelController::TurnOnOvenAndMix() {
    mark(&SoapNablusAnalyticsTracker::turnHeatOn);
    PlayNextInstruction();
    auto& knob = *setup.soapNablusOvenKnob;
    setColliderEnabled(knob.object(), true);
    knob.SetHandTut(true);
}

// Ends the stirring and offers the knob again. doneHeating makes the next tap put the fire out,
// and the dish's collider comes back on for what is still to be added.
void SoapNablusMakingLevelController::TurnOffOven() {
    auto& mixer = *setup.soapNablusMixer;
    mixer.SetHandTut(false);
    setColliderEnabled(setup.soapNablusMakingDish->object(), true);
    mark(&SoapNablusAnalyticsTracker::turnHeatOff);
    auto& knob = *setup.soapNablusOvenKnob;
    knob.doneHeating = true;
    knob.SetHandTut(true);
    mixer.freeze = true;
    slider(mixer).SlideOut();
    PlayNextInstruction();
}

void SoapNablusMakingLevelController::TurnOnOvenFlames() {
    setup.soapNablusMakingOven->SetFlames(true);
}

void SoapNablusMakingLevelController::TurnOffOvenFlames() {
    setup.soapNablusMakingOven->SetFlames(false);
}

Routine SoapNablusMakingLevelController::AddEssence() {
    PlayNextInstruction();
    co_await seconds(1);
    setColliderEnabled(setup.soapNablusMakingDish->object(), true);
    auto& holder = *setup.essenceHolder;
    holder.SlideIn();
    co_await seconds(holder.setup.animateSpeed);
    const auto essences = holder.object().getAllInChildren<SoapNablusEssence>();
    // Each bottle rides in with the holder, so their resting places are right only after it has
    // stopped.
    for (const auto& essence : essences) essence->ChangeOriginalPosition();
    if (!essences.empty()) essences.front()->SetHandTut(true);
}

void SoapNablusMakingLevelController::offerCloseButton() {
    // An essence may still be on its way back when the holder is closed, and its routine ends by
    // calling this.
    if (essencesDone_) return;
    showHand(setup.EssenceHolderHand, true);
    setup.closeEssenceHolderButton->object().setActive(true);
    setup.closeEssenceHolderButton->setInteractable(true);
}

void SoapNablusMakingLevelController::AfterAddingEssence() {
    // Repeated presses of the button get no further, so the mould is brought in once.
    if (std::exchange(essencesDone_, true)) return;
    setup.closeEssenceHolderButton->setInteractable(false);
    startRoutine(EssenceAdded());
}

Routine SoapNablusMakingLevelController::EssenceAdded() {
    co_await seconds(0.4f);
    setup.closeEssenceHolderButton->setInteractable(false);
    setup.closeEssenceHolderButton->object().setActive(false);
    setup.essenceHolder->SlideOut();
    showHand(setup.EssenceHolderHand, false);
    startRoutine(SlideTheMoldTrey());
}

Routine SoapNablusMakingLevelController::SlideTheMoldTrey() {
    co_await nextFrame();
    auto& dish = *setup.soapNablusMakingDish;
    dish.AlignToLeft();
    setup.soapNablusMakingOven->AlignToLeft();
    // The dish and the stove need 0.4 seconds for their move; the mould comes when the left side
    // has settled.
    co_await seconds(1);
    auto& mold = *setup.soapNablusMold;
    slider(mold).SlideIn();
    co_await seconds(slideSeconds(mold));
    // Until now the mould couldn't catch the dish, which is freed for dragging in the next lines.
    setColliderEnabled(mold.object(), true);
    dish.freeze = false;
    dish.canDrag = true;
    dish.SetHandTut(true);
    PlayNextInstruction();
}

// Waits for nothing itself: the clock runs its own ten seconds in a routine of its own.
Routine SoapNablusMakingLevelController::StartMoldCoolingProcess() {
    PlayNextInstruction();
    auto& clock = *setup.soapNablusClock;
    clock.SlideIn();
    startRoutine(clock.StartTimer(coolingSeconds));
    co_return;
}

void SoapNablusMakingLevelController::OnMoldCoolingDownDone() {
    PlayNextInstruction();
    setup.soapNablusMold->MoldReadyToBeFlipped();
}

Routine SoapNablusMakingLevelController::ZoomInIntoPackagingPlate() {
    camera().zoomTo(zoomSize, 0.6f);
    camera().object().moveYTo(zoomY, 0.4f);
    // Close on the plate the frame would cut the maker, head under the header's buttons: the
    // maker steps aside meanwhile, and comes back with the whole workshop.
    if (setup.soapMaker && !std::exchange(makerAside_, true)) {
        auto& maker = setup.soapMaker->object();
        maker.moveLocalXTo(maker.localPosition.x - makerStepsAside, 0.6f);
    }
    co_await seconds(0.6f);
    setup.soapNablusFinalMold->SetHandTut(true);
}

Routine SoapNablusMakingLevelController::ZoomOutToOrigin() {
    camera().zoomTo(restSize, 0.6f);
    camera().object().moveYTo(0, 0.4f);
    // The step back is taken only if the maker stepped aside, so the two moves of 4.5 always
    // cancel out.
    if (setup.soapMaker && std::exchange(makerAside_, false)) {
        auto& maker = setup.soapMaker->object();
        maker.moveLocalXTo(maker.localPosition.x + makerStepsAside, 0.6f);
    }
    co_await nextFrame();
}

Routine SoapNablusMakingLevelController::GameCompleted() {
    mark(&SoapNablusAnalyticsTracker::wrapSoap);
    startRoutine(ZoomOutToOrigin());
    co_await seconds(0.5f);
    PlayNextInstruction();
    // Lets the closing line be heard to its end before the game is closed.
    co_await seconds(setup.soapNablusNarrationController->GetActiveNarrationLength());
    // Without the app around it, the scene simply stays as it is after the last line.
    if (AppManager::instance) {
        if (auto soap = tracker()) soap->isCompleted = 1;
        hub().endGame(true, 1.0f);
    }
    co_await nextFrame();
}

}  // namespace Nimbrook
