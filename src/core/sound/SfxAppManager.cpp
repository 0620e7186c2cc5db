/*
 * Plays the shared effects through one source, sends the three spoken lines to speech(), and runs
 * the birds on a source of their own. Both sources are made on creation; the start then registers
 * the birds' callback with the hub before deciding on them for the first time. Other effects read
 * the switch as they start, but the birds loop, so they need that callback to be decided on again.
 */
#include "core/sound/SfxAppManager.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

namespace {

constexpr float birdVolume = 0.43f;

bool hasBirds(const std::string& scene) {
    return scene == Scenes::INIT_SCREEN || scene == Scenes::HOME_SCREEN ||
           scene == Scenes::GAMES_NAVIGATOR_SCREEN;
}

}  // namespace

SfxAppManager& appSounds() {
    // Needs the hub and its sfxAppManager to exist already; nothing is created on demand.
    return *hub().sfxAppManager;
}

void SfxAppManager::OnCreated() {
    audioSource = object().child("sounds").add<AudioSource>();
    audioSourceBirdBgMusic =
        object().child("birds").add<AudioSource>({.clip = clips_.bgBirdMusic, .loop = true});
}

void SfxAppManager::OnStarted() {
    const Callback<> decideOnBirds{this, [this] { playBirdBgMusic(); }};
    // The birds follow the effects switch and not the music one, so the first slot is left empty.
    hub().setMusicSfxCallback({}, decideOnBirds);
    hub().setBirdSfxCallback(decideOnBirds);
    hub().screenBgMusicAudioSource = audioSourceBirdBgMusic;
    playBirdBgMusic();
}

void SfxAppManager::playAnyOf(const std::vector<AudioClip>& clips) {
    // An empty list plays nothing and must not reach the random pick.
    if (!clips.empty()) playEffect(*audioSource, Random::pick(clips));
}

void SfxAppManager::playButtonCategorySfx() {
    playAnyOf(clips_.listBtnCategodySfx);
}

void SfxAppManager::playSwipeCategorySfx() {
    playAnyOf(clips_.swipeCategodySfxList);
}

void SfxAppManager::playButtonSmallPopupSfx() {
    playEffect(*audioSource, clips_.popupButtonSmall);
}

void SfxAppManager::playButtonMainPopoutSfx() {
    playEffect(*audioSource, clips_.popoutButtonMain);
}

void SfxAppManager::playStarSfx() {
    playEffect(*audioSource, clips_.ProgressbarStarSfx);
}

void SfxAppManager::playBgPopupSfx(float delay) {
    after(delay, [this] { playAnyOf(clips_.listBgPopupSfx); });
}

void SfxAppManager::playEndScreenWinSfx() {
    playAnyOf(clips_.listEndScreenWinSfx);
}

void SfxAppManager::playEndScreenLoseSfx() {
    playEffect(*audioSource, clips_.endScreenLoseSfx);
}

void SfxAppManager::playYourTurnVo(float delay) {
    // Said later, it still belongs to the screen that asked for it, and is dropped if that ends.
    const Handle<Object> scene(SceneManager::root());
    after(delay, [this, scene] {
        if (scene) speech().say(clips_.yourTurnVo, Turn::interrupt, object());
    });
}

void SfxAppManager::playYouWinVo() {
    speech().say(clips_.youWinVo, Turn::queue, object());
}

void SfxAppManager::playYouLoseVo() {
    speech().say(clips_.youLoseVo, Turn::queue, object());
}

void SfxAppManager::playBirdBgMusic() {
    // Stopping first covers every way out below: a scene without birds or effects switched off
    // leaves them silent, and otherwise they start from the beginning.
    stopBirdBgMusic();
    if (!hasBirds(SceneManager::activeScene())) return;
    // The end screen may have faded them out.
    audioSourceBirdBgMusic->killTweens();
    audioSourceBirdBgMusic->volume = birdVolume;
    startEffect(*audioSourceBirdBgMusic);
}

void SfxAppManager::stopBirdBgMusic() {
    audioSourceBirdBgMusic->stop();
}

}  // namespace Nimbrook
