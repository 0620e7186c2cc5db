/*
 * Runs small physics scenes and checks which contacts the layers let through and how tags reach
 * callbacks and lookups. The lambda given to bareVisit builds the scene, visit.wait steps it, and
 * a TagReader on the moving or receiving object turns the calls it gets into one string. The tests
 * compare that string whole, so the order of the calls counts as much as their number. The layer
 * matrix is set through Physics, not through the scene, after the scene is built.
 */
#include "platform/Witness.h"
#include "platform/scene/Label.h"

namespace Nimbrook {
namespace {

// Writes down the tags of what it meets, and what it leaves.
struct TagReader : Component {
    // Each entry begins with a space, so an object without a tag leaves a bare " in:" and a reader
    // that met nothing stays empty.
    void OnAreaEntered(Collider& other) override { seen += " in:" + tagOf(other); }
    void OnCollisionEntered(const Collision& collision) override {
        seen += " hit:" + tagOf(*collision.other);
    }
    void OnCollisionExited(const Collision& collision) override {
        seen += " left:" + tagOf(*collision.other);
    }
    void OnAreaExited(Collider& other) override { seen += " out:" + tagOf(other); }
    // Makes the change just before a step, and keeps what that one step reported.
    void OnFixedUpdate() override {
        // Two calls are needed: the first makes the change, the contacts of that step then fill
        // seen, and the next call copies them before later steps add more.
        if (change) {
            // Taking the function out as it is called makes the change happen once, though this
            // method runs at every fixed step.
            std::exchange(change, nullptr)();
            // Cleared after the change, so calls made while it ran are not counted as the step's
            // own.
            seen.clear();
            oneStepLater = std::nullopt;
            watching = true;
        } else if (watching) {
            watching = false;
            oneStepLater = seen;
        }
    }
    std::string seen;
    std::function<void()> change;
    std::optional<std::string> oneStepLater;
    bool watching = false;
};

TEST(Layers, ContactsThatTheMatrixForbidsNeverBeginForSolidsOrTriggers) {
    auto visit = bareVisit([](Object& scene) {
        Object& floor = scene.child("floor").at(0, -1).collider({20, 2});
        setLayer(floor, "floor");
        Object& gate = scene.child("gate").at(0, 3);
        gate.add<Collider>({.size = {20, 1}, .isTrigger = true});
        setLayer(gate, "floor");
        // Both boxes fall from y = 6 through the gate, which spans 2.5 to 3.5, towards the floor's
        // top at 0. They differ in layer and are far enough apart not to meet.
        for (const auto& [name, x, layer] :
             {std::tuple("ghost", -3.f, "ghost"), std::tuple("crate", 3.f, "")}) {
            Object& falling = scene.child(name).at(x, 6).collider({1, 1});
            setLayer(falling, layer);
            setTag(falling, name);
            falling.add<Body>();
            falling.add<TagReader>();
        }
    });
    Physics::setLayersTouch("ghost", "floor", false);
    visit.wait(2);
    // The floor reaches from 0 down to -2, so a box of height 1 with its centre below -3 has gone
    // right through it.
    EXPECT_LT(visit["ghost"].position().y, -3);
    EXPECT_EQ(visit["ghost"].get<TagReader>()->seen, "");
    // Half the crate's height above the floor's top at 0.
    EXPECT_NEAR(visit["crate"].position().y, 0.5f, 0.05f);
    // Gate and floor carry no tags, hence the bare words: into the gate, out of it, onto the
    // floor.
    EXPECT_EQ(visit["crate"].get<TagReader>()->seen, " in: out: hit:");
    // The pair was forbidden as ghost and floor; asking the other way round must give the same
    // answer.
    EXPECT_FALSE(Physics::layersTouch("floor", "ghost"));
    EXPECT_TRUE(Physics::layersTouch("floor", "crate"));
}

TEST(Layers, ALayerChangedAtRunTimeEndsAndAllowsContactsFromTheNextStep) {
    auto visit = bareVisit([](Object& scene) {
        scene.child("floor").at(0, -1).collider({20, 2});
        Object& area = scene.child("area").at(0, 0.5f);
        area.add<Collider>({.size = {3, 3}, .isTrigger = true});
        setTag(area, "area");
        // The crate starts with its underside at 0, on the floor and inside the area, so both
        // contacts begin without a fall.
        Object& crate = scene.child("crate").at(0, 0.5f).collider({1, 1});
        crate.add<Body>();
        crate.add<TagReader>();
    });
    Physics::setLayersTouch("ghost", "", false);
    visit.wait(1);
    Object& crate = visit["crate"];
    const auto reader = crate.get<TagReader>();
    EXPECT_EQ(reader->seen, " hit: in:area");

    reader->change = [&] { setLayer(crate, "ghost"); };
    // Must span at least two fixed updates, one to make the change and one to keep what it
    // brought.
    visit.wait(0.1f);
    EXPECT_EQ(reader->oneStepLater, " left: out:area");
    visit.wait(0.5f);
    EXPECT_LT(crate.position().y, -0.5f);

    // Back on the layer of everything, the crate meets the floor and the area again.
    reader->change = [&] {
        // The crate has been falling since it lost the floor; without this it would come back with
        // that speed.
        crate.get<Body>()->velocity = {};
        crate.setPosition({0, 0.5f});
        setLayer(crate, "");
    };
    visit.wait(0.1f);
    EXPECT_EQ(reader->oneStepLater, " hit: in:area");
}

TEST(Tags, AnEnterCallReadsTheTagAndALookupFindsInactiveObjectsOnlyWhenAsked) {
    auto visit = bareVisit([](Object& scene) {
        Object& receiver = scene.child("receiver");
        receiver.add<Collider>({.size = {2, 2}, .isTrigger = true});
        receiver.add<TagReader>();
        Object& item = scene.child("item").at(5, 0);
        item.add<Collider>({.isTrigger = true});
        setTag(item, "InputReciver");
        for (const auto& [name, active] :
             {std::pair("first", true), std::pair("hidden", false), std::pair("last", true)}) {
            Object& coin = scene.child("shelf").child(name);
            setTag(coin, "coin");
            if (!active) coin.inactive();
        }
        scene.child("stone").add<Label>({.tag = "stone"});
    });
    // The item starts outside the receiver, which reaches from -1 to 1, so the enter call comes
    // from the move.
    visit["item"].moveTo({0.5f, 0}, 0.05f);
    visit.wait(0.2f);
    EXPECT_EQ(visit["receiver"].get<TagReader>()->seen, " in:InputReciver");

    const auto names = [](const std::vector<Handle<Object>>& found) {
        std::string all;
        for (const auto& each : found) all += each->name + " ";
        return all;
    };
    const Object& root = *visit["receiver"].parent();
    EXPECT_EQ(names(findAllWithTag(root, "coin")), "first last ");
    EXPECT_EQ(names(findAllWithTag(root, "coin", Search::includeInactive)), "first hidden last ");
    EXPECT_EQ(findWithTag(root, "stone").get(), &visit["stone"]);
    // One letter more than the tag the item carries: tags are matched exactly.
    EXPECT_FALSE(findWithTag(root, "InputReceiver"));

    setTag(visit["stone"], "coin");
    // A tag changed at run time counts for the next lookup, and the stone follows the shelf's
    // coins.
    EXPECT_EQ(names(findAllWithTag(root, "coin")), "first last stone ");
}

}  // namespace
}  // namespace Nimbrook
