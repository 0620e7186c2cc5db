// The wheel of the songs screen and of the videos screen: one button for each of the 18 episodes.
// A tap on the centred one looks its film up, plays it over the whole window and then opens the
// video end screen, whose buttons come back here to play the next film.
#pragma once

#include <string>
#include <vector>

#include "core/AppManager.h"
#include "home/media/Films.h"
#include "home/wheel/TitleVoice.h"
#include "home/wheel/Wheel.h"

namespace Nimbrook {

class PopUpController;

enum class MediaKind { song, video };

struct MediaSectionSetup {
    MediaKind kind;
    Handle<Object> videoEndScreen;
    Handle<PopUpController> connectionError;
    // For each button; one whose entry is empty cannot be played. A song without an episode
    // plays the id that its entry names.
    std::vector<std::string> listOfVideoLinks;
    // Each button's title, said as it comes to the middle.
    std::vector<AudioClip> titles;
};

class MediaSectionRotator : public Wheel {
public:
    MediaSectionRotator(WheelParts parts, std::vector<WheelButton> buttons,
                        MediaSectionSetup setup);

    // The one play entry. With an empty `url` it plays the centred episode and remembers it;
    // the end screen passes the id that it chose. Refused while a film is being looked up or
    // played.
    void applyVideoClick(const std::string& url, const std::string& name);
    bool isPlaying() const { return playing_; }

    void onRetrieveSuccess(const std::vector<std::string>& listUrls);
    void onRetrieveFailed();
    void onVideoFinished();

    void OnCreated() override;
    void OnStarted() override;

protected:
    void onBuilt() override;
    bool acceptsInput() const override;
    void onCenterTapped() override;
    void onButtonSwapped() override { sayTitle(0); }

private:
    AppManager::SectionTypes sectionType() const;
    // To the stored selection, and on to play it when a notification led here.
    void navigateToActiveButton();
    void setActiveMedia(const std::string& episodeKey) const;
    std::string episodeId(const std::string& episodeKey, int buttonIndex) const;
    void sayTitle(float delay);

    MediaSectionSetup setup_;
    Handle<VideoUrlParserController> links_;
    TitleVoice titles_;
    bool playing_ = false;
};

}  // namespace Nimbrook
