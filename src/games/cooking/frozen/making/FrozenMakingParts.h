// The frozen-yogurt kitchen. Shelf by shelf the child pours two yogurts, two cups of cranberries,
// ice, three spoons of honey and a lemon squeezed by rubbing into the bowl, and the recipe card
// ticks each one. The blender comes: the child opens its lid, pours the bowl in and presses the
// button. A closed lid mixes quietly; an open one throws yogurt over the screen, and the child
// wipes it clean. The jug fills three cups on a tray, the tray goes into the fridge while the clock
// runs, and the child feeds a frozen cup to their own avatar.
#pragma once

#include "games/cooking/frozen/common/FrozenGrill.h"
#include "games/cooking/frozen/common/MovableYogurt.h"
#include "games/cooking/kit/CookingTools.h"

namespace Nimbrook {

class AvatarHeadController;
class Button;
class CookingClock;
class FridgeFrozenCup;
class FrozenFridge;
class FrozenIceCreamMixer;
class FrozenMakingCharacter;
class FrozenMakingDish;
class FrozenScreenContent;
class FrozenTray;
class FrozenYogurtRecipe;
class MixerCover;

class FrozenYogurtMakingLevelController : public Component {
public:
    struct Setup {
        Handle<ShelfSlides> shelves;
        Handle<Object> handTut;
        Handle<Button> nextButton;
        Handle<FrozenMakingDish> frozenDish;
        Handle<FrozenMakingCharacter> frozenCharacter;
        Handle<FrozenNarrationController> frozenNarrationController;
        Handle<FrozenIceCreamMixer> frozenIcecreamMixer;
        Handle<FrozenYogurtRecipe> recipe;
        Handle<FrozenTray> tray;
        Handle<FrozenFridge> fridge;
        Handle<CookingClock> clock;
        Handle<MixerCover> cover;
        Handle<Object> closePoint, openPoint;
        Handle<MovableYogurt> movableYogurt;
        // Goes when the bowl is set on the dish; the kitchen keeps it out of sight.
        Handle<FrozenGrill> grillController;
        Handle<FrozenScreenContent> screenMoldFrames;
        Handle<Object> cleaningHandTut;
        // What a cup shows once it has been poured out.
        Picture emptyCup;
        Handle<AudioSource> clickablesAudioSource;
        AudioClip dragStartSfx, dragStopSfx;
    };

    explicit FrozenYogurtMakingLevelController(Setup setup) : setup(std::move(setup)) {}

    static Handle<FrozenYogurtMakingLevelController> Instance();

    Setup setup;
    float initCameraAspectRatio = 5;

    int currentShelf() const;
    bool canSwitch() const;
    void setCanSwitch(bool can);

    void OnCreated() override;

    void StartGame();
    void ShowNextShelf();
    void ShowPrevShelf();
    void DisableNextArrowWhileAddingItems();
    void EnableNextArrowAfterDoneAddingItems();
    // One stroke of the finger across the yogurt on the screen.
    void FadeOutScreenSplash();
    // On the clickables' source, unless effects are off.
    void playClickable(const AudioClip& clip) const;
    void say(int id) const;

private:
    Routine PlayIntroTutorial(float delay);
};

// An ingredient on a shelf: a cup of yogurt, cranberries or ice, the honey jar, the lemon cup.
class DraggableFrozenItem : public DraggableItem {
public:
    struct Setup {
        // The dish's layer that it adds.
        int itemId = 0;
        // 1 cranberries, 4 lemon; the rest are poured as cups.
        int groupId = 0;
        Handle<Object> innerParticle;
        AudioClip placeSfx;
        // Poured again and again, as the honey is.
        bool isInfinite = false;
    };

    explicit DraggableFrozenItem(Setup setup);

    int groupId;
    Handle<Object> innerParticle;
    AudioClip placeSfx;
    bool isInfinite;
    // From the moment the bowl takes it until it stands back: a collider switched on meanwhile
    // over the bowl pours nothing more.
    bool pouring = false;

    bool hasPlacingSfx() const { return static_cast<bool>(placeSfx); }

