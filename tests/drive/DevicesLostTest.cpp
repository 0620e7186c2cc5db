// A game that listens to a device goes on when the device is missing or goes while it listens,
// and back still leads home. The devices are taken away by drive's commands, as a script would.
#include "core/Scenes.h"
#include "drive/Script.h"
#include "games/arcade/jar/JarParts.h"
#include "platform/physics/Collider.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

void run(Visit& visit, const std::string& script) {
    std::istringstream commands(script);
    std::ostringstream answers, errors;
    EXPECT_EQ(runScript(visit, commands, answers, errors), EXIT_SUCCESS) << errors.str();
}

void leaveForHome(Visit& visit) {
    run(visit, "back\nwait 3\n");
    EXPECT_EQ(visit.scene(), Scenes::GAMES_NAVIGATOR_SCREEN);
    run(visit, "back\nwait 3\n");
    EXPECT_EQ(visit.scene(), Scenes::HOME_SCREEN);
}

float balloonScale(const Visit& visit) {
    return visit["balloon"].scale.x;
}

TEST(DevicesLost, TheBalloonHearsSilenceWithoutItsMicrophoneAndIsBlownAgainOnceItIsBack) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::BLOW_THE_BALLOON_GAME);
    run(visit, "wait 1\nblow 1 8\n");
    const float blown = balloonScale(visit);
    ASSERT_GT(blown, 0.25f);

    run(visit, "unplug microphone\nblow 1 8\n");
    const float shrunk = balloonScale(visit);
    EXPECT_LT(shrunk, blown) << "it heard nothing, and shrank";
    EXPECT_TRUE(visit.logged("The microphone is gone"));

    run(visit, "unplug sound\nplug microphone\nblow 1 8\n");
    EXPECT_GT(balloonScale(visit), shrunk) << "the game went on";
    EXPECT_TRUE(visit.logged("the sound card is gone"));
    leaveForHome(visit);

    // Missing from the start, it is silence from the start.
    run(visit, "unplug microphone\n");
    visit.open(Scenes::BLOW_THE_BALLOON_GAME);
    run(visit, "wait 1\nblow 1 8\n");
    EXPECT_FLOAT_EQ(balloonScale(visit), 0.2f);
    EXPECT_TRUE(visit.logged("No microphone"));
    leaveForHome(visit);
}

TEST(DevicesLost, TheJarStandsUpAgainWhenItsAccelerometerGoesAndStillPours) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MASON_JAR);
    auto& pouring = *findActive("pouring")->get<LiquidObjectCreator>();
    run(visit, "tilt 1 0\ndown 640 150\nwait 2\nup\nwait 1\n");
    EXPECT_GT(Physics::gravity().x, 0) << "tilted to the right";
    const int poured = pouring.GetLiquidCount();
    ASSERT_GT(poured, 0);

    run(visit, "tilt none\nunplug sound\nwait 1\n");
    EXPECT_EQ(Physics::gravity(), Vec2(0, -9.81f)) << "standing, not tilted for ever";
    run(visit, "down 640 150\nwait 1\nup\nwait 1\n");
    EXPECT_GT(pouring.GetLiquidCount(), poured);
    leaveForHome(visit);
}

}  // namespace
}  // namespace Nimbrook
