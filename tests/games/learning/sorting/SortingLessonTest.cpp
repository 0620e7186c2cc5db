// The sorting lesson on its own: a child quick enough to reach the fourth item while the first
// narration still plays ends the lesson, and the narration's end then calls nothing.
#include "core/AppManager.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingLesson.h"
#include "games/learning/sorting/TutorialController.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

void lessonOnly(Object& scene) {
    // A long narration, so that the lesson can end before it does.
    auto& sounds = scene.child("sounds").add<SfxManager>(
        SfxManager::Setup{.tutorialVo = GenderedClip::neutral("orchard/music")});
    std::vector<Handle<Object>> containers;
    for (const float x : {-4.f, 0.f, 4.f}) {
        containers.emplace_back(
            scene.child(fmt::format("container{}", containers.size())).at(x, 1));
    }
    addSortingLesson(scene, sounds,
                     {.itemSpot = {0, -3}, .ends = {Vec2(-4, 0), Vec2(0, 0), Vec2(4, 0)}});
}

TEST(SortingLesson, EndsCleanlyWhenTheFourthItemComesDuringTheNarration) {
    Visit visit({.child = Child::girl, .scenes = {{"Lesson", lessonOnly}}});
    visit.open("Lesson");
    auto lesson = SceneManager::root().getInChildren<TutorialController>();
    ASSERT_TRUE(lesson);
    std::vector<Handle<Object>> containers;
    for (int number = 0; number < 3; ++number) {
        containers.push_back(SceneManager::root().find(fmt::format("container{}", number)));
    }
    lesson->initTutorial(containers, 2);
    EXPECT_TRUE(visit.hears("orchard/music", 0.1f));
    EXPECT_FALSE(visit.sees("guideRight"));
    lesson->initTutorial(containers, 0);
    EXPECT_TRUE(visit.sees("guideLeft"));
    lesson->initTutorial(containers, 1);
    EXPECT_TRUE(visit.sees("guideCenter"));
    EXPECT_FALSE(visit.sees("guideLeft"));
    lesson->initTutorial(containers, 1);
    EXPECT_TRUE(visit.hears("app/your-turn", 1));
    EXPECT_TRUE(hub().getTutorialSeen());
    EXPECT_FALSE(visit.sees("hand"));
    EXPECT_FALSE(visit.sees("guideCenter"));
    // The narration runs out long after; nothing may act on the lesson that has gone.
    visit.wait(40);
    EXPECT_FALSE(visit.sees("guideLeft"));
}

}  // namespace
}  // namespace Nimbrook
