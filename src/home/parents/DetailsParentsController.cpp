/*
 * Runs one episode's card from opening to closing. setData fills it, starts the opening animation
 * and sets a timer for the spoken tip; the buttons wired in OnStarted then lead to the listen
 * toggle, to playMedia or to the game. playMedia asks the link parser for a film's addresses, and
 * its callbacks either pass the first to the player or lift the loading overlay. activeSection,
 * stored by setData, is what the speech, the media and the game are looked up by. Parts that
 * animate in rest at scale 0, so closing and disabling both bring them back there for the next
 * opening.
 */
#include "home/parents/DetailsParentsController.h"

#include "analytics/Tracker.h"
#include "core/AppManager.h"
#include "core/popups/PopUpController.h"
#include "core/sound/SfxAppManager.h"
#include "core/sound/Speech.h"
#include "home/media/Films.h"
#include "home/parents/ParentsTrackers.h"
#include "platform/Runtime.h"
#include "platform/device/Device.h"

namespace Nimbrook {

namespace {

constexpr float faderSeconds = 0.7f;
constexpr float faderScale = 50;
constexpr float panelDelay = 0.25f;
constexpr float panelSeconds = 0.6f;
constexpr float closeButtonSeconds = 0.2f;
constexpr float tipDelay = 2;
constexpr float bounceInterval = 0.2f;
constexpr float bounceSeconds = 0.25f;
constexpr float bounceBackInterval = 0.07f;
constexpr float bounceBackSeconds = 0.2f;
constexpr float closingFaderSeconds = 0.85f;
constexpr float closingPanelSeconds = 0.4f;
// Shorter ids are placeholders that no service knows.
constexpr std::size_t shortestId = 6;
constexpr float overlayDelayWithoutFilm = 1.3f;

Handle<ParentsInnerSectionAnalyticsTracker> innerTracker() {
    return trackerOf<ParentsInnerSectionAnalyticsTracker>();
}

}  // namespace

void DetailsParentsController::OnStarted() {
    hub().parentSectionDetailsPopup = object();
    // onListen flips the active flags of listen and mute together, so the two must start out
    // opposite, with isMute false while listen is the one shown.
    setup_.btnMute->object().setActive(false);
    isMute = false;
    setup_.btnClose->onClick.add(this, [this] { onClose(); });
    setup_.btnListen->onClick.add(this, [this] { onListen(); });
    setup_.btnMute->onClick.add(this, [this] { onListen(); });
    setup_.btnVideo->onClick.add(this, [this] { onVideoClicked(); });
    setup_.btnSong->onClick.add(this, [this] { onSongClicked(); });
    setup_.btnGame->onClick.add(this, [this] { onGameClicked(); });
    // Mute and game are left out: they keep their own scale and simply grow with the panel that
    // holds them.
    listBtns = {setup_.btnSong->object(), setup_.btnVideo->object(), setup_.btnListen->object()};
    for (const auto& hidden :
         {setup_.popupDetails, Handle<Object>(setup_.btnClose->object()), setup_.faderMask}) {
        hidden->scale = {0, 0};
    }
    for (const auto& button : listBtns) button->scale = {0, 0};
    links_ = object().add<VideoUrlParserController>();
}

void DetailsParentsController::setData(ButtonType section, const EpisodeCard& card,
                                       std::string name) {
    // onClose leaves the object inactive, so each opening has to switch it on again.
    object().setActive(true);
    mediaName = std::move(name);
    activeSection = section;
    // An episode none of whose games this build holds has nothing for the game button to open.
    setup_.btnGame->object().setActive(ParentsSectionData::firstGameOfThisBuild(section) !=
                                       nullptr);
    setup_.txtTitleImg->picture = card.picture;
    setup_.txtTitle->text = card.title;
    auto& tip = *setup_.txtDetails;
    tip.text = card.tip;
    // The content is at least as tall as the view. With a view of 470, a tip 300 tall still gets
    // 470, while one 900 tall gets 900 and leaves 430 to scroll.
    tip.object().size.y = std::max(tip.bounds().size().y, setup_.detailsTxtParent->object().size.y);

    if (const auto screen = trackerOf<ParentsSectionAnalyticsTracker>()) {
        screen->setInteractedSectionCounter();
    }
    if (const auto inner = innerTracker()) {
        inner->screenName = ParentsInnerSectionAnalyticsTracker::innerScreenName;
        inner->setSectionName(mediaName);
    }
    hub().sfxAppManager->playBgPopupSfx();
    setup_.faderMask->scaleTo(faderScale, faderSeconds).ease(Ease::InOutCubic);
    setup_.popupDetails->scaleTo(1, panelSeconds)
        .delay(panelDelay)
        .ease(Ease::OutBack)
        .onComplete(this, [this] {
            startRoutine(ScrollToTop());
            bounceButtons();
            setup_.btnClose->object().scaleTo(1, closeButtonSeconds).ease(Ease::OutBack);
        });
    after(tipDelay, "playAudioVO", [this] { playAudioVO(); });
}

Routine DetailsParentsController::ScrollToTop() {
    // Setting the position waits for the end of the frame, after the new tip's height has been
    // set.
    co_await endOfFrame();
    setup_.detailsTxtParent->setValue(0);
}

void DetailsParentsController::bounceButtons() {
    for (std::size_t index = 0; index < listBtns.size(); ++index) {
        auto& button = *listBtns[index];
        // An earlier tween, perhaps still waiting in its delay, would otherwise work on the same
        // scale as the new one.
        button.killTweens();
        button.scaleTo(1, bounceSeconds)
            .delay(bounceInterval * static_cast<float>(index))
            .ease(Ease::OutBack)
            .onStart(this, [] { hub().sfxAppManager->playButtonSmallPopupSfx(); });
    }
}

void DetailsParentsController::bounceBackButtons() {
    for (std::size_t index = 0; index < listBtns.size(); ++index) {
        auto& button = *listBtns[index];
        button.killTweens();
        button.scaleTo(0, bounceBackSeconds)
            .delay(bounceBackInterval * static_cast<float>(index))
            .ease(Ease::InBack);
    }
}

void DetailsParentsController::playAudioVO() {
    const int episode = static_cast<int>(activeSection);
    // A section outside the catalogue has no tip to speak, so the call ends silently.
    if (episode < 0 || episode >= static_cast<int>(ParentsSectionData::episodes().size())) return;
    // The card's object is passed as the speaker; stopSounds and onListen give hush the same
    // object to end this speech.
    speech().say(spokenTip(activeSection), Turn::interrupt, object());
}

void DetailsParentsController::onListen() {
    hub().sfxAppManager->playButtonCategorySfx();
    auto& mute = setup_.btnMute->object();
    auto& listen = setup_.btnListen->object();
    mute.setActive(!mute.isActiveSelf());
    listen.setActive(!listen.isActiveSelf());
    // wasMuted holds the state before the tap. On the first tap it is false while isMute becomes
    // true, so the speech is hushed; the second tap finds it true and says the tip again through
    // playAudioVO.
    const bool wasMuted = std::exchange(isMute, !isMute);
    const auto inner = innerTracker();
    if (wasMuted) {
        if (inner) inner->setIsUnmuteButtonClicked();
        playAudioVO();
    } else {
        if (inner) inner->setIsMuteButtonClicked();
        speech().hush(object());
    }
}

void DetailsParentsController::onClose() {
    const auto inner = innerTracker();
    if (inner) inner->setIsSectionExit();
    stopSounds();
    hub().sfxAppManager->playButtonCategorySfx();
    auto& closeButton = setup_.btnClose->object();
    // Tweens left from the opening go first, or a card closed while it still grows would be scaled
    // up and down at once.
    for (auto* tweening : {&*setup_.faderMask, &*setup_.popupDetails, &closeButton}) {
        tweening->killTweens();
    }
    hub().isHomeClicked = 1;
    hub().sfxAppManager->playBgPopupSfx();
    setup_.faderMask->scaleTo(Vec2(0, 0), closingFaderSeconds).ease(Ease::InOutCubic);
    // The panel's end, after 0.4 s, ends the card: the callback switches the object off.
    setup_.popupDetails->scaleTo(Vec2(0, 0), closingPanelSeconds)
        .ease(Ease::InBack)
        .onComplete(this, [this, &closeButton] {
            bounceBackButtons();
            setup_.popupDetails->scale = {0, 0};
            closeButton.scale = {0, 0};
            object().setActive(false);
        });
    // The exit is marked at the top of this method, so it is already set when the session's values
    // are gathered here.
    if (inner) inner->CaptureEvents();
}

// Covers the ways out that don't pass through onClose, such as leaving for a game. Each handle is
// tested first, so a part that is already gone is skipped.
void DetailsParentsController::OnDisabled() {
    for (const auto& hidden : {setup_.popupDetails, setup_.faderMask}) {
        if (hidden) hidden->scale = {0, 0};
    }
    if (setup_.btnClose) setup_.btnClose->object().scale = {0, 0};
    if (const auto inner = innerTracker()) inner->setIsSectionExit();
    for (const auto& button : listBtns) {
        if (button) button->scale = {0, 0};
    }
}

void DetailsParentsController::stopSounds() {
    speech().hush(object());
    // This source is optional: buildParentsScene makes the card without one.
    if (setup_.audioSource) setup_.audioSource->stop();
}

// Shared by film and song, which differ in the counter they set and the id they ask for. Being
// offline is checked before anything else, so that case leaves the speech running and counts no
// click. Once the loading screen is up, every path that ends without a film has to lift it again.
void DetailsParentsController::playMedia(ContentType type) {
    if (!device().isOnline()) {
        setup_.connectionError->popUpButtons();
        return;
    }
    if (const auto inner = innerTracker()) {
        type == ContentType::videos ? inner->setIsVideoClicked() : inner->setIsSongClicked();
    }
    stopSounds();
    hub().showLoadingScreen(true);
    hub().sfxAppManager->playButtonCategorySfx();
    const int episode = static_cast<int>(activeSection);
    std::string id;
    if (episode >= 0 && episode < static_cast<int>(ParentsSectionData::episodes().size())) {
        id = episodeMediaId(activeSection, type == ContentType::videos);
    }
    // An episode outside the catalogue leaves the id empty, so it ends here too. An id of 5
    // characters is turned away, one of 6 is looked up.
    if (id.size() < shortestId) {
        hub().hideLoadingScreen(overlayDelayWithoutFilm, true);
        return;
    }
    links_->retrieveURLs(
        id, {this, [this](const std::vector<std::string>& urls) { onRetrieveSuccess(urls); }},
        {this, [this] { onRetrieveFailed(); }});
}

void DetailsParentsController::onRetrieveSuccess(const std::vector<std::string>& urls) {
    const auto player = FilmPlayer::find();
    // An empty list, or a scene without a player, counts as a failed lookup, so the overlay is
    // lifted.
    if (!player || urls.empty()) {
        onRetrieveFailed();
        return;
    }
    // Songs play as films too.
    player->PlayVideo(urls.front(), object().name, true, {this, [this] { onDone(); }});
}

void DetailsParentsController::onRetrieveFailed() {
    // Nothing was watched, so the watched length stays as it was; the card must be usable again.
    hub().hideLoadingScreen(overlayDelayWithoutFilm, true);
}

void DetailsParentsController::onDone() {
    if (const auto inner = innerTracker()) inner->setLengthWatched();
}

// There is no online check here, unlike in playMedia. setData has already hidden the button for an
// episode without a game in this build.
void DetailsParentsController::onGameClicked() {
    stopSounds();
    hub().sfxAppManager->playButtonCategorySfx();
    ParentsSectionData::loadActiveSectionContent(activeSection, ContentType::games);
}

}  // namespace Nimbrook
