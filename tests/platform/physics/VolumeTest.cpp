/*
 * Checks boxes that have depth as well as width and height: when two triggers report meeting and
 * parting, and how a CharacterBody moves and lands. In the first test a witness on each trigger
 * writes into one shared string, and take hands over what was written since the last check. The
 * second test needs no steps, because move and groundBelow act at once.
 */
#include "platform/Witness.h"
#include "platform/physics/Volume.h"

namespace Nimbrook {
namespace {

class VolumeWitness : public Component {
public:
    // Keeps a reference, so the string must outlive the component; the test declares it before the
    // visit, which is therefore destroyed first.
    explicit VolumeWitness(std::string& notes) : notes_(notes) {}
    void OnVolumeEntered(Volume& other) override { note("met", other); }
    void OnVolumeExited(Volume& other) override { note("left", other); }

private:
    void note(const char* call, const Volume& other) {
        // The comma goes in only after an earlier note, so two calls read "runner met log, log met
        // runner".
        notes_ += fmt::format("{}{} {} {}", notes_.empty() ? "" : ", ", object().name, call,
                              other.object().name);
    }
    std::string& notes_;
};

TEST(Volumes, TriggersMeetOnlyWhereTheyOverlapInDepthToo) {
    std::string notes;
    auto visit = bareVisit([&](Object& scene) {
        auto& runner = scene.child("runner");
        // With a depth of 0.2 the runner fills 3.4 to 3.6.
        runner.z = 3.5f;
        runner.add<Volume>({.size = {1, 2, 0.2f}, .offset = {0, 1, 0}, .isTrigger = true});
        runner.add<VolumeWitness>(notes);
        auto& log = scene.child("log");
        log.z = -10;
        log.add<Volume>({.size = {2, 1, 1}, .offset = {0, 0.5f, 0}, .isTrigger = true});
        log.add<VolumeWitness>(notes);
        // Solid volumes never meet each other.
        scene.child("wall").at(100, 0).add<Volume>({.size = {5, 5, 5}});
        scene.child("hedge").at(101, 0).add<Volume>({.size = {5, 5, 5}});
    });
    Object& log = visit["log"];
    // At 0 the log, one unit deep, reaches 0.5 and is still short of the runner at 3.4. At 3.6 it
    // spans 3.1 to 4.1 and they overlap.
    log.moveZTo(0, 0.1f);
    visit.wait(0.3f);
    EXPECT_EQ(take(notes), "") << "level with the runner but not yet at its depth";

    // The steps build on one another: each starts where the one before left the log, so their
    // order matters.
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[&] { log.moveZTo(3.6f, 0.1f); }, "runner met log, log met runner"},
        // Beside it, or under it after a jump.
        {[&] { log.at(3, 0); }, "runner left log, log left runner"},
        {[&] { log.at(0, 0); }, "runner met log, log met runner"},
        {[&] { log.at(0, -3); }, "runner left log, log left runner"},
        {[&] { log.at(0, 0); }, "runner met log, log met runner"},
        {[&] { log.get<Volume>()->setEnabled(false); }, "runner left log, log left runner"},
        {[&] { log.get<Volume>()->setEnabled(true); }, "runner met log, log met runner"},
        // Shrunk to nothing.
        {[&] { log.scaled(0); }, "runner left log, log left runner"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        visit.wait(0.1f);
        EXPECT_EQ(take(notes), expected);
    }
}

TEST(Volumes, ABodyMovesAsToldAndOnlyTheGroundStopsItsFall) {
    auto visit = bareVisit([](Object& scene) {
        // Centred at -0.5 and one unit high, the ground has its top at y = 0. It ends at 10 in x
        // and at 20 in depth.
        auto& ground = scene.child("ground").at(0, -0.5f);
        ground.add<Volume>({.size = {20, 1, 40}, .isGround = true});
        // A trigger stops nothing, and the ray does not see it.
        scene.child("coin").at(0, 1).add<Volume>({.size = {2, 2, 2}, .isTrigger = true});
        auto& runner = scene.child("runner").at(0, 5);
        // An offset of half the height puts the feet at the object's own position, so y = 0 means
        // standing on the ground.
        runner.add<CharacterBody>({.size = {1, 2, 0.2f}, .offset = {0, 1, 0}});
    });
    Object& runner = visit["runner"];
    auto body = runner.get<CharacterBody>();
    body->move({2, -3, 1.5f});
    EXPECT_EQ(runner.position(), Vec2(2, 2));
    EXPECT_FLOAT_EQ(runner.z, 1.5f);
    // One move from 2 to -28 passes the whole ground, which is one unit thick, so testing just the
    // end position would miss it.
    body->move({0, -30, 0});
    EXPECT_NEAR(runner.position().y, 0, 1e-5f) << "on the ground's top";
    body->move({0, -1, 0});
    EXPECT_NEAR(runner.position().y, 0, 1e-5f);

    // The answer is the distance down to the ground's top. In turn: within reach at 0.2, too short
    // from 1.5, long enough from 1.5 although it starts inside the coin, past the edge in x, and
    // past the edge in depth.
    const struct {
        Vec3 from;
        float length;
        std::optional<float> seen;
    } rays[] = {{{0, 0.2f, 0}, 0.3f, 0.2f},
                {{0, 1.5f, 0}, 0.3f, std::nullopt},
                {{0, 1.5f, 0}, 2, 1.5f},
                {{11, 0.2f, 0}, 0.3f, std::nullopt},
                {{0, 0.2f, 21}, 0.3f, std::nullopt}};
    for (const auto& ray : rays) {
        const auto seen = Physics::groundBelow(ray.from, ray.length);
        // Stops the test on a mismatch, so that below both values are there to be read.
        ASSERT_EQ(seen.has_value(), ray.seen.has_value()) << ray.from.x << " " << ray.from.y;
        if (seen) {
            EXPECT_NEAR(*seen, *ray.seen, 1e-5f);
        }
    }

    // Off the ground's edge nothing holds it.
    body->move({12, 0, 0});
    // At x = 14 the body spans 13.5 to 14.5, clear of the ground's end at 10.
    body->move({0, -1, 0});
    EXPECT_NEAR(runner.position().y, -1, 1e-5f);
}

}  // namespace
}  // namespace Nimbrook
