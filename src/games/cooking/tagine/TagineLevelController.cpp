/*
 * Moves the tagine from stage to stage, changing the spoken command, shelf, board, jug and clock
 * together. StartGame runs the introduction, a press on the oven key leads to
 * StartCookingSequence, doneAdding takes the ids of finished steps, and clockRang goes on to the
 * stage that timerId selects. SetCommand raises currentCommand by one and plays that line, so a
 * missed or extra call would put the later lines out of step with the cooking. The stages are
 * coroutines, and other code runs during their waits.
 */
#include "analytics/Tracker.h"
#include "core/AppManager.h"
#include "core/helpers/AspectRatioManager.h"
#include "games/cooking/tagine/TagineParts.h"
#include "games/cooking/tagine/TaginePot.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float introSeconds = 3;
constexpr float firstCommandSeconds = 3.6f;
constexpr float stageDelay = 0.5f;
constexpr float shelfSlideSeconds = 1;
constexpr float shelfHintSeconds = 1.2f;

struct CameraFit {
    float aspect;
    float size;
    float y;
    const char* line;
};

// Other screens keep the scene's own camera.
constexpr CameraFit cameraFits[] = {
    {AspectRatioManager::NarrowWidthResolution, 6.5f, 0.54f, "Aspect NarrowWidthResolution"},
    {AspectRatioManager::WideWidthResolution, 5.5f, 0.5f, "Aspect WideWidthResolution"},
    {AspectRatioManager::OddWidthResolution, 5.5f, 0, "Aspect WideWidthResolution"},
};

// The values are indices into the shelf's instances, from onionAndGarlic at 0 to garnish at 4, so
// the order here must match the order there.
enum Group { onionAndGarlic, meat, spices, vegetables, garnish };

}  // namespace

Handle<TagineLevelController> TagineLevelController::Instance() {
    return instanceOf<TagineLevelController>();
}

void TagineLevelController::OnCreated() {
    AdjustCameraPerAspect();
}

void TagineLevelController::AdjustCameraPerAspect() {
    // The function captures nothing, so it doesn't depend on this controller however long the
    // camera keeps it.
    camera().fitByShape([] {
        const float aspect = AspectRatioManager::GetCameraAspect();
        for (const auto& fit : cameraFits) {
            if (aspect != fit.aspect) continue;
            Log::info("{}", fit.line);
            camera().size = fit.size;
            camera().object().localPosition.y = fit.y;
            return;
        }
    });
}

// Id 0 moves straight on to the meat and sends the board away, as meat is dragged to the pot. Id 1
// brings the water, and any other id brings in the stirring spoon without a new command.
void TagineLevelController::doneAdding(int id) {
    if (setup.foodShelf->handTut) setup.foodShelf->handTut->setActive(false);
    switch (id) {
        case 0:
            SetCommand();
            showGroup(meat);
            setup.maframeh->SlideOut();
            break;
        case 1:
            startRoutine(AddWater());
            break;
        default:
            // The vegetables' button leaves the stirring to the spoon.
            if (setup.mixer) setup.mixer->SlideIn();
            break;
    }
}

void TagineLevelController::StartGame() {
    if (AppManager::instance) hub().showAudioIconIndecator();
    startRoutine(PlayIntroAudio());
}

// The key's collider is off from its creation, so the oven can't be lit until both waits are over:
// 3 + 3.6, or 6.6 seconds after the start.
Routine TagineLevelController::PlayIntroAudio() {
    speech().say(setup.introAudio, Turn::interrupt, object());
    setup.tagineCharacter->SlideIn();
    co_await seconds(introSeconds);
    SetCommand();
    co_await seconds(firstCommandSeconds);
    auto key = setup.ovenKey->getInChildren<OvenKey>(Search::includeInactive);
    if (key) key->ShowHandTut();
    if (auto collider = setup.ovenKey->getInChildren<Collider>(Search::includeInactive)) {
        collider->setEnabled(true);
    }
}

void TagineLevelController::SetCommand() {
    ++currentCommand;
    if (AppManager::instance && hub().isGirl()) Log::info("Female");
    setup.commands->PlayAudio(currentCommand);
    // Only step 0 hides the audio indicator. The line is asked for after PlayAudio, so the delay
    // is the length of the line just chosen.
    if (currentCommand == 0) {
        startRoutine(HideAudioIndicator(setup.commands->lastLine().length()));
    }
}

