// The tagine kitchen's pieces. The child lights the oven with its knob, takes the cover off the
// pot, pours oil, cuts onion and garlic on the board and tips them in, adds meat and covers the
// pot for a wait on the clock; then spices and water, another wait; then vegetables, stirring, a
// last wait; then a garnish, the oven off, and a spoonful for the child's own avatar, who tastes
// it.
//
// The controller plays the spoken commands one after another; each piece calls it as the child
// completes a step, so the order of the commands is the order of the steps.
#pragma once

#include "core/sound/Narrator.h"
#include "games/cooking/kit/CookingClock.h"
#include "games/cooking/kit/CookingTools.h"

namespace Nimbrook {

class Animator;
class AvatarHeadController;
class ContentMixer;
class Tagine;
class TagineCharacter;
class TagineCover;
class TagineSpoon;
class WaterJug;

// The spoken commands, in the order in which the steps ask for them.
class TagineVoiceCommands : public Narrator {
public:
    using Narrator::Narrator;
};

class TagineLevelController : public Component {
public:
    struct Setup {
        Handle<OilJug> oilJug;
        Handle<WaterJug> waterJug;
        Handle<FoodShelf> foodShelf;
        Handle<Maframeh> maframeh;
        // Holds the knob and its collider, and pulses for attention.
        Handle<Object> ovenKey;
        Handle<CookingClock> timerClock;
        Handle<TagineCover> tagineCover;
        Handle<Tagine> tagine;
        // Moves with the pot.
        Handle<Object> oven;
        Handle<TagineCharacter> tagineCharacter;
        // The two ends of a stirring stroke.
        Handle<Object> leftBound, rightBound;
        Handle<TagineSpoon> Food;
        Handle<ContentMixer> mixer;
        Handle<TagineVoiceCommands> commands;
        GenderedClip introAudio;
        // The cooking waits, by the number of the wait; entry 0 is not read.
        std::vector<float> timers;
    };

    explicit TagineLevelController(Setup setup) : setup(std::move(setup)) {}

    static Handle<TagineLevelController> Instance();

    Setup setup;
    int timerId = 0;
    bool doneCooking = false;
    bool cookingStarted = false;
    int currentCommand = -1;

    void OnCreated() override;

    // The camera that fits this screen; the scene's own on other screens.
    static void AdjustCameraPerAspect();

    void StartGame();
    // What a shelf group's done button does.
    void doneAdding(int id);
    // A cooking wait is over: the cover shakes to be taken off, and the next stage follows.
    void clockRang();
    // The next spoken command; past the last one, nothing.
    void SetCommand();
    void StartCookingSequence();
    // Slides the shelf in with that group alone, and points from its first item to where it goes.
    void showGroup(int group);
    Routine AddWater();
    Routine AddSpices();
    Routine AddVegetables();
    Routine AddOtherIngredients();

private:
    Routine PlayIntroAudio();
    Routine HideAudioIndicator(float delay);
    Routine StartCooking();
    Routine nextStage();
    Routine pointAtShelf(int group);
};

class TagineCoverSpotPoint : public Component {};

class TagineCover : public DraggableItem {
public:
    struct Setup {
        Handle<Tagine> tagine;
        Handle<Object> tagineCoverPlacementSpot;
        int orderLayer = 10;
        // Shows how to take the cover off and put it back, between these two places of the
        // cover's parent; they move with the pot.
        Handle<Object> handTut;
        Vec2 hintOnPot, hintAtSpot;
        // A second hint on the cover itself, put away as soon as the cover is pressed.
        Handle<Object> coverHandTut;
    };

    explicit TagineCover(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    void OnCreated() override;
    void OnEnabled() override;
    void OnPressed() override;
    void OnReleased() override;
    void OnAreaEntered(Collider& other) override;

    void OpenTagineHint();
    void CloseTagineHint();
    bool isHintShowing() const;
    void shake(bool shaking);
    void PlayCoverSfx();
    // Moves the hints' places with the pot.
    void shiftHints(float x);

protected:
    Routine ResetPos() override;

private:
    Routine OpenTagine(bool opened);
    void loopHint(Vec2 from, Vec2 to);
    bool touchedTheOpenState_ = false;
};

class OvenKey : public ItemViewBase {
public:
    struct Setup {
        Handle<Animator> ovenAnimator;
        AudioClip ovenKey = "tagine/knob";
        Handle<Object> handTut;
    };

    explicit OvenKey(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    bool ovenOn = false;

    void OnCreated() override;
    void OnPressed() override;
    void ShowHandTut();
    void ShowEndScreen();

private:
    Routine PlayAnim();
    Routine PlayEndAnimation();
    bool rotated_ = false;
};

// The board gives its tap to the pot while it waits tilted over it.
class TagineMaframeh : public Maframeh {
public:
    using Maframeh::Maframeh;
    void OnPressed() override;
};

class TagineOilJug : public OilJug {
public:
    using OilJug::OilJug;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
};

class WaterJug : public DraggableItem {
public:
    struct Setup {
        Vec2 insideScreenVal, outsideScreenVal;
        Handle<Object> handTut;
    };

    explicit WaterJug(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    bool rotated = false;

    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
    void PlayAnim();
    void SlideIn();
    void SlideOut();

private:
    void spill(bool pouring);
    Routine HideJug();
};

// A spice shaker: tipped while held, and heard whatever it touches.
class FlavourItem : public DraggableItem {
public:
    using DraggableItem::DraggableItem;

    void OnPressed() override;
    void OnReleased() override;
    void OnAreaEntered(Collider& other) override;

private:
    bool rattled_ = false;
};

// Lifted from the shelf, which then stops pointing.
class ShelfItem : public DraggableItem {
public:
    using DraggableItem::DraggableItem;
    void OnPressed() override;
};

class MeatItem : public ShelfItem {
public:
    using ShelfItem::ShelfItem;
};

class OtherIngredients : public ShelfItem {
public:
    using ShelfItem::ShelfItem;
};

// The stirring spoon: strokes from side to side across where the finger went down.
class ContentMixer : public ItemViewBase {
public:
    struct Setup {
        Vec2 insideScreenVal, outsideScreenVal;
        Handle<Object> handTut;
        int strokes = 50;
    };

    explicit ContentMixer(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    bool mouseDown = false;
    int strokesDone() const { return mixingCounter_; }

    void OnPressed() override;
    void OnReleased() override { mouseDown = false; }
    void OnUpdate() override;
    void SlideIn();
    void SlideOut();

private:
    void stroke(const Handle<Object>& bound);
    void IsDoneMixing();
    Routine leave();

    Vec2 pressedAt_;
    bool isMoving_ = false;
    int mixingCounter_ = 0;
    bool stopCounting_ = false;
};

class TagineSpoon : public CookedFood {
public:
    using CookedFood::CookedFood;

protected:
    Routine StartFoodEatingAnim() override;
};

class TagineCharacter : public CookingCharacter {
public:
    using CookingCharacter::CookingCharacter;
};

}  // namespace Nimbrook
