// The soap workshop, made by finger from the flight to the sixth wrapped slice.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/soap/SoapParts.h"
#include "games/cooking/soap/SoapTracker.h"
#include "games/support/OnScreen.h"
#include "platform/animation/Animator.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

// Carries a bottle onto the dish, which takes it on contact, and lets go.
void pourIntoDish(Visit& visit, const std::string& bottle) {
    ASSERT_TRUE(visit.sees(bottle + "-hand", 4)) << bottle;
    visit.down(bottle);
    visit.slide("dish", 0.3f);
    visit.wait(0.3f);
    visit.up();
}

void stir(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("mixer", 3));
    const Vec2 at = screenRect(visit["mixer"]).centre();
    visit.down(at);
    for (int stroke = 0; stroke < 6; ++stroke) {
        visit.slide(at + Vec2(stroke % 2 == 0 ? 160.f : -160.f, 0), 0.2f);
    }
    visit.up();
}

bool burns(Visit& visit) {
    return visit["oven/fire/flames"].opacity > 0.5f;
}

TEST(SoapGame, IsMadeByFingerFromTheFlightToTheSixthWrappedSlice) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MAKING_NABLUS_SOAP);
    ASSERT_TRUE(visit.hears("soap/hydroxide-girl", 25));
    // A bottle still on its way in cannot be taken, and goes nowhere.
    visit.wait(1.3f);
    visit.down("hydroxide");
    visit.slide("dish", 0.2f);
    visit.up();
    visit.wait(1.5f);
    EXPECT_NEAR(visit["hydroxide"].position().x, 3.6f, 0.05f) << "it came in and stays";
    EXPECT_FALSE(visit.sees("stream"));
    EXPECT_TRUE(withinReach(visit, "hydroxide", wideScreen));
    visit.snap("start");

    // Each bottle tips over the dish and runs, the lye fills it a little and the water more, and
    // the bottle stands up again.
    const auto mass = [&] { return visit["dish/mass"].localPosition.y; };
    const float empty = mass();
    pourIntoDish(visit, "hydroxide");
    visit.wait(1.1f);
    EXPECT_NEAR(visit["hydroxide"].rotation, 90, 0.5f);
    EXPECT_TRUE(visit.sees("hydroxide/stream"));
    ASSERT_TRUE(visit.hears("soap/water-girl", 6));
    EXPECT_GT(mass(), empty);
    EXPECT_FALSE(visit.sees("hydroxide/stream"));
    EXPECT_NEAR(visit["hydroxide"].rotation, 0, 0.5f);
    const float lye = mass();
    pourIntoDish(visit, "water");
    visit.wait(1.7f);
    EXPECT_TRUE(visit.sees("water/stream"));
    EXPECT_GT(mass(), lye);
    ASSERT_TRUE(visit.sees("mixer-hand", 8));
    stir(visit);
    ASSERT_TRUE(visit.hears("soap/oil-girl", 10));
    pourIntoDish(visit, "oil");
    ASSERT_TRUE(visit.hears("soap/heat-girl", 14));
    visit.tap("ovenKey");
    visit.wait(0.5f);
    EXPECT_TRUE(burns(visit));
    stir(visit);
    visit.snap("heating");
    // Tapped again while it heats, the knob keeps the fire.
    visit.tap("ovenKey");
    visit.wait(0.3f);
    EXPECT_TRUE(burns(visit));
    ASSERT_TRUE(visit.hears("soap/heat-off-girl", 16));
    visit.tap("ovenKey");
    visit.wait(0.5f);
    EXPECT_FALSE(burns(visit));

    ASSERT_TRUE(visit.hears("soap/essence-girl", 2));
    visit.wait(2.2f);
    visit.drag("essence-lavender", "dish");
    ASSERT_TRUE(visit.canTouch("btnEssencesDone", 3));
    visit.wait(0.5f);
    visit.drag("essence-rose", "dish");
    // The button waits while a scent is carried or pours.
    EXPECT_FALSE(visit["btnEssencesDone"].get<Button>()->isInteractable());
    ASSERT_TRUE(visit.waitUntil(
        [&] { return visit["btnEssencesDone"].get<Button>()->isInteractable(); }, 3));
    visit.snap("scents");
    visit.tap("btnEssencesDone");
    // A scent taken meanwhile neither offers the button again nor goes into the soap.
    visit.drag("essence-mint", Vec2(100, 150), 0.2f);
    ASSERT_TRUE(visit.hears("soap/mould-girl", 4));
    EXPECT_FALSE(visit.sees("btnEssencesDone"));
    visit.down("dish");
    visit.slide("mould", 0.4f);
    visit.wait(0.3f);
    visit.up();
    ASSERT_TRUE(visit.hears("soap/cool-girl", 7));
    visit.wait(3);
    visit.snap("cooling");
    ASSERT_TRUE(visit.hears("soap/turn-out-girl", 12));
    visit.tap("mould");
    ASSERT_TRUE(visit.hears("soap/pattern-girl", 7));
    visit.wait(1);
    visit.tap("pattern-flower");
    // Only the first choice is stamped.
    visit.tap("pattern-star");
    ASSERT_TRUE(visit.hears("soap/wrap-girl", 6));
    EXPECT_FALSE(visit.sees("stamped-star"));
    EXPECT_FLOAT_EQ(camera().size, 3) << "close to the plate";
    visit.snap("wrapping");
    for (int slice = 0; slice < 6; ++slice) {
        visit.tap(fmt::format("stamped-flower/slice{}", slice));
        visit.wait(0.2f);
        if (slice < 5) {
            EXPECT_FALSE(visit.hears("soap/done-girl")) << "not before the sixth: " << slice;
        }
    }
    EXPECT_EQ(visit["stamped-flower/slice0/sticker"].get<Sprite>()->picture.name(),
              "soap/sticker-rose");
    ASSERT_TRUE(visit.hears("soap/done-girl", 1));
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::MAKING_NABLUS_SOAP));
    const auto events = sentEvents("Making_Soap_Game");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keys(),
              "category userId deviceId sessionLength timestamp gameName offlineSession "
              "homeButton exitApplication isCompleted isStarted isReplayed isNext gameExit "
              "isDemoCompleted homeButton addEssence addOil addSodiumHyd addWater chooseShape "
              "pourIntoMold turnHeatOff turnHeatOn wrapSoap avatarGender");
    expectIntegers(events[0], {{"isCompleted", 1},
                               {"isStarted", 1},
                               {"addEssence", 1},
                               {"addOil", 1},
                               {"addSodiumHyd", 1},
                               {"addWater", 1},
                               {"chooseShape", 1},
                               {"pourIntoMold", 1},
                               {"turnHeatOff", 1},
                               {"turnHeatOn", 1},
                               {"wrapSoap", 1}});
}

