/*
 * Drives small sample trackers through a simulated visit and checks what they report. A session
 * ends by firing the group event, by leaving the scene or by restarting the app, and the outcome
 * is then read in two places: the events sent while online, and the JSON queue file written when
 * offline or at quit. Each sample tracker lists separately the keys of its event and the fields of
 * its queued record, so the two are compared on their own. The fixture holds the one visit that a
 * test's trackers share, and it runs a frame before the test body starts.
 */
#include "analytics/Tracker.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsVisit.h"
#include "analytics/TableTracker.h"

namespace Nimbrook {
namespace {

using namespace testing;
using Values = decltype(Reported::values);

class KiteTracker : public CaptureOnceTracker {
public:
    explicit KiteTracker(std::string name = "Kite_Game") : CaptureOnceTracker(name, "Trying") {}
    int wrongAttempts = 0;

private:
    // Only wrongAttempts is supplied here; the other names in the two lists are filled in by the
    // base class. The order of each list is the order of the output, and homeButton, listed twice,
    // is expected twice in the event.
    Report report() override {
        return {
            .values = {{"wrongAttempts", wrongAttempts}},
            .keys =
                "category userId sessionLength timestamp offlineSession homeButton "
                "gameExit isDemoCompleted wrongAttempts avatarGender homeButton",
            .record = "sessionLength offlineSession demoCompleted exitApplication wrongAttempts"};
    }
};

// An empty choice blocks the capture, and reset empties it, so a session started again reports
// nothing until a new choice is made.
class ShelfTracker : public RestartableTracker {
public:
    explicit ShelfTracker(Rules rules) : RestartableTracker(rules) {}
    std::string choice;

private:
    void reset() override { choice.clear(); }
    bool mayCapture() const override { return !choice.empty(); }
    Report report() override {
        // The event and its queue file have different names, so tests look for "Shelf" among the
        // events but read "Shelf Queue.json". The live value puts "true" in the event even when
        // the device is online.
        return {.event = "Shelf",
                .file = "Shelf Queue",
                .values = {{"choice", choice}},
                .liveValues = {{"offlineSession", "true"}},
                .keys = "sessionLength offlineSession choice",
                .record = "choice exitApplication"};
    }
};

class SortTracker : public RestartableGameTracker {
public:
    SortTracker() : RestartableGameTracker("Sort_Japan", "Environment") {}

private:
    // No values of its own: both lists rest wholly on what the base class knows.
    Report report() override {
        return {.keys = "gametype sessionLength", .record = "category gametype isCompleted"};
    }
};

// A game's counters of each kind, one key twice.
class HoopTracker : public TableTracker<HoopTracker> {
public:
    // The table has to be static: the base is constructed before this class's own members, so a
    // plain member would not exist yet when it is passed on.
    HoopTracker() : TableTracker(table) {}
    int points = 0;
    double longest = 0;
    std::string court;

private:
    // Pointers to members let one table serve every instance, each read through its own int,
    // double or string.
    static inline const Table table{.gameName = "Hoop_Game",
                                    .category = "Behaviour",
                                    .counters = {{"points", &HoopTracker::points},
                                                 {"longest", &HoopTracker::longest},
                                                 {"court", &HoopTracker::court}},
                                    .keys = "gameName homeButton points longest court homeButton",
                                    .record = "category points longest court exitApplication"};
};

class BounceTracker : public RestartableTableTracker<BounceTracker> {
public:
    BounceTracker() : RestartableTableTracker(table) {}
    int caught = 0;

private:
    static inline const Table table{.gameName = "Bounce_Game",
                                    .category = "Trying",
                                    .counters = {{"caught", &BounceTracker::caught}},
                                    .keys = "gameName category gametype caught",
                                    .record = "caught exitApplication"};
};

struct Trackers : Test {
    Trackers() { visit.frame(); }

    // The reference is good only while the tracker lives. A tracker whose scene has gone may be
    // freed by the next fire, so a test that looks afterwards keeps a Handle instead.
    template <class T, class... Args>
    T& add(Args... args) {
        return addTracker<T>(SceneManager::root().child("tracker"), args...);
    }
    // Switching the object off and on is what starts a restartable tracker again; a capture-once
    // tracker must not report a second time because of it.
    void enableAgain() {
        auto& object = visit["tracker"];
        object.setActive(false);
        object.setActive(true);
    }
    static void fire() { AppManager::trackGroupEventPush(); }

