// After a song or a video: the episode's games, a replay, the next episode of the same kind, and
// the other kind of the same episode. Each choice is reported with the viewing, and either opens a
// game or plays the next film through the screen's wheel.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/ParentsSectionData.h"
#include "platform/Runtime.h"

namespace Nimbrook {

class PopUpController;

class VideoEndScreenController : public Component {
public:
    struct Setup {
        std::array<Handle<Object>, 3> btnGames;
        Handle<Object> btnReplay;
        Handle<Object> btnPlayNextVideo;
        Handle<Object> btnPlayNextSong;
        Handle<Object> btnVideoSong;
        // The switch's badge: the video sign after a song, the song sign after a video.
        Handle<Object> imgVideo;
        Handle<Object> imgSong;
        Handle<PopUpController> connectionError;
        // Fills the buttons' pictures for the episode and the kind just seen.
        std::function<void(const ParentsSectionData::Episode&, bool isVideo)> showEpisode;
    };

    explicit VideoEndScreenController(Setup setup) : setup_(std::move(setup)) {}

    void onGameClicked(int game);
    void onReplayClicked();
    void onNextVideoSongClicked();
    void onPlayVideoSongClicked();

    bool isVideo = true;
    std::string keyWord;
    // The name, in analytics, of the episode on show.
    std::string currName;

    void OnCreated() override;
    void OnEnabled() override;

private:
    void play(const ParentsSectionData::Episode& episode, bool video);
    bool refusedOffline() const;
    const ParentsSectionData::Episode* episodeOnShow() const;

    Setup setup_;
    std::array<ParentsSectionData::EpisodeGame, 3> games_;
};

}  // namespace Nimbrook
