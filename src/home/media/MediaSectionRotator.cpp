/*
 * Runs the wheel of songs or videos from its stored selection to the film and back. A tap, a
 * notification or the end screen enters at applyVideoClick, which sets playing_, pauses the app
 * and asks for the film's link; the answer goes to the film player or to the failure path. Both
 * roads end in onVideoFinished, which clears playing_ and, unless a flag forbids it, opens the end
 * screen. While playing_ is set or that screen is active, the wheel takes no input.
 */
#include "home/media/MediaSectionRotator.h"

#include "core/Scenes.h"
#include "core/popups/PopUpController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/device/Device.h"

namespace Nimbrook {
MediaSectionRotator::MediaSectionRotator(WheelParts parts, std::vector<WheelButton> buttons,
                                         MediaSectionSetup setup)
    : Wheel(std::move(parts), std::move(buttons)), setup_(std::move(setup)) {}

void MediaSectionRotator::OnCreated() {
    links_ = object().get<VideoUrlParserController>();
    if (!links_) links_ = object().add<VideoUrlParserController>();
}

void MediaSectionRotator::OnStarted() {
    setup_.videoEndScreen->setActive(false);
    hub().setBackPressed = false;
    if (const auto details = hub().parentSectionDetailsPopup) details->setActive(false);
    Wheel::OnStarted();
}

AppManager::SectionTypes MediaSectionRotator::sectionType() const {
    return setup_.kind == MediaKind::song ? AppManager::SectionTypes::song
                                          : AppManager::SectionTypes::video;
}

void MediaSectionRotator::onBuilt() {
    navigateToActiveButton();
    hub().hideLoadingScreen(overlayDelay, true);
    sayTitle(titleAfterOverlay);
}

void MediaSectionRotator::navigateToActiveButton() {
    centerOn(hub().getUserSelection(sectionType()));
    // The videos' wheel also opens the overlay as it centres; opening it again changes nothing.
    if (setup_.kind == MediaKind::video) hub().hideLoadingScreen(overlayDelay, true);
    if (hub().isFromPushNotification) {
        // The empty url plays the centred episode, so centerOn() must have run before. The flag is
        // cleared first, so one notification starts one film.
        after(0, [this] {
            hub().isFromPushNotification = false;
            applyVideoClick("", "");
        });
    }
}

void MediaSectionRotator::sayTitle(float delay) {
    // A negative index turns into a huge unsigned one and fails the same test as one past the end.
    const auto index = static_cast<std::size_t>(buttonIndex());
    if (index >= setup_.titles.size()) return;
    titles_.read(*this, centeredButton().name, setup_.titles[index], {.delay = delay});
}

bool MediaSectionRotator::acceptsInput() const {
    // The overlay and the end screen lift the pause as they close, each under the other.
    return Wheel::acceptsInput() && !playing_ && !setup_.videoEndScreen->isActiveSelf();
}

void MediaSectionRotator::onCenterTapped() {
    const auto index = static_cast<std::size_t>(buttonIndex());
    if (index < setup_.listOfVideoLinks.size() && !setup_.listOfVideoLinks[index].empty()) {
        applyVideoClick("", "");
        return;
    }
    // A button that cannot be played is dragged on, as if the press went on.
    resumePress();
    checkRotation();
}

void MediaSectionRotator::applyVideoClick(const std::string& url, const std::string& /*name*/) {
    if (playing_) return;
    if (!device().isOnline()) {
        setup_.connectionError->popUpButtons();
        dropPress();
        return;
    }
    // A back during an earlier film must not take this one's end screen away.
    hub().setBackPressed = false;
    // Set after the online test, so a tap without a connection leaves the wheel free for another
    // try.
    playing_ = true;
    hub().showLoadingScreen(true);

    // An id from the end screen is played as it is: the stored selection and the active episode
    // are not touched here, since the centred button need not be the one that is played.
    std::string id = url;
    if (id.empty()) {
        centeredButton().punch();
        const auto& key = centeredButton().name;
        id = episodeId(key, buttonIndex());
        setActiveMedia(key);
        hub().setUserSelection(sectionType(), buttonIndex());
    }
    hub().setPaused(true);
    appSounds().playButtonCategorySfx();
    titles_.stop(*this);
    links_->retrieveURLs(
        id, {this, [this](const std::vector<std::string>& urls) { onRetrieveSuccess(urls); }},
        {this, [this] { onRetrieveFailed(); }});
}

// The episode found by the button's name wins. Failing that, a song takes its own entry in
// listOfVideoLinks, and a video gets an empty id.
std::string MediaSectionRotator::episodeId(const std::string& episodeKey, int buttonIndex) const {
    if (const auto* episode = ParentsSectionData::findEpisode(episodeKey)) {
        return episodeMediaId(episode->type, setup_.kind == MediaKind::video);
    }
    const auto index = static_cast<std::size_t>(buttonIndex);
    if (setup_.kind == MediaKind::song && index < setup_.listOfVideoLinks.size()) {
        return setup_.listOfVideoLinks[index];
    }
    return "";
}

void MediaSectionRotator::setActiveMedia(const std::string& episodeKey) const {
    if (setup_.kind == MediaKind::video || SceneManager::activeScene() == Scenes::VIDEOS_SCREEN) {
        hub().setActiveVideo(episodeKey);
    } else {
        hub().setActiveSong(episodeKey);
    }
}

void MediaSectionRotator::onRetrieveSuccess(const std::vector<std::string>& listUrls) {
    const auto player = FilmPlayer::find();
    // The call of front() below needs at least one link, so an empty list counts as a failure.
    if (!player || listUrls.empty()) {
        onRetrieveFailed();
        return;
    }
    player->PlayVideo(listUrls.front(), object().name, true, {this, [this] { onVideoFinished(); }});
}

void MediaSectionRotator::onRetrieveFailed() {
    onVideoFinished();
    // Nothing was played: the overlay goes, and with it the pause, and the wheel is as it was.
    hub().hideLoadingScreen(overlayDelay, true);
}

void MediaSectionRotator::onVideoFinished() {
    playing_ = false;
    if (!hub().showVideoEndScreen) return;
    // A back press during the film is used up here, so that it holds back one end screen and not
    // the next one too.
    if (hub().setBackPressed) {
        hub().setBackPressed = false;
        return;
    }
    // The player takes its overlay away after this call, and that lifts the pause again; from then
    // on the active end screen is what holds the wheel, through acceptsInput().
    hub().setPaused(true);
    setup_.videoEndScreen->setActive(true);
    setup_.videoEndScreen->get<PopUpController>()->popUpButtons();
}

}  // namespace Nimbrook
