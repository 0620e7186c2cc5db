/*
 * Plays one film from its link to the call back, and builds the objects it is shown on. PlayVideo
 * opens the analytics session, stores the callback and starts the play() routine, which shows the
 * FilmScreen and waits until it has closed. FilmScreen does the showing and the controls;
 * FilmPlayer looks after what surrounds it, namely the hub's end screen flag, the loading screen
 * and the screen's wakefulness. Leaving the scene midway goes through OnDisabled instead.
 */
#include "analytics/AnalyticsManager.h"
#include "core/AppManager.h"
#include "core/Look.h"
#include "home/media/Films.h"
#include "home/media/SongAnalyticsTracker.h"
#include "home/media/film/FilmScreen.h"

namespace Nimbrook {
namespace {

// Between the film's end and the call back, the overlay is seen alone.
constexpr float afterFilm = 1.3f;

// Above the overlay that covers the screen while the film is looked up.
constexpr int filmOrder = CanvasOrder::overlay + 50;
constexpr Vec2 buttonSize{170, 179};
constexpr float trayHeight = 170;
constexpr float trayMargin = 40;
constexpr float barHeight = 36;
constexpr float knobSize = 84;

}  // namespace

Handle<FilmPlayer> FilmPlayer::find() {
    return SceneManager::root().getInChildren<FilmPlayer>(Search::includeInactive);
}

void FilmPlayer::PlayVideo(const std::string& url, const std::string& name, bool /*isVideo*/,
                           OnVideoComplete onVideoComplete) {
    if (const auto songs = SceneManager::root().getInChildren<SongsSectionAnalyticsTracker>()) {
        songs->songName = name;
    }
    if (const auto tracker = trackerOf<SongAnalyticsTracker>()) {
        tracker->startSession();
        tracker->songName = name;
    }
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->StartSessionMainScreen("HomeScreen");
    }
    onVideoComplete_ = std::move(onVideoComplete);
    // There is one callback member, so a routine still waiting for an earlier film would call the
    // new film's callback as well if it were not stopped.
    stopRoutines();
    startRoutine(play(url));
}

Routine FilmPlayer::play(std::string url) {
    playing_ = true;
    hub().showVideoEndScreen = true;
    // Read before it is overwritten; both the routine's end and OnDisabled put this value back.
    keptAwake_ = Screen::isKeptAwake();
    Screen::setKeepAwake(true);

    screen_->show(url);
    // isShowing() is already true while the film is being opened, so the wait does not end before
    // the first picture. Closing by hand and reaching the film's end both finish it, and so does
    // the loss of the screen itself.
    co_await until([this] { return !screen_ || !screen_->isShowing(); });
    co_await seconds(afterFilm);

    VideoFinished();
    // The callback runs while showVideoEndScreen and playing_ are still set; both are cleared only
    // after it returns.
    onVideoComplete_();
    Screen::setKeepAwake(keptAwake_);
    hub().hideLoadingScreen(0, false);
    hub().showVideoEndScreen = false;
    playing_ = false;
}

// playing_ is cleared as it is tested, so the settings are put back once, and not at all after a
// film that ran to its end. The callback is not called from here.
void FilmPlayer::OnDisabled() {
    // The screen is left while a film plays: back must not think it still does.
    if (!std::exchange(playing_, false)) return;
    Screen::setKeepAwake(keptAwake_);
    hub().showVideoEndScreen = false;
}

// The canvas starts inactive until FilmScreen::show, and the picture until the first frame has
// arrived.
FilmPlayer& addFilmPlayer(Object& scene) {
    auto& player = scene.child("filmPlayer");
    auto& screen = player.canvas("filmScreen", filmOrder).inactive();
    screen.child("ground").stretched().fill(Color::rgb(0x000000)).touchable();
    auto& picture = screen.child("picture").stretched().inactive();

    auto& controls = screen.child("controls").stretched();
    // Offsets are to the button's centre: -40 - 85 = -125 across and -40 - 89.5 = -129.5 down
    // leave a margin of 40 at both edges.
    auto& close = controls.child("btnClose")
                      .anchored(Anchor::topRight)
                      .at(-trayMargin - buttonSize.x / 2, -trayMargin - buttonSize.y / 2)
                      .sized(buttonSize.x, buttonSize.y);
    close.image("ui/close").button();

    auto& tray = controls.child("tray")
                     .anchored(Anchor::bottom)
                     .stretched({0, 0}, {1, 0})
                     .sized(-2 * trayMargin, trayHeight)
                     .at(0, trayMargin + trayHeight / 2)
                     .image("media/tray");
    auto& pause = tray.child("btnPause")
                      .anchored(Anchor::right)
                      .at(-trayHeight / 2, 0)
                      .sized(buttonSize.x, buttonSize.y);
    pause.image("media/pause").button();

    // From the left end of the tray to the pause button, with room for the knob at both ends.
    auto& bar = tray.child("bar")
                    .stretched({0, 0.5f}, {1, 0.5f})
                    .sized(-trayHeight - knobSize * 1.5f, knobSize)
                    .at(-trayHeight / 2 + knobSize / 2, 0);
    bar.touchable();
    // The track is drawn 36 high, as 36 - 84 = -48 is taken off the bar's 84, while presses count
    // over the bar's full height.
    bar.child("track")
        .stretched()
        .sized(0, barHeight - knobSize)
        .image("media/track")
        .tinted(Color::rgb(0xFFFFFF, 0.35f));
    // FilmScreen looks this child up by the name "fill" to show progress. It fills from the right
    // because the seek bar and the knob also count from that end.
    auto& fill = bar.child("fill").stretched().sized(0, barHeight - knobSize);
    fill.image("media/track").tinted(Palette::yellow);
    fill.get<Image>()->fillFrom = Image::FillFrom::right;
    auto& knob =
        bar.child("knob").sized(knobSize, knobSize).image("ui/disc").tinted(Palette::yellow);

    // FilmScreen sits on the canvas, which it switches on and off itself. FilmPlayer sits on the
    // parent, so hiding the canvas does not disable it.
    auto& filmScreen = screen.add<FilmScreen>({.picture = picture,
                                               .controls = controls,
                                               .btnPause = pause,
                                               .btnClose = close,
                                               .bar = bar,
                                               .knob = knob});
    return player.add<FilmPlayer>(filmScreen);
}

}  // namespace Nimbrook
