// bench: how fast each scene of the table loads and draws, and how much memory the app holds.
// A measurement for developers, not a test: it prints a row for each scene and says nothing of
// what would pass. See docs/drive.md.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <thread>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "drive/Remote.h"
#include "drive/ScratchFolder.h"
#include "platform/Runtime.h"
#include "platform/device/Device.h"
#include "platform/render/Damage.h"

namespace Nimbrook {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto usage =
    "usage: bench [--seconds S] [--changes N] [--still] [--after S] [--queue N] [SCENE...]";
// Where `--queue` puts its records: the first queue that the start-up's replay sends.
constexpr auto benchQueue = "FTO_Traveling_Game";
// Besides the scenes: an episode of the parents' corner playing, its controls left alone.
constexpr auto filmRow = "film";
constexpr auto filmScene = "Parents";
constexpr auto filmEpisode = "btnGarbage";
constexpr auto filmButton = "btnVideo";
constexpr float popupOpensSeconds = 2;
// For the link to be asked for, two seconds after the press, and the first pictures to show.
constexpr float filmStartSeconds = 4;
// Of play in each scene, with a press every so often.
constexpr float defaultSeconds = 10;
constexpr int defaultChanges = 200;
constexpr int changesReported = 50;
constexpr float pressEvery = 0.4f;

double millisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// Of all the process's threads, the graphics driver's included.
double processorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// From /proc/self/status, in MiB: "VmRSS" now, or "VmHWM" at the most since `restartPeak`.
double memory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

// Lets "VmHWM" start again from the resident memory of now.
void restartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

// The app as drive runs it, but drawing each frame into memory, with the time of each part.
class TimedApp : public Remote {
public:
    explicit TimedApp(EngineOptions options) : Remote(std::move(options)) {}

    static constexpr auto frameTime = std::chrono::duration_cast<WallClock::duration>(
        std::chrono::duration<double>(frameSeconds));

    void frame() override {
        if (engine().wantsToQuit()) return;
        const auto start = WallClock::now();
        const double processorStart = processorMilliseconds();
        engine().update(frameSeconds);
        logic = millisecondsSince(start);
        engine().draw();
        whole = millisecondsSince(start);
        // The overlay stays under a film while it plays: its frames count.
        if (measuring && (film || !isChangingScene())) {
            logics.push_back(logic);
            wholes.push_back(whole);
            longestMeasured = std::max(longestMeasured, whole);
            processors.push_back(processorMilliseconds() - processorStart);
            redrawn.push_back(lastDrawnFrame().share);
        }
        longest = std::max(longest, whole);
        // A processor that rests between frames, as in the window, is slower to take each one up
        // again than one kept busy: the still screen's share of a core is measured so.
        if (measuring && paced) std::this_thread::sleep_until(start + frameTime);
        // As drive does, so that replies and films take no simulated time.
        for (; device().http().busy(); device().http().poll()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (engine().waitsForTheWorld())
            std::this_thread::sleep_for(std::chrono::duration<float>(frameSeconds));
    }

    double logic = 0, whole = 0, longest = 0, longestMeasured = 0;
    bool measuring = false, paced = false, film = false;
    std::vector<double> logics, wholes, processors, redrawn;
};

// Of a core, on average, were the frames drawn at 60 a second: the processor's seconds over the
// wall's.
double coreShare(const std::vector<double>& processorMs) {
    if (processorMs.empty()) return 0;
    return std::reduce(processorMs.begin(), processorMs.end()) /
           (1e3 * Remote::frameSeconds * static_cast<double>(processorMs.size()));
}

struct Row {
    std::string scene;
    double loadSeconds, stallMs, medianMs, worstMs, processorMedianMs, processorWorstMs, coreShare,
        redrawnPercent, logicMedianMs, logicWorstMs, peakMiB;
};

void printHeading() {
    fmt::print("{:<27} {:>7} {:>8} {:>9} {:>9} {:>7} {:>7} {:>5} {:>7} {:>9} {:>9} {:>9}\n",
               "scene", "load s", "stall ms", "frame p50", "frame p99", "cpu p50", "cpu p99",
               "cores", "drawn %", "logic p50", "logic p99", "peak MiB");
}

void print(const Row& row) {
    fmt::print(
        "{:<27} {:>7.3f} {:>8.1f} {:>9.2f} {:>9.2f} {:>7.2f} {:>7.2f} {:>5.2f} {:>7.1f} {:>9.3f} "
        "{:>9.3f} {:>9.0f}\n",
        row.scene, row.loadSeconds, row.stallMs, row.medianMs, row.worstMs, row.processorMedianMs,
        row.processorWorstMs, row.coreShare, row.redrawnPercent, row.logicMedianMs,
        row.logicWorstMs, row.peakMiB);
    std::cout.flush();
}

// A queue of `count` sessions of a travel game, as after long weeks offline, for the start-up's
// replay to send while the rows are measured.
void writeQueue(const Folder& folder, int count) {
    std::string queue = R"({"Sessions":[)";
    for (int n = 0; n < count; ++n) {
        queue += fmt::format(
            R"({}{{"userId":"bench_Avatar_1","sessionLength":{}.5,"timestamp":1740819600.0,)"
            R"("offlineSession":true,"isCompleted":1,"wrongAttempts":{}}})",
            n ? "," : "", n % 300, n % 7);
    }
    folder.write(fmt::format("{}.json", benchQueue), queue + "]}");
}

class Bench {
public:
    Bench(TimedApp& app, unsigned seed) : app_(app), random_(seed) {}

