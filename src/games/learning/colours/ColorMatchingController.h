// The colouring game's conductor: it lays out the picture that the child chose and its paint
// jars, says the intro, teaches the first stroke on a first visit, answers each stroke with a
// sound and a splash, plays the music and ends the game when the picture matches its model.
#pragma once

#include <vector>

#include "core/motion/CastMember.h"
#include "core/sound/GenderedClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/Particles.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class ColorMatchingController : public Component {
public:
    struct Setup {
        AudioClip bgMusic;
        // A stroke's splash: one is drawn at random, in the paint's colour.
        std::vector<Particles::Setup> listColorApplyPref;
        // Above the regions and their lines.
        int splashOrder = 0;
        // Shaken on a wrong stroke.
        Handle<Object> imageContainer;
        Handle<Object> pocketsContainer;
        // One picture and one row of jars for each picture index.
        std::vector<Template> listImages;
        std::vector<Template> listPockets;
        AudioClip sfxColorApply;
        // The voice to a girl, the voice to a boy, then the plain sound of the other wrong
        // strokes.
        std::vector<AudioClip> listVoWrong;
        std::vector<AudioClip> listVoCorrect;
        // In the butterfly garden, the first intro line names the picture.
        std::vector<AudioClip> listButterflyIntro;
        std::vector<AudioClip> listIntroMale, listIntroFemale;
        std::vector<AudioClip> listTutorialVoMale, listTutorialVoFemale;
        Handle<Object> handPocket;
        AudioClip choseImgVoMale, choseImgVoFemale;
        // Optional: who watches the child paint, and cheers or frowns at each stroke.
        Handle<CastMember> painter;
        // The butterfly garden: its own layout, a first intro line for each picture, and a
        // picker that opens by itself.
        bool isButterflyGame = false;
    };

    explicit ColorMatchingController(Setup setup) : setup_(std::move(setup)) {}

    // The picker's choice is stored: the picture comes.
    void startGame();
    void playChoseImgVo();
    // Pocket and region taps while the app is paused may cut the first intro line short.
    void skipIntro();
    void showPartToColorTutorial();
    void removeTutorial();
    void colorApply(Vec2 position, Object& container, Color color);
    void playVoCorrect();
    void playVoWrong();
    void onSuccess();

    bool isButterflyGame() const { return setup_.isButterflyGame; }
    bool tutorialSeen() const { return tutorialSeen_; }
    bool isTutorialRunning() const { return isTutorial_; }
    int activeImageIndex() const { return activeImageIndex_; }

    void OnCreated() override;
    void OnStarted() override;

private:
    void loadAssets();
    void playIntroVOs();
    void playIntroVo();
    void onIntroVoCompleted();
    void showPocketTutorial();
    void playTutorialVo();
    void onMusicChangeState();
    void chooseVoices();
    Object& spawn(const Template& describe, Object& container, const std::string& name);

    Setup setup_;
    Handle<AudioSource> audioSource_;
    Handle<AudioSource> audioSourceWrongVo_;
    Handle<AudioSource> audioSourceBgMusic_;
    Handle<Object> image_;
    Handle<Object> pockets_;
    std::vector<AudioClip> listIntroActive_;
    std::vector<AudioClip> listTutorialVoActive_;
    int activeImageIndex_ = 0;
    int introVoIndex_ = 0;
    int tutorialVoIndex_ = 0;
    int wrongVoCounter_ = 0;
    bool isIntroPlaying_ = false;
    bool tutorialSeen_ = false;
    bool isTutorial_ = false;
    Color tutorialPartColor_;
};

namespace ColorMatching {

// The stored picture, for the active profile; one past the last reads as the first again.
int storedImageIndex(int imageCount);
void storeImageIndex(int index);
// Whether the screen is exactly four wide by three high.
bool is3By4();
// On the red, green and blue channels.
bool sameColour(Color a, Color b, float tolerance);

}  // namespace ColorMatching

}  // namespace Nimbrook
