// A child's visit to the real app, for play-through tests: open, tap, wait, expect.
//
//     Visit visit;
//     visit.open("MatchingJobs");
//     visit.drag("hammer", "builder");
//     EXPECT_TRUE(visit.hears("fx/right"));
//
// Any defect that is logged meanwhile (a missing picture, an empty handle) fails the test, and so
// do two spoken lines heard at once, a hint that stays out of view and a Western digit shown to
// the child; a failed test prints the app's log.
#pragma once

#include <map>
#include <mutex>

#include "drive/Remote.h"
#include "platform/Runtime.h"
#include "support/TemporaryFolder.h"

namespace Nimbrook {

inline const Vec2 wideScreen{1280, 720}, squareScreen{1024, 768}, widestScreen{1560, 720};

enum class Child { none, boy, girl };

struct VisitOptions {
    Vec2 size = wideScreen;
    // Whose profile is there from the start. Without one, back does nothing.
    Child child = Child::none;
    unsigned seed = 1;
    bool offline = false;
    // The text of the installation's settings file.
    std::string settings;
    // Scenes of the test's own. They join the app's, and replace any of the same name.
    SceneTable scenes;
    // Only those scenes, starting in the first, with nothing of the app around them.
    bool bare = false;
    // Draws every frame off the screen, as the app draws into its window. Else only pictures taken
    // are drawn.
    bool draws = false;
    // Fills the data folder before the app starts.
    std::function<void(const TemporaryFolder&)> prepare;
    // The offline queues are written while the frames go on, as in the app, rather than each
    // write being waited for.
    bool writesAsTheAppDoes = false;
};

// What has to be there before the app starts and until it has ended.
class VisitSurroundings {
public:
    ~VisitSurroundings();

    const TemporaryFolder& data() const { return data_; }
    // Whether a line of the log so far contains the text.
    bool logged(std::string_view text) const;
    // Defects that contain the text do not fail the test.
    void expectDefect(std::string text);

protected:
    EngineOptions engineOptions(const VisitOptions& options) const;

private:
    TemporaryFolder data_;
    mutable std::mutex mutex_;
    std::vector<std::pair<Log::Level, std::string>> log_;
    std::vector<std::string> expectedDefects_;
    Log::Redirect redirect_{[this](Log::Level level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        log_.emplace_back(level, line);
    }};
};

class Visit : public VisitSurroundings, public Remote {
public:
    explicit Visit(const VisitOptions& options = {});
    ~Visit() override;

    // Whether such an object is active, or becomes so within that time.
    bool sees(std::string_view name, float seconds = 0);
    // Likewise, and a press would reach it.
    bool canTouch(std::string_view name, float seconds = 0);
    // Whether a clip whose name starts so has begun since `forgetSounds`, or does within that time.
    bool hears(std::string_view clip, float seconds = 0);
    // How many clips whose name starts so have begun since `forgetSounds`.
    int timesHeard(std::string_view clip);
    void forgetSounds();
    // Whether that scene is, or soon becomes, the active one; waits for the overlay to open on it.
    bool arrivesAt(const std::string& scene, float seconds = 10);
    // Whether the end screen opens within that time; waits for "btnNextGame" and "btnReplay".
    bool reachesEndScreen(float seconds = 30);
    // The active object of that name; throws if there is none.
    Object& operator[](std::string_view name) const;

    // Saves <test>-<label>.png in the folder that NIMBROOK_SHOTS names, if it is set.
    void snap(const std::string& label);

    // Each frame in which two spoken lines were heard at once, as "a + b in Scene"; the first
    // hundred since the visit began. The visit fails if there are any.
    const std::vector<std::string>& linesHeardTogether() const { return together_; }
    // Each hint (a hand, an arrow, a pointer) that showed cut by an edge or off the screen for a
    // second or more, as "path at x,y to x,y in Scene"; the visit fails if there are any. A hand
    // that flies in from an edge is there for less.
    const std::vector<std::string>& hintsOutOfView() const { return hintsOut_; }
    // Likewise each text that showed a Western digit, as "path: text".
    const std::vector<std::string>& westernDigitsSeen() const { return westernDigits_; }
    void frame() override;

private:
    void watchTheScreen();

    std::vector<std::string> heard_;
    std::vector<std::string> together_;
    std::vector<std::string> hintsOut_;
    std::vector<std::string> westernDigits_;
    // How long each hint that is cut now has been so.
    std::map<std::string, float> hintsCut_;
    int framesSinceHints_ = 0;
};

// Whether the clip is a spoken line of assets/voice, and not a tune or an effect.
bool isSpokenLine(const std::string& clip);

// A visit to one scene of the test's own, on the bare runtime.
inline Visit bareVisit(Template scene, Vec2 size = wideScreen) {
    return Visit({.size = size, .scenes = {{"Test", std::move(scene)}}, .bare = true});
}

}  // namespace Nimbrook
