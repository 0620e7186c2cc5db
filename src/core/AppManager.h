// The hub: the state that all screens share, and their way to the overlay, the header and the end
// screen. It lives from the start-up scene to the end of the app; reach it with `hub()`.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class AudioSource;
class Button;
class HeaderController;
class SfxAppManager;

class AppManager : public Component {
public:
    enum class Genders { male, female };
    // Their names are part of stored keys.
    enum class SectionTypes { game, video, song, games, videos, songs, notSpecified };

    using OnMusicStateChanged = Callback<>;
    using OnSfxStateChanged = Callback<>;
    using OnBirdSfxStateChanged = Callback<>;
    using OnAppUnPausedCallback = Callback<bool>;
    using TrackGroupEventPush = Event<>;

    static Handle<AppManager> instance;
    // Fired as a game or screen is left, with the leave flags set. Trackers capture on it.
    static TrackGroupEventPush trackGroupEventPush;

    // --- Pause. While it is set, presses on the world and on the parts of a game's play reach
    // nothing (see `holdPlay`); what lies on a canvas, the header and popups, still answers.

    // Write it through `setPaused`.
    bool paused = false;
    void setPaused(bool isPaused);
    void setOnAppPauseStateChanged(OnAppUnPausedCallback handler);

    // --- Changing screens

    // Closes the overlay over this screen, and opens it on that one.
    void changeScene(const std::string& sceneName);
    void setSceneToLoad(const std::string& sceneName);
    // With `isJustLoader` the overlay loads nothing, and stays until `hideLoadingScreen`.
    void showLoadingScreen(bool isJustLoader);
    // Also hides the progress bar. The circle starts to shrink after `delay` - 1 s; 0 means 0.7.
    void hideLoadingScreen(float delay = 0, bool playAnimation = true);
    // For the overlay: clears what the screen that has just gone left behind.
    void forgetScreen();

    std::string sceneToLoad;
    // True from `showLoadingScreen` until the overlay has gone.
    bool majorAnimationPlaying = false;
    // Fired by every `showLoadingScreen`.
    Event<> onOverlayShown;
    // A scene's last word before back leaves it.
    Callback<> onBackPressed;

    // --- A game's progress and its end

    // With `showEndScreenByDefault` the bar ends the game itself after its last step.
    void showProgressBar(int maxSteps, bool isReversed, bool showEndScreenByDefault);
    void hideProgressBar();
    // Both take the bar's own direction: up, or down if it is reversed.
    void addStepProgressbar(bool playSfx);
    void removeStepProgressbar(bool playSfx, bool addParticleEffect);

    // How a game ends, won or lost: pauses now, and opens the end screen after `delay` seconds.
    void endGame(bool won, float delay);
    // The same without a say on the result: `isWon` stays as it is.
    void ShowEndScreen(float delay);
    void ShowEndScreen(const std::string& /*gameName*/, int /*score*/, float delay) {
        ShowEndScreen(delay);
    }
    // Leaves the game if the end screen is open, and says whether it was.
    bool HideEndScreen();

    bool isWon = false;
    // True from `ShowEndScreen` until the next scene loads.
    bool gameEnd = false;

    // The header's speaker, shown while a narration plays.
    void showAudioIconIndecator();
    void hideAudioIconIndecator();

    // --- Sound switches. A slot holds one handler, so each screen replaces the last one's.

    void setSfxButtonState(bool isOn);
    void setMusicButtonState(bool isOn);
    void setMusicSfxCallback(OnMusicStateChanged music, OnSfxStateChanged sfx);
    void setBirdSfxCallback(OnBirdSfxStateChanged handler);
    void loadPlayerSfxMusicStatus();

    bool soundState = true;
    bool musicState = false;
    bool muteState = false;
    bool sfxMute = false;
    bool musicMute = true;
    Handle<SfxAppManager> sfxAppManager;
    // The end screen fades it out.
    Handle<AudioSource> screenBgMusicAudioSource;

    // --- Profiles, and what is stored for each

    static constexpr int maxProfiles = 4;
    // A stored count or index outside what the profiles can be reads as unset.
    int getProfilesCount() const;
    void setProfilesCount(int count);
    // The index that analytics reports.
    int getCurrentAvatarIndex() const;
    void setCurrentAvatarIndex(int index);
    // The index in every key of a profile.
    int getActiveProfile() const;
    // Of the active scene.
    bool getTutorialSeen() const;
    void setTutorialSeen(bool seen);
    int getUserSelection(SectionTypes section) const;
    void setUserSelection(SectionTypes section, int index);
    // Asks the active profile each time.
    Genders getUserGender() const;
    bool isGirl() const { return getUserGender() == Genders::female; }

    // As the avatar screens last set it; the voices follow `getUserGender` instead.
    Genders userGender = Genders::male;
    int newAvatarCreated = 0;
    // Set until the home screen has been seen in this run.
    bool fistRun = true;

    // --- What the home, media and parents screens share

    // Each empties the other.
    void setActiveVideo(const std::string& episode);
    void setActiveSong(const std::string& episode);

    std::string activeSection;
    std::string activeSectionLevel1;
    std::string activeVideo;
    std::string activeSong;
    // While set, the next back only clears it.
    bool showVideoEndScreen = false;
    bool setBackPressed = false;
    bool isFromPushNotification = false;
    bool canAddNotificationPopup = true;
    bool isPhase1 = false;
    // Back closes this first, and the overlay leaves the app paused while it is set.
    Handle<Object> innerScreenPopup;
    Handle<Object> parentSectionDetailsPopup;
    Handle<Object> pincode;

    // --- How the screen was left, as 0 or 1: by back, by replay, by next

    int isHomeClicked = 0;
    int isBackClicked = 0;
    int isNextClicked = 0;

    // --- Filled by the start-up scene

    Handle<Object> loadingScreen;
    Handle<Object> settingsScreen;
    Handle<Object> endScreen;
    Handle<Object> progressBar;
    Handle<HeaderController> headerController;
    Handle<Object> btnBack;
    Handle<Button> NextButton;
    // Called by `showLoadingScreen` and `ShowEndScreen`.
    Callback<> captureAppMetric;
    std::function<Genders()> profileGender;

    // --- Utilities

    // The items in a random order. `inputList` is left empty.
    template <class E>
    static std::vector<E> ShuffleList(std::vector<E>& inputList) {
        auto shuffled = std::exchange(inputList, {});
        Random::shuffle(shuffled);
        return shuffled;
    }
    // Of a file among the app's assets.
    static std::string getFullPath(const std::string& path);
    // Where a point of the screen, in the pointer's pixels, lies on the plane of the world.
    static Vec3 pointToWorld(Vec2 point);
    static std::string replaceString(const std::string& text, const std::string& pattern,
                                     const std::string& replacement);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void setSleepTimeout();
    void showEndScreenAfterDelay();

    OnAppUnPausedCallback onPauseChanged_;
    OnMusicStateChanged onMusicChanged_;
    OnSfxStateChanged onSfxChanged_;
    OnBirdSfxStateChanged onBirdSfxChanged_;
};

inline AppManager& hub() {
    return *AppManager::instance;
}

// "male" or "female".
const char* nameOf(AppManager::Genders gender);
const char* nameOf(AppManager::SectionTypes section);

}  // namespace Nimbrook