    AnalyticsVisit visit;
};

TEST_F(Trackers, OnlineASessionIsOneEventWithItsKeys) {
    add<KiteTracker>();
    enableAgain();
    visit.wait(2.5f);
    trackerOf<KiteTracker>()->wrongAttempts = 3;
    trackerOf<KiteTracker>()->demoCompleted = 1;
    hub().setCurrentAvatarIndex(2);
    hub().profileGender = [] { return AppManager::Genders::female; };
    hub().isHomeClicked = 1;
    fire();
    enableAgain();
    fire();
    const auto id = device().id();
    // Quitting is the last chance for a second report, so the empty queue checked below shows that
    // a session already sent is not recorded as well.
    visit.restart();

    const auto events = sentEvents("Kite_Game");
    ASSERT_EQ(events.size(), 1u);
    // The measured length is only near 2.5, so it is checked with a tolerance first and then
    // reused in the exact comparison.
    const double length = events[0].number("sessionLength");
    EXPECT_NEAR(length, 2.5, 0.02);
    EXPECT_EQ(events[0].values, (Values{{"category", "Trying"},
                                        {"userId", id + "_Avatar_2"},
                                        {"sessionLength", length},
                                        {"timestamp", 1'740'819'602.0},
                                        {"offlineSession", "false"},
                                        {"homeButton", 1},
                                        {"gameExit", 1},
                                        {"isDemoCompleted", 1},
                                        {"wrongAttempts", 3},
                                        {"avatarGender", "female"},
                                        {"homeButton", 1}}));
    EXPECT_THAT(queuedRecords("Kite_Game"), IsEmpty());
}

TEST_F(Trackers, OfflineOrAtQuitASessionIsOneRecord) {
    add<KiteTracker>().wrongAttempts = 1;
    device().setOffline(true);
    fire();
    device().setOffline(false);
    // This one is never fired. The restart captures it, hence exitApplication is 1 in the second
    // record and 0 in the first, and offlineSession is true although the device is online again.
    add<KiteTracker>().wrongAttempts = 2;
    visit.restart();
    EXPECT_EQ(
        visit.data().read("Kite_Game.json"),
        R"({"Sessions":[{"sessionLength":0.0,"offlineSession":true,"demoCompleted":0,)"
        R"("exitApplication":0,"wrongAttempts":1},{"sessionLength":0.0,"offlineSession":true,)"
        R"("demoCompleted":0,"exitApplication":1,"wrongAttempts":2}]})");
    EXPECT_THAT(sentEvents("Kite_Game"), IsEmpty());
}

TEST_F(Trackers, OneWhoseSceneIsGoneCapturesAtTheNextFireAndIsThenFreed) {
    const Handle<KiteTracker> tracker = add<KiteTracker>();
    tracker->isCompleted = 1;
    visit.leaveScene();
    EXPECT_FALSE(trackerOf<KiteTracker>());
    fire();
    EXPECT_EQ(sentEvents("Kite_Game").at(0).integer("gameExit"), 0);
    EXPECT_FALSE(tracker);
}

TEST_F(Trackers, AQueueThatCannotBeWrittenCostsOnlyItsOwnSession) {
    // A plain file takes the name that "blocked/Game" needs for its folder, so that tracker's
    // write fails while the other's must still succeed.
    visit.data().write("blocked", "a file where the queue's folder would be");
    add<KiteTracker>("blocked/Game");
    add<KiteTracker>();
    device().setOffline(true);
    fire();
    EXPECT_TRUE(visit.logged("cannot write"));
    EXPECT_EQ(queuedRecords("Kite_Game").size(), 1u);
}

TEST_F(Trackers, ARestartableOneReportsOncePerStart) {
    auto& shelf = add<ShelfTracker>(
        RestartableTracker::Rules{.clockStart = RestartableTracker::ClockStart::withNewSession});
    shelf.choice = "forgotten";
    visit.wait(1);
    // Clears "forgotten", so the fire that follows sends nothing. The clock runs on, as nothing
    // was reported: the first event still counts the second waited before this.
    enableAgain();
    fire();
    shelf.choice = "first";
    fire();
    fire();
    // After a report, starting again also restarts the clock, so the second event has length 0.
    enableAgain();
    shelf.choice = "second";
    fire();
    const auto events = sentEvents("Shelf");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text("choice") + events[0].text("offlineSession"), "firsttrue");
    EXPECT_NEAR(events[0].number("sessionLength"), 1, 0.02);
    EXPECT_EQ(events[1].number("sessionLength"), 0);
}

TEST_F(Trackers, AMenusTrackerIgnoresTheHubAndEndsWithItsScene) {
    const RestartableTracker::Rules menu{
        .clock = SessionClock::mainScreen,
        .clockStart = RestartableTracker::ClockStart::withNewSession,
        .endsWithScene = true};
    add<ShelfTracker>(menu).choice = "kept";
    visit.wait(1);
    AnalyticsManager::Instance()->StartSession("another clock");
    // Under these rules the choice must survive this: were it cleared, mayCapture would refuse and
    // leaving the scene would send nothing.
    enableAgain();
    fire();
    EXPECT_THAT(sentEvents("Shelf"), IsEmpty());
    visit.leaveScene();
    EXPECT_NEAR(sentEvents("Shelf").at(0).number("sessionLength"), 1, 0.04);

    add<ShelfTracker>(menu).choice = "at quit";
    visit.restart();
    EXPECT_EQ(visit.data().read("Shelf Queue.json"),
              R"({"Sessions":[{"choice":"at quit","exitApplication":1}]})");
    EXPECT_EQ(sentEvents("Shelf").size(), 1u);
}

TEST_F(Trackers, TheNextOnlineStartSendsAQueuedSessionOnce) {
    auto& sort = add<SortTracker>();
    sort.setGameType(ScreenNames::SortJapan);
    sort.isCompleted = 1;
    // The first restart queues the session at quit and the new run sends it. The second run would
    // send it again if it were still in the queue.
    for (int run = 0; run < 2; ++run) {
        visit.restart();
        visit.waitTill(11);
    }
    const auto events = sentEvents("Sort_Japan");
    ASSERT_EQ(events.size(), 1u);
    // The sent names differ in case from those in the record list, and offlineSession is present
    // though that list leaves it out.
    EXPECT_THAT(events[0].values, IsSupersetOf(Values{{"Category", "Environment"},
                                                      {"gameType", "SortJapan"},
                                                      {"isCompleted", 1},
                                                      {"offlineSession", "true"}}));
    EXPECT_EQ(visit.data().read("Sort_Japan.json"), "[]");
}

TEST_F(Trackers, ATableReportsItsOwnCountersOfEachKindAlsoAfterItsSceneHasGone) {
    auto& hoop = add<HoopTracker>();
    hoop.points = 3;
    hoop.longest = 2.5;
    hoop.court = "yard";
    hub().isHomeClicked = 1;
    visit.leaveScene();
    fire();
    fire();
    const auto events = sentEvents("Hoop_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values, (Values{{"gameName", "Hoop_Game"},
                                        {"homeButton", 1},
                                        {"points", 3},
                                        {"longest", 2.5},
                                        {"court", "yard"},
                                        {"homeButton", 1}}));

    // Counters never set are still written, as 0.0 and an empty string.
    add<HoopTracker>().points = 1;
    visit.restart();
    EXPECT_EQ(visit.data().read("Hoop_Game.json"),
              R"({"Sessions":[{"category":"Behaviour","points":1,"longest":0.0,"court":"",)"
              R"("exitApplication":1}]})");
}

TEST_F(Trackers, ARestartableTableClearsItsCountersAtEachStart) {
    auto& bounce = add<BounceTracker>();
    bounce.setGameType("Garden");
    bounce.caught = 4;
    fire();
    fire();
    // Set after the report and before the new start, so the 9 is lost: startSession returns the
    // counter to 0 and the increment makes it 1. The game type is cleared too.
    bounce.caught = 9;
    bounce.startSession();
    ++bounce.caught;
    fire();
    const auto events = sentEvents("Bounce_Game");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].values, (Values{{"gameName", "Bounce_Game"},
                                        {"category", "Trying"},
                                        {"gametype", "Garden"},
                                        {"caught", 4}}));
    EXPECT_EQ(events[1].integer("caught"), 1);
    EXPECT_EQ(events[1].text("gametype"), "");
}

}  // namespace
}  // namespace Nimbrook