    // Changes to the scene through the overlay, timing the load and the longest frame meanwhile.
    std::pair<double, double> change(const std::string& scene) {
        app_.settle();
        app_.longest = 0;
        openScene(scene);
        std::optional<WallClock::time_point> loadStart;
        double loadMs = 0;
        for (int frames = 0; isChangingScene() || frames == 0; ++frames) {
            if (frames > 60 * 60) throw std::runtime_error(scene + " never opened");
            const bool loading = SceneManager::isLoading() || SceneManager::activeScene() != scene;
            if (loading && SceneManager::activeScene() == Scenes::LOADING_SCREEN && !loadStart)
                loadStart = WallClock::now();
            app_.frame();
            if (loadStart && !SceneManager::isLoading() && loadMs == 0 &&
                SceneManager::activeScene() == scene)
                loadMs = millisecondsSince(*loadStart);
        }
        return {loadMs / 1000, app_.longest};
    }

    // The scene's presses would stop the film, so it plays as a still screen's frames come: at 60
    // a second of real time.
    void playFilm(float seconds) {
        change(filmScene);
        app_.tap(filmEpisode);
        app_.wait(popupOpensSeconds);
        app_.tap(filmButton);
        app_.film = true;
        play(filmScene, seconds, true, filmStartSeconds);
        app_.film = false;
    }

    // After `after` seconds left alone, as while a scene plays its opening, presses anywhere on
    // what can be touched, but for the header, and some drags; or, still, lets the scene be, as
    // while a child thinks.
    void play(const std::string& scene, float seconds, bool still, float after) {
        app_.wait(after);
        app_.logics.clear();
        app_.wholes.clear();
        app_.processors.clear();
        app_.redrawn.clear();
        app_.measuring = true;
        app_.paced = still;
        if (still) app_.wait(seconds);
        for (float played = 0; !still && played < seconds; played += pressEvery) {
            if (SceneManager::activeScene() != scene && !isChangingScene()) openScene(scene);
            std::vector<Vec2> points;
            for (const auto& [object, point] : touchables()) {
                if (!object->path().starts_with("AppManager/")) points.push_back(point);
            }
            const Vec2 size = Screen::size();
            const Vec2 anywhere{std::uniform_real_distribution(0.f, size.x)(random_),
                                std::uniform_real_distribution(0.f, size.y)(random_)};
            const Vec2 point = points.empty() ? anywhere
                                              : points[std::uniform_int_distribution<std::size_t>(
                                                    0, points.size() - 1)(random_)];
            if (random_() % 3 == 0) {
                app_.drag(point, anywhere, pressEvery / 2);
                app_.wait(pressEvery / 2 - 2 * Remote::frameSeconds);
            } else {
                app_.tap(point);
                app_.wait(pressEvery - 3 * Remote::frameSeconds);
            }
        }
        app_.measuring = false;
    }

private:
    TimedApp& app_;
    std::mt19937 random_;
};

int bench(std::span<char*> arguments) {
    const auto started = WallClock::now();
    float seconds = defaultSeconds;
    int changes = defaultChanges;
    bool still = false;
    float after = 0;
    int queued = 0;
    std::vector<std::string> scenes;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string word = *next;
        const auto value = [&] {
            if (++next == arguments.end()) throw std::runtime_error(usage);
            return std::stod(*next);
        };
        if (word == "--seconds")
            seconds = static_cast<float>(value());
        else if (word == "--changes")
            changes = static_cast<int>(value());
        else if (word == "--still")
            still = true;
        else if (word == "--after")
            after = static_cast<float>(value());
        else if (word == "--queue")
            queued = static_cast<int>(value());
        else if (word.starts_with("-"))
            throw std::runtime_error(usage);
        else
            scenes.push_back(word);
    }
    if (scenes.empty()) {
        for (const SceneEntry& entry : sceneTable()) {
            if (entry.name != Scenes::INIT_SCREEN && entry.name != Scenes::LOADING_SCREEN)
                scenes.push_back(entry.name);
        }
        scenes.push_back(filmRow);
    }