Routine TagineLevelController::HideAudioIndicator(float delay) {
    co_await seconds(delay);
    if (AppManager::instance) hub().hideAudioIconIndecator();
}

void TagineLevelController::StartCookingSequence() {
    startRoutine(StartCooking());
}

Routine TagineLevelController::StartCooking() {
    // Set before the waits, because TagineCover::OpenTagine refuses to move the cover while this
    // is false. The cover itself can be touched 1.5 seconds later.
    cookingStarted = true;
    if (doneCooking) co_return;
    co_await seconds(0.5f);
    SetCommand();
    co_await seconds(1);
    setColliderEnabled(setup.tagineCover->object(), true);
    setup.tagineCover->OpenTagineHint();
    if (setup.tagineCover->setup.tagineCoverPlacementSpot) {
        setup.tagineCover->setup.tagineCoverPlacementSpot->setActive(true);
    }
}

// Frees the cover and lets it shake until OpenTagine stops it, while the next stage is already on
// its way.
void TagineLevelController::clockRang() {
    auto& cover = *setup.tagineCover;
    cover.shake(true);
    cover.OpenTagineHint();
    setColliderEnabled(cover.object(), true);
    setup.timerClock->startRoutine(nextStage());
}

Routine TagineLevelController::nextStage() {
    co_await seconds(1);
    auto& clock = *setup.timerClock;
    // An id outside 1 to 3 starts no stage. For the others the shelf begins to slide in 1.5
    // seconds after the ring: one second here and stageDelay in the stage.
    if (timerId == 1) {
        clock.startRoutine(AddSpices());
    } else if (timerId == 2) {
        clock.startRoutine(AddVegetables());
    } else if (timerId == 3) {
        clock.startRoutine(AddOtherIngredients());
    }
}

void TagineLevelController::showGroup(int group) {
    setup.foodShelf->ResetInstances();
    setup.foodShelf->ActivateGroupById(group);
    setup.foodShelf->SlideIn();
    startRoutine(pointAtShelf(group));
}

Routine TagineLevelController::pointAtShelf(int group) {
    auto& shelf = *setup.foodShelf;
    if (!shelf.handTut) co_return;
    shelf.handTut->setActive(false);
    // Once the shelf has come in.
    co_await seconds(shelfSlideSeconds);
    const auto& instance = shelf.instances.at(static_cast<std::size_t>(group));
    const auto items = instance->getAllInChildren<DraggableItem>();
    // The shelf may have changed groups during the wait. This routine then gives way to the one
    // started for the newer group, or the hand would point from the wrong items.
    if (items.empty() || shelf.activeGroup() != group) co_return;
    // Onion, garlic and vegetables go to the board, the other groups straight to the pot: group 3
    // points at the board, group 2 at the tagine.
    const bool toBoard = group == onionAndGarlic || group == vegetables;
    const Vec2 to =
        toBoard ? setup.maframeh->object().position() : setup.tagine->object().position();
    auto& hand = *shelf.handTut;
    // An earlier endless loop would otherwise go on pulling the hand towards its old target.
    hand.killTweens();
    hand.setActive(true);
    hand.setPosition(items.front()->object().position());
    hand.moveTo(to, shelfHintSeconds).loops(Tween::forever);
}

Routine TagineLevelController::AddWater() {
    setup.timerClock->SlideOut();
    co_await seconds(stageDelay);
    setup.waterJug->SlideIn();
    SetCommand();
}

Routine TagineLevelController::AddSpices() {
    setup.timerClock->SlideOut();
    co_await seconds(stageDelay);
    showGroup(spices);
    SetCommand();
}

Routine TagineLevelController::AddVegetables() {
    setup.timerClock->SlideOut();
    co_await seconds(stageDelay);
    setup.maframeh->SlideIn();
    showGroup(vegetables);
    // The board waits for an ingredient to be lifted before it takes one.
    setup.maframeh->setColliderEnabled(false);
    SetCommand();
}

Routine TagineLevelController::AddOtherIngredients() {
    setup.timerClock->SlideOut();
    setup.maframeh->SlideOut();
    co_await seconds(stageDelay);
    showGroup(garnish);
    SetCommand();
}

}  // namespace Nimbrook
