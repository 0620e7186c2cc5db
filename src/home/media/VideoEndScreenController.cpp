/*
 * Offers what comes after a film: a game, a replay, the next film or the same episode in its other
 * kind. OnEnabled reads from hub() which film was seen and fills keyWord, isVideo, games_ and
 * currName; the click handlers rely on these until the screen is enabled again. A handler writes
 * its choice to hub() and to the SongAnalyticsTracker before it moves on. Film choices end in
 * play(), which goes through the MediaSectionRotator, while a game choice hands hub() a scene to
 * load.
 */
#include "home/media/VideoEndScreenController.h"

#include <algorithm>
#include <span>

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/popups/PopUpController.h"
#include "core/sound/SfxAppManager.h"
#include "home/media/Films.h"
#include "home/media/MediaSectionRotator.h"
#include "home/media/SongAnalyticsTracker.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {
namespace {

using ParentsSectionData::Episode;

// The next film is started behind the screen, which goes a moment later.
constexpr float hideDelay = 0.5f;

const char* kindName(bool video) {
    return video ? "video" : "song";
}

// Puts the name both on the section's tracker and on the viewing's own. Either may be absent and
// is then passed over. Callers do this before report(), because the capture there takes the
// viewing as it stands.
void nameTheViewing(const std::string& name) {
    if (const auto songs = SceneManager::root().getInChildren<SongsSectionAnalyticsTracker>()) {
        songs->songName = name;
    }
    if (const auto tracker = trackerOf<SongAnalyticsTracker>()) tracker->songName = name;
}

// The choice has to be stored before CaptureEvents(), or the viewing would be captured without it.
void report(const std::string& choice, const std::string& kind) {
    if (const auto tracker = trackerOf<SongAnalyticsTracker>()) {
        tracker->setEndScreenSelectedSectionName(choice, kind);
        tracker->CaptureEvents();
    }
}

}  // namespace

void VideoEndScreenController::OnCreated() {
    for (int game = 0; game < 3; ++game) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        setup_.btnGames[game]->get<Button>()->onClick.add(this,
                                                          [this, game] { onGameClicked(game); });
    }
    setup_.btnReplay->get<Button>()->onClick.add(this, [this] { onReplayClicked(); });
    for (const auto& next : {setup_.btnPlayNextVideo, setup_.btnPlayNextSong}) {
        next->get<Button>()->onClick.add(this, [this] { onNextVideoSongClicked(); });
    }
    setup_.btnVideoSong->get<Button>()->onClick.add(this, [this] { onPlayVideoSongClicked(); });
}

void VideoEndScreenController::OnEnabled() {
    // A video wins if both names are set. If neither is set, isVideo and keyWord stay as they
    // were.
    if (!hub().activeVideo.empty()) {
        isVideo = true;
        keyWord = hub().activeVideo;
    } else if (!hub().activeSong.empty()) {
        isVideo = false;
        keyWord = hub().activeSong;
    }
    const auto* episode = episodeOnShow();
    if (episode) {
        games_ = episode->games;
        currName = episode->mediaName;
    }
    // A game that this build does not have gets no button, nor does one that an earlier button
    // opens.
    for (int game = 0; game < 3; ++game) {
        const auto& scene = games_[game].scene;
        // Only the buttons before this one are compared, so the first of several equal scenes
        // keeps its button. With the scenes A, A, B, buttons 0 and 2 can show and button 1 is
        // hidden. For button 0 the span is empty and nothing counts as repeated.
        const bool repeated =
            std::ranges::any_of(std::span(games_).first(game),
                                [&](const auto& earlier) { return earlier.scene == scene; });
        setup_.btnGames[game]->setActive(!scene.empty() && !repeated &&
                                         SceneManager::hasScene(scene));
    }
    if (episode) setup_.showEpisode(*episode, isVideo);
    setup_.imgVideo->setActive(!isVideo);
    setup_.imgSong->setActive(isVideo);
    setup_.btnPlayNextVideo->setActive(isVideo);
    setup_.btnPlayNextSong->setActive(!isVideo);
    // Taken as the screen opens, so the time spent choosing here is not counted as watching.
    if (const auto tracker = trackerOf<SongAnalyticsTracker>()) tracker->setLengthWatched();
}

