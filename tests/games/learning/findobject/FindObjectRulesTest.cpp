// The rules of the rooms of hidden things, in a room of the test's own.
#include "core/motion/UIAnimatedObject.h"
#include "games/learning/findobject/FTOAnalyticsTracker.h"
#include "games/learning/findobject/FindObjectRoom.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace FindObject;

// Six things standing in a row, and a cat that is never asked for.
void rowOfThings(Object& scene) {
    RoomDescription room{.sheet = "travel", .bag = "suitcase"};
    const std::vector<std::string> names = {"camera", "socks",      "compass",
                                            "kite",   "teddy-bear", "ticket"};
    for (std::size_t index = 0; index < names.size(); ++index) {
        room.things.push_back({.name = names[index],
                               .category = CustomTypes::ObjectCategory::inplace,
                               .at = {-5 + 2.f * index, 0}});
    }
    room.decoys = {{"cat", {0, 2.5f}}};
    buildRoom(scene, room);
}

TEST(FindObjectRules, TheShuffleMovesEveryThingFromItsPlace) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Visit visit({.seed = seed, .scenes = {{"Test", rowOfThings}}});
        visit.open("Test");
        const auto level = LevelManager::Instance();
        ASSERT_TRUE(level);
        ASSERT_EQ(level->roomObjects.size(), 6u);
        for (int index = 0; index < 6; ++index) {
            EXPECT_NE(level->roomObjects[index]->itemId, index) << "seed " << seed;
        }
    }
}

TEST(FindObjectRules, AThingCountsOnceAndADecoyNeverFindsAnything) {
    Visit visit({.scenes = {{"Test", rowOfThings}}});
    visit.open("Test");
    const auto level = LevelManager::Instance();
    ASSERT_TRUE(level);
    level->canInteract = true;
    auto& first = *level->roomObjects.front();
    // A choice that comes again, as the lens or a decoy's routine may bring it, is no new find.
    first.ItemClicked();
    visit.wait(0.1f);
    first.ItemClicked();
    visit.wait(3);
    EXPECT_EQ(level->counter, 1);
    EXPECT_TRUE(first.solved);
    // The decoy answers and says no, but finds nothing.
    visit.forgetSounds();
    visit.tap("cat");
    EXPECT_TRUE(visit.hears("fx/wrong", 1));
    visit.tap("cat");
    visit.wait(2);
    EXPECT_EQ(level->counter, 1);
    EXPECT_EQ(FTOAnalyticsTracker::Instance()->wrongAttempts, 2);
}

// One thing, drawn as an image on the interface instead of a sprite in the world, and a strip
// whose first picture pulses to be noticed.
void imageOnTheInterface(Object& scene) {
    buildRoom(scene, {.sheet = "travel", .bag = "suitcase"});
    scene.find("interface")
        ->child("kite")
        .at(300, 200)
        .sized(120, 120)
        .image("prop/kite")
        .add<RoomObject>(RoomObject::Setup{.objectCategory = CustomTypes::ObjectCategory::inplace});
    scene.find("strip/frame0/picture")
        ->add<UIAnimatedObject>(
            UIAnimatedObject::Setup{.animationSettings = {.animationType = AnimationType::Scale,
                                                          .startValue = {1, 1},
                                                          .endValue = {1.2f, 1.2f},
                                                          .loopAnimation = true},
                                    .advanceOptions = {.hasOnEnableTrigger = true}});
}

TEST(FindObjectRules, AnImageIsAskedForLikeASpriteAndItsPictureStopsPulsingWhenFound) {
    Visit visit({.scenes = {{"Test", imageOnTheInterface}}});
    visit.open("Test");
    const auto level = LevelManager::Instance();
    ASSERT_TRUE(level);
    ASSERT_EQ(level->roomObjects.size(), 1u);
    const auto picture = SceneManager::root().find("strip/frame0/picture");
    const auto kite = SceneManager::root().find("interface/kite");
    ASSERT_TRUE(picture && kite);
    EXPECT_EQ(picture->get<Image>()->picture.id(), kite->get<Image>()->picture.id());
    EXPECT_FALSE(picture->get<Image>()->picture.id().empty());
    // Still asked for, it pulses.
    const Vec2 before = picture->scale;
    visit.wait(0.2f);
    EXPECT_NE(picture->scale, before);

    level->canInteract = true;
    level->roomObjects.front()->ItemClicked();
    // Found, it keeps still while its thing flies to it.
    visit.wait(0.3f);
    const Vec2 found = picture->scale;
    visit.wait(0.3f);
    EXPECT_EQ(picture->scale, found);
    visit.wait(1);
    EXPECT_FALSE(kite->get<Image>()->isEnabled());
    EXPECT_EQ(level->counter, 1);
}

}  // namespace
}  // namespace Nimbrook
