/*
 * Drives the app for a play-through test and watches each frame for faults the test did not ask
 * about. The surroundings provide the data folder and collect the log before the engine starts;
 * Visit then steps frames through Remote, and frame() adds checks of hints, digits and spoken
 * lines after each step. What these find is kept in lists and turned into test failures by the
 * destructors, first Visit's and then that of the surroundings. Questions such as sees() and
 * hears() step the same frames while they wait.
 */
#include "support/Visit.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/SceneTable.h"
#include "core/tutorial/Hint.h"
#include "games/support/OnScreen.h"

namespace Nimbrook {

bool isSpokenLine(const std::string& clip) {
    // Built once, at the first call, and shared by all later visits in the process.
    static const std::set<std::string> lines = [] {
        // "<file>/<id>" for every "id | speaker | words | gloss" of assets/voice/<area>/<file>.txt.
        std::set<std::string> names;
        const auto folder = std::filesystem::path(NIMBROOK_SOURCE_DIR) / "assets" / "voice";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".txt") continue;
            std::ifstream text(entry.path());
            for (std::string line; std::getline(text, line);) {
                const auto bar = line.find('|');
                if (line.starts_with('#') || bar == line.npos) continue;
                std::string id = line.substr(0, bar);
                // Cuts the spaces before the bar: "hello | ..." in colours.txt becomes
                // "colours/hello". The folder above the file is not part of the name.
                id.erase(id.find_last_not_of(' ') + 1);
                names.insert(entry.path().stem().string() + "/" + id);
            }
        }
        return names;
    }();
    return lines.contains(clip);
}

EngineOptions VisitSurroundings::engineOptions(const VisitOptions& options) const {
    EngineOptions engine{.seed = options.seed, .size = options.size};
    if (options.draws) engine.output = EngineOptions::Output::offscreen;
    if (!options.bare) engine.scenes = sceneTable();
    for (const SceneEntry& own : options.scenes) {
        // A scene of the same name is replaced where it stands and a new one goes to the end, so
        // the order of the table holds.
        const auto same = std::ranges::find(engine.scenes, own.name, &SceneEntry::name);
        (same == engine.scenes.end() ? engine.scenes.emplace_back() : *same) = own;
    }
    engine.device = {.dataFolder = data_.path(),
                     .offline = options.offline,
                     .writesAsTheAppDoes = options.writesAsTheAppDoes};
    if (!options.settings.empty())
        engine.device.settingsFile = data_.write("installation.json", options.settings);
    // Runs after the settings file is written, so a test's own preparation has the last word on
    // the folder.
    if (options.prepare) options.prepare(data_);
    return engine;
}

// Remote is the later base and so is destroyed before this runs: defects logged while the app
// shuts down are counted as well.
VisitSurroundings::~VisitSurroundings() {
    std::string last;
    for (const auto& [level, line] : log_) {
        const auto isExpected = [&line](const std::string& text) {
            return line.find(text) != line.npos;
        };
        if (level != Log::Level::defect || std::ranges::any_of(expectedDefects_, isExpected))
            continue;
        // Only repeats in a row are dropped: the defects A, A, B, A give three failures.
        if (std::exchange(last, line) != line) ADD_FAILURE() << line;
    }
    // An exception in flight counts as a failure here, since the test framework has not recorded
    // it yet.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
    constexpr std::size_t linesShown = 40;
    for (const auto& [level, line] : std::span(log_).last(std::min(log_.size(), linesShown))) {
        fmt::print("  log: {}\n", line);
    }
}

bool VisitSurroundings::logged(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(
        log_, [&](const auto& entry) { return entry.second.find(text) != text.npos; });
}

void VisitSurroundings::expectDefect(std::string text) {
    expectedDefects_.push_back(std::move(text));
}

Visit::Visit(const VisitOptions& options) : Remote(engineOptions(options)) {
    if (options.child == Child::none) return;
    for (const char* key : {"profilesCount", "playerIndex", "activePlayerIndex"}) {
        prefs().setInt(key, 1);
    }
    prefs().setString("gender_1", options.child == Child::girl ? "girl" : "boy");
}

// These failures are added before the surroundings are destroyed, so they too cause the log to be
// printed.
Visit::~Visit() {
    if (!together_.empty()) {
        ADD_FAILURE() << "two lines heard at once " << together_.size()
                      << " times, first: " << together_.front();
    }
    if (!hintsOut_.empty()) {
        ADD_FAILURE() << "a hint out of view: " << fmt::format("{}", fmt::join(hintsOut_, "; "));
    }
    if (!westernDigits_.empty()) {
        ADD_FAILURE() << "Western digits shown: "
                      << fmt::format("{}", fmt::join(westernDigits_, "; "));
    }
}

