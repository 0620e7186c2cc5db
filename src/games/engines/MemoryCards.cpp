/*
 * Runs a pairs game: a set deals and shuffles its pictures when it is enabled, the engine pops its
 * cards in, and a press turns a card and reports it to the engine once the turn is over. The
 * engine judges every second open card, then either retires the pair or turns both back, and moves
 * to the next set when enough pairs are found. Two counts run side by side: the flip lock counts
 * cards from the moment they are pressed, the engine's innerCounter from the end of their turn.
 */
#include "games/engines/MemoryCards.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "games/engines/MemoryAnalyticsTracker.h"
#include "games/engines/SoundManager.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

// The sound manager's feedback clips.
constexpr int mismatchSfx = 1;
constexpr int startSfx = 2;
constexpr int matchSfx = 3;

constexpr float lockReleaseDelay = 0.2f;
constexpr float popSeconds = 0.4f;
constexpr float popInterval = 0.1f;
constexpr float beforeTutorial = 0.2f;
constexpr float beforeIntro = 0.1f;
constexpr float hintDelay = 6;
constexpr float pictureShrinkSeconds = 0.6f;
constexpr float particleScale = 0.5f;
constexpr float nextSetDelay = 1;
constexpr float reverseSeconds = 0.2f;
constexpr float reverseInterval = 0.1f;
constexpr float skySpeed = 0.4f;
constexpr float halfTurn = 90;
// Two cards closer than this lie in one place.
constexpr float samePlace = 1e-10f;

// Without an app manager no tutorial is pending, so the game starts straight away.
bool isTutorialPending() {
    return AppManager::instance && !hub().getTutorialSeen();
}

void setCollider(Object& card, bool enabled) {
    if (auto collider = card.get<Collider>()) collider->setEnabled(enabled);
}

}  // namespace

// --- The flip lock

void MemoryCardsCounter::CheckCounter() {
    // The second card locks flipping as it is pressed, before it has turned, so a third cannot
    // join the pair. Once the count is back at 1 or 0 the lock opens after lockReleaseDelay, not
    // at once.
    if (counter > 1) {
        canFlip = false;
    } else if (!canFlip) {
        startRoutine(ResetCounter(lockReleaseDelay));
    }
}

void MemoryCardsCounter::CardFlipped() {
    ++counter;
    CheckCounter();
}

void MemoryCardsCounter::CardReseted() {
    --counter;
    CheckCounter();
}

// For a found pair, whose cards stay open and so never report CardReseted: the count drops from 2
// to 0 in one step.
void MemoryCardsCounter::ResetCounter() {
    counter = 0;
    CheckCounter();
}

Routine MemoryCardsCounter::ResetCounter(float delay) {
    co_await seconds(delay);
    canFlip = true;
}

// --- Dealing a set

void InstanceController::OnEnabled() {
    CheckBackgroundChanges();
    LoadLevelData();
}

// The flags are tried in this order and the first one set wins; with none set the sky stays as it
// is.
void InstanceController::CheckBackgroundChanges() {
    const auto backgrounds = object().getInParents<MemoryWeatherbackgrounds>();
    const auto sky = instanceOf<MemorySkyBackground>();
    if (!backgrounds || !sky) return;
    const auto& seasons = backgrounds->pictures;
    if (setup_.isSpring) {
        sky->ChangeBackground(seasons.Spring, skySpeed, 0);
    } else if (setup_.isWinter) {
        sky->ChangeBackground(seasons.Winter, skySpeed, 1);
    } else if (setup_.isAutumn) {
        sky->ChangeBackground(seasons.Autumn, skySpeed, 2);
    } else if (setup_.isSummer) {
        sky->ChangeBackground(seasons.Summer, skySpeed, 3);
    }
}

