#include "drive/Monkey.h"

#include <deque>
#include <random>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "drive/Remote.h"
#include "platform/Runtime.h"

namespace Nimbrook {
namespace {

// What a fault report shows of what led to it.
constexpr std::size_t remembered = 30;
// Presses of back or a close button that an adult needs at most from any screen to home.
constexpr int adultSteps = 16;
constexpr auto headerPath = "AppManager/panelHeader/";
constexpr auto closeButton = "btnClose";

bool hasProfile() {
    return !AppManager::instance || hub().getProfilesCount() > 0;
}

// Without a profile (after the settings' reset) back rightly does nothing: home is wherever the
// app took the child, the home screen or the gender screen.
bool isHomeAndFree() {
    if (!AppManager::instance) return true;
    const auto& scene = SceneManager::activeScene();
    const bool home =
        scene == Scenes::HOME_SCREEN || (!hasProfile() && scene == Scenes::GENDER_SELECTION_SCREEN);
    return home && !isChangingScene() && !hub().paused && Time::scale() > 0;
}

class Child {
public:
    Child(Remote& app, unsigned seed) : app_(app), random_(seed) {}

    void play(int inputs);
    void goHome();
    std::string lastInputs() const;

private:
    float between(float low, float high) {
        return std::uniform_real_distribution(low, high)(random_);
    }
    bool chance(float probability) { return between(0, 1) < probability; }
    Vec2 anywhere() { return {between(0, Screen::size().x), between(0, Screen::size().y)}; }
    // Something that can be touched more often than not, else anywhere.
    Vec2 somewhere();
    // Of the touchable objects whose path passes the test, one at random.
    std::optional<Vec2> touchable(const std::function<bool(const std::string&)>& wanted);
    void act();
    void note(std::string input);
    // The reset of the settings ends the app, and a child would start it again and make a new
    // profile, if only to go on playing.
    void startAgainIfQuit();

    Remote& app_;
    std::mt19937 random_;
    std::deque<std::string> last_;
    // The number of the input under way, or what else is being done.
    std::string stage_;
};

std::optional<Vec2> Child::touchable(const std::function<bool(const std::string&)>& wanted) {
    std::vector<Vec2> points;
    for (const auto& [object, point] : touchables()) {
        if (wanted(object->path())) points.push_back(point);
    }
    if (points.empty()) return std::nullopt;
    return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random_)];
}

Vec2 Child::somewhere() {
    const auto point = chance(0.7f) ? touchable([](const auto&) { return true; }) : std::nullopt;
    return point.value_or(anywhere());
}

void Child::note(std::string input) {
    // In the log too, so that a defect there shows what led to it.
    Log::info("monkey {}: {}", stage_, input);
    last_.push_back(fmt::format("{}: {}", app_.scene(), input));
    if (last_.size() > remembered) last_.pop_front();
}

std::string Child::lastInputs() const {
    std::string lines;
    for (const auto& input : last_) lines += "\n  " + input;
    return lines;
}

void Child::act() {
    const auto at = [](Vec2 point) { return fmt::format("{:.0f} {:.0f}", point.x, point.y); };
    const float kind = between(0, 1);
    if (kind < 0.3f) {
        const Vec2 point = somewhere();
        note("tap " + at(point));
        app_.tap(point);
    } else if (kind < 0.4f) {
        const Vec2 point = anywhere();
        note("tap " + at(point));
        app_.tap(point);
    } else if (kind < 0.48f) {
        const Vec2 point = somewhere();
        note("double tap " + at(point));
        app_.tap(point);
        app_.wait(between(0.03f, 0.2f));
        app_.tap(point);
    } else if (kind < 0.66f) {
        const Vec2 from = somewhere(), to = chance(0.5f) ? somewhere() : anywhere();
        const float seconds = between(0.05f, 1.2f);
        note(fmt::format("drag {} {} {:.2f}", at(from), at(to), seconds));
        app_.drag(from, to, seconds);
    } else if (kind < 0.72f) {
        const Vec2 point = somewhere();
        const float seconds = between(0.3f, 2);
        note(fmt::format("hold {} {:.2f}", at(point), seconds));
        app_.down(point);
        app_.wait(seconds);
        app_.up();
    } else if (kind < 0.78f) {
        const auto button =
            touchable([](const auto& path) { return path.starts_with(headerPath); });
        const Vec2 point = button.value_or(anywhere());
        note("header " + at(point));
        app_.tap(point);
    } else if (kind < 0.82f) {
        note("back");
        app_.back();
    } else if (kind < 0.9f) {
        const float seconds = between(0.3f, 3);
        note(fmt::format("wait {:.2f}", seconds));
        app_.wait(seconds);
    } else {
        // A flurry of fingers, a frame or two apart, while whatever they set off is moving.
        note("flurry");
        for (int taps = std::uniform_int_distribution(3, 7)(random_); taps > 0; --taps) {
            app_.tap(chance(0.5f) ? somewhere() : anywhere());
        }
    }
    app_.wait(between(0, 0.25f));
}

void Child::startAgainIfQuit() {
    if (app_.isRunning()) return;
    note("the app ended, started again");
    app_.restart();
    app_.settle();
    if (hasProfile()) return;
    app_.open(Scenes::GENDER_SELECTION_SCREEN);
    app_.tap(chance(0.5f) ? "btnFemale" : "btnMale");
    app_.wait(1);
    app_.settle();
}

void Child::play(int inputs) {
    app_.settle();
    const std::string scene = app_.scene();
    for (int input = 0; input < inputs; ++input) {
        stage_ = std::to_string(input + 1);
        // A scene that a child could not reach without a profile is not opened for one.
        if (app_.scene() != scene && !isChangingScene() && hasProfile()) {
            note("open " + scene);
            openScene(scene);
        }
        act();
        startAgainIfQuit();
    }
}

void Child::goHome() {
    stage_ = "going home";
    app_.up();
    for (int step = 0; step < adultSteps; ++step) {
        startAgainIfQuit();
        if (!app_.waitUntil([] { return !isChangingScene(); })) break;
        app_.wait(0.5f);
        if (isHomeAndFree()) return;
        const auto close = touchable([](const std::string& path) {
            return path.substr(path.rfind('/') + 1).starts_with(closeButton);
        });
        if (close) {
            note("close " + fmt::format("{:.0f} {:.0f}", close->x, close->y));
            app_.tap(*close);
        } else {
            note("back");
            app_.back();
        }
        app_.wait(1);
    }
    std::string state;
    if (hub().paused) state += ", paused";
    if (isChangingScene()) state += fmt::format(", the overlay is on (for {})", hub().sceneToLoad);
    if (Time::scale() == 0) state += ", the clock is stopped";
    throw std::runtime_error(fmt::format("cannot get home from {}{}", app_.scene(), state));
}

}  // namespace

void monkey(Remote& app, int inputs, unsigned seed) {
    Child child(app, seed);
    try {
        child.play(inputs);
        child.goHome();
    } catch (const std::runtime_error& failure) {
        throw StuckScreen(fmt::format("monkey {} {}: {}; the last inputs:{}", inputs, seed,
                                      failure.what(), child.lastInputs()));
    }
}

}  // namespace Nimbrook
