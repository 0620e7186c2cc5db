// The things in the bathroom that the child touches, and what they do on their own: the tap of the
// sink, the soap rubbed over both hands, the hands themselves, the face, the tube of paste, the
// hand with the brush, the teeth, the mouth that is rinsed, the shower head and the towel. Each
// asks the hub (WashingRules.h) whether its move is the one the chain waits for.
#pragma once

#include "games/care/washing/WashingRules.h"
#include "platform/audio/AudioClip.h"

namespace Nimbrook {
class AudioSource;
class Collider;
class Particles;
class Sprite;
}  // namespace Nimbrook

namespace Nimbrook::Washing {

// Whatever keeps something for one play clears it when the hub says a section is over.
class PlayPart : public Component {
public:
    void OnCreated() override;

protected:
    WashingHub& rules() const;
    virtual void resetPlay() {}
};

// The tap: pressed, the water runs.
class Sink : public PlayPart {
public:
    struct Setup {
        Handle<Particles> water;
        // The stream from the spout, shown while the water runs.
        Handle<Object> stream;
        Handle<AudioSource> source;
        AudioClip clpWater, clpClick;
    };
    explicit Sink(Setup setup) : setup_(std::move(setup)) {}

    void PlayWaterParticles();
    void StopWaterParticles();
    void ResetSink();

    void OnPressed() override;

private:
    void resetPlay() override;
    Setup setup_;
    bool handsVoicePlayed_ = false;
    bool faceAdvanceScheduled_ = false;
    bool wasWaterDown_ = false;
};

// The soap: tapped, it flies above the hands; rubbed over them, each hand gathers foam; let go
// with both foamed, the rinse starts (or, in the face section, the face is next).
class SoapBar : public PlayPart {
public:
    struct Setup {
        Handle<Object> hands, leftHand, rightHand;
        Handle<Particles> leftFoam, rightFoam;
        Handle<AudioSource> source;
        AudioClip clpBubble, clpClick;
        int maxHandsEmissionRate = 150;
        // How near the pointer must be to a hand to foam it.
        float soapHandDistance = 2;
    };
    explicit SoapBar(Setup setup) : setup_(std::move(setup)) {}

    float leftRate() const { return leftBubbleRate_; }
    float rightRate() const { return rightBubbleRate_; }
    bool IsBothHandsHaveSoap() const;
    void ResetSoap();
    void FadeAndResetBubbles();
    void ResetHandsWashingByFaceWashing();
    void ResetSoapToOriginal();

    void OnCreated() override;
    void OnPressed() override;
    void OnTapped() override;
    void OnDragged() override;
    void OnReleased() override;

private:
    void resetPlay() override;
    void TweenSoapAboveHands();
    void CheckSoapOnHands();
    void foam(Particles& particles, float& rate, bool& on);
    void PlaySoapBubbleSound();
    void StopSoapSound();
    Routine FadeHandBubbleColor();
    Setup setup_;
    Vec2 originalPos_;
    Vec2 lastTouchPos_{0};
    float leftBubbleRate_ = 0, rightBubbleRate_ = 0;
    bool isLeftSoapOn_ = false, isRightSoapOn_ = false;
    bool aboveByHands_ = false, aboveByFace_ = false;
    bool isHandWashed_ = false;
    bool dragTutorialFinished_ = false;
    bool canResetSoap_ = false;
};

// The avatar's two hands before the sink, with their dirt, the rinse that washes them, and the
// little rub they do while foamed.
class WashHands : public PlayPart {
public:
    struct Setup {
        Handle<Object> leftHand, rightHand, leftDirt, rightDirt;
        // Shown instead of the hands while the water rinses them.
        Handle<Object> rinse;
        Handle<AudioSource> source;
        AudioClip clpWashing;
        float handsShowPos = -4.43f;
        float hiddenPos = -18;
        float fadeDuration = 1;
    };
    explicit WashHands(Setup setup) : setup_(std::move(setup)) {}

