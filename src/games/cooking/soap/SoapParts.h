// The soap workshop's pieces. The child pours sodium hydroxide, water and oil into a dish, stirs,
// heats it on the stove while stirring, turns the heat off, adds a scent, pours the mass into a
// mould, lets it cool under the clock, turns it out, stamps a pattern with the press and wraps the
// six slices.
//
// The controller offers one action at a time and waits: each piece calls it back when the child
// has done the action, or a fixed wait runs out.
#pragma once

#include "core/sound/Narrator.h"
#include "games/cooking/kit/CookingClock.h"
#include "games/cooking/kit/CookingTools.h"
#include "games/engines/DragAndDrop.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

class Animator;
class Button;
class CastMember;
class Particles;
class SoapNablusFinalMold;
class SoapNablusMakingDish;
class SoapNablusMakingMakbas;
class SoapNablusMixer;
class SoapNablusMold;
class SoapNablusOvenKnob;

// The twelve instructions, one for each step, in the order in which the steps come.
class SoapNablusNarrationController : public Narrator {
public:
    using Narrator::Narrator;

    void PlayNextInstruction() { PlayAudio(++instructionId_); }
    float GetActiveNarrationLength() const { return lastLine().length(); }
    int instructionId() const { return instructionId_; }

private:
    int instructionId_ = -1;
};

// A bottle that the child carries to the dish, which pours it. It can be lifted only once it has
// come in and knows where it rests.
class SoapNablusIngredientItem : public Draggable {
public:
    struct Setup {
        int itemId = 0;
        Handle<Object> handTut;
        // The stream, shown while it pours.
        Handle<Object> fillingParticles;
        AudioClip pouringSfx;
        AudioClip clickSfx = "fx/pick-up";
    };

    explicit SoapNablusIngredientItem(Setup setup)
        : Draggable({.itemId = setup.itemId}), setup(std::move(setup)) {}

    Setup setup;

    void OnCreated() override;
    void OnPressed() override;

    void SetHandTut(bool state);
    void PlaySfx(const AudioClip& clip);
    void SetFillingParticles(bool state);
    // Where it now stands becomes where it returns to, and it may be lifted.
    virtual void ChangeOriginalPosition();

protected:
    Handle<AudioSource> audioSource_;
};

class SoapNablusHydroxide : public SoapNablusIngredientItem {
public:
    using SoapNablusIngredientItem::SoapNablusIngredientItem;
};

class SoapNablusWater : public SoapNablusIngredientItem {
public:
    using SoapNablusIngredientItem::SoapNablusIngredientItem;
};

// The dish takes the oil only while the child holds the bottle.
class SoapNablusOil : public SoapNablusIngredientItem {
public:
    using SoapNablusIngredientItem::SoapNablusIngredientItem;
    void OnPressed() override;
    void OnReleased() override;
};

class SoapNablusEssence : public SoapNablusIngredientItem {
public:
    // The bottle's own pictures, and the place where it stands in the holder: what that place
    // shows while the bottle is away.
    struct Pictures {
        Picture holdingSprite;
        Handle<Sprite> baseImage;
        Picture baseBottleSprite;
    };

    SoapNablusEssence(Setup setup, Pictures pictures)
        : SoapNablusIngredientItem(std::move(setup)),
          holdingSprite(std::move(pictures.holdingSprite)),
          baseImage(pictures.baseImage),
          baseBottleSprite(std::move(pictures.baseBottleSprite)) {}

    Picture holdingSprite;
    Handle<Sprite> baseImage;
    Picture baseBottleSprite;

    void OnCreated() override;
    void OnPressed() override;

protected:
    Routine ResetPos() override;

private:
    Picture defaultSprite_;
    Picture baseInitialSprite_;
};

class SoapNablusMakingDish : public Draggable {
public:
    struct Setup {
        // Entry 0 after the oil's stirring, then one for each essence by its number.
        std::vector<Color> essenceColor;
        Handle<Object> liquid;
        // The boiling bubbles and steam.
        std::vector<Handle<Object>> particles;
        float finalPouredLiquidPosX = -0.35f;
        float lowLiquid = -1;
        Handle<Object> handTut;
        AudioClip pouringSfx = "soap/pour-mass";
        // Splashes at the left and the right end of a stir.
        std::vector<Handle<Particles>> boundariesParticles;
        float pouringSpeed = 1;
        float dishLeftAlignment = -1.73f;
    };

