/*
 * Builds small scenes, lets simulated time pass and checks which contact calls arrive, how often
 * and with what values. Witness writes calls down as text, while Feeler keeps the speeds, normals
 * and partners of a collision. Gravity is shared by the whole physics world, so the tests that
 * change it put it back before they end.
 */
#include <cmath>
#include <set>

#include "platform/Witness.h"

namespace Nimbrook {
namespace {

TEST(Contacts, TriggersTellBothSidesHoweverTheOverlapComesAndGoes) {
    // Boxes, and convex shapes given by their corners.
    const std::vector<std::vector<Vec2>> shapes = {{}, {{-0.5f, -0.4f}, {0.5f, -0.4f}, {0, 0.6f}}};
    for (const auto& corners : shapes) {
        std::string notes;
        auto visit = bareVisit([&](Object& scene) {
            // The item starts 5 units away, so no overlap exists until the first step moves it.
            // Neither object has a body.
            for (const auto& [name, x] : {std::pair("area", 0.f), std::pair("item", 5.f)}) {
                Object& object = scene.child(name).at(x, 0);
                object.add<Collider>({.corners = corners, .isTrigger = true});
                object.add<Witness>(notes);
            }
        });
        Object& item = visit["item"];
        // The steps build on each other: each begins with the overlap as the one before left it.
        const std::pair<std::function<void()>, std::string> steps[] = {
            {[&] {
                 item.moveTo({0.5f, 0}, 0.05f);
             },
             "entered"},
            {[&] { item.get<Collider>()->setEnabled(false); }, "exited"},
            {[&] { item.get<Collider>()->setEnabled(true); }, "entered"},
            {[&] { item.scaled(0); }, "exited"},
        };
        for (const auto& [change, call] : steps) {
            // Empties the notes first, so the exact comparison below allows one call for each side
            // and nothing left over.
            take(notes);
            change();
            visit.wait(0.2f);
            EXPECT_EQ(notes, fmt::format("area:{0} item:{0}", call)) << corners.size();
        }
    }
}

TEST(Contacts, ABodyFallsComesToRestAndStaysOnceAStep) {
    std::string notes;
    auto visit = bareVisit([&](Object& scene) {
        // Two units high around y = -1, so its top is at 0 and a crate one unit high rests with
        // its centre at 0.5.
        scene.child("floor").at(0, -1).collider({20, 2});
        Object& area = scene.child("area");
        area.add<Collider>({.size = {4, 2}, .isTrigger = true});
        area.add<Witness>(notes);
        // Two colliders side by side on one object. Both touch the floor, yet the object must be
        // told once a step, not twice.
        Object& crate =
            scene.child("crate").at(0, 4).collider({1, 1}, {-0.5f, 0}).collider({1, 1}, {0.5f, 0});
        crate.add<Body>();
        crate.add<Witness>(notes);
    });
    visit.wait(3);
    Object& crate = visit["crate"];
    EXPECT_NEAR(crate.position().y, 0.5f, 0.03f);
    EXPECT_THAT(notes, testing::HasSubstr("crate:hit"));

    const auto witness = crate.get<Witness>();
    witness->stays = 0;
    visit.wait(1);
    EXPECT_NEAR(witness->stays, 1 / Time::fixedStep, 1);
    // The crate's top is near 1, so the ray reaches it only at the very end of its path.
    EXPECT_EQ(&Physics::raycast({0.2f, 9}, {0.2f, 1.01f})->collider->object(), &crate);

    crate.get<Body>()->isKinematic = true;
    // With gravity no longer acting on it, clearing the speed of the fall leaves nothing to move
    // the crate while it shrinks to nothing.
    crate.get<Body>()->velocity = {};
    crate.at(3, 3).scaleTo(0, 0.2f);
    visit.wait(1);
    EXPECT_NEAR(crate.position().y, 3, 1e-3f);
}

// Writes down what a body's contact calls see.
struct Feeler : Component {
    void OnCollisionEntered(const Collision& collision) override {
        // Reads the body during the call itself: a rising body shows that the bounce was already
        // worked out by then.
        if (const auto body = object().get<Body>()) risingAtHit.push_back(body->velocity.y > 0);
        hitNormal = collision.normal;
        hitSpeeds.push_back(collision.speed);
    }
    void OnCollisionStay(const Collision& collision) override {
        ++stays;
        // A set, so several colliders of one object count as a single partner.
        others.insert(&collision.other->object());
    }
    std::vector<bool> risingAtHit;
    Vec2 hitNormal;
    std::vector<float> hitSpeeds;
    int stays = 0;
    std::set<const Object*> others;
};

// A landing tells how fast it came down, so that a sound can tell a knock from a rest.
TEST(Contacts, ABounceIsSeenRisingAtItsLandingSpeedAndARestingBodyStaysOnceAStep) {
    auto visit = bareVisit([&](Object& scene) {
        scene.child("floor").at(0, -1).add<Collider>({.size = {20, 2}, .bounciness = 0.8f});
        // The centre falls from 3 to 0.5, where the ball touches the floor, and arrives at about 7
        // units a second.
        Object& ball = scene.child("ball").at(0, 3);
        ball.add<Collider>({.radius = 0.5f, .bounciness = 0.8f});
        ball.add<Body>();
        ball.add<Feeler>();
        // Placed exactly on the floor, to compare a mere settling with the ball's landing.
        Object& crate = scene.child("crate")
                            .at(6, 0.5f)
                            .collider({1, 1}, {-0.5f, 0})
                            .collider({1, 1}, {0.5f, 0});
        crate.add<Body>();
        crate.add<Feeler>();
    });
    // The first landing comes after about 0.7 seconds, well within this wait.
    visit.wait(1.5f);
    const auto ball = visit["ball"].get<Feeler>();
    ASSERT_FALSE(ball->risingAtHit.empty());
    EXPECT_TRUE(ball->risingAtHit.front());
    EXPECT_GT(ball->hitNormal.y, 0.9f);
    // Dropped 2.5 onto the floor: the square root of 2 g h.
    EXPECT_NEAR(ball->hitSpeeds.front(), std::sqrt(2 * 9.81f * 2.5f), 0.3f);

    const auto crate = visit["crate"].get<Feeler>();
    ASSERT_FALSE(crate->hitSpeeds.empty());
    EXPECT_LT(crate->hitSpeeds.front(), 0.2f) << "set down on the floor, it only settles";
    crate->stays = 0;
    visit.wait(1);
    EXPECT_NEAR(crate->stays, 1 / Time::fixedStep, 1);
    EXPECT_EQ(crate->others, std::set<const Object*>{&visit["floor"]});
}

TEST(Contacts, TheGravityTurnedAroundLiftsARestingBody) {
    auto visit = bareVisit([&](Object& scene) {
        scene.child("floor").at(0, -1).collider({20, 2});
        scene.child("crate").at(0, 0.5f).collider({1, 1}).add<Body>();
    });
    // Lets the crate come to rest first, since a resting body is the one that might miss the
    // change.
    visit.wait(1);
    EXPECT_NEAR(visit["crate"].position().y, 0.5f, 0.03f);
    Physics::setGravity({0, 9.81f});
    // Half a second upwards at 9.81 covers about 1.2 units, from 0.5 to roughly 1.7.
    visit.wait(0.5f);
    EXPECT_GT(visit["crate"].position().y, 1.5f);
    Physics::setGravity({0, -9.81f});
}

TEST(Contacts, FastBodiesUnderStrongGravityStopOnAThinFloatingBoardOnlyWhenSweptContinuously) {
    for (const bool continuous : {false, true}) {
        int through = 0;
        // Slightly different heights make the ball meet the board at different moments within a
        // step, so a single lucky hit does not decide the result.
        for (int drop = 0; drop < 6; ++drop) {
            auto visit = bareVisit([&](Object& scene) {
                Object& board = scene.child("board").at(0, -4).collider({6, 0.1f});
                // Without gravity the board floats, and its mass and fixed rotation keep the light
                // ball from knocking it aside.
                board.add<Body>({.gravityScale = 0, .mass = 1000, .fixedRotation = true});
                // After 44 units or more at gravity 40 the ball does about 59 units a second. Even
                // a step of a hundredth of a second would carry it 0.59, more than the board and
                // the ball together are thick.
                Object& ball = scene.child("ball").at(0, 40 + 0.2f * drop);
                ball.add<Collider>({.radius = 0.1f});
                ball.add<Body>({.continuous = continuous});
            });
            Physics::setGravity({0, -40});
            visit.wait(2.5f);
            // Adds one when the ball is clearly below the board, whose underside is at -4.05.
            through += visit["ball"].position().y < -4.5f;
            Physics::setGravity({0, -9.81f});
        }
        // Without sweeping at least one of the six must fall through; with it, none may.
        EXPECT_EQ(through > 0, !continuous) << through;
    }
}

}  // namespace
}  // namespace Nimbrook
