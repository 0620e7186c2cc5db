// The puzzle sequencer on the bare runtime, with engines of the test's own.
#include "games/engines/PuzzleManager.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Notes when it was enabled.
class StandInEngine : public PuzzleBase {
public:
    explicit StandInEngine(int sets) : sets_(sets) {}

    // Stays at -1 until the engine is enabled, so a manager that never enables it fails the timing
    // check below.
    double enabledAt = -1;

    void EnablePuzzleEngine() override { enabledAt = Time::now(); }
    void DisablePuzzleEngine() override {}
    void PuzzleEngineCompleted() override {}
    int numberOfSets() const override { return sets_; }

private:
    int sets_;
};

// The count is captured by value because the returned template runs later, when the engine is
// made, and by then this function has returned.
Template engineOf(int sets) {
    return [sets](Object& engine) { engine.add<StandInEngine>(sets); };
}

TEST(PuzzleManager, MakesItsEnginesAndEnablesTheFirstASecondIn) {
    const struct {
        bool random;
        std::size_t engines;
    } cases[] = {{false, 3}, {true, 1}};
    for (const auto& run : cases) {
        Handle<PuzzleManager> manager;
        auto visit = bareVisit([&](Object& scene) {
            manager = &scene.child("puzzles").add<PuzzleManager>(
                PuzzleManager::Setup{.puzzlePrefabList = {engineOf(2), engineOf(3), engineOf(4)},
                                     .autoInstantiation = true,
                                     .randomInstantiate = run.random});
        });
        const double start = Time::now();
        visit.wait(1.2f);
        ASSERT_EQ(manager->puzzleList.size(), run.engines);
        // The sum is taken from the engines really made. In list order that is 2 + 3 + 4 = 9,
        // while the random run makes one engine, so the total may be 2, 3 or 4.
        int sets = 0;
        for (const auto& entry : manager->puzzleList) {
            sets += entry.puzzleObject->get<StandInEngine>()->numberOfSets();
        }
        EXPECT_EQ(manager->numberOfInstances, sets);
        const auto first = manager->puzzleList[0].puzzleObject->get<StandInEngine>();
        EXPECT_NEAR(first->enabledAt - start, 1, 0.02);
        // The index already stands one past the engine just enabled, even in the random run, where
        // the list holds a single engine.
        EXPECT_EQ(manager->currentEngineIndex, 1);
    }
}

}  // namespace
}  // namespace Nimbrook