void Visit::watchTheScreen() {
    constexpr int framesApart = 15;
    constexpr float tolerated = 1, slack = 2;
    constexpr std::size_t kept = 10;
    // The count goes on during a change of scene, so a check that fell due meanwhile is made on
    // the first frame after it.
    if (++framesSinceHints_ < framesApart || !isRunning() || isChangingScene()) return;
    framesSinceHints_ = 0;
    const Vec2 size = Screen::size();
    std::map<std::string, float> cut;
    for (const auto& hint : findAll<Hint>()) {
        if (!hint->object().isActive()) continue;
        const Rect rect = shownRect(hint->object());
        const bool inView = rect.min.x >= -slack && rect.min.y >= -slack &&
                            rect.max.x <= size.x + slack && rect.max.y <= size.y + slack;
        if (rect.empty() || inView) continue;
        const std::string path = hint->object().path();
        const auto before = hintsCut_.find(path);
        const float was = before == hintsCut_.end() ? 0 : before->second;
        // At 60 frames a second each check adds 0.25 s, so a hint cut at four checks in a row
        // reaches the tolerated second.
        const float now = cut[path] = was + framesApart * frameSeconds;
        // Holds only at the check that crosses the limit, so a hint that stays cut is noted once.
        if (was < tolerated && now >= tolerated && hintsOut_.size() < kept) {
            hintsOut_.push_back(fmt::format("{} at {:.0f},{:.0f} to {:.0f},{:.0f} in {} ({}x{})",
                                            path, rect.min.x, rect.min.y, rect.max.x, rect.max.y,
                                            scene(), size.x, size.y));
        }
    }
    // Hints that were in view or inactive are not in the new map, so their time starts again from
    // zero.
    hintsCut_ = std::move(cut);
    for (auto& text : westernDigitsShown()) {
        if (westernDigits_.size() < kept &&
            std::ranges::find(westernDigits_, text) == westernDigits_.end())
            westernDigits_.push_back(std::move(text));
    }
}

void Visit::frame() {
    Remote::frame();
    watchTheScreen();
    constexpr std::size_t kept = 100;
    std::vector<std::string> spoken;
    std::ranges::copy_if(soundingNow(), std::back_inserter(spoken), isSpokenLine);
    // Each frame of an overlap adds an entry: two lines that sound together for 30 frames give 30.
    if (spoken.size() < 2 || together_.size() == kept) return;
    together_.push_back(fmt::format("{} in {}", fmt::join(spoken, " + "), scene()));
}

bool Visit::sees(std::string_view name, float seconds) {
    return waitUntil([&] { return bool(findActive(name)); }, seconds);
}

bool Visit::canTouch(std::string_view name, float seconds) {
    return waitUntil(
        [&] {
            // Looked up again on each try, because the object may appear or be replaced while
            // waiting.
            const auto object = findActive(name);
            return object && touchPoint(*object);
        },
        seconds);
}

bool Visit::hears(std::string_view clip, float seconds) {
    return waitUntil(
        [&] {
            // Clips are kept in heard_ after a match, so later calls can find the same clip until
            // forgetSounds() clears it.
            std::ranges::move(sounds(), std::back_inserter(heard_));
            return std::ranges::any_of(
                heard_, [&](const std::string& name) { return name.starts_with(clip); });
        },
        seconds);
}

int Visit::timesHeard(std::string_view clip) {
    std::ranges::move(sounds(), std::back_inserter(heard_));
    return static_cast<int>(std::ranges::count_if(
        heard_, [&](const std::string& name) { return name.starts_with(clip); }));
}

void Visit::forgetSounds() {
    // The result is dropped on purpose: otherwise sounds not yet collected would turn up in the
    // next hears().
    sounds();
    heard_.clear();
}

bool Visit::arrivesAt(const std::string& wanted, float seconds) {
    return waitUntil([&] { return scene() == wanted && !isChangingScene(); }, seconds);
}

bool Visit::reachesEndScreen(float seconds) {
    // The button gets up to 4 seconds beyond the given time, so with the default of 30 this can
    // take a little over 34.
    if (!sees("AppManager/endScreen", seconds) || !canTouch("endScreen/btnReplay", 4)) return false;
    wait(0.3f);
    return true;
}

Object& Visit::operator[](std::string_view name) const {
    const auto object = findActive(name);
    if (!object)
        throw std::runtime_error(fmt::format("no active object '{}' in {}", name, scene()));
    return *object;
}

void Visit::snap(const std::string& label) {
    const char* folder = std::getenv("NIMBROOK_SHOTS");
    if (!folder) return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}-{}.png", test->test_suite_name(), test->name(), label);
    // Names of parameterized tests contain slashes, which would be taken for folders:
    // "All/Scenes.Opens/Kite-end.png" becomes "All-Scenes.Opens-Kite-end.png".
    std::ranges::replace(name, '/', '-');
    std::filesystem::create_directories(folder);
    shot(std::filesystem::path(folder) / name);
}

}  // namespace Nimbrook
