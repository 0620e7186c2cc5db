/*
 * Steps a cube by hand through OnFixedUpdate, with no scene around it, and checks how it comes to
 * rest, what wakes it and where its camera shows a point. A cube is placed first and then set
 * simulated, since until then a step leaves it where it is. The two helpers say how long it took
 * to sleep and whether it lies flat.
 */
#include "platform/physics/TumblingCube.h"

#include <glm/gtc/random.hpp>

#include <gtest/gtest.h>

namespace Nimbrook {
namespace {

// Steps until it sleeps, at most a minute of the tray's time.
int stepsToSleep(TumblingCube& cube) {
    for (int step = 1; step <= 3000; ++step) {
        cube.OnFixedUpdate();
        if (cube.isSleeping()) return step;
    }
    // Fails the callers' checks, which all ask for more than 0 steps.
    return -1;
}

int axesUp(const TumblingCube& cube) {
    int up = 0;
    for (const auto axis : {TumblingCube::right, TumblingCube::left, TumblingCube::up,
                            TumblingCube::down, TumblingCube::forward, TumblingCube::back}) {
        // Rounding counts an axis less than 60 degrees from upright. A cube lying flat gives 1,
        // while one balanced at 45 degrees on an edge gives 2, as both dot products are 0.71.
        up += std::nearbyint(glm::dot(cube.axis(axis), Vec3(0, 1, 0))) == 1 ? 1 : 0;
    }
    return up;
}

TEST(TumblingCube, AThrownCubeComesToRestFlatAndStaysExactlyStillWhileItSleeps) {
    for (int throwNumber = 0; throwNumber < 12; ++throwNumber) {
        TumblingCube cube({});
        cube.setWalls(true);
        // A random point at distance 3 from the origin, read as Euler angles in radians, so the
        // starting attitude differs from throw to throw.
        cube.place({0, 3, 0}, glm::normalize(glm::quat(glm::sphericalRand(1.f) * 3.f)));
        cube.setSimulated(true);
        cube.spin(cube.axis(TumblingCube::forward) * 1.5f);
        // Also rules out a cube that falls asleep before it has dropped.
        ASSERT_GT(stepsToSleep(cube), 10) << throwNumber;
        const Vec3 resting = cube.eulerDegrees();
        for (int step = 0; step < 50; ++step) cube.OnFixedUpdate();
        EXPECT_EQ(cube.eulerDegrees(), resting) << "asleep, not a hair's breadth off";
        EXPECT_NEAR(cube.position().y, 0.5f, 0.02f) << "on a face, on the floor";
        EXPECT_EQ(axesUp(cube), 1) << throwNumber;
        for (const float angle : {resting.x, resting.y, resting.z}) {
            EXPECT_GE(angle, 0);
            EXPECT_LT(angle, 360);
        }
    }
}

TEST(TumblingCube, TakingTheWallsAwayWakesACubeThatLeansOnOne) {
    TumblingCube cube({.trayHalf = {1, 1}});
    cube.setWalls(true);
    // Tipped onto its edge against the wall at x = 1.
    cube.place({0.35f, 0.72f, 0}, glm::angleAxis(glm::radians(35.f), Vec3(0, 0, 1)));
    cube.setSimulated(true);
    // It has to sleep first, or the check below would pass for a cube that never slept.
    ASSERT_GT(stepsToSleep(cube), 0);
    cube.setWalls(false);
    EXPECT_FALSE(cube.isSleeping());
    ASSERT_GT(stepsToSleep(cube), 0);
    EXPECT_EQ(axesUp(cube), 1);
}

TEST(TumblingCube, ItIsSeenFromBelowTheCameraOnly) {
    TumblingCube cube({.cameraHeight = 9, .cameraTilt = 0});
    const auto floor = cube.project({2, 0, 1});
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->x, 2, 1e-4f) << "the floor shows at its own size";
    EXPECT_NEAR(floor->y, 1, 1e-4f);
    EXPECT_GT(cube.project({0.5f, 3, 0})->x, 0.5f) << "nearer the camera is larger";
    // Above the camera, which hangs at 9, so there is no point to return.
    EXPECT_FALSE(cube.project({0, 10, 0})) << "parked out of view";
    // glm takes w first, so this is no rotation at all.
    cube.place({0, 10, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(cube.isSimulated());
    cube.OnFixedUpdate();
    EXPECT_EQ(cube.position(), Vec3(0, 10, 0)) << "not simulated, it does not fall";
}

}  // namespace
}  // namespace Nimbrook
