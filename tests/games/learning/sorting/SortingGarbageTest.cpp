// Garbage sorting has no scene of its own in the app: a small one here, behind the travel globe,
// plays its rules. Its first item waits for the globe, its bar is hidden until then, and a wrong
// bin says so without a monkey.
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/engines/GlobeController.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/learning/sorting/SortingLesson.h"
#include "games/learning/sorting/SwipeController.h"
#include "platform/Runtime.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Shared by the items, the lesson and flickTo: a flick has to start where the item waits.
constexpr Vec2 itemSpot{0, -3};
// The outer index is the bin, and it is added to each name to make the object's name: "bottle" in
// bin 1 is "bottle1".
const std::vector<std::vector<std::string>> bins = {
    {"banana", "apple"}, {"bottle", "can"}, {"paper", "box"}};
// Runs parallel to bins, one x for each, so both lists must keep the same length.
const std::vector<float> binXs = {-4, 0, 4};

// Builds the yard in the order its parts need each other: the sounds, then the bins with their
// items, then the lesson's hand, then the game that is handed all of these, and last the globe
// that starts the game.
void garbageYard(Object& scene) {
    // The voice is named without the child: "orchard/wrong" is heard as "orchard/wrong-boy" in the
    // test below.
    auto& sounds =
        scene.child("sounds").add<SfxManager>(SfxManager::Setup{.swipeSfx = "fx/swipe",
                                                                .hitSfx1 = "orchard/knock-1",
                                                                .hitSfx2 = "orchard/knock-2",
                                                                .voWrong = "orchard/wrong",
                                                                .tutorialVo = "orchard/tutorial"});
    addTracker<SortingGamesAnalyticsTracker>(scene.child("analytics"));
    std::vector<Handle<Object>> containers, slots;
    for (std::size_t bin = 0; bin < bins.size(); ++bin) {
        std::vector<Handle<Object>> items;
        for (const auto& name : bins[bin]) {
            // The items share one place, one picture and an inactive start, so only their names
            // tell them apart.
            items.emplace_back(scene.child(fmt::format("{}{}", name, bin))
                                   .at(itemSpot)
                                   .sprite("prop/red-apple", 5)
                                   .inactive());
        }
        auto& container = scene.child(fmt::format("container{}", bin)).inactive();
        container.child("lid").sprite("ui/disc", 1);
        // A part that draws nothing itself, only through its own child.
        container.child(fmt::format("rim{}", bin)).child("band").sprite("ui/disc", 1);
        // The list is moved away, which is fine as each turn of the loop makes a new one.
        container.add<SortingGameContainerController>({.listOfItems = std::move(items)});
        containers.emplace_back(container);
        // The places belong to the slots; the containers are given none here. Slot 0 stands at
        // (-4, 1).
        slots.emplace_back(scene.child(fmt::format("slot{}", bin)).at(binXs[bin], 1));
    }
    // The x values of the ends repeat binXs, so moving the bins means changing both.
    auto& hand = addSortingLesson(
        scene, sounds,
        {.itemSpot = itemSpot, .ends = {Vec2(-4, -0.5f), Vec2(0, -0.5f), Vec2(4, -0.5f)}});
    // With startsWhenLanded set, the first item is held back until startGame is called from the
    // globe's callback.
    auto& game = scene.child("game").add<SwipeController>({.containerLeft = slots[0],
                                                           .containerCenter = slots[1],
                                                           .containerRight = slots[2],
                                                           .listContainers = containers,
                                                           .sfxManager = sounds,
                                                           .tutorialContainer = hand,
                                                           .startsWhenLanded = true,
                                                           .gameType = ScreenNames::SortGarbage});
    addTravelGlobe(scene, {.destination = {40, -105},
                           .landmark = "prop/wastebasket",
                           .onArrived = [handle = Handle<SwipeController>(game)] {
                               // The callback keeps a handle rather than a reference, and does
                               // nothing if the game is gone when the globe arrives.
                               if (handle) handle->startGame();
                           }});
}

