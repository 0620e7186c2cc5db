// A tracker records one session of a screen or game, and reports it as one event: live, or through
// the offline queue when there is no network or the app is quitting. It is its names, its counters
// and two ordered lists of keys, on one of the three bases below:
//
//     class KiteAnalyticsTracker : public CaptureOnceTracker {
//     public:
//         KiteAnalyticsTracker() : CaptureOnceTracker("Kite_Game", "Trying") {}
//         int wrongAttempts = 0;
//
//     private:
//         Report report() override {
//             return {.values = {{"wrongAttempts", wrongAttempts}},
//                     .keys = "category userId sessionLength isDemoCompleted wrongAttempts",
//                     .record = "category offlineSession userId demoCompleted wrongAttempts"};
//         }
//     };
//
//     addTracker<KiteAnalyticsTracker>(root.child("analytics"));                    // in the scene
//     if (auto tracker = trackerOf<KiteAnalyticsTracker>()) ++tracker->wrongAttempts;  // in play
//
// Every tracker's lists may name userId, deviceId, sessionLength, timestamp (or timeStamp),
// offlineSession, avatarGender, exitApplication, and the hub's homeButton, isReplayed and isNext.
// A value of the tracker's own takes the place of a common one of that name.
//
// A tracker is not a component, for it may outlive its scene: a session that was left uncaptured
// is captured when the hub next fires `trackGroupEventPush`. So `report` must touch no scene
// object.
#pragma once

#include <memory>
#include <string>

#include "analytics/AnalyticsNames.h"
#include "analytics/Report.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

// Which of the analytics manager's clocks times the session.
enum class SessionClock { game, mainScreen };

class Tracker : public Tracked, public std::enable_shared_from_this<Tracker> {
public:
    // Ends the running session, if there is one, and reports it.
    virtual void CaptureEvents() = 0;
    // Whether a session waits to be captured.
    bool isRunning() const { return running_; }

    int exitApplication = 0;

protected:
    // Called once for each capture.
    virtual Report report() = 0;

    static void startClock(SessionClock clock, const std::string& name);
    void subscribe();
    // Reads the clock, then sends or queues the report. False when it could not be stored.
    bool deliver(SessionClock clock);

    // The name of the scene object that carries it, taken when it is enabled.
    const std::string& hostName() const { return hostName_; }

    bool running_ = false;
    // That of the capture under way, for `report` to read.
    double sessionLength_ = 0;

private:
    friend class TrackerHost;
    std::string hostName_;
    // Adds what the base knows.
    virtual void complete(Report&) const {}
    virtual void onEnabled() = 0;
    virtual void onSceneLeft() {}
};

// One session, from being enabled to the first capture. Its lists may also name gameName, category,
// isCompleted, isStarted, gameExit, and demoCompleted (or isDemoCompleted).
class CaptureOnceTracker : public Tracker {
public:
    void CaptureEvents() final;
    void CaptureGameEvents() { CaptureEvents(); }

    std::string gameName;
    std::string category;
    int isCompleted = 0;
    int isStarted = 0;
    int gameExit = 0;
    int demoCompleted = 0;

protected:
    explicit CaptureOnceTracker(std::string gameName, std::string category = "")
        : gameName(std::move(gameName)), category(std::move(category)) {}

protected:
    // At each capture, before the report is built.
    virtual void onCapture() const {}

private:
    void complete(Report& report) const final;
    void onEnabled() final;

    bool isAlreadyCaptured_ = false;
};

// A session from each `startSession` to the next capture.
class RestartableTracker : public Tracker {
public:
    enum class ClockStart {
        // The screen or game starts the clock itself.
        never,
        // When `startSession` finds no session running.
        withNewSession,
        atEveryStart,
    };

    struct Rules {
        SessionClock clock = SessionClock::game;
        ClockStart clockStart = ClockStart::never;
        bool startsWhenEnabled = true;
        // Captured when its scene is left instead of by the hub, and never reset while running.
        bool endsWithScene = false;
    };

    void startSession();
    void CaptureEvents() final;

protected:
    RestartableTracker() = default;
    explicit RestartableTracker(Rules rules) : rules_(rules) {}

    // Clears the counters, at every start.
    virtual void reset() {}
    // While false, a capture does nothing and the session goes on.
    virtual bool mayCapture() const { return true; }

private:
    virtual void resetCommon() {}
    void onEnabled() final;
    void onSceneLeft() final;

    Rules rules_;
};

// A restartable tracker whose clock the game starts with `setGameType`. Its lists may also name
// gameName (the screen name), category, gametype, isCompleted and isDemoCompleted.
class RestartableGameTracker : public RestartableTracker {
public:
    void setGameType(std::string type);
    void setGameType(ScreenNames type) { setGameType(nameOf(type)); }

    std::string screenName;
    std::string category;
    // These three are cleared at every start.
    std::string gameType;
    int isCompleted = 0;
    int isDemoCompleted = 0;

protected:
    RestartableGameTracker(std::string screenName, std::string category, Rules rules = {})
        : RestartableTracker(rules),
          screenName(std::move(screenName)),
          category(std::move(category)) {}

private:
    void resetCommon() final;
    void complete(Report& report) const final;
};

// Stands for a tracker on a scene object, and passes it the object's calls.
class TrackerHost : public Component {
public:
    explicit TrackerHost(std::shared_ptr<Tracker> tracker) : tracker_(std::move(tracker)) {}

    Tracker& tracker() const { return *tracker_; }

    void OnEnabled() override {
        tracker_->hostName_ = object().name;
        tracker_->onEnabled();
    }
    void OnDestroyed() override { tracker_->onSceneLeft(); }
    void OnQuit() override;

private:
    std::shared_ptr<Tracker> tracker_;
};

template <class T, class... Args>
T& addTracker(Object& object, Args&&... args) {
    const auto tracker = std::make_shared<T>(std::forward<Args>(args)...);
    object.add<TrackerHost>(tracker);
    return *tracker;
}

// The active scene's tracker of that kind, even on an inactive object; none if there is none.
template <class T>
Handle<T> trackerOf() {
    for (const auto& host :
         SceneManager::root().getAllInChildren<TrackerHost>(Search::includeInactive)) {
        if (auto* match = dynamic_cast<T*>(&host->tracker())) return match;
    }
    return nullptr;
}

}  // namespace Nimbrook