TEST(SoapGame, IsInReachOnNarrowAndWideScreensAndQueuesAVisitLeftOffline) {
    for (const Vec2 size : {squareScreen, widestScreen}) {
        Visit visit({.size = size, .child = Child::boy});
        visit.open(Scenes::MAKING_NABLUS_SOAP);
        ASSERT_TRUE(visit.hears("soap/hydroxide-boy", 25));
        ASSERT_TRUE(visit.sees("hydroxide-hand", 4));
        for (const auto* name : {"hydroxide", "dish"}) {
            EXPECT_TRUE(withinReach(visit, name, size)) << name << " at " << size.x;
        }
        visit.snap(fmt::format("{}x{}", size.x, size.y));
        pourIntoDish(visit, "hydroxide");
        ASSERT_TRUE(visit.hears("soap/water-boy", 6));
        device().setOffline(true);
        visit.back();
        visit.wait(1);
        const auto records = queuedRecords("Making_Soap_Game");
        ASSERT_EQ(records.size(), 1u);
        expectIntegers(records[0], {{"isStarted", 1},
                                    {"addSodiumHyd", 1},
                                    {"addWater", 0},
                                    {"gameExit", 1},
                                    {"isCompleted", 0}});
    }
}

}  // namespace
}  // namespace Nimbrook
