/*
 * Builds the songs and the videos screen through one builder that takes the kind. The wheel's
 * button pictures, spoken titles and play marks all follow mediaWheelOrder(), so one index fits
 * them all. An episode is drawn as a scene inside a television or a tambourine, and the end screen
 * uses the same drawing for the button that leads to the other kind. The end screen is built once
 * with an empty title and blank cards, and its showEpisode function fills them in for an episode.
 */
#include "home/media/MediaScenes.h"

#include <tuple>

#include "core/Look.h"
#include "core/catalogue/Games.h"
#include "core/motion/CastMember.h"
#include "core/motion/Liveliness.h"
#include "core/popups/Popups.h"
#include "core/sound/SceneMusic.h"
#include "home/media/EpisodeLooks.h"
#include "home/media/MediaSectionRotator.h"
#include "home/media/SongAnalyticsTracker.h"
#include "home/media/VideoEndScreenController.h"
#include "home/wheel/WheelScenery.h"

namespace Nimbrook {
namespace {

using ParentsSectionData::Episode;

// In the units of a wheel's art, where the screen is ten high.
constexpr Vec2 mediaPlace{0, 0.85f};
constexpr float televisionScale = 0.6f;
constexpr float tambourineScale = 0.74f;
constexpr float titleY = -2.35f;
constexpr float noteScale = 1.2f;
constexpr float noteBob = 0.25f;
constexpr float noteSway = 10;
constexpr float signSway = 8;

// The end screen's, in canvas units.
constexpr float bannerY = 375;
constexpr Vec2 bannerSize{780, 190};
constexpr Vec2 titleSize{640, 120};
constexpr float gamesY = 55;
constexpr float gameGap = 450;
constexpr Vec2 gameCardSize{400, 309};
constexpr float actionsY = -345;
constexpr float actionGap = 330;
constexpr Vec2 actionSize{220, 232};
constexpr float switchSize = 300;
constexpr float castInset = 170;
constexpr float castY = -350;
constexpr float castScale = 0.75f;

// What an episode is shown in: a television for its video, a tambourine for its song.
struct MediaFrame {
    const char* name;
    const char* picture;
    // Where the episode's scene is, and the sign that tells the kind apart.
    const char* sceneSheet;
    const char* sign;
    Vec2 signAt;
    float signScale;
};

constexpr MediaFrame television{"television",       "media/television", "episodes/",
                                "media/video-sign", {3.05f, -2.2f},     1.5f};
constexpr MediaFrame tambourine{"tambourine",      "media/tambourine", "episodes-round/",
                                "media/song-sign", {2.3f, -2.3f},      1.3f};

// Draws the frame at order 5, the scene over it at 6 and the sign over both at 7. The end screen
// leaves the sign out because its switch button carries signs of its own.
Object& addFramedEpisode(Object& parent, const EpisodeLook& look, const MediaFrame& frame,
                         bool withSign = true) {
    auto& framed = parent.child(frame.name);
    framed.sprite(frame.picture, 5);
    framed.child("scene").sprite(frame.sceneSheet + look.picture, 6);
    if (withSign)
        framed.child("sign").at(frame.signAt).scaled(frame.signScale).sprite(frame.sign, 7);
    return framed;
}

void describeEpisodeButton(Object& button, const EpisodeLook& look, MediaKind kind) {
    auto& art = addWheelArt(button);
    auto& stand = art.child("media").at(mediaPlace);
    if (kind == MediaKind::video) {
        Liveliness::bob(addFramedEpisode(stand, look, television).scaled(televisionScale), 0.08f,
                        3.2f);
    } else {
        // The drum stands while its notes dance about it and its sign rocks: a screen left alone
        // redraws the small things that move, and not the whole drum with the sky behind it.
        auto& drum = addFramedEpisode(stand, look, tambourine).scaled(tambourineScale);
        // The sign is looked up by the name that addFramedEpisode gave it, so this drum must be
        // made with its sign.
        Liveliness::sway(*drum.find("sign"), signSway, 2.6f);
        struct Note {
            Vec2 at;
            Picture picture;
            Color color;
            float bobSeconds, swaySeconds;
        };
        const Note notes[] = {{{-2.9f, 1.4f}, "media/note", Palette::yellow, 2, 3},
                              {{2.8f, 2.1f}, "media/notes", Palette::pink, 2.4f, 3.3f},
                              {{-2.4f, -0.6f}, "media/note", Palette::blue, 2.8f, 3.6f}};
        for (const auto& note : notes) {
            // The notes hang on the stand beside the drum, not in it, so the drum's 0.74 does not
            // shrink them; order 8 puts them in front of the sign.
            auto& floating = stand.child("note").at(note.at).scaled(noteScale);
            floating.sprite(note.picture, 8).tinted(note.color);
            Liveliness::sway(Liveliness::bob(floating, noteBob, note.bobSeconds), noteSway,
                             note.swaySeconds);
        }
    }
    addTitlePlate(art, kind == MediaKind::video ? look.videoTitle : look.songTitle).at(0, titleY);
}

// An episode whose song and video have one title has one line for both.
AudioClip spokenTitle(const EpisodeLook& look, MediaKind kind) {
    // For example, breathing has the same text twice and reads episode-titles/breathing, while
    // jobs reads episode-titles/jobs-song or episode-titles/jobs-video. The texts must match to
    // the letter, vowel marks included, to share a line.
    if (look.songTitle == look.videoTitle) return "episode-titles/" + look.picture;
    return "episode-titles/" + look.picture + (kind == MediaKind::song ? "-song" : "-video");
}

std::vector<WheelButton> episodeButtons(MediaKind kind) {
    std::vector<WheelButton> buttons;
    for (const auto& look : mediaWheelOrder()) {
        // The look is held by reference, which works because the table lives as long as the
        // program; the kind is copied, since it is a parameter that ends with this call.
        buttons.push_back(
            {ParentsSectionData::episode(look.episode).buttonName,
             [&look, kind](Object& button) { describeEpisodeButton(button, look, kind); }});
    }
    return buttons;
}

Object& addActionButton(const Popup& popup, std::string name, Picture picture, float x) {
    auto& button = popup.addButton(std::move(name), std::move(picture), {x, actionsY});
    button.sized(actionSize.x, actionSize.y);
    return button;
}

// Games, replay, next, and the other kind of the same episode.
Object& buildVideoEndScreen(Object& scene, PopUpController& connectionError) {
    const Popup popup = addPopup(scene, "videoEndScreen");
    auto& content = popup.content;
    // The wheel's own title would read through a shade as a second one: cover it, as the games'
    // end screen does.
    content.child("backdrop").sprite("end/backdrop");

    auto& banner = content.child("banner").at(0, bannerY);
    banner.child("board").sized(bannerSize.x, bannerSize.y).image("ui/banner");
    auto& title =
        banner.child("title").at(0, -6).sized(titleSize.x, titleSize.y).text("", 64, Palette::ink);
    title.get<Text>()->shrinkToFit = true;
    // The side is -1 for left and 1 for right. Negated, it gives 170 from the left edge and -170
    // from the right one, so both figures stand inwards.
    for (const auto& [who, pose, side] :
         {std::tuple{"vesko", "wave", -1.f}, {"mirel", "cheer", 1.f}}) {
        addCastMember(content, who, pose)
            .object()
            .anchored(side < 0 ? Anchor::left : Anchor::right)
            .at(-side * castInset, castY)
            .scaled(castScale)
            .ordered(1);
    }

    std::array<Handle<Object>, 3> games;
    for (int game = 0; game < 3; ++game) {
        auto& card = popup.addButton(fmt::format("btnGame{}", game + 1), {}, {0, gamesY});
        card.sized(gameCardSize.x, gameCardSize.y);
        games[game] = card;
    }
    auto& replay = addActionButton(popup, "btnReplay", "ui/replay", actionGap);
    auto& toOther = popup.addButton("btnVideoSong", {}, {0, actionsY});
    toOther.sized(switchSize, switchSize);
    // The button's own image is fully transparent: what is seen is the framed episode that
    // showEpisode puts inside it.
    toOther.get<Image>()->color = Color::rgb(0xFFFFFF, 0);
    auto& nextVideo = addActionButton(popup, "btnPlayNextVideo", "media/next-video", -actionGap);
    // This stands at the same spot as the button for the next video, so the two would cover each
    // other if both were active.
    auto& nextSong = addActionButton(popup, "btnPlayNextSong", "media/next-song", -actionGap);

    auto& screen = popup.controller.object();
    // The handles are captured by value because the function is run after this builder has
    // returned. It reads which cards are active, so the caller must switch the cards on or off
    // first.
    auto showEpisode = [games, toOther = Handle<Object>(toOther), title = Handle<Object>(title)](
                           const Episode& episode, bool isVideo) {
        const auto& look = lookOf(episode.type);
        title->get<Text>()->text = isVideo ? look.videoTitle : look.songTitle;
        // The games that exist stand side by side, the first at the right.
        int shown = 0;
        for (int n = 0; n < 3; ++n) shown += games[n]->isActiveSelf() ? 1 : 0;
        // The row is centred on 0: three cards start at 450 * 2 / 2 = 450 and go on to 0 and -450,
        // two stand at 225 and -225, one stands at 0. An inactive card takes no place.
        float x = gameGap * static_cast<float>(shown - 1) / 2;
        for (int n = 0; n < 3; ++n) {
            const auto& game = episode.games[n];
            if (!games[n]->isActiveSelf()) continue;
            games[n]->get<Image>()->picture = gameCard(game.scene);
            games[n]->localPosition.x = x;
            x -= gameGap;
        }
        // Without this a second call would pile a new frame on the old one. Going by the frame's
        // name spares the two signs, which are children of the same button.
        for (const auto& old : toOther->children()) {
            if (old->name == television.name || old->name == tambourine.name) old->destroy();
        }
        auto& other = addFramedEpisode(*toOther, look, isVideo ? tambourine : television, false);
        other.scaled(isVideo ? 0.45f : 0.36f);
    };
    auto& imgVideo =
        toOther.child("imgVideo").at(105, -100).sized(110, 116).image("media/video-sign");
    auto& imgSong = toOther.child("imgSong").at(105, -100).sized(110, 116).image("media/song-sign");
    // The frame is added later than the signs, at orders 5 and 6, so the signs need a higher one
    // to stay in front.
    imgVideo.ordered(8);
    imgSong.ordered(8);

    screen.add<VideoEndScreenController>({.btnGames = games,
                                          .btnReplay = replay,
                                          .btnPlayNextVideo = nextVideo,
                                          .btnPlayNextSong = nextSong,
                                          .btnVideoSong = toOther,
                                          .imgVideo = imgVideo,
                                          .imgSong = imgSong,
                                          .connectionError = connectionError,
                                          .showEpisode = showEpisode});
    // The wheel switches this object on and off and takes the PopUpController from it, so it must
    // be the controller's object and not the content.
    return screen;
}

void buildMediaScene(Object& scene, MediaKind kind) {
    const auto parts =
        buildWheelScenery(scene, kind == MediaKind::video ? WheelSky::night : WheelSky::morning);
    scene.child("music").add<SceneMusic>(
        {.clip = kind == MediaKind::video ? "media-music/videos" : "media-music/songs"});

    auto& connectionError = addConnectionLostPopup(scene);
    auto& endScreen = buildVideoEndScreen(scene, connectionError);
    // The wheel finds the player through FilmPlayer::find() and not by a handle; without one in
    // the scene, a link that was found would still end as a failure.
    addFilmPlayer(scene);
    auto& analytics = scene.child("analytics");
    addTracker<SongAnalyticsTracker>(analytics);
    analytics.add<SongsSectionAnalyticsTracker>();

    // Every button plays its episode.
    const std::vector<std::string> playable(mediaWheelOrder().size(), "play");
    std::vector<AudioClip> titles;
    for (const auto& look : mediaWheelOrder()) titles.push_back(spokenTitle(look, kind));
    // The wheel tests a play mark just for being filled; the id to play comes from the episode
    // that the button's name leads to.
    MediaSectionSetup setup{.kind = kind,
                            .videoEndScreen = endScreen,
                            .connectionError = connectionError,
                            .listOfVideoLinks = playable,
                            .titles = std::move(titles)};
    auto& rotator = scene.child(kind == MediaKind::video ? "videosWheel" : "songsWheel");
    // Added before the wheel, which takes the parser from its own object as it is created.
    rotator.add<VideoUrlParserController>();
    rotator.add<MediaSectionRotator>(parts, episodeButtons(kind), std::move(setup));
}

}  // namespace

void buildSongsScene(Object& scene) {
    buildMediaScene(scene, MediaKind::song);
}

void buildVideosScene(Object& scene) {
    buildMediaScene(scene, MediaKind::video);
}

}  // namespace Nimbrook
