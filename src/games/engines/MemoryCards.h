// The engine of the memory games: the child turns face-down cards over two at a time, looking for
// pairs of equal pictures. Cards come in sets; when every pair of a set is found the next one is
// dealt a second later and the star bar moves on, and after the last the game ends. A first play
// starts with the intro and leads the child through one pair with a spotlight, and a child who
// waits long with one card up gets a sparkle on its twin.
//
// A card is a collider with at least four sprites below it, in this order: what stays when its
// pair is found, the picture, a third, and the cover. Its `itemId` is its pair.
#pragma once

#include <vector>

#include "games/engines/MemoryStage.h"
#include "games/engines/TappingEngine.h"
#include "platform/base/Callback.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

class TappingFlipItem;

// One per scene: at most two cards are turned up at a time.
class MemoryCardsCounter : public Component {
public:
    // Cards turned up, or turning.
    int counter = 0;
    // Taps on cards are taken.
    bool canFlip = true;

    void CheckCounter();
    void CardFlipped();
    void CardReseted();
    void ResetCounter();
    Routine ResetCounter(float delay);
};

// One per set: deals its pictures in pairs, shuffles them, and turns the sky to its season.
class InstanceController : public Component {
public:
    struct Setup {
        // One for each pair.
        std::vector<MemoryLevelData> levelData;
        // The first that is set chooses the sky.
        bool isSpring = false, isWinter = false, isAutumn = false, isSummer = false;
    };

    explicit InstanceController(Setup setup) : setup_(std::move(setup)) {}

    // In the order of the tree, filled each time the set is dealt.
    std::vector<Handle<TappingFlipItem>> tappingFlipItems;

    // Each time the set is shown.
    void OnEnabled() override;

    void CheckBackgroundChanges();
    void LoadLevelData();
    void RandomizeArray(const std::vector<Handle<TappingFlipItem>>& objects);

private:
    Setup setup_;
};

class TappingEngineFlipImageInstance : public TappingEngine {
public:
    struct Setup {
        Handle<Object> puzzleContent;
        // In play order; only the first active.
        std::vector<Handle<Object>> instances;
        // Pairs in each set.
        int groupLength = 3;
        // Given to every card's cover, if set.
        Picture coverImage;
        AudioClip clickSfx;
        // Made under a card whose pair is found, and on the twin of a lone card that waits.
        Template correctParticle;
        Template hintParticle;
    };

    explicit TappingEngineFlipImageInstance(Setup setup);

    std::vector<Handle<Object>> instances;
    int groupLength;
    // Cards up and unsolved, as the pair check counts them.
    int innerCounter = 0;
    Picture coverImage;
    AudioClip clickSfx;
    // Card taps lead the spotlight on.
    bool tutorialIsActive = false;
    // True when two cards up are a pair, false when they differ: for whatever watches the board.
    Event<bool> onPairJudged;

    void OnCreated() override;

    void EnablePuzzleEngine() override;
    void DisablePuzzleEngine() override;
    void PuzzleEngineCompleted() override;
    int numberOfSets() const override { return static_cast<int>(instances.size()); }

    Routine AnimateItems(Handle<Object> set) override;
    Routine LoadNextQuestion(float delay) override;
    Routine PlayIntroNarration();
    // One step of the spotlight: on the first card, then on its twin, then away.
    void PlayMemoryTutorial();
    // A card at the end of each of its flips.
    Routine OnItemTapped(Handle<TappingFlipItem> tappingItem, bool revealed);
    Routine WaitingTappingNextItem(Handle<TappingFlipItem> tappingFlipItem, float delay);
    Routine AnimateReverse(Handle<Object> set);
    void ResetInstances();
    void InstantiateParticle(Object& parent, bool isHintParticle);
    Handle<Object> InstantiateAndGetParticle(bool isHintParticle);
    void PlaySfx(const AudioClip& audioClip);

    using TappingEngine::OnItemTapped;

private:
    void startTutorial();
    void matched();
    void mismatched();
    void setCollidersOf(const Handle<Object>& set, bool enabled);
    Handle<InstanceController> currentSet() const;
    Handle<MemoryNarrationController> narration();

    Template correctParticle_;
    Template hintParticle_;
    int tutorialItemCounter_ = 0;
    Handle<AudioSource> audioSource_;
    Handle<TappingFlipItem> tutorialItem1_, tutorialItem2_;
    Handle<MemoryNarrationController> memoryNarrationController_;
    Handle<Object> instantiatedHintParticle_;
    int instanceLength_ = 0;
    Handle<TappingFlipItem> item1_, item2_;
    Handle<MemoryCardsCounter> memoryCardsCounter_;
    Handle<MemoryTutorial> memoryTutorial_;
    RunningRoutine hintWait_;
};

class TappingFlipItem : public TappingItem {
public:
    struct Setup {
        int itemId = 0;
        // A word card shows its text instead of the picture.
        bool isTextGrpahic = false;
        // Seconds of each half of a flip.
        float flipSpeed = 0.3f;
    };

    explicit TappingFlipItem(Setup setup);

    Handle<Text> title;
    Handle<Sprite> innerGraphics;
    bool revealed = false;
    bool isTextGrpahic;
    float flipSpeed;

    void OnCreated() override;
    void OnPressed() override;
    Routine OnItemClicked() override;
    Routine RotateAnim(bool reveal);

    // Finds the renderers once; the set may deal before the card is first shown.
    void findParts();
    Handle<Sprite> firstSprite() const { return base_; }

private:
    bool isRotating_ = false;
    Handle<Sprite> base_;
    Handle<Sprite> cover_;
    Handle<TappingEngineFlipImageInstance> engine_;
    Handle<MemoryCardsCounter> memoryCardsCounter_;
};

}  // namespace Nimbrook
