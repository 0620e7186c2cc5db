// The road from an episode to its film on screen: the episode's id at the video service, a link to
// the film's file, and the player that shows it over the whole window. Any screen may use it:
//
//     addFilmPlayer(scene);                                   // in the scene
//     auto& links = object().add<VideoUrlParserController>(); // beside the screen's rules
//     hub().showLoadingScreen(true);
//     links.retrieveURLs(episodeMediaId(episode, true), {this, [this](auto urls) {
//         FilmPlayer::find()->PlayVideo(urls.at(0), object().name, true, {this, [this] { ... }});
//     }}, {this, [this] { hub().hideLoadingScreen(); ... }});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ParentsSectionData.h"
#include "platform/Runtime.h"

namespace Nimbrook {

// The episode's song or video at the video service: the installation's id if it names one, else
// the catalogue's.
std::string episodeMediaId(ParentsSectionData::ButtonType episode, bool isVideo);

// Turns an id at the video service into a link to the tallest of its files that is not a stream.
// It asks the service that the installation names, or else one that the app runs on loopback.
// Whatever goes wrong (no answer within the time-out, an error, a reply that makes no sense, no
// http or https file) is logged and reported as a failure.
class VideoUrlParserController : public Component {
public:
    using OnRetrieveSuccess = Callback<std::vector<std::string>>;
    using OnRetrieveFailed = Callback<>;

    // The request goes out after a short wait. Of two requests under way, both answer to the
    // callbacks given last.
    void retrieveURLs(std::string videoID, OnRetrieveSuccess onSuccessCallback,
                      OnRetrieveFailed onFailedCallback);

private:
    Routine request(std::string videoID);
    void finish(const std::string& link);

    std::vector<std::string> listURLs_;
    OnRetrieveSuccess onSuccess_;
    OnRetrieveFailed onFailed_;
};

class FilmScreen;

// Plays one film at a time over the whole window, above the overlay, and says when it is over.
// Game time and the app's sounds stand still meanwhile. However the film ends (to its end, closed,
// back, or unplayable), the player waits 1.3 s, calls back, and then takes the overlay away.
class FilmPlayer : public Component {
public:
    using OnVideoComplete = Callback<>;

    explicit FilmPlayer(Handle<FilmScreen> screen) : screen_(screen) {}

    // The active scene's, if it has one.
    static Handle<FilmPlayer> find();

    // `name` is what the viewing is reported as, until the end screen names the episode.
    void PlayVideo(const std::string& url, const std::string& name, bool isVideo,
                   OnVideoComplete onVideoComplete);
    // From the start of a film to the end of its call back.
    bool isPlaying() const { return playing_; }

    // Before the call back of every film.
    Event<> VideoFinished;

    void OnDisabled() override;

private:
    Routine play(std::string url);

    Handle<FilmScreen> screen_;
    OnVideoComplete onVideoComplete_;
    bool playing_ = false;
    bool keptAwake_ = false;
};

// The player and its screen, for a scene that shows films.
FilmPlayer& addFilmPlayer(Object& scene);

}  // namespace Nimbrook
