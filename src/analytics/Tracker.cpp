/*
 * Runs the trackers' sessions and turns them into reports. A start sets a clock in the shared
 * manager, and a capture goes through deliver, which collects the tracker's own values, its common
 * ones and the hub's, then sends or queues them. A capture-once tracker closes its session at the
 * capture whatever the outcome; a restartable one stays open if storing failed. Without a manager
 * nothing is timed or captured.
 */
#include "analytics/Tracker.h"

#include "analytics/AnalyticsManager.h"
#include "core/AppManager.h"
#include "platform/base/Log.h"

namespace Nimbrook {

void Tracker::startClock(SessionClock clock, const std::string& name) {
    const auto analytics = AnalyticsManager::Instance();
    if (!analytics) return;
    if (clock == SessionClock::game) {
        analytics->StartSession(name);
    } else {
        // The name argument counts only for the game clock.
        analytics->StartSessionMainScreen("HomeScreen");
    }
}

void Tracker::subscribe() {
    if (const auto analytics = AnalyticsManager::Instance()) {
        // shared_from_this throws unless a shared_ptr already owns the tracker, so this can't run
        // in a constructor.
        analytics->subscribe(shared_from_this());
    }
}

// The handle is used unchecked: callers must first make sure that the manager exists, as both
// CaptureEvents methods do.
bool Tracker::deliver(SessionClock clock) {
    auto& analytics = *AnalyticsManager::Instance();
    sessionLength_ =
        clock == SessionClock::game ? analytics.EndSession() : analytics.EndSessionMainScreen();
    // The order sets the priority, since the first value of a name counts: the tracker's own
    // report beats complete(), which beats the values added below.
    auto session = report();
    complete(session);
    session.addValues(analytics.sessionValues(sessionLength_));
    session.addValues({{"timeStamp", analytics.GetCurrentTimestamp()},
                       {"avatarGender", nameOf(hub().getUserGender())},
                       {"exitApplication", exitApplication},
                       {"homeButton", hub().isHomeClicked},
                       {AnalyticsNames::isReplayed_Key, hub().isBackClicked},
                       {"isNext", hub().isNextClicked}});
    // An exitApplication above 0 sends the report to the queue even when online.
    return analytics.sendOrQueue(session, exitApplication > 0);
}

void CaptureOnceTracker::onEnabled() {
    startClock(SessionClock::game, gameName);
    if (AppManager::instance && AppManager::instance->getTutorialSeen()) demoCompleted = 0;
    // Enabling the tracker again after its capture restarts the shared clock but opens no new
    // session.
    running_ = !isAlreadyCaptured_;
    subscribe();
}

void CaptureOnceTracker::CaptureEvents() {
    if (!running_ || !AnalyticsManager::Instance()) return;
    // Runs before the report is built, so values that it changes are still reported.
    onCapture();
    running_ = false;
    isAlreadyCaptured_ = true;
    // Must come before deliver, which reads gameExit for the report.
    if (isCompleted <= 0) gameExit = 1;
    deliver(SessionClock::game);
}

void CaptureOnceTracker::complete(Report& report) const {
    if (report.event.empty()) report.event = gameName;
    report.addValues({{"gameName", gameName},
                      {"category", category},
                      {AnalyticsNames::isCompleted_Key, isCompleted},
                      {AnalyticsNames::isStarted_Key, isStarted},
                      {AnalyticsNames::gameExit_Key, gameExit},
                      {AnalyticsNames::demoCompleted_Key, demoCompleted},
                      {"isDemoCompleted", demoCompleted}});
}

void RestartableTracker::onEnabled() {
    if (rules_.startsWhenEnabled) startSession();
}

void RestartableTracker::onSceneLeft() {
    if (rules_.endsWithScene) CaptureEvents();
}

void RestartableTracker::startSession() {
    // A session tied to its scene goes on untouched. Without that rule, a start in mid-session
    // clears the values and carries on.
    if (running_ && rules_.endsWithScene) return;
    Log::info("startSession!!");
    exitApplication = 0;
    resetCommon();
    reset();
    // exchange returns the old state, so isNew is true only if no session was running. Under
    // withNewSession, a restart in mid-session therefore keeps the clock's first start.
    const bool isNew = !std::exchange(running_, true);
    if (rules_.clockStart == ClockStart::atEveryStart ||
        (rules_.clockStart == ClockStart::withNewSession && isNew)) {
        // The empty name makes GetActiveScreenName fall back to "HomeScreen" until another name is
        // set.
        startClock(rules_.clock, "");
    }
    // Sessions that end with their scene are captured in onSceneLeft; the others rely on the hub's
    // push.
    if (!rules_.endsWithScene) subscribe();
}

void RestartableTracker::CaptureEvents() {
    // If mayCapture refuses, the session stays open for a later capture.
    if (!running_ || !AnalyticsManager::Instance() || !mayCapture()) return;
    Log::info("CaptureEvents!!");
    // A session that could not be stored stays open, for the next capture to try again.
    running_ = !deliver(rules_.clock);
}

// Restarts the game clock, so the length counts from this call. Call it after startSession, which
// clears the type.
void RestartableGameTracker::setGameType(std::string type) {
    gameType = std::move(type);
    startClock(SessionClock::game, gameType);
}

void RestartableGameTracker::resetCommon() {
    gameType.clear();
    isCompleted = 0;
    isDemoCompleted = 0;
}

void RestartableGameTracker::complete(Report& report) const {
    if (report.event.empty()) report.event = screenName;
    // The key "gametype" is all lower case, and the key lists must spell it the same way.
    report.addValues({{"gameName", screenName},
                      {"category", category},
                      {"gametype", gameType},
                      {AnalyticsNames::isCompleted_Key, isCompleted},
                      {"isDemoCompleted", isDemoCompleted}});
}

void TrackerHost::OnQuit() {
    // Set before the capture, because deliver reads it to choose the queue.
    tracker_->exitApplication = 1;
    tracker_->CaptureEvents();
}

}  // namespace Nimbrook
