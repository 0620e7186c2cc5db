// The calm jar: the child holds a finger over the jar to pour water, stars or marbles into it,
// tints the water with glitter, closes the lid and turns the device to stir it all, while a calm
// voice talks. It has no end.
#pragma once

#include <memory>
#include <vector>

#include "analytics/Tracker.h"
#include "core/sound/GenderedClip.h"
#include "core/sound/MuteController.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

class LiquidSoundController;
class LiquidTutorial;

enum class LiquidObject { Liquid, Stars, Marbles, GlitterYellow, GlitterPurple };

// A colour that many renderers share under a name, as a material's property does.
class LiquidMaterial {
public:
    void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }

private:
    Color color_;
};

// Keeps its renderer in the shared colour.
class MaterialColor : public Component {
public:
    explicit MaterialColor(std::shared_ptr<LiquidMaterial> material)
        : material_(std::move(material)) {}
    void OnLateUpdate() override;

private:
    std::shared_ptr<LiquidMaterial> material_;
};

// The water's colour, eased between the plain and the two glitters.
class LiquidMaterialSetter : public Component {
public:
    struct Setup {
        std::shared_ptr<LiquidMaterial> material;
        Color defaultColor, colorGold, colorPurple;
    };
    explicit LiquidMaterialSetter(Setup setup) : setup_(std::move(setup)) {}

    void SetLiquidToGold() { changeTo(setup_.colorGold, true); }
    void SetLiquidToPurple() { changeTo(setup_.colorPurple, true); }
    void ReseMaterialToDefault() { changeTo(setup_.defaultColor, false); }

    void OnCreated() override;

private:
    void changeTo(Color target, bool atOnce);

    Setup setup_;
    Color m_currentColor;
};

// The sparkle of one drop, which follows the glitter chosen.
class WaterSprkelsGlitters : public Component {
public:
    struct Setup {
        Color colorGold, colorPurple;
        Handle<Particles> particleGlitter;
    };
    explicit WaterSprkelsGlitters(Setup setup) : setup_(std::move(setup)) {}
    void Init(const std::string& glitter);

private:
    Setup setup_;
};

// A drop settles once it has rested on the water or the jar for half a second.
class LiquidLayerSetter : public Component {
public:
    void OnCreated() override;
    void OnCollisionEntered(const Collision& collision) override;

private:
    double insTime = 0;
};

// Whatever falls out of the jar onto the border is gone, and makes room for one more.
class LiquidDestroyer : public Component {
public:
    explicit LiquidDestroyer(LiquidObject liquidType) : liquidType(liquidType) {}
    LiquidObject liquidType;
    void OnCollisionEntered(const Collision& collision) override;
};

class LiquidObjectCreator : public Component {
public:
    struct Setup {
        Template liquidObj, starsObj;
        std::vector<Template> arrMarbelsObjects;
        int liquidObjMaxCount = 200, marbelsObjMaxCount = 25, starsObjMaxCount = 25;
        float liquidInstThreshol = 0.02f, marblesInstThreshol = 0.25f, starsInstThreshol = 0.2f;
        Handle<LiquidSoundController> soundController;
        Handle<LiquidTutorial> tutorial;
        Handle<LiquidMaterialSetter> liquidMaterialSetter;
        Handle<Particles> purpleParticle, yellowParticle;
        // Where the poured things live.
        Handle<Object> contents;
    };
    explicit LiquidObjectCreator(Setup setup) : setup_(std::move(setup)) {}

    LiquidObject m_selectedObject = LiquidObject::Liquid;
    bool m_CanCreateObjects = true;
    // Drops subscribe to hear "yellow", "Purple" or "Stop".
    Event<std::string> OnGlitterChange;

    void BtnSelectLiquidObject_OnClick();
    void BtnSelectStarsObject_OnClick() { m_selectedObject = LiquidObject::Stars; }
    void BtnSelectMarbles_OnClick() { m_selectedObject = LiquidObject::Marbles; }
    void BtnSelectGlitterYellow_OnClick();
    void BtnSelectGlitterPurple_OnClick();
    void SubtractObjectByDestroy(LiquidObject kind);

    int GetLiquidCount() const { return liquid_.count; }
    int GetMarbelsCount() const { return marbles_.count; }
    int GetStarsCount() const { return stars_.count; }
    int GetYellowGlitterCount() const { return 0; }
    int GetPurpleGlitterCount() const { return 0; }
    bool GetIsJarContainsStuff() const;
    bool CanPlayTransitionEffect() const;

    void OnUpdate() override;

private:
    struct Kind {
        int count = 0;
        double last = -1;
    };
    bool allowed(Kind& kind, float threshold) const;
    void pourDrop(Vec2 at);
    void pourStar(Vec2 at);
    void pourMarble(Vec2 at);
    Object& copy(const Template& describe, Vec2 at, const char* name);
    void chooseGlitter(LiquidObject glitter);
    void reportCounts() const;

    Setup setup_;
    Kind liquid_, marbles_, stars_;
    bool m_isPlayingWaterSound = false;
};

// Gravity follows the device's tilt, where it has an accelerometer.
class AcceInput : public Component {
public:
    float gravityFactor = 40;
    void OnInputEnd(float value) { gravityFactor = value; }
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    bool tilted_ = false;
};

struct LiquidVoices {
    GenderedClip putWater, putStars, putGlitter, rotateScreen, closeJar;
    // Calm lines for the closed jar; the first opens every closing.
    std::vector<GenderedClip> relaxing;
};

struct LiquidEffects {
    AudioClip button, buttonGlitter, alert, liquid, marbles, stars, jarCover;
};