    void ShowHandsByGame(bool canShowHands, bool canShowDirt);
    void TweenHandsParentDown();
    void MoveToIdle();
    void MakeHandWashing();
    void FadeDirt();
    void SwitchToStaticAnimation();
    void SwitchToDynamicHands();
    void ResetHand();
    void ForceResetHands();
    void hideDirt();

    void OnCreated() override;
    void OnUpdate() override;

private:
    void resetPlay() override;
    void setDirt(bool shown);
    Setup setup_;
    Vec2 leftRest_, rightRest_;
    float rub_ = 0;
    bool isHandWashing_ = false;
    bool isHandIdle_ = false;
};

// The face, which takes a tap once the water may be splashed on it.
class FaceTrigger : public PlayPart {
public:
    void ActivateFaceCollider();
    void OnCreated() override;
    void OnPressed() override;

private:
    void resetPlay() override { washed_ = false; }
    bool washed_ = false;
};

// Two cupped hands that splash water on the face.
class FaceSplash : public Component {
public:
    struct Setup {
        Handle<Object> hands;
        Handle<Particles> water;
        AudioClip clpFaceWashing;
        Vec2 low, high;
    };
    explicit FaceSplash(Setup setup) : setup_(std::move(setup)) {}

    void MakeFaceWashSpriteAnimation();
    void StopFaceWashSpriteAnimation();

private:
    Routine splash();
    Setup setup_;
    RunningRoutine running_;
};

// The tube of paste and the hand with the brush, brought in when the paste is on.
class Brushing : public Component {
public:
    struct Setup {
        Handle<Object> brush, teeth, tube;
        Handle<AudioSource> source;
        AudioClip clpToothPast;
        // Where the brush hand comes to, in the world.
        float brushArriveY = 0;
    };
    explicit Brushing(Setup setup) : setup_(std::move(setup)) {}

    bool isTeethBrushed = false;
    void ShowTeethpast();
    void TriggerTeethPast();

    void OnCreated() override;

private:
    Routine MoveToBrushing();
    void TweenSwitchBrushes();
    Setup setup_;
    Vec2 tubeScale_{1};
    bool isTeethPastOn_ = false;
};

// The tube: a tap squeezes the paste onto the brush.
class TeethPaste : public Component {
public:
    void OnReleased() override;

private:
    bool blocked_ = false;
};

// The hand that holds the brush: dragged over the teeth, it scrubs them; let go once they are
// clean, it goes down.
class BrushHand : public Component {
public:
    struct Setup {
        Rect bounds;
        float lowY = -8;
        Handle<AudioSource> source;
        // Shown once the hand has gone down, for the rinse.
        Handle<Object> mouth;
    };
    explicit BrushHand(Setup setup) : setup_(std::move(setup)) {}

    bool isDragging() const { return isDragging_; }
    bool m_canMoveHandsDown = false;

    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override;

private:
    Setup setup_;
    std::optional<Vec2> brushOriginalpos_;
    bool isDragging_ = false;
    bool isBrushTutorialHidden_ = false;
};

// On the brush's tip.
class BrushTip : public Component {
public:
    explicit BrushTip(Handle<BrushHand> brush) : brush_(brush) {}
    bool IsDragging() const { return brush_ && brush_->isDragging(); }

private:
    Handle<BrushHand> brush_;
};

// The teeth, dirty until the brush has gone over them often enough, and foamed meanwhile.
class Teeth : public PlayPart {
public:
    struct Setup {
        Handle<Particles> foam;
        Handle<Object> dirt;
        Handle<Object> mouthRinse;
        int cleanCount = 76;
    };
    explicit Teeth(Setup setup) : setup_(std::move(setup)) {}

    int particleCount() const { return particleCount_; }
    // The foam fades under the shower; true once it has gone.
    bool FadeTeethBubblesManually(float seconds);
    void StopTeethBubbles();
    void WashMouthByStaticHands();

