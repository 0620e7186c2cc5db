// The liquid particles on a shelf of the test's own: water, steam, lava and yogurt.
#include "games/arcade/jar/DynamicParticles.h"
#include "platform/scene/Label.h"
#include "platform/scene/Resources.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using STATES = DynamicParticle::STATES;

// Builds one particle with its four pictures, all switched off, so that the one seen is the one
// its state has chosen. The pictures are handed over as a plain list, so their order here matters.
// DynamicParticle is added last, when the label, collider and body it works with are in place.
void describeParticle(Object& particle) {
    std::vector<Handle<Object>> pictures;
    for (const char* state : {"water", "gas", "lava", "yogurt"}) {
        pictures.emplace_back(
            &particle.child(fmt::format("picture-{}", state)).sprite("ui/puff").inactive());
    }
    particle.add<Label>({.tag = "DynamicParticle"});
    particle.add<Collider>({.radius = 0.2f});
    particle.add<Body>();
    particle.add<DynamicParticle>(pictures);
}

// A floor to land on, the particle on the shelf, and whatever the case sets out.
Visit shelfWith(std::function<void(Object&)> more) {
    // The callable is moved into the scene's builder, which then owns it and does not depend on
    // this function's parameter. The template is provided before it runs, so that a generator set
    // out by the case can find it. The floor is centred at -4.5 and one unit thick, so its top is
    // at -4, and a particle of radius 0.2 placed at -3.7 starts just above it.
    return bareVisit([more = std::move(more)](Object& scene) {
        Resources::provide(dynamicParticlePath, describeParticle);
        scene.child("floor").at(0, -4.5f).collider({40, 1});
        more(scene);
    });
}

// The search goes through the current scene's root, so the result belongs to whichever visit is
// open, and the argument is not used.
std::vector<Handle<DynamicParticle>> particlesIn(Visit&) {
    return SceneManager::root().getAllInChildren<DynamicParticle>();
}

TEST(DynamicParticles, EachStateMovesShrinksAndGoesInItsOwnTime) {
    const struct {
        STATES state;
        float gravityScale;
        // Seconds after which the particle is gone; 0 for never.
        float lifetime;
    } cases[] = {{STATES::WATER, 1, 3}, {STATES::LAVA, 0.3f, 3}, {STATES::YOGURT, 1, 0}};
    for (const auto& each : cases) {
        auto visit = shelfWith([&](Object& scene) {
            auto& drop = scene.instantiate("drop", describeParticle).at(0, 2);
            drop.get<DynamicParticle>()->SetState(each.state);
        });
        auto particle = visit["drop"].get<DynamicParticle>();
        EXPECT_FLOAT_EQ(visit["drop"].get<Body>()->gravityScale, each.gravityScale);
        EXPECT_TRUE(particle->currentImage->isActive());
        // All four pictures stay with the particle; changing state switches them on and off and
        // does not remove them.
        EXPECT_EQ(visit["drop"].children().size(), 4u);
        visit.wait(1.5f);
        if (each.lifetime > 0) {
            // The size follows the life that is left: 1 - 1.5 / 3 = 0.5. The tolerance of 0.03
            // stands for 0.09 seconds of a three-second life, which leaves room for a few frames.
            EXPECT_NEAR(visit["drop"].scale.x, 0.5f, 0.03f) << "half its life gone";
            // For a life of 3 this waits 1.6 seconds more, 3.1 in all, just past the end.
            visit.wait(each.lifetime - 1.4f);
            EXPECT_FALSE(visit.sees("drop"));
        } else {
            EXPECT_FLOAT_EQ(visit["drop"].scale.x, 1) << "yogurt keeps its size";
            // With the first wait this makes 6.5 seconds, more than twice what water and lava are
            // given.
            visit.wait(5);
            EXPECT_TRUE(visit.sees("drop"));
        }
    }
}