    explicit SoapNablusMakingDish(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    int addedEssenceId = 0;
    bool hydroxidePoured = false, WaterPoured = false, OilPoured = false;

    void OnCreated() override;
    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;

    void SetHandTut(bool state);
    void AlignToLeft();
    void TintLiquidColor(int colorId, float tintDuration);
    Routine SetBoilingParticles(bool active);
    void PlaySfx(const AudioClip& clip);
    void StopSfx();
    Color liquidColor() const;

protected:
    Routine ResetPos() override;

private:
    Routine pour(Handle<SoapNablusIngredientItem> bottle, int kind);
    Routine AddEssence(Handle<SoapNablusEssence> essence);
    Handle<AudioSource> audioSource_;
};

// The stirring spoon: it follows the finger from side to side within its bounds, tilting towards
// where it goes and splashing at each end. The stirring itself is timed.
class SoapNablusMixer : public Component {
public:
    struct Setup {
        Handle<Object> handTut;
        // World x of the left and the right end.
        Vec2 mixerBounds{-1.2f, 1.2f};
        AudioClip mudMixingSfx = "soap/stir";
        bool freeze = false;
    };

    explicit SoapNablusMixer(Setup setup) : setup(std::move(setup)), freeze(this->setup.freeze) {}

    Setup setup;
    bool freeze;

    void OnCreated() override;
    void OnPressed() override;
    void OnReleased() override;
    void OnDragged() override;

    void SetHandTut(bool state);
    Routine StartMixingWithOil(float mixingLength);
    Routine StartMixingAfterOil(float mixingLength);

private:
    void PlayMixingSfx();
    void StopMixingSfx();

    Handle<AudioSource> audioSource_;
    Vec2 initialPos_;
    float rotationDirection_ = 1;
    bool positionLocated_ = false;
    bool isMixing_ = false;
};

class SoapNablusMakingOven : public Component {
public:
    explicit SoapNablusMakingOven(float ovenLeftAlignment = -1.73f)
        : ovenLeftAlignment(ovenLeftAlignment) {}

    float ovenLeftAlignment;

    void SetFlames(bool state);
    void AlignToLeft();
};

class SoapNablusOvenKnob : public ItemViewBase {
public:
    struct Setup {
        Handle<Object> innerKnobKey;
        Handle<Object> handTut;
        AudioClip click = "tagine/knob";
    };

    explicit SoapNablusOvenKnob(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    bool doneHeating = false;

    void OnCreated() override;
    void OnPressed() override;
    void SetHandTut(bool state);

private:
    void TurnOvenOn();
    void TurnOvenOff();
    bool ovenOn_ = false;
};

class SoapNablusMold : public SoapNablusIngredientItem {
public:
    struct Parts {
        // The packaging plate, hidden until the soap is turned out onto it.
        Handle<SoapNablusFinalMold> targetMoldOffset;
        Handle<Object> finalCover;
        // The cooling, shown from the end of the pour to the end of the wait.
        Handle<Object> particles;
        AudioClip flipSfx = "fx/whoosh";
    };

    SoapNablusMold(Setup setup, Parts parts)
        : SoapNablusIngredientItem(std::move(setup)), parts(std::move(parts)) {}

    Parts parts;
    bool canFlipMold = false;
    bool dishEntered = false;

    void OnCreated() override;
    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;
    void MoldReadyToBeFlipped();

private:
    Routine OnDishEnter(Handle<SoapNablusMakingDish> soapDish);
    Routine FlipMoldHolder();
};

class SoapNablusMakingMakbas : public Component {
public:
    explicit SoapNablusMakingMakbas(AudioClip stampSfx = "soap/stamp")
        : stampSfx(std::move(stampSfx)) {}
    AudioClip stampSfx;
};

// A pattern to stamp. Only the first one chosen is stamped.
class SoapNablusPattern : public ItemViewBase {
public:
    struct Setup {
        int itemId = 0;
        AudioClip clickSfx = "fx/click";
    };

