// An episode's card on the parents' screen: its picture, its title and its tip, which is read aloud
// two seconds after the card opens. From here the episode's film, its song and its first game can
// be played. Closing the card ends its analytics session.
//
// The card's object is active, at scale 0, when the scene starts, so that it can register itself
// with the hub; the episode buttons open it through there.
#pragma once

#include <array>
#include <vector>

#include "core/catalogue/ParentsSectionData.h"
#include "home/parents/EpisodeCards.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class Button;
class Image;
class PopUpController;
class ScrollView;
class Text;
class VideoUrlParserController;

class DetailsParentsController : public Component {
public:
    using ButtonType = ParentsSectionData::ButtonType;
    using ContentType = ParentsSectionData::ContentType;

    struct Setup {
        Handle<ScrollView> detailsTxtParent;
        // The tip, the content of the scroll view; it grows to the tip's height.
        Handle<Text> txtDetails;
        Handle<Image> txtTitleImg;
        Handle<Text> txtTitle;
        Handle<Button> btnListen, btnMute, btnClose;
        Handle<Object> popupDetails, faderMask;
        Handle<Button> btnVideo, btnSong, btnGame;
        // The scene's other sounds, which every way out of the card stops.
        Handle<AudioSource> audioSource;
        Handle<PopUpController> connectionError;
    };

    explicit DetailsParentsController(Setup setup) : setup_(std::move(setup)) {}

    void setData(ButtonType activeSection, const EpisodeCard& card, std::string mediaName);
    void playAudioVO();
    void onListen();
    void onClose();
    void onVideoClicked() { playMedia(ContentType::videos); }
    void onSongClicked() { playMedia(ContentType::songs); }
    void onGameClicked();
    // The player's call back, however the film ended; the card is open again afterwards.
    void onDone();

    ButtonType activeSection = ButtonType::TRY_NEW_THINGS;
    std::string mediaName;
    bool isMute = false;
    // The song, video and listen buttons, which bounce in as the card opens.
    std::vector<Handle<Object>> listBtns;

    void OnStarted() override;
    void OnDisabled() override;

private:
    void playMedia(ContentType type);
    void onRetrieveSuccess(const std::vector<std::string>& urls);
    void onRetrieveFailed();
    void bounceButtons();
    void bounceBackButtons();
    Routine ScrollToTop();
    void stopSounds();

    Setup setup_;
    Handle<VideoUrlParserController> links_;
};

}  // namespace Nimbrook
