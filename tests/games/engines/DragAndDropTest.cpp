// Drag and drop on the bare runtime: a small street of two targets and the engine that judges.
#include "core/Scenes.h"
#include "core/sound/Speech.h"
#include "games/engines/DragNDropEngine.h"
#include "games/engines/MatchingAnalyticsTracker.h"
#include "games/engines/PuzzleManager.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

Object& addTarget(Object& set, std::string name, int id, float x) {
    auto& target = set.child(std::move(name)).at(x, 1).sprite("ui/disc").collider({2, 2});
    target.add<Droppable>({.itemId = id});
    return target;
}

Object& addItem(Object& set, std::string name, int id, float x, Vec2 collider = {1.2f, 1.2f}) {
    auto& item = set.child(std::move(name)).at(x, -3).sprite("ui/star").collider(collider);
    item.add<Draggable>(ItemViewBase::Setup{.itemId = id});
    return item;
}

// Four pairs, two of whose placed items are wide enough to touch the neighbouring target, with
// decoys that make the set pop in for long; and a second set of one pair.
void twoSets(Object& scene) {
    addTracker<MatchingAnalyticsTracker>(scene.child("analytics"), ScreenNames::MatchingJobs);
    const Template engine = [](Object& root) {
        auto& content = root.child("content").inactive();
        auto& first = content.child("first").inactive();
        addTarget(first, "A", 0, -1.2f);
        addTarget(first, "B", 1, 1.2f);
        addItem(first, "a", 0, -3, {3, 1.2f});
        addItem(first, "b", 1, 3, {3, 1.2f});
        addTarget(first, "D", 3, -4.5f);
        addTarget(first, "E", 4, 4.5f);
        addItem(first, "d", 3, -6);
        addItem(first, "e", 4, 6);
        for (const float x : {-6.f, 0.f, 6.f})
            addItem(first, "decoy", 9, x).localPosition.y = -0.8f;
        auto& second = content.child("second").inactive();
        addTarget(second, "C", 2, 0);
        addItem(second, "c", 2, 3);
        root.add<DragNDropEngine>(
            DragNDropEngine::Setup{.puzzleContent = content, .instances = {first, second}});
    };
    scene.child("puzzles").add<PuzzleManager>(
        PuzzleManager::Setup{.puzzlePrefabList = {engine}, .autoInstantiation = true});
}

TEST(DragNDropEngine, JudgesEachReleaseOnceAndClosesASetOnlyWhenItIsFull) {
    auto visit = bareVisit(twoSets);
    ASSERT_TRUE(visit.canTouch("a", 1.5f));
    const auto tracker = trackerOf<MatchingAnalyticsTracker>();
    EXPECT_EQ(tracker->totalItemsCount, 5);

    // Dropped while the set still pops in, and lying over its neighbour once placed.
    visit.drag("a", "A", 0.1f);
    visit.wait(1.5f);
    EXPECT_EQ(visit["a"].position(), visit["A"].position());
    EXPECT_EQ(tracker->correctAttempts, 1);
    EXPECT_EQ(tracker->wrongAttempts, 0);
    EXPECT_FALSE(visit.sees("c"));

    for (const char* item : {"b", "d", "e"}) {
        EXPECT_FALSE(visit.sees("c"));
        const std::string target(1, static_cast<char>(std::toupper(item[0])));
        visit.drag(item, target);
        visit.wait(0.3f);
    }
    EXPECT_TRUE(visit.sees("c", 2));
    EXPECT_TRUE(visit.waitUntil([] { return !findActive("a"); }, 1));
    EXPECT_EQ(tracker->correctAttempts, 4);
    EXPECT_EQ(tracker->levelReached, 1);
}

TEST(Draggable, GoesHomeAfterAnyReleaseThatNothingTook) {
    const auto scene = [](Object& root) {
        addItem(root, "loose", 0, 0);
        auto& closed = addTarget(root, "closed", 0, 4);
        closed.get<Droppable>()->canDrop = false;
    };
    auto visit = bareVisit(scene);
    for (const char* over : {"closed", "nowhere"}) {
        const Vec2 home = visit["loose"].position();
        const Vec2 away = over == std::string("closed") ? visit["closed"].position() : Vec2(-4, 2);
        visit.drag("loose", Spot::inWorld(away));
        // It sets off 0.4 s after the release, and is home by 0.7 s.
        visit.wait(0.35f);
        EXPECT_LT(glm::distance(visit["loose"].position(), away), 1e-3f) << over;
        visit.wait(0.4f);
        EXPECT_LT(glm::distance(visit["loose"].position(), home), 1e-3f) << over;
        visit.wait(0.2f);
    }
}

}  // namespace
}  // namespace Nimbrook

namespace Nimbrook {
namespace {

// The pick-up sounds beside the intro, which goes on to its end.
TEST(DragNDropEngine, APickUpLeavesTheIntroSpeaking) {
    Visit visit({.child = Child::girl});
    visit.open(Scenes::MATCHING_GAME_JOBS);
    ASSERT_TRUE(visit.hears("jobs/intro-girl", 2));
    ASSERT_TRUE(visit.canTouch("chef-tool", 3));
    visit.forgetSounds();
    visit.down("chef-tool");
    EXPECT_TRUE(visit.hears("fx/pick-up", 0.2f));
    EXPECT_EQ(speech().saying(), AudioClip("jobs/intro-girl"));
    visit.up();
}

}  // namespace
}  // namespace Nimbrook