    void OnAreaEntered(Collider& other) override;

private:
    void resetPlay() override;
    Setup setup_;
    int particleCount_ = 0;
    bool isWashingTutorialOn_ = false;
};

// The mouth, touchable once the brush has gone down: a tap rinses it.
class MouthTrigger : public PlayPart {
public:
    struct Setup {
        Handle<AudioSource> source;
        AudioClip clpRinse;
    };
    explicit MouthTrigger(Setup setup) : setup_(std::move(setup)) {}

    void OnTapped() override;

private:
    void resetPlay() override { isWashed_ = false; }
    Setup setup_;
    bool isWashed_ = false;
};

// The shower head on its hose: held over clean teeth, it rinses their foam away.
class Shower : public PlayPart {
public:
    struct Setup {
        Handle<Particles> water;
        Handle<Collider> teethWater;
        Rect bounds;
        Handle<AudioSource> source;
    };
    explicit Shower(Setup setup) : setup_(std::move(setup)) {}

    void ShowTeethTrigger();

    void OnCreated() override;
    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override;

private:
    void resetPlay() override;
    Setup setup_;
    Vec2 restPosition_;
    bool isTeethWashing_ = false;
};

// The shower's water, which finds the teeth.
class ShowerWater : public PlayPart {
public:
    void OnAreaStay(Collider& other) override;

private:
    void resetPlay() override { isTeethClean_ = false; }
    bool isTeethClean_ = false;
    bool tutorialHidden_ = false;
};

// The towel on its hook: taken and rubbed over a wet part until its wet layer has faded, it dries
// the hands, the mouth or the face, whichever the hub's drying step names.
class Towel : public PlayPart {
public:
    struct Part {
        Handle<Object> at;
        Handle<Object> wetLayer;
        Handle<Particles> sparkle;
        float reach = 2;
        // The share of the way to dry that a second of rubbing goes.
        float fadeSpeed = 1.5f;
        bool dry = false;
    };
    struct Setup {
        Part leftHand, rightHand, mouth, face;
        Handle<Object> hanging, inHand;
        Handle<AudioSource> source;
        AudioClip clpTowelDrag, clpCleanFace;
    };
    explicit Towel(Setup setup) : setup_(std::move(setup)) {}

    void ShowWetLayer();
    void ShowMouthWetLayer();
    void ShowFaceWetLayer();
    float wetness(int part) const;

    void OnCreated() override;
    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override;

private:
    void resetPlay() override;
    bool inDryingStep() const;
    void dry(Part& part, Vec2 at);
    void goHome();
    void SwitchToClothTowel();
    void SwitchToStaticTowel();
    Setup setup_;
    Vec2 originalPos_;
    bool handsReported_ = false, mouthReported_ = false, faceReported_ = false;
    bool handTutorialDone_ = false, mouthTutorialDone_ = false, faceTutorialDone_ = false;
};

// The soap bubbles that float up while a section runs, and pop when touched.
class Bubbles : public Component {
public:
    struct Setup {
        Picture picture;
        AudioClip clpPop;
        float waitAmmount = 1.2f;
        float minX = -15, maxX = 15;
        float bottomY = -15, topY = 40;
        float ySpeed = 3;
        int order = 0;
    };
    explicit Bubbles(Setup setup) : setup_(std::move(setup)) {}

    bool pauseBubbles = true;

    void OnStarted() override;

private:
    Routine loop();
    void CreateBubble();
    Setup setup_;
    int made_ = 0;
};

// One bubble on its way up.
class BubblePop : public Component {
public:
    BubblePop(float ySpeed, float topY, AudioClip pop)
        : ySpeed_(ySpeed), topY_(topY), pop_(std::move(pop)) {}

    void OnUpdate() override;
    void OnPressed() override;

private:
    float ySpeed_, topY_;
    AudioClip pop_;
    float owed_ = 0;
};

// Tints the avatar's hands to its skin.
void tintToSkin(const std::vector<Handle<Sprite>>& sprites, bool hasMirrorColor);
Color skinTint(int skin, bool hasMirrorColor);

}  // namespace Nimbrook::Washing
