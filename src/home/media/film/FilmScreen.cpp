#include "home/media/film/FilmScreen.h"

#include <algorithm>

#include "platform/base/Memory.h"
#include "platform/film/Film.h"

namespace Nimbrook {
namespace {

constexpr float controlsStayFor = 3;
constexpr float controlsFadeSeconds = 0.3f;
constexpr const char* pausePicture = "media/pause";
constexpr const char* playPicture = "ui/play";

// Reports where along it a press or a drag is, from 0 at its right end to 1 at its left.
class SeekBar : public Component {
public:
    explicit SeekBar(std::function<void(float)> onSeek) : onSeek_(std::move(onSeek)) {}

    void OnPressed() override { seek(); }
    void OnDragged() override { seek(); }

private:
    void seek() const {
        const Rect bar = object().rect();
        const float x = object().toLocal(pointer().world()).x;
        onSeek_(std::clamp((bar.max.x - x) / bar.size().x, 0.f, 1.f));
    }

    std::function<void(float)> onSeek_;
};

// Sound goes to the speakers unless the app is silent or has none.
bool filmIsHeard() {
    return Audio::masterVolume() > 0 && Audio::usesSoundCard();
}

}  // namespace

FilmScreen::FilmScreen(Setup setup) : setup_(std::move(setup)) {}

FilmScreen::~FilmScreen() = default;

void FilmScreen::OnCreated() {
    setup_.picture->image(frames_.picture()).get<Image>()->keepAspect = true;
    setup_.btnPause->get<Button>()->onClick.add(*this, [this] { togglePause(); });
    setup_.btnClose->get<Button>()->onClick.add(*this, [this] { close(); });
    setup_.bar->add<SeekBar>([this](float fraction) { seekTo(fraction); });
}

void FilmScreen::show(const std::string& link) {
    close();
    object().setActive(true);
    Time::setHeld(true);
    Audio::setPaused(true);
    setup_.picture->setActive(false);
    setup_.btnPause->get<Image>()->picture = pausePicture;
    wakeControls();
    opening_ = true;
    startRoutine(open(link));
    showProgress();
}

Routine FilmScreen::open(std::string link) {
    // The screen's first drawing may bring new ways of drawing, whose compiler the graphics driver
    // reads in: it is handed back, with what the scene let go of, before the player's code and
    // buffers come in, so that the two never stand in memory together.
    co_await endOfFrame();
    opening_ = false;
    Memory::giveFreedBack();
    film_ = std::make_unique<Film>(link, filmIsHeard());
}

void FilmScreen::close() {
    if (!film_ && !opening_) return;
    stopRoutines();
    opening_ = false;
    film_.reset();
    Time::setHeld(false);
    Audio::setPaused(false);
    object().setActive(false);
}

double FilmScreen::position() const {
    return film_ ? film_->position() : 0;
}

bool FilmScreen::isPaused() const {
    return film_ && film_->isPaused();
}

void FilmScreen::OnUpdate() {
    if (!film_) return;
    // The film runs on the wall's clock, so a simulated one must not run ahead of it.
    Time::keepPace();
    if (backKeyReleased() || film_->hasEnded()) {
        close();
        return;
    }
    if (pointer().pressed) wakeControls();
    if (film_->poll(Screen::size(), frames_.pixels())) {
        frames_.show();
        setup_.picture->setActive(true);
    }
    showProgress();

    if (!film_->isPaused()) idleSeconds_ += Time::realDelta();
    const bool shown = idleSeconds_ < controlsStayFor;
    auto& controls = *setup_.controls;
    const float step = Time::realDelta() / controlsFadeSeconds;
    controls.opacity = std::clamp(controls.opacity + (shown ? step : -step), 0.f, 1.f);
    // Hidden controls take no presses: the first touch only brings them back.
    controls.setActive(controls.opacity > 0);
}

void FilmScreen::togglePause() {
    if (!film_) return;
    film_->setPaused(!film_->isPaused());
    setup_.btnPause->get<Image>()->picture = film_->isPaused() ? playPicture : pausePicture;
    wakeControls();
}

void FilmScreen::seekTo(float fraction) {
    if (!film_) return;
    film_->seek(fraction * film_->length());
    wakeControls();
    showProgress();
}

void FilmScreen::wakeControls() {
    idleSeconds_ = 0;
    setup_.controls->setActive(true);
}

void FilmScreen::showProgress() {
    const double length = film_ ? film_->length() : 0;
    const float done = length > 0 ? static_cast<float>(film_->position() / length) : 0;
    auto& bar = *setup_.bar;
    bar.find("fill")->get<Image>()->fillAmount = std::clamp(done, 0.f, 1.f);
    const Rect room = bar.rect();
    setup_.knob->localPosition.x = room.max.x - done * room.size().x;
}

}  // namespace Nimbrook
