#include <cctype>

#include "app/SceneTable.h"
#include "core/Scenes.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Each scene of the table opens through the overlay and finds every picture and clip it names:
// a missing one is logged as a defect, which fails the visit with its name.
class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, OpensWithAllThatItNames) {
    Visit visit({.child = Child::girl});
    visit.open(GetParam());
    visit.wait(2);
    EXPECT_EQ(visit.scene(), GetParam());
}

std::vector<std::string> openedScenes() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : sceneTable()) {
        if (entry.name != Scenes::INIT_SCREEN && entry.name != Scenes::LOADING_SCREEN)
            names.push_back(entry.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(App, EveryScene, testing::ValuesIn(openedScenes()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

}  // namespace
}  // namespace Nimbrook
