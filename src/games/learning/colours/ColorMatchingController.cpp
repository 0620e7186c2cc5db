/*
 * Runs a colouring round from the chosen picture to the end of the game, mostly through delayed
 * calls. startGame pauses the hub and spawns the picture and its jars; the intro lines then follow
 * one another, each scheduling its own completion. After the last line, a child who has seen the
 * tutorial may paint at once, while on a first visit the hub stays paused until removeTutorial.
 * The stroke methods only answer with sound, splash and movement; they do not judge the colour
 * themselves.
 */
#include "games/learning/colours/ColorMatchingController.h"

#include <fmt/format.h>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/SfxAppManager.h"
#include "core/sound/Speech.h"
#include "core/tutorial/HandTutorialController.h"
#include "games/learning/colours/ColorMatchingImageController.h"
#include "games/learning/colours/ColorMatchingPocketsController.h"
#include "games/learning/colours/MatchingColorAnalyticsTracker.h"
#include "platform/Runtime.h"
#include "platform/device/Preferences.h"

namespace Nimbrook {

namespace {

constexpr float musicVolume = 0.33f;
constexpr float loadedToIntro = 2.45f;
constexpr float afterIntroLine = 0.5f;
constexpr float skipTail = 0.5f;
constexpr float tutorialLineDelay = 1.5f;
constexpr float splashLifetime = 1.5f;
constexpr float imageScale = 1.1f;
constexpr float imageScaleAt4by3 = 0.9f;
// Every fourth wrong stroke is answered by the voice; the others by the plain sound.
constexpr int wrongStrokesPerVoice = 3;
constexpr Shake wrongShake{.seconds = 0.45f, .strength = 15, .vibrato = 10, .randomness = 90};
constexpr float wrongShakeDelay = 0.45f;
constexpr float endScreenDelay = 1;
constexpr float reactionSeconds = 1.2f;
constexpr float choiceCheerSeconds = 0.9f;
// Where the hand points on the butterfly garden's jars and pictures.
constexpr float butterflyHandOnPocketY = 30;
// Picture 1's first region in the colouring studio lies off its centre.
constexpr float pictureOneHandX = -150;

constexpr auto imageKey = "colorMatchingactiveImage_player_";

}  // namespace

namespace ColorMatching {

// The profile is part of the key, so each one keeps its own place. Values out of range are folded
// to 0 on reading, not on writing: with four pictures a stored 3 stays 3, while 4 or -1 gives 0.
int storedImageIndex(int imageCount) {
    const int stored = prefs().getInt(fmt::format("{}{}", imageKey, hub().getActiveProfile()), 0);
    return stored >= imageCount || stored < 0 ? 0 : stored;
}

void storeImageIndex(int index) {
    prefs().setInt(fmt::format("{}{}", imageKey, hub().getActiveProfile()), index);
}

bool is3By4() {
    const Vec2 size = Screen::size();
    // Height over width, compared exactly: 1024 by 768 gives 0.75 and passes, 1280 by 720 gives
    // 0.5625 and does not. Equality works on floats here because 0.75 has an exact binary form.
    return size.y / size.x == 0.75f;
}

// The tolerance is held against the squared distance, so 0.01 admits colours less than 0.1 apart.
// The comparison is strict: a tolerance of 0 matches nothing, not even equal colours.
bool sameColour(Color a, Color b, float tolerance) {
    const float red = a.r - b.r, green = a.g - b.g, blue = a.b - b.b;
    return red * red + green * green + blue * blue < tolerance;
}

}  // namespace ColorMatching

void ColorMatchingController::OnCreated() {
    audioSource_ = object().add<AudioSource>();
    audioSourceBgMusic_ = object().add<AudioSource>(
        AudioSource::Setup{.clip = setup_.bgMusic, .loop = true, .volume = musicVolume});
    // Praise and the plain wrong sound share this source, so its isPlaying keeps one from cutting
    // into the other. Spoken lines go through speech() instead.
    audioSourceWrongVo_ = object().add<AudioSource>();
}

void ColorMatchingController::OnStarted() {
    tutorialSeen_ = hub().getTutorialSeen();
    if (setup_.handPocket) {
        if (tutorialSeen_) {
            setup_.handPocket->destroy();
        } else {
            setup_.handPocket->setActive(false);
        }
    }
    if (const auto tracker = MatchingColorAnalyticsTracker::Instance()) {
        tracker->setGameType(ScreenNames::MatchingDrawing);
    }
    introVoIndex_ = 0;
    tutorialVoIndex_ = 0;
    chooseVoices();
    hub().setMusicSfxCallback({this, [this] { onMusicChangeState(); }}, {});
    hub().screenBgMusicAudioSource = audioSourceBgMusic_;
    // Called directly as well, so that the music switch is applied at the start and not only when
    // the callback fires.
    onMusicChangeState();
}

void ColorMatchingController::chooseVoices() {
    const bool girl = hub().isGirl();
    listIntroActive_ = girl ? setup_.listIntroFemale : setup_.listIntroMale;
    listTutorialVoActive_ = girl ? setup_.listTutorialVoFemale : setup_.listTutorialVoMale;
    // Only the active copy has its first line replaced; the lists in setup_ stay whole, so this
    // can run again for another picture.
    if (isButterflyGame() && !setup_.listButterflyIntro.empty() && !listIntroActive_.empty()) {
        const int index =
            ColorMatching::storedImageIndex(static_cast<int>(setup_.listButterflyIntro.size()));
        listIntroActive_[0] = setup_.listButterflyIntro[index];
    }
}

void ColorMatchingController::onMusicChangeState() {
    applyMusicSwitch(*audioSourceBgMusic_, true);
}

void ColorMatchingController::playChoseImgVo() {
    speech().say(hub().isGirl() ? setup_.choseImgVoFemale : setup_.choseImgVoMale, Turn::interrupt,
                 object());
}

void ColorMatchingController::startGame() {
    hub().setPaused(true);
    loadAssets();
    // The picture takes a moment to come in: the painter is glad of the choice meanwhile, and then
    // shows the easel it comes to.
    if (setup_.painter) {
        setup_.painter->react("cheer", choiceCheerSeconds);
        after(choiceCheerSeconds, [this] {
            // Tested again because the painter may have gone by the time the delayed call runs.
            if (setup_.painter) setup_.painter->react("point", reactionSeconds);
        });
    }
}

Object& ColorMatchingController::spawn(const Template& describe, Object& container,
                                       const std::string& name) {
    auto& copy = container.instantiate(name, describe);
    const float scale = ColorMatching::is3By4() ? imageScaleAt4by3 : imageScale;
    copy.scaled(scale);
    return copy;
}

void ColorMatchingController::loadAssets() {
    const int count = static_cast<int>(setup_.listImages.size());
    activeImageIndex_ = ColorMatching::storedImageIndex(count);
    Log::info("colouring picture {}", activeImageIndex_);
    // One index serves both lists, so listImages and listPockets must keep the same order. The
    // count comes from the pictures alone, and at() throws if there are fewer jar rows.
    image_ = spawn(setup_.listImages.at(activeImageIndex_), *setup_.imageContainer, "picture");
    pockets_ = spawn(setup_.listPockets.at(activeImageIndex_), *setup_.pocketsContainer, "jars");
    after(loadedToIntro, "playIntroVOs", [this] { playIntroVOs(); });
}

void ColorMatchingController::playIntroVOs() {
    speech().hush(object());
    isIntroPlaying_ = true;
    playIntroVo();
    hub().showAudioIconIndecator();
}

void ColorMatchingController::playIntroVo() {
    // The picture may have been chosen after OnStarted picked the voices, so the line that names
    // it is looked up again before it is spoken.
    if (isButterflyGame()) chooseVoices();
    const auto& clip = listIntroActive_.at(introVoIndex_);
    speech().say(clip, Turn::interrupt, object());
    // The wait is measured from the clip's length: a line of 3 seconds completes after 3.5. The
    // call is named so that skipIntro can cancel it.
    after(clip.length() + afterIntroLine, "onIntroVoCompleted", [this] { onIntroVoCompleted(); });
}

void ColorMatchingController::onIntroVoCompleted() {
    // Cleared after the first line and not set again for later ones, so skipIntro acts during the
    // first line only. The pocket tutorial also needs it cleared, or it would return at once.
    isIntroPlaying_ = false;
    ++introVoIndex_;
    if (introVoIndex_ < static_cast<int>(listIntroActive_.size())) {
        playIntroVo();
        return;
    }
    hub().hideAudioIconIndecator();
    if (tutorialSeen_) {
        hub().setPaused(false);
    } else {
        showPocketTutorial();
    }
}

void ColorMatchingController::skipIntro() {
    // On a first visit the intro cannot be skipped, since the tutorial follows from its end.
    if (!isIntroPlaying_ || !tutorialSeen_) return;
    cancelCalls("onIntroVoCompleted");
    cancelCalls("playIntroVOs");
    // Set to the last line, not past it, because onIntroVoCompleted adds one: with three lines, 2
    // becomes 3 and the intro ends instead of speaking another line. The pending completion is
    // cancelled first, or it would run as well as the new one.
    introVoIndex_ = static_cast<int>(listIntroActive_.size()) - 1;
    speech().hush(object());
    after(skipTail, "onIntroVoCompleted", [this] { onIntroVoCompleted(); });
}

void ColorMatchingController::showPocketTutorial() {
    if (isIntroPlaying_ || !setup_.handPocket || !pockets_) return;
    const auto jars = pockets_->get<ColorMatchingPocketsController>();
    tutorialPartColor_ = jars->colors().at(0);
    auto& hand = *setup_.handPocket;
    hand.setActive(true);
    auto& first = jars->pocket(0);
    // Local to the jar row, which is why the row is passed to moveTo along with it.
    Vec2 target = first.localPosition;
    if (isButterflyGame()) target.y = butterflyHandOnPocketY;
    hand.get<HandTutorialController>()->moveTo(target, *pockets_, true);
    playTutorialVo();
}

void ColorMatchingController::playTutorialVo() {
    if (listTutorialVoActive_.empty()) return;
    speech().say(listTutorialVoActive_.at(tutorialVoIndex_), Turn::interrupt, object());
}

void ColorMatchingController::showPartToColorTutorial() {
    if (isIntroPlaying_ || !setup_.handPocket || !pockets_ || !image_) return;
    auto& hand = *setup_.handPocket;
    hand.setActive(true);
    tutorialPartColor_ = pockets_->get<ColorMatchingPocketsController>()->colors().at(0);
    const auto region =
        image_->get<ColorMatchingImageController>()->getGameobjectForTutorial(tutorialPartColor_);
    if (!region) return;
    Log::info("the tutorial points at {} in {}", region->name, region->parent()->name);
    // The region's own position serves unless the picture has a correction below, which replaces
    // one coordinate and keeps the other. Picture 2 of the butterfly garden, for one, has none.
    Vec2 target = region->localPosition;
    const int picture = activeImageIndex_;
    if (isButterflyGame()) {
        if (picture == 0) target.x = pictureOneHandX;
        if (picture == 1) target.y = 125;
        if (picture == 3) target.y = 210;
    } else if (picture == 1) {
        target.x = pictureOneHandX;
    }
    hand.get<HandTutorialController>()->moveTo(target, *region->parent(), true);
}

void ColorMatchingController::removeTutorial() {
    const int last = static_cast<int>(listTutorialVoActive_.size()) - 1;
    tutorialVoIndex_ = std::min(tutorialVoIndex_ + 1, std::max(last, 0));
    after(tutorialLineDelay, "playTutorialVo", [this] { playTutorialVo(); });
    if (setup_.handPocket) setup_.handPocket->destroy();
    hub().setPaused(false);
    isTutorial_ = false;
    tutorialSeen_ = true;
    hub().setTutorialSeen(true);
}

void ColorMatchingController::colorApply(Vec2 position, Object& container, Color color) {
    playEffect(*audioSource_, setup_.sfxColorApply);
    if (setup_.listColorApplyPref.empty()) return;
    // A copy, so that the paint's colour set below does not change the preset in setup_.
    auto splash = Random::pick(setup_.listColorApplyPref);
    splash.colors = {color.withAlpha(1)};
    splash.destroyWhenDone = true;
    auto& particles = container.child("splash").at(position).ordered(setup_.splashOrder);
    particles.add<Particles>(std::move(splash));
    particles.destroyAfter(splashLifetime);
}

void ColorMatchingController::playVoCorrect() {
    if (setup_.painter) setup_.painter->react("cheer", reactionSeconds);
    // The painter has already reacted by now; only the sound is dropped when an earlier one is
    // still playing.
    if (audioSourceWrongVo_->isPlaying() || setup_.listVoCorrect.empty()) return;
    playEffect(*audioSourceWrongVo_, Random::pick(setup_.listVoCorrect));
}

void ColorMatchingController::playVoWrong() {
    // Counted before any early return. The count runs 1, 2, 3 with the plain sound; the fourth
    // stroke makes it 4, which exceeds the limit, and it starts again from 0.
    ++wrongVoCounter_;
    if (setup_.painter) setup_.painter->react("worried", reactionSeconds);
    if (setup_.imageContainer) {
        Shake shake = wrongShake;
        shake.fadeOut = true;
        setup_.imageContainer->shakePosition(shake).delay(wrongShakeDelay);
    }
    // Entries 0 to 2 are indexed below without a check, so a shorter list must leave here.
    if (setup_.listVoWrong.size() < 3) return;
    if (wrongVoCounter_ > wrongStrokesPerVoice) {
        // Reset even if the source is busy, so a voice turn missed that way is not made up on the
        // next stroke.
        wrongVoCounter_ = 0;
        if (!audioSourceWrongVo_->isPlaying()) {
            speech().say(hub().isGirl() ? setup_.listVoWrong[0] : setup_.listVoWrong[1],
                         Turn::ifQuiet, object());
        }
    } else if (!audioSourceWrongVo_->isPlaying()) {
        playEffect(*audioSourceWrongVo_, setup_.listVoWrong[2]);
    }
}

void ColorMatchingController::onSuccess() {
    // Stored before the game ends, so the next round opens on the following picture. After the
    // last of four, index 3, this writes 4, which storedImageIndex reads as 0.
    ColorMatching::storeImageIndex(activeImageIndex_ + 1);
    hub().setPaused(true);
    if (const auto tracker = MatchingColorAnalyticsTracker::Instance()) tracker->setIsCompleted(1);
    hub().endGame(true, endScreenDelay);
}

}  // namespace Nimbrook
