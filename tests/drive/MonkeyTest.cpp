#include "drive/Monkey.h"

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Keeps the app paused for as long as it is there, as a popup that lost its way out would.
class PausesForever : public Component {
public:
    void OnUpdate() override { hub().setPaused(true); }
};

TEST(Monkey, NamesItsSeedAndLastInputsWhenHomeCannotBeReached) {
    const auto trap = [](Object& scene) {
        hub().hideLoadingScreen();
        scene.child("trap").add<PausesForever>();
    };
    // A section that back leaves, and a scene that nothing leads away from.
    const auto free = [](Object&) { hub().hideLoadingScreen(); };
    Visit visit({.child = Child::girl, .scenes = {{Scenes::GAMES_SCREEN, free}, {"Trap", trap}}});
    visit.open(Scenes::GAMES_SCREEN);
    EXPECT_NO_THROW(monkey(visit, 20, 5));

    visit.open("Trap");
    try {
        monkey(visit, 20, 5);
        ADD_FAILURE() << "the trap was left";
    } catch (const StuckScreen& stuck) {
        EXPECT_THAT(stuck.what(),
                    testing::StartsWith("monkey 20 5: cannot get home from Trap, paused"));
        EXPECT_THAT(stuck.what(), testing::HasSubstr("\n  Trap: "));
    }
}

// The same seed gives the same presses, so that a fault can be found again.
TEST(Monkey, RepeatsItselfForOneSeed) {
    std::vector<std::string> seen;
    for (int run = 0; run < 2; ++run) {
        Visit visit({.child = Child::girl});
        visit.open("Avatar");
        monkey(visit, 40, 9);
        seen.push_back(prefs().print("gender_1").value_or("") + visit.tree());
    }
    EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace Nimbrook