void InstanceController::LoadLevelData() {
    // Cards that are switched off are dealt too, so the pairs do not depend on which of them are
    // showing.
    tappingFlipItems = object().getAllInChildren<TappingFlipItem>(Search::includeInactive);
    if (const auto tracker = MemoryAnalyticsTracker::Instance()) {
        tracker->totalItemsCount += static_cast<int>(tappingFlipItems.size());
    }
    for (std::size_t index = 0; index < tappingFlipItems.size(); ++index) {
        auto& card = *tappingFlipItems[index];
        // Neighbours share a pair: cards 0 and 1 get pair 0, cards 2 and 3 get pair 1, so six
        // cards use three entries of levelData.
        const auto pair = index / 2;
        // The card may not have looked up its pictures yet; a second call returns early once they
        // are found.
        card.findParts();
        if (pair < setup_.levelData.size() && card.innerGraphics) {
            card.innerGraphics->picture = setup_.levelData[pair].image;
        }
        card.itemId = static_cast<int>(pair);
    }
    RandomizeArray(tappingFlipItems);
}

// Shuffles what the cards show, not the cards: picture and itemId travel together, so equal ids
// keep meaning equal pictures, while each card keeps its place in the scene and in the list.
// Counting down in int lets an empty list start at -1 and skip the loop.
void InstanceController::RandomizeArray(const std::vector<Handle<TappingFlipItem>>& objects) {
    // Each card swaps with one before it, so none keeps the picture it was dealt.
    for (auto last = static_cast<int>(objects.size()) - 1; last > 0; --last) {
        auto& card = *objects[static_cast<std::size_t>(last)];
        auto& other = *objects[static_cast<std::size_t>(Random::range(0, last))];
        if (card.innerGraphics && other.innerGraphics) {
            std::swap(card.innerGraphics->picture, other.innerGraphics->picture);
        }
        std::swap(card.itemId, other.itemId);
    }
    tappingFlipItems = objects;
}

// --- The engine

TappingEngineFlipImageInstance::TappingEngineFlipImageInstance(Setup setup)
    : TappingEngine(setup.puzzleContent),
      instances(std::move(setup.instances)),
      groupLength(setup.groupLength),
      coverImage(std::move(setup.coverImage)),
      clickSfx(std::move(setup.clickSfx)),
      correctParticle_(std::move(setup.correctParticle)),
      hintParticle_(std::move(setup.hintParticle)) {}

void TappingEngineFlipImageInstance::OnCreated() {
    memoryCardsCounter_ = instanceOf<MemoryCardsCounter>();
    audioSource_ = object().get<AudioSource>();
    if (!audioSource_) audioSource_ = object().add<AudioSource>();
}

void TappingEngineFlipImageInstance::EnablePuzzleEngine() {
    canInteract = true;
    if (puzzleContent) puzzleContent->setActive(true);
    // A first play goes through the narration, which deals the set itself; otherwise the set is
    // dealt directly.
    if (isTutorialPending()) {
        startRoutine(PlayIntroNarration());
        return;
    }
    if (const auto sounds = SoundManager::Instance()) sounds->PlayFeedbackSfx(startSfx);
    startRoutine(AnimateItems(instances.at(0)));
}

// Pops the cards in one after another, starting a new one every popInterval while earlier ones are
// still growing. With six cards the last starts at 0.5 seconds and is full size at 0.9.
Routine TappingEngineFlipImageInstance::AnimateItems(Handle<Object> set) {
    set->setActive(true);
    // The list is taken while the cards are still on, because an activeOnly search would miss them
    // after the next line.
    const auto items = set->getAllInChildren<TappingItem>(Search::activeOnly);
    for (const auto& item : items) item->object().setActive(false);
    for (const auto& item : items) {
        // The loop waits between cards, so a card may be gone by its turn.
        if (!item) continue;
        auto& card = item->object();
        card.setActive(true);
        // The size set in the scene is kept as the goal before the card is shrunk to nothing.
        const auto scale = card.scale;
        card.scale = {};
        card.scaleTo(scale, popSeconds).ease(Ease::OutBack);
        co_await seconds(popInterval);
        // While the tutorial is pending the cards stay untouchable, and startTutorial opens them
        // one at a time.
        if (AppManager::instance && hub().getTutorialSeen()) setCollider(card, true);
    }
    if (!isTutorialPending()) co_return;
    co_await seconds(beforeTutorial);
    startTutorial();
}