    void OnPressed() override;
    void OnReleased() override;
};

// The spoon under the honey jar, with its honey running.
class FrozenHoneySpoon : public Component {
public:
    explicit FrozenHoneySpoon(Handle<Object> innerParticle) : innerParticle(innerParticle) {}
    Handle<Object> innerParticle;
    void EnableParticle();
    void DisableParticle();
};

class FrozenMakingDish : public ItemViewBase {
public:
    struct Setup {
        // By item id.
        std::vector<Handle<CookedItem>> slicesItems;
        AudioClip dropSfx;
        Handle<Object> postHandTut;
    };

    explicit FrozenMakingDish(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    int addedItems = 0;
    std::array<int, 5> reservedSlicesItems{};
    int yogurtAmount = 0, cherryAmount = 0, honeyAmount = 0, lemonJuiceAmount = 0, iceAmount = 0;
    bool postHandTutShowed = false;

    void OnCreated() override;
    void OnAreaEntered(Collider& other) override;
    void OnPressed() override {}

    bool IsDishEmpty() const;
    void PlaySfx(const AudioClip& sfx);

private:
    Routine CheckItemDrop(Handle<Object> entered);
    Routine OnDraggableLiquidEnter(Handle<DraggableFrozenItem> item);
    Routine honeyPour(Handle<DraggableFrozenItem> item);
    Routine OnFrozenEnter(Handle<MovableYogurt> bowl);
    void enableLayer(int itemId);
    void counted(const DraggableFrozenItem& item);

    Handle<AudioSource> audioSource_;
};

class FrozenYogurtRecipe : public Component {
public:
    // Yogurt, cranberries, ice, honey, lemon.
    explicit FrozenYogurtRecipe(std::vector<Handle<Object>> recipeItems)
        : recipeItems(std::move(recipeItems)) {}

    std::vector<Handle<Object>> recipeItems;
    int counter = 0;

    void YogurtStepCompleted() { tickOnce(0); }
    void CherryStepCompleted() { tickAgain(1); }
    void IceStepCompleted() { tickAgain(2); }
    void HoneyStepCompleted() { tickOnce(3); }
    void ActivateLemonStep() { tickOnce(4); }
    void StepCompleted();
    void CheckRecipeSlideOut();
    bool isTicked(int index) const;

private:
    void tickOnce(int index);
    void tickAgain(int index);
    void show(int index);
};

// The juicer that the lemon cup holds, with half a lemon on it.
class FrozenLemonJuicer : public DraggableItem {
public:
    struct Setup {
        Vec2 insideScreenVal, outsideScreenVal;
        Handle<Object> handTut;
        Handle<Object> lemonJuiceItem;
    };

    explicit FrozenLemonJuicer(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    void OnCreated() override;
    void OnPressed() override;
    void OnReleased() override {}
    void SlideIn(bool showAnim);
    void SlideOut();
};

// The lemon half: the cup under it stays on the shelf until it has been squeezed.
class FrozenLemonJuicerItem : public LemonJuicerItem {
public:
    explicit FrozenLemonJuicerItem(Setup setup);
    void OnEnabled() override;

private:
    void squeezedOut();
};

class FrozenMakingCharacter : public Component {
public:
    struct Setup {
        Vec2 insideScreenVal, outsideScreenVal, endScreenVal;
        AudioClip swipeSfx;
        std::vector<AudioClip> eatingSfx;
        // The cup in the avatar's hand once it is fed.
        Handle<Object> food;
        float slideSpeed = 1;
    };

    explicit FrozenMakingCharacter(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    AvatarHeadController& avatar() const;
    void SlideIn(float delay);
    void SlideOut();
    void SlideIntoEndScreenPos();
    void LoadAvatar();
    void PlayEatingSfx();
    // Answers the child: a nod for each thing that goes into the bowl.
    void cheer();

    void OnCreated() override;
    void OnStarted() override;
    void OnTapped() override { cheer(); }
    void OnAreaEntered(Collider& other) override;

private:
    Routine EatingFrozenYogurt();
    Routine playSound(AudioClip clip, float delay);

    Handle<AudioSource> audioSource_;
    bool eating_ = false;
};

}  // namespace Nimbrook
