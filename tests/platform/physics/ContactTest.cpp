#include "platform/Witness.h"

namespace Nimbrook {
namespace {

TEST(Contacts, TriggersTellBothSidesHoweverTheOverlapComesAndGoes) {
    // Boxes, and convex shapes given by their corners.
    const std::vector<std::vector<Vec2>> shapes = {{}, {{-0.5f, -0.4f}, {0.5f, -0.4f}, {0, 0.6f}}};
    for (const auto& corners : shapes) {
        std::string notes;
        auto visit = bareVisit([&](Object& scene) {
            for (const auto& [name, x] : {std::pair("area", 0.f), std::pair("item", 5.f)}) {
                Object& object = scene.child(name).at(x, 0);
                object.add<Collider>({.corners = corners, .isTrigger = true});
                object.add<Witness>(notes);
            }
        });
        Object& item = visit["item"];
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
        scene.child("floor").at(0, -1).collider({20, 2});
        Object& area = scene.child("area");
        area.add<Collider>({.size = {4, 2}, .isTrigger = true});
        area.add<Witness>(notes);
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
    EXPECT_EQ(&Physics::raycast({0.2f, 9}, {0.2f, 1.01f})->collider->object(), &crate);

    crate.get<Body>()->isKinematic = true;
    crate.get<Body>()->velocity = {};
    crate.at(3, 3).scaleTo(0, 0.2f);
    visit.wait(1);
    EXPECT_NEAR(crate.position().y, 3, 1e-3f);
}

}  // namespace
}  // namespace Nimbrook
