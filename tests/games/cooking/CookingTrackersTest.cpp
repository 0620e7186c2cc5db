/*
 * Checks what the cooking trackers report, without playing a kitchen: a test adds a tracker to the
 * scene, sets its counters by hand, fires the group push and reads back what came out. A report
 * leaves either as a sent event or as a queued record, and the two have different key orders. It
 * is queued when the device is offline or when the scene goes before the push. Each tracker may
 * report once, however often the push or the scene change follows.
 */
#include "games/cooking/kit/CookingTrackers.h"

#include "analytics/AnalyticsVisit.h"

namespace Nimbrook {
namespace {

struct CookingTrackers : testing::Test {
    // Members are built before this body runs, so visit is ready to draw the frame that comes
    // before any tracker is added.
    CookingTrackers() { visit.frame(); }

    template <class T>
    T& add() {
        return addTracker<T>(SceneManager::root().child("tracker"));
    }
    static void fire() { AppManager::trackGroupEventPush(); }

    AnalyticsVisit visit;
};

TEST_F(CookingTrackers, TheSaladSendsItsCountersOnceInItsOwnOrders) {
    auto& salad = add<SaladAnalyticsTracker>();
    salad.numberOfAddedVegesToBowl = 3;
    salad.isOilAdded = 1;
    salad.isCompleted = 1;
    hub().isNextClicked = 1;
    fire();
    // The second push must add nothing, which the size of 1 below shows.
    fire();
    const auto events = sentEvents("Salad_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "isCompleted isStarted isReplayed isNext gameExit isDemoCompleted homeButton "
              "exitApplication avatarGender numberOfAddedVegesToBowl isOilAdded isLemonAdded "
              "isSaltAdded");
    EXPECT_EQ(events[0].text("category") + events[0].text("offlineSession"), "Gardeningfalse");
    EXPECT_EQ(events[0].integer("numberOfAddedVegesToBowl"), 3);
    // Two flags in one number: 10 means isNext is 1 and gameExit is 0.
    EXPECT_EQ(events[0].integer("isNext") * 10 + events[0].integer("gameExit"), 10);

    device().setOffline(true);
    add<SaladAnalyticsTracker>().isLemonAdded = 1;
    fire();
    const auto records = queuedRecords("Salad_Game");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "category timestamp sessionLength isCompleted isStarted offlineSession userId "
              "deviceId gameName numberOfAddedVegesToBowl isLemonAdded isOilAdded isSaltAdded "
              "isReplayed isNext homeButton gameExit demoCompleted exitApplication avatarGender");
    // Read the same way, 11 means that both flags are 1.
    EXPECT_EQ(records[0].integer("isLemonAdded") * 10 + records[0].integer("gameExit"), 11);
}

TEST_F(CookingTrackers, TheTagineCountsEachSpiceOnceAndIsQueuedWhenItsSceneGoesUncaptured) {
    auto& tagine = add<TagineAnalyticsTracker>();
    // Only 2, 4 and 0 count, which makes 3: the repeated 2 and 4 add nothing, and 7 and -1 are not
    // taken as spices.
    for (const int spice : {2, 2, 4, 0, 4, 7, -1}) tagine.SetAddedSpiceType(spice);
    tagine.SetAddedMeatType(1);
    EXPECT_EQ(tagine.numberofSpiceAdded, 3);
    visit.leaveScene();
    fire();
    EXPECT_TRUE(sentEvents("Tajine_Game").empty());
    const auto records = queuedRecords("Tajine_Game");
    ASSERT_EQ(records.size(), 1u);
    // Three flags of 1 each add up to 3.
    EXPECT_EQ(records[0].integer("exitApplication") + records[0].integer("gameExit") +
                  records[0].integer("meatAdded"),
              3);
    EXPECT_EQ(records[0].integer("numberofSpiceAdded"), 3);

    add<TagineAnalyticsTracker>().isCompleted = 1;
    fire();
    // The other order: already sent by the push, the tracker must not queue itself when its scene
    // goes.
    visit.leaveScene();
    const auto events = sentEvents("Tajine_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text("offlineSession"), "true");
    // Cut from the last avatarGender on, so only the tagine's own keys and their order are
    // compared.
    EXPECT_EQ(events[0].keys().substr(events[0].keys().rfind("avatarGender")),
              "avatarGender numberOfAddedVegesToTagine numberofSpiceAdded meatAdded "
              "lemonSlicesAdded olivesAdded isOnionGarlicAdded parsleyAdded");
    // This is still the first tracker's record; the second has added none.
    EXPECT_EQ(queuedRecords("Tajine_Game").size(), 1u);
}

}  // namespace
}  // namespace Nimbrook
