#include "platform/Witness.h"

namespace Nimbrook {
namespace {

// Two links under a pin in the world, each hinged to the one above; the lower carries a ball.
struct Chain {
    Handle<Body> top, bottom;
};

Chain hangChain(Object& scene, Vec2 pin) {
    Chain chain;
    auto& top = scene.child("top").at(pin + Vec2(0, -0.5f));
    top.add<Collider>({.size = {0.2f, 1}});
    chain.top = &top.add<Body>();
    top.add<Hinge>({.anchor = {0, 0.5f}});
    auto& bottom = scene.child("bottom").at(pin + Vec2(0, -1.5f));
    bottom.add<Collider>({.size = {0.2f, 1}});
    chain.bottom = &bottom.add<Body>();
    bottom.add<Hinge>({.connectedTo = chain.top, .anchor = {0, 0.5f}});
    return chain;
}

// And, well clear of it, a body that no gravity pulls.
Chain hangChainBesideALooseBody(Object& scene) {
    auto& loose = scene.child("loose").at(4, 0);
    loose.add<Collider>(Collider::Setup{});
    loose.add<Body>(Body::Setup{.gravityScale = 0});
    return hangChain(scene, {0, 3});
}

TEST(Hinges, AChainSwingsAboutItsPinAndKeepsItsLinksTogether) {
    Chain chain;
    const Vec2 pin{0, 3};
    auto visit = bareVisit([&](Object& scene) { chain = hangChain(scene, pin); });
    chain.bottom->velocity = {4, 0};
    float furthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        visit.wait(1 / 60.f);
        const Vec2 top = visit["top"].toWorld({0, 0.5f});
        const Vec2 joint = visit["bottom"].toWorld({0, 0.5f});
        EXPECT_LT(glm::distance(top, pin), 0.05f) << "the top stays on its pin";
        EXPECT_LT(glm::distance(joint, visit["top"].toWorld({0, -0.5f})), 0.05f)
            << "the links stay joined";
        furthest = std::max(furthest, std::abs(visit["bottom"].position().x));
    }
    EXPECT_GT(furthest, 0.3f) << "it swung out";
    EXPECT_LT(visit["bottom"].position().y, pin.y) << "and hangs below the pin";
}

TEST(Hinges, AKinematicChainHoldsItsPoseAndGravityScaleGovernsTheFall) {
    Chain chain;
    auto visit = bareVisit([&](Object& scene) { chain = hangChainBesideALooseBody(scene); });
    visit["bottom"].rotation = 30;
    chain.top->isKinematic = chain.bottom->isKinematic = true;
    visit.wait(0.5f);
    EXPECT_EQ(visit["bottom"].rotation, 30) << "held where it was put";
    EXPECT_EQ(visit["loose"].position().y, 0) << "no gravity at scale 0";

    chain.top->isKinematic = chain.bottom->isKinematic = false;
    visit.wait(1);
    EXPECT_LT(std::abs(visit["bottom"].worldRotation()), 30) << "free again, it swings back";
}

TEST(Hinges, AHingeWhoseBodyGoesIsDroppedAndTheRestPlaysOn) {
    Chain chain;
    auto visit = bareVisit([&](Object& scene) { chain = hangChain(scene, {0, 3}); });
    visit.wait(0.2f);
    visit["top"].destroy();
    visit.wait(0.5f);
    EXPECT_LT(visit["bottom"].position().y, 1) << "the lower link falls free";
    visit["bottom"].get<Hinge>()->setEnabled(false);
    visit.wait(0.2f);
}

// A still screen costs nothing only if what has come to rest stays put to the last bit; sleeping
// must never keep a body from answering a push or a fall.
TEST(Hinges, AChainThatHasDiedDownSleepsStillAndWakesWhenPushedOrLetFall) {
    Chain chain;
    auto visit = bareVisit([&](Object& scene) { chain = hangChainBesideALooseBody(scene); });
    chain.bottom->velocity = {2, 0};
    visit.wait(1);
    EXPECT_NE(visit["bottom"].position().x, 0) << "swinging at first";
    chain.top->drag = chain.bottom->drag = 2;
    visit.wait(15);
    const Vec2 rested = visit["bottom"].position();
    const float restedTurn = visit["bottom"].rotation;
    for (int frame = 0; frame < 30; ++frame) {
        visit.wait(1 / 60.f);
        EXPECT_EQ(visit["bottom"].position(), rested) << "asleep, not a bit of jitter";
        EXPECT_EQ(visit["bottom"].rotation, restedTurn);
    }
    EXPECT_EQ(chain.bottom->velocity, Vec2()) << "at rest, as far as the game reads it";
    EXPECT_LT(std::abs(rested.x), 0.05f) << "and it slept hanging down, not held up in a swing";

    chain.bottom->addImpulse({1, 0});
    visit.wait(0.2f);
    EXPECT_GT(visit["bottom"].position().x, rested.x + 0.05f) << "a push wakes it";

    visit.wait(2);
    EXPECT_EQ(visit["loose"].position().y, 0) << "a body held by no gravity sleeps in the air";
    visit["loose"].get<Body>()->gravityScale = 1;
    visit.wait(0.5f);
    EXPECT_LT(visit["loose"].position().y, -0.5f) << "and falls as soon as it may";
}

// Where the lower link of a chain pushed at the start and again halfway stands at each frame.
std::vector<Vec2> swingOfAChain(bool ambient, int frames) {
    Chain chain;
    auto visit = bareVisit([&](Object& scene) { chain = hangChain(scene, {0, 3}); });
    chain.top->ambient = chain.bottom->ambient = ambient;
    chain.bottom->velocity = {3, 0};
    std::vector<Vec2> places;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == frames / 2) chain.bottom->velocity += Vec2(-5, 0);
        visit.wait(1 / 60.f);
        places.push_back(visit["bottom"].position());
    }
    return places;
}

// A slow swing is drawn only at the scenery's twenty steps a second, yet it is the same swing, and
// a push between two steps is not lost.
TEST(Hinges, AnAmbientChainShowsTheSameSwingOnlyAtTheAmbientSteps) {
    constexpr int frames = 120;
    const auto free = swingOfAChain(false, frames);
    const auto ambient = swingOfAChain(true, frames);
    int moves = 0, freeMoves = 0;
    for (int frame = 1; frame < frames; ++frame) {
        freeMoves += free[frame] != free[frame - 1];
        if (ambient[frame] == ambient[frame - 1]) continue;
        ++moves;
        EXPECT_LT(glm::distance(ambient[frame], free[frame]), 1e-3f)
            << "frame " << frame << ": where the free chain is";
    }
    EXPECT_GT(freeMoves, 90);
    EXPECT_GE(moves, 36) << "about twenty steps a second";
    EXPECT_LE(moves, 41);
}

}  // namespace
}  // namespace Nimbrook
