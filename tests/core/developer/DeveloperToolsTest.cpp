/*
 * Runs the developer aids in small scenes and judges them by what they leave behind: the current
 * scene, a text report, the turn of a wheel, log lines or a picture. Input comes from an
 * environment variable, recorded samples, simulated drags and a local test server.
 */
#include <algorithm>
#include <cstdlib>

#include "core/Scenes.h"
#include "core/developer/LoaderImage.h"
#include "core/developer/ProfilingSamplers.h"
#include "core/developer/WheelController.h"
#include "platform/render/Bitmap.h"
#include "support/LogLines.h"
#include "support/TestServer.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace std::chrono_literals;

TEST(ScenePicker, HoldsTheStartUpScreenUntilADeveloperHasChosen) {
    // The variable is set before the visit starts and removed before the restart below, which then
    // comes up without the picker.
    setenv("NIMBROOK_DEVELOPER", "1", true);
    Visit visit({.scenes = {{"TicTac", [](Object&) {}}}});
    visit.wait(6);
    unsetenv("NIMBROOK_DEVELOPER");
    EXPECT_EQ(visit.scene(), Scenes::INIT_SCREEN);
    visit.snap("list");
    visit.tap("list/TicTac");
    EXPECT_TRUE(visit.arrivesAt("TicTac"));
    EXPECT_FALSE(visit.sees("scenePicker"));

    visit.restart();
    EXPECT_FALSE(visit.sees("scenePicker"));
}

TEST(ProfilingSamplers, AverageEachFramesTimeButTheFirst) {
    auto visit = bareVisit([](Object&) {});
    auto& samplers = ProfilingSamplers::Instance();
    // Two samples in one frame are added up, so the frames come to 100, 2, 0 and 4 ms. The first
    // is dropped and the empty one does not count in the average: (2 + 4) / 2 = 3, with 4 as the
    // longest.
    for (const auto elapsed : {50ms, 1ms, 0ms, 2ms}) {
        samplers.record("stir", elapsed);
        samplers.record("stir", elapsed);
        visit.frame();
    }
    EXPECT_EQ(samplers.report(), "stir\t: Average\t=\t3 ms\nstir\t: Longuest\t=\t4 ms\n\n");
}

TEST(DemoWheel, TurnsFurtherForFastLongSwipesAndOpensASubWheelOnlyAtRest) {
    const LogLines log;
    auto visit = bareVisit(
        [](Object& root) {
            root.child("pad").collider({40, 20}).add<Demo::WheelController>(
                {.objectToShow = {root.child("main"), root.child("first"), root.child("second")}});
        },
        widestScreen);
    const auto controller = visit["pad"].get<Demo::WheelController>();
    // Drags, presses a button straight after the release, then lets the wheel come to rest before
    // measuring how far it turned.
    const auto turnOf = [&](const char* wheel, float pixels, float seconds) {
        const float before = visit[wheel].rotation;
        visit.drag({100, 300}, {100 + pixels, 300}, seconds);
        controller->OnClicked(pixels > 160 ? 0 : 2);
        visit.wait(1.1f);
        return shortestTurn(before, visit[wheel].rotation);
    };
    EXPECT_NEAR(turnOf("main", 900, 0.6f), -90, 0.1f);
    // The press that came during the turn has not opened a sub-wheel.
    EXPECT_EQ(visit["first"].localPosition.y, 0);

    controller->OnClicked(1);
    EXPECT_NEAR(turnOf("second", 100, 0.2f), 0, 0.1f);
    // Speed decides as well as length: 900 pixels at 2250 a second turn this wheel by 60 degrees,
    // 1300 at 3250 a second by 90, and the 100 at 500 a second above not at all.
    EXPECT_NEAR(turnOf("second", 900, 0.4f), -60, 0.1f);
    EXPECT_NEAR(turnOf("second", 1300, 0.4f), -90, 0.1f);
    controller->OnBackClicked();
    visit.wait(1.1f);
    EXPECT_GT(visit["main"].localPosition.y, visit["second"].localPosition.y);
    // The press at rest that opened the sub-wheel, and the short drag's: a press while the wheel
    // turns is no click, and says nothing.
    EXPECT_EQ(std::ranges::count(log.all(), "Clicked"), 2);
}

TEST(LoaderImage, ChangesItsImageOnlyForARealPicture) {
    TestServer server;
    server.answer("/photo", {.body = Bitmap(6, 4).encodePng()});
    server.answer("/page", {.body = "<html>"});
    auto visit =
        bareVisit([](Object& root) { root.child("frame").image("ui/star").add<LoaderImage>(); });
    const auto loader = visit["frame"].get<LoaderImage>();
    const auto image = visit["frame"].get<Image>();

    loader->loadData(server.url("/missing"));
    loader->loadData(server.url("/page"));
    // Both failures must have come in before the picture is checked, or the check could pass
    // merely because no answer had arrived yet.
    ASSERT_TRUE(visit.waitUntil([&] { return visit.logged("404") && visit.logged("not a PNG"); }));
    EXPECT_EQ(image->picture.name(), "ui/star");

    loader->loadData(server.url("/photo"));
    EXPECT_TRUE(visit.waitUntil([&] { return image->picture.box().size() == Vec2(6, 4); }));
}

}  // namespace
}  // namespace Nimbrook