    ScratchFolder data;
    if (queued > 0) writeQueue(Folder(data.path()), queued);
    TimedApp app({.device = {.dataFolder = data.path(), .writesAsTheAppDoes = true},
                  .size = {1280, 720},
                  .output = EngineOptions::Output::offscreen});
    app.frame();
    fmt::print("start to the first drawn frame: {:.3f} s\n", millisecondsSince(started) / 1000);
    // A girl's profile, as a child would have made on the first day.
    for (const char* key : {"profilesCount", "playerIndex", "activePlayerIndex"})
        prefs().setInt(key, 1);
    prefs().setString("gender_1", "girl");
    app.settle();

    Bench bench(app, 1);
    printHeading();
    double worstStall = 0;
    std::string worstStallScene;
    const auto noteStall = [&](const std::string& scene, double stall) {
        if (stall > worstStall) std::tie(worstStall, worstStallScene) = std::tie(stall, scene);
    };
    double peak = memory("VmHWM");
    for (const auto& scene : scenes) {
        peak = std::max(peak, memory("VmHWM"));
        restartPeak();
        double load = 0, stall = 0;
        if (scene == filmRow) {
            bench.playFilm(seconds);
        } else {
            std::tie(load, stall) = bench.change(scene);
            bench.play(scene, seconds, still, after);
            noteStall(scene, stall);
        }
        print({scene, load, stall, percentile(app.wholes, 0.5), percentile(app.wholes, 0.99),
               percentile(app.processors, 0.5), percentile(app.processors, 0.99),
               coreShare(app.processors),
               100 * std::reduce(app.redrawn.begin(), app.redrawn.end()) /
                   std::max<double>(app.redrawn.size(), 1),
               percentile(app.logics, 0.5), percentile(app.logics, 0.99), memory("VmHWM")});
    }
    fmt::print("peak resident memory: {:.0f} MiB\n", std::max(peak, memory("VmHWM")));
    fmt::print("longest frame in the rows: {:.1f} ms\n", app.longestMeasured);
    if (queued > 0) {
        // The lines of the events sent are written on the device's writer.
        device().writer().drain();
        std::size_t sent = 0;
        for (const auto* journal : {"events.1.jsonl", "events.jsonl"}) {
            const auto lines = device().files().read(journal).value_or("");
            const auto replayed = fmt::format(R"("name":"{}")", benchQueue);
            for (auto at = lines.find(replayed); at != lines.npos;
                 at = lines.find(replayed, at + 1))
                ++sent;
        }
        fmt::print("records sent from the queue by then: {}\n", sent);
    }

    std::erase(scenes, filmRow);
    if (changes > 0 && !scenes.empty()) {
        const double before = memory("VmRSS");
        double most = 0;
        std::string mostOnTheWayTo;
        std::size_t next = 0;
        for (int change = 1; change <= changes; ++change) {
            // Each fifty ends where the changes began, so that what stays resident after one
            // compares with the others: one scene holds more pictures than another.
            const bool last = change % changesReported == 0 || change == changes;
            const auto& scene = last ? scenes.back() : scenes[next++ % scenes.size()];
            restartPeak();
            noteStall(scene, bench.change(scene).second);
            if (const double peak = memory("VmHWM"); peak > most)
                std::tie(most, mostOnTheWayTo) = std::tie(peak, scene);
            if (last) {
                fmt::print(
                    "after {} changes: {:.0f} MiB resident, at most {:.0f} MiB meanwhile, on the "
                    "way to {}\n",
                    change, memory("VmRSS"), most, mostOnTheWayTo);
                most = 0;
            }
        }
        fmt::print("growth over {} changes: {:+.0f} MiB\n", changes, memory("VmRSS") - before);
    }
    fmt::print("longest frame while a scene changed: {:.1f} ms, on the way to {}\n", worstStall,
               worstStallScene);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Nimbrook

int main(int count, char** arguments) {
    try {
        return Nimbrook::bench(std::span(arguments, count).subspan(1));
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
