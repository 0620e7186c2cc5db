#include "core/AppManager.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <regex>

#include "core/Scenes.h"
#include "core/endscreen/EndScreenController.h"
#include "core/header/HeaderController.h"
#include "core/header/HeaderGameProgressController.h"
#include "core/loading/LoadingSceneController.h"
#include "core/settings/SfxMusicPlayerSettingsController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"
#include "platform/base/AssetFolder.h"
#include "platform/device/Preferences.h"
#include "platform/render/Camera.h"

namespace Nimbrook {

namespace {

constexpr const char* endScreenCall = "showEndScreenAfterDelay";
constexpr float defaultHideDelay = 0.7f;

std::string tutorialKey(int profile) {
    return fmt::format("tutorial_{}_player_{}", SceneManager::activeScene(), profile);
}

std::string selectionKey(AppManager::SectionTypes section, int profile) {
    return fmt::format("{}_{}", nameOf(section), profile);
}

HeaderGameProgressController& progressOf(const Handle<Object>& bar) {
    return *bar->get<HeaderGameProgressController>();
}

}  // namespace

Handle<AppManager> AppManager::instance;
AppManager::TrackGroupEventPush AppManager::trackGroupEventPush;

const char* nameOf(AppManager::Genders gender) {
    return gender == AppManager::Genders::female ? "female" : "male";
}

const char* nameOf(AppManager::SectionTypes section) {
    constexpr std::array names{"game", "video", "song", "games", "videos", "songs", "notSpecified"};
    return names.at(static_cast<std::size_t>(section));
}

void AppManager::OnCreated() {
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
    sfxAppManager = object().get<SfxAppManager>();
    loadPlayerSfxMusicStatus();
}

void AppManager::OnDestroyed() {
    if (instance.get() == this) trackGroupEventPush.clear();
}

void AppManager::setPaused(bool isPaused) {
    paused = isPaused;
    holdPlay(isPaused);
    onPauseChanged_(isPaused);
}

void AppManager::setOnAppPauseStateChanged(OnAppUnPausedCallback handler) {
    onPauseChanged_ = std::move(handler);
}

void AppManager::changeScene(const std::string& sceneName) {
    setSceneToLoad(sceneName);
    showLoadingScreen(false);
}

void AppManager::setSceneToLoad(const std::string& sceneName) {
    sceneToLoad = sceneName;
    setSleepTimeout();
}

void AppManager::setSleepTimeout() {
    Screen::setKeepAwake(sceneToLoad == Scenes::FIND_THE_OBJECTS_GAME_GARBAGE ||
                         sceneToLoad == Scenes::FIND_THE_OBJECTS_GAME_TRAVELING);
}

void AppManager::showLoadingScreen(bool isJustLoader) {
    cancelCalls(endScreenCall);
    majorAnimationPlaying = true;
    canAddNotificationPopup = false;
    // Before the pause, since the popups that close on this lift it.
    onOverlayShown();
    setPaused(true);
    loadingScreen->setActive(true);
    loadingScreen->get<LoadingSceneController>()->onShow(isJustLoader);
    settingsScreen->setActive(false);
    captureAppMetric();
}

void AppManager::hideLoadingScreen(float delay, bool playAnimation) {
    hideProgressBar();
    loadingScreen->get<LoadingSceneController>()->onHide(delay == 0 ? defaultHideDelay : delay,
                                                         playAnimation);
}

void AppManager::forgetScreen() {
    isHomeClicked = isBackClicked = isNextClicked = 0;
    innerScreenPopup = nullptr;
    hideAudioIconIndecator();
    gameEnd = false;
    // A game goes on while the overlay closes over it, and may have ended meanwhile.
    cancelCalls(endScreenCall);
    endScreen->setActive(false);
    progressOf(progressBar).reset();
    hideProgressBar();
}

void AppManager::showProgressBar(int maxSteps, bool isReversed, bool showEndScreenByDefault) {
    progressOf(progressBar).setParams(maxSteps, isReversed, showEndScreenByDefault);
    progressBar->setActive(true);
}

void AppManager::hideProgressBar() {
    progressBar->setActive(false);
}

void AppManager::addStepProgressbar(bool playSfx) {
    progressOf(progressBar).addStep(playSfx, true);
}

void AppManager::removeStepProgressbar(bool playSfx, bool addParticleEffect) {
    progressOf(progressBar).addStep(playSfx, addParticleEffect);
}

void AppManager::endGame(bool won, float delay) {
    isWon = won;
    ShowEndScreen(delay);
}

void AppManager::ShowEndScreen(float delay) {
    canAddNotificationPopup = false;
    gameEnd = true;
    setPaused(true);
    after(delay, endScreenCall, [this] { showEndScreenAfterDelay(); });
    captureAppMetric();
}

void AppManager::showEndScreenAfterDelay() {
    endScreen->setActive(true);
}

bool AppManager::HideEndScreen() {
    if (!endScreen->isActive()) return false;
    endScreen->get<EndScreenController>()->onHomeClicked();
    return true;
}

void AppManager::showAudioIconIndecator() {
    headerController->showAudioIcon();
}

void AppManager::hideAudioIconIndecator() {
    if (headerController) headerController->hideAudioIcon(true);
}

void AppManager::setSfxButtonState(bool isOn) {
    soundState = isOn;
    sfxMute = !isOn;
    onSfxChanged_();
    onBirdSfxChanged_();
}

void AppManager::setMusicButtonState(bool isOn) {
    musicState = isOn;
    musicMute = !isOn;
    onMusicChanged_();
}

void AppManager::setMusicSfxCallback(OnMusicStateChanged music, OnSfxStateChanged sfx) {
    onMusicChanged_ = std::move(music);
    onSfxChanged_ = std::move(sfx);
}

void AppManager::setBirdSfxCallback(OnBirdSfxStateChanged handler) {
    onBirdSfxChanged_ = std::move(handler);
}

void AppManager::loadPlayerSfxMusicStatus() {
    setSfxButtonState(SfxMusicPlayerSettingsController::getSfxStatus() == 1);
    setMusicButtonState(SfxMusicPlayerSettingsController::getMusicStatus() == 1);
}

int AppManager::getProfilesCount() const {
    return prefs().getInt("profilesCount", 0, 0, maxProfiles);
}

void AppManager::setProfilesCount(int count) {
    prefs().setInt("profilesCount", count);
}

int AppManager::getCurrentAvatarIndex() const {
    return prefs().getInt("activePlayerIndex", 1, 1, maxProfiles);
}

void AppManager::setCurrentAvatarIndex(int index) {
    prefs().setInt("activePlayerIndex", index);
}

int AppManager::getActiveProfile() const {
    return SfxMusicPlayerSettingsController::getPlayerIndex();
}

bool AppManager::getTutorialSeen() const {
    if (SceneManager::activeScene() == Scenes::HOME_SCREEN && getProfilesCount() > 0) return true;
    return prefs().getInt(tutorialKey(getActiveProfile())) > 0;
}

void AppManager::setTutorialSeen(bool seen) {
    prefs().setInt(tutorialKey(getActiveProfile()), seen);
}

int AppManager::getUserSelection(SectionTypes section) const {
    const auto stored = prefs().getString(selectionKey(section, getActiveProfile()), "0");
    int index = 0;
    // A text that is no number, or too large for one, is no selection.
    if (std::from_chars(stored.data(), stored.data() + stored.size(), index).ec != std::errc()) {
        return 0;
    }
    return index;
}

void AppManager::setUserSelection(SectionTypes section, int index) {
    prefs().setString(selectionKey(section, getActiveProfile()), std::to_string(index));
}

AppManager::Genders AppManager::getUserGender() const {
    return profileGender ? profileGender() : Genders::male;
}

void AppManager::setActiveVideo(const std::string& episode) {
    activeVideo = episode;
    activeSong.clear();
}

void AppManager::setActiveSong(const std::string& episode) {
    activeSong = episode;
    activeVideo.clear();
}

std::string AppManager::getFullPath(const std::string& path) {
    return assetFolder().string() + "/" + path;
}

Vec3 AppManager::pointToWorld(Vec2 point) {
    return {camera().screenToWorld(point), 0};
}

std::string AppManager::replaceString(const std::string& text, const std::string& pattern,
                                      const std::string& replacement) {
    return std::regex_replace(text, std::regex(pattern), replacement);
}

}  // namespace Nimbrook