Routine TappingEngineFlipImageInstance::PlayIntroNarration() {
    hub().showAudioIconIndecator();
    // The cards are closed to touch before they are dealt, since dealing and narration run at the
    // same time and a press must not get ahead of the tutorial.
    setCollidersOf(instances.at(0), false);
    startRoutine(AnimateItems(instances.at(0)));
    if (const auto sounds = SoundManager::Instance()) sounds->PlayFeedbackSfx(startSfx);
    const auto narrator = narration();
    co_await seconds(beforeIntro);
    if (narrator) {
        narrator->PlayAudio(0);
        // Waiting for the length of the line just started keeps the second from cutting into the
        // first.
        co_await seconds(narrator->lastLine().length());
        narrator->PlayAudio(1);
        co_await seconds(narrator->lastLine().length());
    }
    hub().hideAudioIconIndecator();
}

// Picks a random card and its partner, then leaves only the first open to touch. It runs after the
// set was dealt, as it relies on the shuffled ids.
void TappingEngineFlipImageInstance::startTutorial() {
    const auto set = currentSet();
    if (!set || set->tappingFlipItems.empty()) return;
    tutorialIsActive = true;
    tutorialItem1_ = Random::pick(set->tappingFlipItems);
    const Vec2 first = tutorialItem1_->object().position();
    for (const auto& card : set->tappingFlipItems) {
        const Vec2 at = card->object().position();
        // The chosen card has the right id as well, so its position is what rules it out.
        if (card->itemId == tutorialItem1_->itemId && (at.x != first.x || at.y != first.y)) {
            tutorialItem2_ = card;
            break;
        }
    }
    setCollider(tutorialItem1_->object(), true);
    PlayMemoryTutorial();
}

// One step per call, counted by tutorialItemCounter_: at 0 the hand points at the first card, at 1
// touch moves from the first card to its partner, and at 2 the tutorial ends. The first call comes
// from startTutorial, the next two from the presses on those cards.
void TappingEngineFlipImageInstance::PlayMemoryTutorial() {
    if (tutorialItemCounter_ > 1) {
        tutorialIsActive = false;
        if (memoryTutorial_) memoryTutorial_->HideTutorial();
        if (AppManager::instance) hub().setTutorialSeen(true);
        if (const auto tracker = MemoryAnalyticsTracker::Instance()) tracker->demoCompleted = 1;
        // The whole set opens to touch here, but the flip lock is already shut by the second
        // press, so no third card can turn before the pair is judged.
        setCollidersOf(instances.at(0), true);
    }
    if (!memoryTutorial_) memoryTutorial_ = instanceOf<MemoryTutorial>();
    if (memoryTutorial_ && tutorialItemCounter_ == 0 && tutorialItem1_) {
        memoryTutorial_->StartTutoirial(tutorialItem1_->object().position());
    } else if (tutorialItemCounter_ == 1 && tutorialItem1_ && tutorialItem2_) {
        setCollider(tutorialItem1_->object(), false);
        setCollider(tutorialItem2_->object(), true);
        if (memoryTutorial_) memoryTutorial_->StartTutoirial(tutorialItem2_->object().position());
    }
    ++tutorialItemCounter_;
}

// Called at the end of every turn, up or down. One open card is remembered and starts the hint's
// wait; the second one has the pair judged.
Routine TappingEngineFlipImageInstance::OnItemTapped(Handle<TappingFlipItem> tappingItem,
                                                     bool revealed) {
    if (!canInteract) co_return;
    // The floor of 0 matters after a mismatch: the count is already reset when both cards report
    // turning back, and without it would fall to -2, so the next pair would not be judged.
    innerCounter = std::max(0, innerCounter + (revealed ? 1 : -1));
    if (innerCounter < 2) {
        item1_ = tappingItem;
        hintWait_.stop();
        hintWait_ = startRoutine(WaitingTappingNextItem(item1_, hintDelay));
        co_return;
    }
    item2_ = tappingItem;
    // The second card ends the hint, whether still waiting or already sparkling. Clearing the
    // handle makes the next hint build a new one.
    hintWait_.stop();
    if (instantiatedHintParticle_) instantiatedHintParticle_->destroy();
    instantiatedHintParticle_ = nullptr;
    if (!item1_ || !item2_) co_return;
    const bool pair = item1_->itemId == item2_->itemId;
    if (pair) {
        matched();
    } else {
        mismatched();
    }
    onPairJudged(pair);
}