// Finds the item that is ready to be thrown, with the bin it belongs to, such as {"can1", 1}, or
// nothing while no item is ready.
std::optional<std::pair<std::string, int>> waitingItem(Visit& visit) {
    for (std::size_t bin = 0; bin < bins.size(); ++bin) {
        for (const auto& name : bins[bin]) {
            const auto full = fmt::format("{}{}", name, bin);
            // Being visible is not enough: an item counts as waiting only at a scale of 0.7,
            // within a small tolerance for floats. The object is looked up only once it has been
            // seen.
            if (visit.sees(full) && std::abs(visit[full].scale.x - 0.7f) < 1e-3f) {
                return std::pair{full, static_cast<int>(bin)};
            }
        }
    }
    return std::nullopt;
}

// Drags from the waiting item four fifths of the way to a bin. For a bin at (4, 1) the way is (4,
// 4), so the finger lifts at (3.2, 0.2), a flick of 45° and about 4.5 long. The bin's present
// position is read, not its slot's.
void flickTo(Visit& visit, int bin) {
    const Vec2 target = visit[fmt::format("container{}", bin)].position();
    visit.drag(Spot::inWorld(itemSpot), Spot::inWorld(itemSpot + (target - itemSpot) * 0.8f),
               0.25f);
}

// Runs the yard through the globe, three guided throws into the right bins and one into a wrong
// bin, then reads the session that leaving has sent.
TEST(SortingGarbage, WaitsForTheGlobeAndSaysSoAtAWrongBin) {
    Visit visit({.child = Child::boy, .scenes = {{Scenes::SORTING_GAME_GARBAGE, garbageYard}}});
    visit.open(Scenes::SORTING_GAME_GARBAGE);
    EXPECT_FALSE(visit.sees("progressBar"));
    EXPECT_FALSE(waitingItem(visit));
    ASSERT_TRUE(visit.waitUntil([&] { return waitingItem(visit).has_value(); }, 12));
    EXPECT_TRUE(visit.sees("progressBar"));

    for (int guided = 0; guided < 3; ++guided) {
        std::optional<std::pair<std::string, int>> item;
        // The predicate also stores what it finds, so item holds the very one that ended the wait.
        ASSERT_TRUE(visit.waitUntil([&] { return (item = waitingItem(visit)).has_value(); }, 6));
        ASSERT_TRUE(visit.waitUntil(
            [&] {
                return visit.sees("guideLeft") || visit.sees("guideCenter") ||
                       visit.sees("guideRight");
            },
            6));
        // Clears the knocks of the throw before, which would otherwise satisfy the check for this
        // one.
        visit.forgetSounds();
        flickTo(visit, item->second);
        // Without the monkey a landing knocks, and shakes all that is in the bin, not the bin.
        EXPECT_TRUE(visit.waitUntil(
            [&] { return visit.hears("orchard/knock-1") || visit.hears("orchard/knock-2"); },
            1.5f));
        EXPECT_FALSE(visit[fmt::format("container{}", item->second)].isTweening());
        // The rim has no sprite of its own, so this proves that a part drawn only through its
        // child is shaken as well.
        EXPECT_TRUE(visit[fmt::format("rim{}", item->second)].isTweening());
    }
    std::optional<std::pair<std::string, int>> item;
    ASSERT_TRUE(visit.waitUntil([&] { return (item = waitingItem(visit)).has_value(); }, 6));
    visit.forgetSounds();
    // Takes the next bin and wraps round after the last: from bin 2 it goes to (2 + 1) % 3 = 0.
    flickTo(visit, (item->second + 1) % 3);
    EXPECT_TRUE(visit.hears("orchard/wrong-boy", 1.5f));
    EXPECT_FALSE(visit.sees("monkey"));
    // After the miss an item must soon be waiting again; which one is left open.
    EXPECT_TRUE(visit.waitUntil([&] { return waitingItem(visit).has_value(); }, 1));

    visit.back();
    visit.wait(1);
    const auto event = sentEvents("Sort_Garbage_Game").at(0);
    EXPECT_EQ(event.text("category"), "Littering");
    EXPECT_EQ(event.text("gametype"), "SortGarbage");
    // The three guided throws count as correct attempts, and the wrong one adds nothing.
    EXPECT_EQ(event.integer("correctAttempts"), 3);
    EXPECT_EQ(event.integer("isCompleted"), 0);
}

}  // namespace
}  // namespace Nimbrook
