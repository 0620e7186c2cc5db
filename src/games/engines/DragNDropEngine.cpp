/*
 * Plays the sets of a matching puzzle one after the other. AnimateItems pops a set in and counts
 * its targets, and OnItemDropped compares the ids of each dropped pair. The right drop that fills
 * the last target leads to LoadNextQuestion, which shrinks the set and shows the next one or
 * reports the end to puzzleManager. questionId is the index of the current set, innerCounter_ the
 * number of right drops in it, and canInteract holds back judgement while a wrong drop is being
 * answered.
 */
#include "games/engines/DragNDropEngine.h"

#include "core/AppManager.h"
#include "core/Look.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "games/engines/MatchingAnalyticsTracker.h"
#include "games/engines/SoundManager.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"

namespace Nimbrook {

namespace {

constexpr int rightSfx = 0;
constexpr int wrongSfx = 1;
constexpr float handLegSeconds = 1;
// Between its showings the hand waits at the goal, so that a child can follow it.
constexpr float handRestSeconds = 1.5f;
constexpr float zoomSeconds = 0.6f;
constexpr float popSeconds = 0.4f;
constexpr float popInterval = 0.1f;
constexpr float backgroundFadeSeconds = 0.5f;
constexpr float afterRightDrop = 0.5f;
constexpr float afterPraise = 0.2f;
constexpr float wrongDropPause = 0.3f;
constexpr Shake wrongDropShake{.seconds = 1, .strength = 20, .vibrato = 12, .randomness = 120};
constexpr Shake lockedShake{.seconds = 0.5f, .strength = 12, .vibrato = 10, .randomness = 20};
constexpr float shrinkSeconds = 0.2f;
constexpr float shrinkInterval = 0.1f;
constexpr float nextSetDelay = 0.4f;
constexpr float endDelay = 1;
constexpr float narrationTail = 0.2f;
constexpr float contentShrinkSeconds = 0.4f;

Particles::Setup burstOf(Picture picture, std::vector<Color> colors) {
    return {.pictures = {std::move(picture)},
            .colors = std::move(colors),
            .burst = 14,
            .lifetime = {0.5f, 0.9f},
            .speed = {170, 400},
            .width = {26, 50},
            .drag = 1.5f,
            .endScale = 0.4f,
            .destroyWhenDone = true};
}

template <class T>
std::vector<Handle<T>> itemsOf(const Handle<Object>& set, Search search) {
    return set ? set->getAllInChildren<T>(search) : std::vector<Handle<T>>{};
}

}  // namespace

// The sounds and the hand are copied out of setup before it is moved into setup_. Members are
// initialised in the order of their declaration, so setup_ has to be declared after them.
DragNDropEngine::DragNDropEngine(Setup setup)
    : feedbackParticles{burstOf("ui/bubble", {Palette::white}),
                        burstOf("ui/sparkle", {Palette::yellow, Palette::white}),
                        burstOf("ui/heart", {Palette::white})},
      draggableSfx(setup.draggableSfx),
      hand(setup.hand),
      setup_(std::move(setup)) {}

void DragNDropEngine::OnCreated() {
    effects_ = object().child("effects").add<AudioSource>();
}

// An engine with startsWhenLanded does nothing here and waits for a separate call of StartGame.
void DragNDropEngine::EnablePuzzleEngine() {
    if (!setup_.startsWhenLanded) StartGame();
}

void DragNDropEngine::StartGame() {
    canInteract = true;
    // Raised before its use as an index, so it must stand one below the first set when the game
    // starts.
    ++questionId;
    if (setup_.puzzleContent) setup_.puzzleContent->setActive(true);
    startRoutine(AnimateItems(questionId));
    startRoutine(PlayIntroNarration());
    if (const auto tracker = MatchingAnalyticsTracker::Instance()) {
        // Counts the targets of all sets, hidden ones included: sets of 3, 4 and 5 targets make
        // 12.
        int targets = 0;
        for (const auto& set : setup_.instances) {
            targets += static_cast<int>(itemsOf<Droppable>(set, Search::includeInactive).size());
        }
        tracker->totalItemsCount = targets;
    }
    if (AppManager::instance && !hub().getTutorialSeen()) setUpTutorial();
    // The sequencer left the bar to an engine that starts late.
    if (setup_.startsWhenLanded && AppManager::instance && puzzleManager) {
        hub().showProgressBar(puzzleManager->numberOfInstances, false, false);
    }
}

// Locks all items of the first set and frees a single one for the hand to show. With firstItemOnly
// that is the first item, and just the target with its id takes drops. Otherwise it is the second
// item with the second target, so the set needs two of each, and the other targets stay open.
void DragNDropEngine::setUpTutorial() {
    const auto& firstSet = setup_.instances.at(0);
    innerItems_ = itemsOf<Droppable>(firstSet, Search::includeInactive);
    innerItems2_ = itemsOf<Draggable>(firstSet, Search::includeInactive);
    draggableTutorialItems_ = innerItems2_;
    for (const auto& item : draggableTutorialItems_) item->canDrag = false;

    Handle<Draggable> shown;
    Handle<Droppable> goal;
    if (setup_.tutorial == Tutorial::firstItemOnly) {
        firstDrag_ = shown = draggableTutorialItems_.at(0);
        // One target of the set must carry the item's id, because goal is used right after the
        // loop.
        for (const auto& target : innerItems_) {
            if (target->itemId == firstDrag_->itemId) {
                firstDrop_ = goal = target;
                break;
            }
        }
        if (auto collider = goal->object().get<Collider>()) collider->setEnabled(true);
        // Closes all targets before the goal is opened again; the other way round the goal would
        // be shut too.
        SetDroppableState(false, 0);
        goal->canDrop = true;
    } else {
        shown = draggableTutorialItems_.at(1);
        goal = innerItems_.at(1);
    }
    shown->canDrag = true;
    if (!hand) return;
    hand->setActive(true);
    const auto to = goal->object().position();
    // The hand first goes to the item's home, then repeats the way to the goal: 1 s of movement
    // and 1.5 s of rest. It is tested again because it may be gone when the first leg ends.
    hand->moveTo(shown->home(), handLegSeconds).onComplete(this, [this, to] {
        if (hand) hand->moveTo(to, handLegSeconds).loops(Tween::forever).rests(handRestSeconds);
    });
}

void DragNDropEngine::endTutorial() {
    hub().setTutorialSeen(true);
    ActivateAllDraggables();
    SetDroppableState(true, 0);
}

void DragNDropEngine::ActivateAllDraggables() {
    for (const auto& item : itemsOf<Draggable>(setup_.instances.at(0), Search::includeInactive)) {
        // The item whose drop ended the tutorial is frozen by now and must stay locked.
        if (!item->freeze) item->canDrag = true;
    }
}

void DragNDropEngine::SetDroppableState(bool state, int instanceId) {
    const auto& set = setup_.instances.at(static_cast<std::size_t>(instanceId));
    for (const auto& target : itemsOf<Droppable>(set, Search::includeInactive)) {
        target->canDrop = state;
    }
    Log::info("set drop collider state {}", state ? "True" : "False");
}

Routine DragNDropEngine::AnimateItems(int set) {
    const auto& instance = setup_.instances.at(static_cast<std::size_t>(set));
    // Counted before the set shows, since drops are judged while it pops in.
    totalQuestions = static_cast<int>(itemsOf<Droppable>(instance, Search::activeOnly).size());
    const auto items = itemsOf<ItemViewBase>(instance, Search::activeOnly);
    instance->setActive(true);
    if (setup_.cameraSizeFor) {
        if (const auto size = setup_.cameraSizeFor(set)) camera().zoomTo(*size, zoomSeconds);
    }
    // All items are hidden first and then return 0.1 s apart, so the fifth starts to grow 0.4 s
    // after the first. Each one's scale is read before it is set to 0, as it is the size to grow
    // back to.
    for (const auto& item : items) item->object().setActive(false);
    for (const auto& item : items) {
        // An item can disappear during the waits of this loop, so each handle is tested when its
        // turn comes.
        if (!item) continue;
        auto& shown = item->object();
        shown.setActive(true);
        const auto scale = shown.scale;
        shown.scale = {};
        shown.scaleTo(scale, popSeconds).ease(Ease::OutBack);
        co_await seconds(popInterval);
        if (auto collider = shown.get<Collider>()) collider->setEnabled(true);
    }
}

Routine DragNDropEngine::OnItemDropped(Handle<Draggable> draggableItem,
                                       Handle<Droppable> droppableItem) {
    // A drop in this time is not judged. The item is not frozen, so its pending return takes it
    // home.
    if (!canInteract) {
        co_await nextFrame();
        co_return;
    }
    if (draggableItem->itemId == droppableItem->itemId) {
        co_await judgeRightDrop(draggableItem, droppableItem);
    } else {
        co_await judgeWrongDrop(draggableItem, droppableItem);
    }
}

Routine DragNDropEngine::judgeRightDrop(Handle<Draggable> item, Handle<Droppable> target) {
    // Set before the first wait of this routine, because the return that the release has scheduled
    // looks at this flag and would carry the placed item home.
    item->freeze = true;
    item->canDrag = false;
    // A filled target must not take a second item.
    if (auto collider = target->object().get<Collider>()) collider->setEnabled(false);
    ++innerCounter_;
    item->object().setPosition(target->object().position());
    const auto tracker = MatchingAnalyticsTracker::Instance();
    if (tracker) ++tracker->correctAttempts;

    if (setup_.showBackgroundOnCorrect && target->droppableBG) {
        target->droppableBG->setActive(true);
        if (auto picture = target->droppableBG->get<Renderer>()) {
            // Starts transparent, so that the fade to full opacity can be seen.
            picture->color.a = 0;
            picture->fadeTo(1, backgroundFadeSeconds);
        }
    } else if (auto picture = target->object().get<Renderer>()) {
        picture->setEnabled(false);
    }
    if (setup_.hasParticleFeedback && !feedbackParticles.empty()) {
        spawnParticles(item->object(), item->object().position(), Random::pick(feedbackParticles));
    }
    if (setup_.animatesPlacedItems) {
        if (auto picture = target->object().get<Renderer>()) picture->setEnabled(false);
        if (auto animation = item->object().getInChildren<Animator>()) animation->play();
    }
    if (const auto sounds = SoundManager::Instance()) {
        sounds->PlayAudio(sounds->feedbackSfx().at(rightSfx));
    }
    // The first right drop of any item ends the tutorial and unlocks the rest of the first set.
    if (AppManager::instance && !hub().getTutorialSeen()) endTutorial();
    target->matched();

    co_await seconds(afterRightDrop);
    if (innerCounter_ < totalQuestions) {
        co_await nextFrame();
        co_return;
    }
    // Cleared before the next set is loaded, which also keeps it from loading twice. With two
    // targets filled at 0 s and 0.3 s, the first routine wakes at 0.5 s, sees 2 and clears the
    // count; the second wakes at 0.8 s, sees 0 and ends.
    innerCounter_ = 0;
    // Praise would talk over a line still being spoken, so the game moves on without it.
    if (speech().isSpeaking() || setup_.positiveFeedback.empty()) {
        startRoutine(LoadNextQuestion(0));
        co_return;
    }
    // Alternates between 0 and 1, and the remainder by the list size keeps a single clip usable: 1
    // % 1 is 0.
    lastPlayedFeedbackNarration_ = (lastPlayedFeedbackNarration_ + 1) % 2;
    const auto& praise = setup_.positiveFeedback.at(
        static_cast<std::size_t>(lastPlayedFeedbackNarration_) % setup_.positiveFeedback.size());
    speech().say(praise, Turn::ifQuiet, object(), {.isFeedback = true});
    co_await seconds(praise.length() + afterPraise);
    startRoutine(LoadNextQuestion(0));
}

Routine DragNDropEngine::judgeWrongDrop(Handle<Draggable> item, Handle<Droppable> target) {
    // Has to be off before checkedItem is cleared below. The item still rests on the target, so
    // the next physics step claims it again, and OnItemDropped must then turn it away instead of
    // counting the same mistake twice.
    canInteract = false;
    if (const auto tracker = MatchingAnalyticsTracker::Instance()) ++tracker->wrongAttempts;
    if (const auto sounds = SoundManager::Instance()) {
        sounds->PlayAudio(sounds->feedbackSfx().at(wrongSfx));
    }
    // Its pending return sends it home.
    item->checkedItem = false;
    item->object().shakeRotation(wrongDropShake);
    target->refused();
    co_await seconds(wrongDropPause);
    canInteract = true;
    co_await nextFrame();
}

// Answers a press on an item that may not be dragged. No wrong attempt is counted, since nothing
// was dropped.
void DragNDropEngine::refuseLocked(Draggable& item) {
    if (const auto sounds = SoundManager::Instance()) {
        sounds->PlayAudio(sounds->feedbackSfx().at(wrongSfx));
    }
    item.object().shakeRotation(lockedShake);
}

void DragNDropEngine::refuseLockedAt(Vec2 world) {
    for (const auto& collider : Physics::collidersAt(world)) {
        const auto target = collider->object().get<Droppable>();
        // Targets of another engine at the same point are passed over, and the first of this one
        // gets the event.
        if (target && target->object().getInParents<DragNDropEngine>().get() == this) {
            target->refused();
            return;
        }
    }
}

Routine DragNDropEngine::LoadNextQuestion(float delay) {
    co_await seconds(delay);
    canInteract = true;
    // From here on the finished set is questionId - 1. With three sets, finishing set 0 gives 1,
    // so set 0 shrinks and set 1 appears; finishing set 2 gives 3, which is past the end, so set 2
    // shrinks and the puzzle ends.
    ++questionId;
    if (AppManager::instance) hub().addStepProgressbar(true);
    if (questionId < numberOfSets()) {
        if (const auto tracker = MatchingAnalyticsTracker::Instance()) ++tracker->levelReached;
        startRoutine(AnimateReverse(questionId - 1));
        // Counted from the start of the shrinking, not from its end. AnimateReverse takes 0.1 s
        // per item, so a set of five is still leaving when the next one begins to pop in.
        co_await seconds(nextSetDelay);
        startRoutine(AnimateItems(questionId));
    } else {
        startRoutine(AnimateReverse(numberOfSets() - 1));
        co_await seconds(endDelay);
        PuzzleEngineCompleted();
    }
}

Routine DragNDropEngine::AnimateReverse(int set) {
    const auto& instance = setup_.instances.at(static_cast<std::size_t>(set));
    const auto targets = itemsOf<Droppable>(instance, Search::activeOnly);
    const auto items = itemsOf<Draggable>(instance, Search::activeOnly);
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->object().scaleTo(0, shrinkSeconds).ease(Ease::InOutBack);
        // Items and targets shrink in pairs by index, whether or not they match. Targets beyond
        // the number of items vanish with the whole set at the end.
        if (index < targets.size()) {
            targets[index]->object().scaleTo(0, shrinkSeconds).ease(Ease::InOutBack);
        }
        co_await seconds(shrinkInterval);
    }
    instance->setActive(false);
}