// Retires both cards and counts the pair towards the set. They are closed to touch and marked
// solved, so they cannot be pressed or hinted at again.
void TappingEngineFlipImageInstance::matched() {
    if (const auto narrator = narration()) narrator->StopAudio();
    if (AppManager::instance) hub().hideAudioIconIndecator();
    if (const auto tracker = MemoryAnalyticsTracker::Instance()) ++tracker->correctAttempts;
    if (const auto sounds = SoundManager::Instance()) sounds->PlayFeedbackSfx(matchSfx);
    for (const auto& card : {item1_, item2_}) {
        if (card->innerGraphics) {
            card->innerGraphics->object().scaleTo(0, pictureShrinkSeconds).ease(Ease::InOutBack);
        }
        // Looked up before the new effect is added below the card, which this search might
        // otherwise find.
        if (auto sparkle = card->object().getInChildren<Particles>()) sparkle->stop();
        InstantiateParticle(card->object(), false);
    }
    if (const auto base = item2_->firstSprite()) base->color.a = 1;
    for (const auto& card : {item1_, item2_}) {
        card->setEnabled(false);
        setCollider(card->object(), false);
        card->solved = true;
    }
    innerCounter = 0;
    ++instanceLength_;
    if (memoryCardsCounter_) memoryCardsCounter_->ResetCounter();
    // Pairs are counted per set: with a groupLength of 3, the first two matches return here, and
    // the third clears the count and loads the next set.
    if (instanceLength_ < groupLength) return;
    instanceLength_ = 0;
    ++rewardGemsAmount;
    startRoutine(LoadNextQuestion(nextSetDelay));
}

// The flip lock is left alone here: it opens through CardReseted, when each card has finished
// turning back.
void TappingEngineFlipImageInstance::mismatched() {
    if (const auto sounds = SoundManager::Instance()) sounds->PlayFeedbackSfx(mismatchSfx);
    // Both turn back at once, each as soon as the second has finished turning up.
    startRoutine(item1_->RotateAnim(true));
    startRoutine(item2_->RotateAnim(true));
    innerCounter = 0;
    if (const auto tracker = MemoryAnalyticsTracker::Instance()) ++tracker->wrongAttempts;
}

// Waits, then puts a sparkle on the partner of a card left open alone. Conditions are checked
// after the wait, because the card may have been turned back or the set changed meanwhile.
Routine TappingEngineFlipImageInstance::WaitingTappingNextItem(
    Handle<TappingFlipItem> tappingFlipItem, float delay) {
    co_await seconds(delay);
    const auto set = currentSet();
    if (innerCounter != 1 || !tappingFlipItem || !set) co_return;
    const Vec2 waiting = tappingFlipItem->object().localPosition;
    for (const auto& card : set->tappingFlipItems) {
        if (instantiatedHintParticle_ && instantiatedHintParticle_->isActive()) break;
        // The dot product gives a squared distance, so samePlace at 1e-10 means about 0.00001
        // units apart. This keeps the hint off the waiting card itself, which has the same id.
        const Vec2 apart = card->object().localPosition - waiting;
        if (card->solved || card->revealed || card->itemId != tappingFlipItem->itemId ||
            glm::dot(apart, apart) < samePlace || !card->innerGraphics) {
            continue;
        }
        if (!instantiatedHintParticle_) instantiatedHintParticle_ = InstantiateAndGetParticle(true);
        auto& sparkle = *instantiatedHintParticle_;
        sparkle.setParent(card->innerGraphics->object());
        sparkle.localPosition = {};
        sparkle.setActive(true);
        break;
    }
}