class LiquidSoundController : public MuteController {
public:
    struct Setup {
        Handle<AudioSource> music;
        LiquidEffects effects;
        LiquidVoices voices;
    };
    explicit LiquidSoundController(Setup setup);

    bool canPlayRelaxMessage = false;

    void PlayBtnSound();
    void PlayBtnGlitterSound();
    void PlayLiquidSound();
    void StopLiquidSound();
    void PlayMarblesSound();
    void PlayStarsSound();
    void PlayJarCover();
    void PlayAlertSound();
    void PlayInstructionPutWater() { say(setup_.voices.putWater); }
    void PlayInstructionPutStars() { say(setup_.voices.putStars); }
    void PlayInstructionPutGlitter() { say(setup_.voices.putGlitter); }
    void PlayInstructionCloseJar() { say(setup_.voices.closeJar); }
    void PlayInstructionRotateScreen() { say(setup_.voices.rotateScreen); }
    void AllowRelaxMessages() { canPlayRelaxMessage = true; }
    void DisallowRelaxMessage();
    // The next relaxing message: the first of a closing, then any but the one before.
    int PlayInstructionRandomRelaxing();

    void OnCreated() override;
    void OnStarted() override;

private:
    void say(const GenderedClip& line);
    void playOnce(AudioSource& source, const AudioClip& clip);
    Routine relaxingMessages();

    Setup setup_;
    Handle<AudioSource> m_audioSource, m_UIaudioSource;
    bool isFirstRandom = false;
    int lastRandom = -1;
};

// Highlights the chosen pouring button, and shows the buttons only while the lid is off.
class LiquidUI : public Component {
public:
    struct Setup {
        std::vector<Handle<Object>> arrButtons;
        // Water, marbles, stars, purple glitter, gold glitter.
        std::vector<Handle<Image>> images;
        Picture spBtnInactive, spBtnActive;
        Color originalColor;
        Handle<Object> jarCoverImage;
    };
    explicit LiquidUI(Setup setup) : setup_(std::move(setup)) {}

    enum Button { water, marbles, stars, purple, gold };
    void highlight(Button button);
    void ShowButtons();
    void HideButtons();
    void AnimateJarButtonClick();

    void OnStarted() override { highlight(water); }

private:
    Setup setup_;
};

// The lid, which drops onto the jar and rises off it.
class JarCover : public Component {
public:
    explicit JarCover(Handle<Object> transCover) : transCover(transCover) {}
    Handle<Object> transCover;
    bool isOpen = true;
    bool canCover = true;
    void BtnCover_OnClick();
    void BtnBack_OnClick();
};

// Closing by the jar button, opening by a tap on the closed jar.
class LiquidCoverTrigger : public Component {
public:
    struct Setup {
        Handle<LiquidUI> liquidUI;
        Handle<JarCover> jarCover;
        Handle<Object> transJarButton;
        Handle<LiquidSoundController> soundController;
        Handle<LiquidObjectCreator> liquidObjectCreator;
        Handle<LiquidTutorial> liquidTutorial;
    };
    explicit LiquidCoverTrigger(Setup setup) : setup_(std::move(setup)) {}

    bool isOpen = true;
    int coverOnCount = 0;
    int coverOffCount = 0;
    float lastCoverOnDuration = 0;

    void BtnJarCover_OnClick();
    void OnTapped() override;
    void OnUpdate() override;

private:
    void reportLid() const;

    Setup setup_;
    bool canMakePunch = true;
};

class LiquidTutorial : public Component {
public:
    enum class liquidTutorialStep { PutWater, PutStars, PutGlitter, CloseJar };

    struct Setup {
        Handle<LiquidUI> uiController;
        Handle<LiquidSoundController> soundController;
        Handle<Object> transHand;
        Handle<Object> transLiquid, transStars, transGlitter, transCloseJar, transJarBody;
        Handle<Object> jarRotationImage;
        Handle<Button> btnCloseJar, btnStars, btnMarbels, btnGlitter1, btnGlitter2;
    };
    explicit LiquidTutorial(Setup setup) : setup_(std::move(setup)) {}

    bool isMarbleStarsShowed = false, isMarblePlayed = false;
    bool isGlitterShowed = false, isGlitterPlayed = false;
    bool isCloseJarShowed = false, isCloseJarPlayed = false;
    bool isRotateShowed = false, isRotatePlayed = false;
    bool isTutorialFinish = false;
    liquidTutorialStep activeTutorialStep = liquidTutorialStep::PutWater;

    static bool CanPlayTutorial();
    void MoveToStarsMarble();
    void MoveToGlitter();
    void MoveToCloseJar();
    void MoveToRotateScreenTutorial();
    void EnableAllButtons();

    void OnStarted() override;

private:
    Routine tutorial();
    Routine SetHandIndicatorStep(Handle<Object> at, bool glitter, bool aboveJar, bool closeJar,
                                 float resetDelay);
    void hideHand();

    Setup setup_;
};

class RelaxingJarAnalyticsTracker : public CaptureOnceTracker {
public:
    RelaxingJarAnalyticsTracker();

    static Handle<RelaxingJarAnalyticsTracker> Instance() {
        return trackerOf<RelaxingJarAnalyticsTracker>();
    }

    int wrongAttempts = 0;
    int totalItemsCount = 6;
    // As the jar and its lid stand; the game keeps them up to date.
    int waterCount = 0, starsCount = 0, marblesCount = 0;
    int PutsLid = 0, RemovesLid = 0;
    double LengthShake = 0;

private:
    Report report() override;
};

}  // namespace Nimbrook