TEST(DynamicParticles, WaterThatTouchesLavaTurnsToSteamAndRises) {
    auto visit = shelfWith([](Object& scene) {
        // The lava rests by the floor and the water falls on it from straight above. The other two
        // pairs stand five units to either side, so that they meet only their own kind.
        auto& lava = scene.instantiate("lava", describeParticle).at(0, -3.7f);
        lava.get<DynamicParticle>()->SetState(STATES::LAVA);
        scene.instantiate("water", describeParticle).at(0, 0);
        // Water on water and lava on lava change nothing.
        scene.instantiate("still-water", describeParticle).at(5, -3.7f);
        scene.instantiate("more-water", describeParticle).at(5, -2);
        auto& lavaBelow = scene.instantiate("lava-below", describeParticle).at(-5, -3.7f);
        lavaBelow.get<DynamicParticle>()->SetState(STATES::LAVA);
        auto& lavaAbove = scene.instantiate("lava-above", describeParticle).at(-5, -2);
        lavaAbove.get<DynamicParticle>()->SetState(STATES::LAVA);
    });
    Object& water = visit["water"];
    auto particle = water.get<DynamicParticle>();
    // Water is the state a particle has when none is set, so this one changes only through the
    // touch.
    ASSERT_TRUE(visit.waitUntil([&] { return particle->currentState == STATES::GAS; }, 2));
    EXPECT_EQ(water.get<Label>()->layer, "Gas");
    // Half of the three seconds that water and lava have.
    EXPECT_FLOAT_EQ(particle->particleLifeTime, 1.5f);
    EXPECT_TRUE(water.find("picture-gas")->isActive());
    EXPECT_FALSE(water.find("picture-water")->isActive());
    const float turnedAt = water.position().y;
    visit.wait(0.5f);
    EXPECT_GT(water.position().y, turnedAt) << "it floats up";
    // The rise is bounded: steam that went on gaining speed without limit would break this.
    EXPECT_LE(water.get<Body>()->velocity.y, 51);
    // Looked up before the last wait. At most 2 + 0.5 = 2.5 seconds have passed here, so these
    // particles are still within their three seconds and can be found.
    for (const char* name : {"still-water", "more-water"})
        EXPECT_EQ(visit[name].get<DynamicParticle>()->currentState, STATES::WATER) << name;
    for (const char* name : {"lava-below", "lava-above"})
        EXPECT_EQ(visit[name].get<DynamicParticle>()->currentState, STATES::LAVA) << name;
    // With the half second above, 1.6 seconds have passed since the change, just over the life of
    // 1.5.
    visit.wait(1.1f);
    EXPECT_FALSE(visit.sees("water")) << "steam lives half as long from when it turned";
}

TEST(DynamicParticles, AGeneratorSendsOneAtATimeFromItsPlace) {
    {
        // The inner block ends this visit, and with it the template it provided, before the bare
        // one below begins.
        auto visit = shelfWith([](Object& scene) {
            auto& pool = scene.child("pool");
            // Yogurt never runs out of time, so the particles found later are all that were made.
            // The force points right, away from the tap at x = -3.
            scene.child("tap").at(-3, 3).add<ParticleGenerator>({.SPAWN_INTERVAL = 0.1f,
                                                                 .particleForce = {40, 0},
                                                                 .particlesState = STATES::YOGURT,
                                                                 .particlesParent = pool});
        });
        visit.wait(1.05f);
        const auto made = particlesIn(visit);
        // 1.05 / 0.1 is about ten and a half, and whether one comes at the very start depends on
        // the timing, so 10, 11 and 12 all pass.
        EXPECT_NEAR(static_cast<float>(made.size()), 11, 1.5f) << "one each tenth of a second";
        for (const auto& each : made) {
            EXPECT_EQ(each->currentState, STATES::YOGURT);
            EXPECT_EQ(each->object().parent()->name, "pool");
        }
        EXPECT_GT(made.front()->object().position().x, -3) << "pushed on its way";
    }
    // Without its template on the shelf, a generator makes nothing.
    auto bare = bareVisit([](Object& scene) {
        scene.child("tap").add<ParticleGenerator>(ParticleGenerator::Setup{});
    });
    bare.wait(0.5f);
    EXPECT_TRUE(particlesIn(bare).empty());
}

}  // namespace
}  // namespace Nimbrook