// Moves on after the pause, or ends the game when no set is left. With three sets, the third
// finished one brings questionId to 3 and takes the ending branch.
Routine TappingEngineFlipImageInstance::LoadNextQuestion(float delay) {
    // Raised before the wait, so during the pause currentSet already means the next set, or none
    // after the last.
    ++questionId;
    co_await seconds(delay);
    canInteract = true;
    if (const auto sounds = SoundManager::Instance();
        sounds && !sounds->instanceCompletedSfx().empty()) {
        sounds->PlayAudio(Random::pick(sounds->instanceCompletedSfx()));
    }
    if (questionId >= numberOfSets()) {
        if (AppManager::instance) hub().addStepProgressbar(true);
        if (const auto tracker = MemoryAnalyticsTracker::Instance()) ++tracker->levelCompleted;
        startRoutine(AnimateReverse(instances.back()));
        PuzzleEngineCompleted();
        co_return;
    }
    if (AppManager::instance) hub().addStepProgressbar(true);
    // Switches every set off first, so that the next one is dealt onto an empty table.
    ResetInstances();
    startRoutine(AnimateItems(instances.at(static_cast<std::size_t>(questionId))));
}

Routine TappingEngineFlipImageInstance::AnimateReverse(Handle<Object> set) {
    for (const auto& item : set->getAllInChildren<ItemViewBase>(Search::activeOnly)) {
        item->object().scaleTo(0, reverseSeconds).ease(Ease::InOutBack);
        co_await seconds(reverseInterval);
    }
}

void TappingEngineFlipImageInstance::ResetInstances() {
    for (const auto& set : instances) set->setActive(false);
}

void TappingEngineFlipImageInstance::DisablePuzzleEngine() {
    TappingEngine::DisablePuzzleEngine();
}

// Play is disabled and the manager told of a skip or a completion before the engine's own object
// goes off.
void TappingEngineFlipImageInstance::PuzzleEngineCompleted() {
    DisablePuzzleEngine();
    if (puzzleManager) {
        if (isSkipped) {
            puzzleManager->OnPuzzleSkipped(0, 0);
        } else {
            puzzleManager->OnPuzzleCompleted(0, 0);
        }
    }
    object().setActive(false);
}

// Placed under the given card, so it sits at its centre and is scaled along with it.
void TappingEngineFlipImageInstance::InstantiateParticle(Object& parent, bool isHintParticle) {
    const auto& made = isHintParticle ? hintParticle_ : correctParticle_;
    if (!made) return;
    auto& particle = parent.instantiate(isHintParticle ? "hint" : "heart-poof", made);
    particle.localPosition = {};
    particle.scale = Vec2(particleScale);
}

// Hands the effect back so that the caller can move it from card to card. Dividing by the engine's
// world scale keeps its size in the world: under an engine scaled by 2 it gets 0.25, which shows
// as 0.5.
Handle<Object> TappingEngineFlipImageInstance::InstantiateAndGetParticle(bool isHintParticle) {
    const auto& made = isHintParticle ? hintParticle_ : correctParticle_;
    if (!made) return nullptr;
    auto& particle = object().instantiate(isHintParticle ? "hint" : "heart-poof", made);
    particle.setPosition({});
    particle.scale = Vec2(particleScale) / object().worldScale();
    return particle;
}

void TappingEngineFlipImageInstance::PlaySfx(const AudioClip& audioClip) {
    if (!audioClip || !audioSource_) return;
    replaceEffect(*audioSource_, audioClip);
}

void TappingEngineFlipImageInstance::setCollidersOf(const Handle<Object>& set, bool enabled) {
    for (const auto& card : set->getAllInChildren<TappingFlipItem>(Search::includeInactive)) {
        setCollider(card->object(), enabled);
    }
}

// Returns null once questionId has run past the last set. A negative one becomes a huge unsigned
// index and is turned away by the same test.
Handle<InstanceController> TappingEngineFlipImageInstance::currentSet() const {
    const auto index = static_cast<std::size_t>(questionId);
    if (index >= instances.size() || !instances[index]) return nullptr;
    return instances[index]->get<InstanceController>();
}

