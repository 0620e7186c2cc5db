// The kitchen's blender: the jug on its base with the button, the lid that the child drags between
// the top of the jug and its place beside it, and the yogurt that an open blender throws over the
// screen; then the tray of three cups, the fridge, and the frozen cups that come out of it.
#pragma once

#include "games/cooking/frozen/making/FrozenMakingParts.h"

namespace Nimbrook {

class FrozenMixerButton;

class FrozenIceCreamMixer : public DraggableItem {
public:
    struct Setup {
        Vec2 insideScreen, outsideScreen;
        float duration = 0.4f;
        Handle<Object> handTut;
        Handle<FrozenMixerButton> buttonHand;
        Picture mixedMixer;
        Handle<Object> content;
        Handle<Object> closeMixerHand;
        AudioClip mixingSfx, pouringSfx;
        Handle<Object> endingArrow, fillCupArrow;
        Handle<Object> spillingParticles;
        Handle<Object> mixerBase;
        Handle<Object> ThrowingContentFrames;
    };

    explicit FrozenIceCreamMixer(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    bool contentAdded = false;
    bool mixerRunning = false;
    bool doneMixing = false;
    bool donePouringCups = false;
    bool doneCleaning = false;
    bool coverOpened = false;
    bool dishEntered = false;
    Vec2 cachedMixerBaseLocation;

    void OnCreated() override;
    void OnAreaEntered(Collider& other) override;
    void OnPressed() override;

    void SlideIn();
    void SlideOut();
    void ShowPointingArrow();
    void HideArrow();
    void ShowEndingArrow();
    void ShowFillingCupArrow();
    void PlayMixerAudio(bool state);
    void PlayMixerWhileCoverOpened(bool state);
    void AfterDoneMixingWhileCoverOpened();
    void AfterDoneCleaning();
    void ContinueAfterCleaningScreen();
    void PlaySfx(const AudioClip& audioClip);
    void StopSfx();
    // The jug's content swirls while the motor runs.
    void setContentSpinning(bool spinning);
    // Puts the base back under the jug, as it was before the jug was lifted.
    void reattachBase();

private:
    void AfterDoneMixing();
    // The mix is ready in a blender that ran open: the same whether the wiping or the time ends it.
    void mixedWhileOpen();
    void showMixed();
    void loopTowards(Object& hand, Object& target);
    Routine pourIn(Handle<MovableYogurt> bowl);

    Handle<AudioSource> audioSource_;
};

class FrozenMixerButton : public Component {
public:
    struct Setup {
        // The hand drawn on the button.
        Handle<Object> handTut;
        Handle<FrozenIceCreamMixer> mixer;
    };

    explicit FrozenMixerButton(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    void OnPressed() override;

private:
    Routine PlayScreenSplash();
};

class MixerCover : public DraggableItem {
public:
    // At the top of the jug: so it is when the blender arrives.
    bool coverClosedState = true;

    void OnPressed() override;
    void OnReleased() override;
    void StopDrag() override;
    void ResetPosition() override;

protected:
    Routine ResetPos() override;
};

// The top of the jug, where the lid closes it.
class MixerCoverStatePoint : public Component {
public:
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;

private:
    Routine opened(Handle<MixerCover> cover);
};

// The yogurt that the open blender threw over the screen; each stroke across it wipes some off.
class FrozenScreenContent : public Component {
public:
    explicit FrozenScreenContent(AudioClip cleaningSfx) : cleaningSfx(std::move(cleaningSfx)) {}

    AudioClip cleaningSfx;
    bool doneFading = false;
    int wipes = 0;

    void OnEnabled() override;
    void OnPointerEntered() override;
    void OnPointerLeft() override;
};

class FrozenTray : public DraggableItem {
public:
    struct Setup {
        Vec2 insideScreen, outsideScreen;
        Handle<Object> placeCupInsideFridge;
        // What fills in each cup, in order.
        std::vector<Handle<Object>> cups;
    };

    explicit FrozenTray(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    bool isInsideScreen = false;

    void SlideIn();
    void SlideOut();
    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;

private:
    Routine pourInto(Handle<FrozenIceCreamMixer> jug);
    void fill(std::size_t cup);
    Vec2 over(std::size_t cup) const;
};

class FrozenFridge : public Component {
public:
    struct Setup {
        Handle<Object> handTut;
        Handle<Object> placedFrozenCup;
        AudioClip placingSfx;
        // The frozen cups, shown once the tray is in.
        Handle<Object> objectToBeDragged;
        Handle<Object> eatingArrow;
    };

    explicit FrozenFridge(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    Handle<FrozenTray> placedTray;
    bool trayPlaced = false;

    void SlideIn();
    void SlideOut();
    void PlaySfx(const AudioClip& audioClip);
    // Waiting for the tray of filled cups, or holding the frozen ones.
    bool isNeeded() const;
    // The clock has run out: back with the frozen cups.
    void bringFrozenCups();

    void OnCreated() override;
    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;

private:
    Routine placeTray(Handle<FrozenTray> tray);
    Handle<AudioSource> audioSource_;
    bool waitsForTray_ = false;
    bool holdsCups_ = false;
};

class FridgeFrozenCup : public DraggableItem {
public:
    struct Setup {
        Handle<Object> handTut;
        AudioClip audioClip;
        Handle<Object> innerContent;
        Picture finalSprite;
    };

    explicit FridgeFrozenCup(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    void OnPressed() override;
    void OnReleased() override;

private:
    Picture normalSprite_;
};

// A button under the fridge that sends it away; not while the fridge is wanted.
class FrozenShelfButton : public Component {
public:
    void OnPressed() override;

private:
    Handle<FrozenFridge> frozenFridge_;
};

}  // namespace Nimbrook