const Episode* VideoEndScreenController::episodeOnShow() const {
    return ParentsSectionData::findEpisode(keyWord);
}

// Tells the caller to stop, and has already shown the connection popup when it returns true. The
// three film handlers ask it before they change hub() or report anything, so a refused press
// leaves no trace there. Games do not ask it.
bool VideoEndScreenController::refusedOffline() const {
    if (device().isOnline()) return false;
    setup_.connectionError->popUpButtons();
    return true;
}

void VideoEndScreenController::onGameClicked(int game) {
    const auto& chosen = games_.at(game);
    if (chosen.scene.empty()) return;
    appSounds().playButtonCategorySfx();
    nameTheViewing(currName);
    hub().activeSection = "categoryGamesButton";
    // The games wheel opens on the game that was chosen, if it is one of its own.
    if (const int position = ParentsSectionData::gamePosition(chosen.scene); position >= 0) {
        hub().setUserSelection(AppManager::SectionTypes::game, position);
    }
    report(chosen.analyticsName, "game");
    hub().setSceneToLoad(chosen.scene);
    hub().showLoadingScreen(false);
}

void VideoEndScreenController::onReplayClicked() {
    appSounds().playButtonCategorySfx();
    if (refusedOffline()) return;
    const auto* episode = episodeOnShow();
    if (!episode) return;
    isVideo ? hub().setActiveVideo(episode->buttonName) : hub().setActiveSong(episode->buttonName);
    // The replay mark has to be set before report(), which captures the viewing.
    if (const auto tracker = trackerOf<SongAnalyticsTracker>()) tracker->setSongReplayed(true);
    nameTheViewing(episode->mediaName);
    report(episode->mediaName, kindName(isVideo));
    play(*episode, isVideo);
}

void VideoEndScreenController::onNextVideoSongClicked() {
    appSounds().playButtonCategorySfx();
    if (refusedOffline()) return;
    const auto& order = ParentsSectionData::episodes();
    const auto at = std::ranges::find(order, keyWord, &Episode::buttonName);
    // After the last episode the order starts again at the first, and a keyWord that is not in the
    // list leads there too. With three episodes, the one at 0 is followed by 1, and the one at 2
    // by 0.
    const auto& next = at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1);
    if (SceneManager::activeScene() == Scenes::VIDEOS_SCREEN) {
        hub().setActiveVideo(next.buttonName);
    } else {
        hub().setActiveSong(next.buttonName);
    }
    // The viewing keeps the name of the film just seen; the next film appears only as the choice.
    nameTheViewing(currName);
    report(next.mediaName, kindName(isVideo));
    play(next, isVideo);
}

void VideoEndScreenController::onPlayVideoSongClicked() {
    appSounds().playButtonCategorySfx();
    if (refusedOffline()) return;
    const auto* episode = episodeOnShow();
    if (!episode) return;
    // Flipped first, so that hub(), the report and play() all get the kind about to be played.
    // After a song, isVideo turns from false to true and the choice is reported as "video".
    isVideo = !isVideo;
    isVideo ? hub().setActiveVideo(episode->buttonName) : hub().setActiveSong(episode->buttonName);
    report(episode->mediaName, kindName(isVideo));
    play(*episode, isVideo);
}

void VideoEndScreenController::play(const Episode& episode, bool video) {
    if (const auto wheel = SceneManager::root().getInChildren<MediaSectionRotator>()) {
        wheel->applyVideoClick(episodeMediaId(episode.type, video), episode.mediaName);
    }
    // The screen goes away even when no wheel was found to play the film.
    after(hideDelay, "hideAfterDelay", [this] { object().setActive(false); });
}

}  // namespace Nimbrook