// Looked up on first need and then kept; while none is found, each call looks again.
Handle<MemoryNarrationController> TappingEngineFlipImageInstance::narration() {
    if (!memoryNarrationController_) {
        memoryNarrationController_ = instanceOf<MemoryNarrationController>();
    }
    return memoryNarrationController_;
}

// --- A card

TappingFlipItem::TappingFlipItem(Setup setup)
    : TappingItem(ItemViewBase::Setup{.itemId = setup.itemId}),
      isTextGrpahic(setup.isTextGrpahic),
      flipSpeed(setup.flipSpeed) {}

void TappingFlipItem::OnCreated() {
    TappingItem::OnCreated();
    memoryCardsCounter_ = instanceOf<MemoryCardsCounter>();
    engine_ = object().getInParents<TappingEngineFlipImageInstance>();
    findParts();
    if (engine_ && engine_->coverImage && cover_) cover_->picture = engine_->coverImage;
}

// Finds the pictures by their order below the card: first the base, second the inner picture,
// fourth the cover. Reordering them in the scene changes their roles, and switched-off ones are
// not counted. With fewer than four the parts stay unset, so a later call tries again.
void TappingFlipItem::findParts() {
    if (innerGraphics) return;
    title = object().getInChildren<Text>(Search::includeInactive);
    const auto sprites = object().getAllInChildren<Sprite>(Search::activeOnly);
    if (sprites.size() < 4) {
        Log::error("a card needs four pictures, {} has {}", object().name, sprites.size());
        return;
    }
    base_ = sprites[0];
    innerGraphics = sprites[1];
    cover_ = sprites[3];
}

// A press is ignored while this card starts to turn or the lock is shut. An open card may be
// pressed to turn it back; it is not counted again, and RotateAnim takes it off the count at the
// end.
void TappingFlipItem::OnPressed() {
    if (isRotating_ || !memoryCardsCounter_ || !memoryCardsCounter_->canFlip) return;
    isRotating_ = true;
    if (!revealed) memoryCardsCounter_->CardFlipped();
    startRoutine(OnItemClicked());
    if (!engine_) return;
    engine_->PlaySfx(engine_->clickSfx);
    // Tutorial presses only advance the tutorial, so the session counts as started from the first
    // free press.
    if (engine_->tutorialIsActive) {
        engine_->PlayMemoryTutorial();
    } else if (const auto tracker = MemoryAnalyticsTracker::Instance()) {
        tracker->isStarted = 1;
    }
}

Routine TappingFlipItem::OnItemClicked() {
    startRoutine(RotateAnim(true));
    co_await nextFrame();
}

// Turns the card over in two moves, out to 90 and back to 0, swapping faces between them. Going
// back instead of on to 180 keeps the picture from showing mirrored. With a flipSpeed of 0.2 the
// faces change at 0.2 seconds and the engine hears of it at 0.4.
Routine TappingFlipItem::RotateAnim(bool) {
    auto& card = object();
    card.tiltTo({card.tilt.x, halfTurn}, flipSpeed);
    co_await seconds(flipSpeed);
    // Edge on: the other face comes up.
    isRotating_ = false;
    revealed = !revealed;
    if (cover_) cover_->setEnabled(!revealed);
    // A text card shows its title in place of the inner picture, which then stays hidden on both
    // sides.
    if (innerGraphics) innerGraphics->setEnabled(revealed && !isTextGrpahic);
    if (isTextGrpahic && title) title->setEnabled(revealed);
    card.tiltTo({card.tilt.x, 0}, flipSpeed);
    co_await seconds(flipSpeed);
    if (engine_) startRoutine(engine_->OnItemTapped(this, revealed));
    // Only a card that has come face down leaves the lock's count, so the lock holds until the
    // turn back is complete.
    if (!revealed && memoryCardsCounter_) memoryCardsCounter_->CardReseted();
}

}  // namespace Nimbrook