void DragNDropEngine::PuzzleEngineCompleted() {
    if (const auto sounds = SoundManager::Instance()) startRoutine(sounds->FadeOutMusicLoop());
    if (puzzleManager) puzzleManager->OnPuzzleCompleted(0, 0);
}

void DragNDropEngine::DisablePuzzleEngine() {
    if (!HideEngineVisualsOnComplete || !setup_.puzzleContent) return;
    setup_.puzzleContent->scaleTo(0, contentShrinkSeconds)
        .ease(Ease::InOutBack)
        .onComplete(this, [this] {
            // The content may have been removed while it was shrinking.
            if (!setup_.puzzleContent) return;
            setup_.puzzleContent->scale = {};
            setup_.puzzleContent->setActive(false);
        });
}

void DragNDropEngine::PlayAudio(const AudioClip& clip) {
    replaceEffect(*effects_, clip);
}

// StartGame starts this beside AnimateItems and waits for neither, so the child can play while the
// line is spoken. The clip is fetched once, so the wait is measured on the very clip that is said.
Routine DragNDropEngine::PlayIntroNarration() {
    const auto line = setup_.intrNarration.clip();
    speech().say(line, Turn::interrupt, object());
    co_await seconds(line.length() - narrationTail);
}

}  // namespace Nimbrook