    explicit SoapNablusPattern(Setup setup)
        : ItemViewBase({.itemId = setup.itemId}), clickSfx(std::move(setup.clickSfx)) {}

    AudioClip clickSfx;

    void OnPressed() override;

private:
    Routine OnPatternSelected();
};

class SoapNablusFinalPattern : public Component {
public:
    explicit SoapNablusFinalPattern(std::vector<Handle<Object>> slices)
        : slices(std::move(slices)) {}

    std::vector<Handle<Object>> slices;

    void SetColor(Color color);
    void SetSticker(const Picture& sticker);
};

class SoapNablusFinalPatternSlice : public ItemViewBase {
public:
    struct Setup {
        Handle<Object> sticker;
        std::vector<Handle<Object>> facesToBePainted;
    };

    explicit SoapNablusFinalPatternSlice(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    bool clicked = false;

    void OnPressed() override;
};

class SoapNablusFinalMold : public Component {
public:
    struct Setup {
        Color finalPackagingColor;
        Handle<Object> handTut;
        std::vector<Handle<SoapNablusFinalPattern>> finalPatterns;
        // One for each essence number.
        std::vector<Picture> sticker;
    };

    explicit SoapNablusFinalMold(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    int packagedSlices() const { return packagedSlices_; }

    void SetColor(Color color);
    void ActivateFinalPattern(int targetPattern);
    void PatternSliceClicked();
    void SetHandTut(bool state);

private:
    int packagedSlices_ = 0;
    Color targetColor_;
};

class SoapNablusMakingLevelController : public Component {
public:
    struct Setup {
        Handle<SoapNablusHydroxide> soapNablusHydroxide;
        Handle<SoapNablusWater> soapNablusWater;
        Handle<SoapNablusMixer> soapNablusMixer;
        Handle<SoapNablusOil> soapNablusOil;
        Handle<SoapNablusMakingOven> soapNablusMakingOven;
        Handle<SoapNablusOvenKnob> soapNablusOvenKnob;
        Handle<AnimateObject> essenceHolder;
        Handle<Object> EssenceHolderHand;
        Handle<Button> closeEssenceHolderButton;
        Handle<CookingClock> soapNablusClock;
        Handle<SoapNablusMold> soapNablusMold;
        Handle<AnimateObject> patternsHolder;
        Handle<SoapNablusMakingMakbas> soapNablusMakbas;
        Handle<SoapNablusMakingDish> soapNablusMakingDish;
        Handle<SoapNablusFinalMold> soapNablusFinalMold;
        Template cloudForPackaging;
        Handle<SoapNablusNarrationController> soapNablusNarrationController;
        // The soap maker, who points the way at each step and cheers at the end.
        Handle<CastMember> soapMaker;
    };

    explicit SoapNablusMakingLevelController(Setup setup) : setup(std::move(setup)) {}

    static Handle<SoapNablusMakingLevelController> Instance();

    Setup setup;
    bool essenceAdded = false;

    void StartMakingSequence();
    Routine AddWater();
    Routine MixContent();
    void DoneOilMixing() { TurnOnOvenAndMix(); }
    void TurnOnOvenAndMix();
    void DoneMixingOnHeat() { TurnOffOven(); }
    void TurnOffOven();
    void TurnOnOvenFlames();
    void TurnOffOvenFlames();
    Routine AddEssence();
    // The close button of the essences: once, however often it is pressed or re-offered. After
    // it, no scent goes into the soap.
    void AfterAddingEssence();
    bool essencesDone() const { return essencesDone_; }
    Routine StartMoldCoolingProcess();
    void OnMoldCoolingDownDone();
    Routine ZoomInIntoPackagingPlate();
    Routine GameCompleted();
    // Offers the close button of the essences, unless the essences are over.
    void offerCloseButton();
    // The next instruction, with the soap maker pointing the way.
    void PlayNextInstruction();

private:
    bool makerAside_ = false;
    Routine AddHydroxide();
    Routine AddOil();
    Routine EssenceAdded();
    Routine SlideTheMoldTrey();
    Routine ZoomOutToOrigin();
    bool essencesDone_ = false;
};

}  // namespace Nimbrook
