/*
 * Exercises the cooking tools, clock, shelf slides and stove through a simulated finger and
 * simulated time. Tests build a small scene inside the callback given to bareVisit, keep handles
 * to the components they drive, then alternate touches or direct calls with waits and read back
 * positions, draw orders, sounds and callbacks. The waits are part of the checks: many
 * expectations hold at one moment of a movement and not at another, so changing a duration can
 * change what is tested. Touches are given in pixels and positions in scene units: pixel 640
 * across is x = 0, and 72 pixels make one unit.
 */
#include "games/cooking/kit/CookingTools.h"

#include "games/cooking/kit/CookingClock.h"
#include "games/cooking/kit/CookingStove.h"
#include "platform/animation/Animator.h"

#include "core/AppManager.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Gives the item and its two children consecutive draw orders, 3, 4 and 5 by default, so a test
// can tell whether the whole stack was lifted together or the layers got mixed up.
Object& addItem(Object& parent, const std::string& name, Vec2 at, int order = 3) {
    auto& item = parent.child(name).at(at).sprite("ui/disc", order).collider();
    item.child("leaf").sprite("ui/disc", order + 1);
    item.child("shine").sprite("ui/disc", order + 2);
    return item;
}

// Lists the item's own order first and then its children's in the order they were added, which is
// what the expected lists rely on.
std::vector<int> ordersOf(const Object& item) {
    std::vector<int> orders{item.order()};
    for (const auto& child : item.children()) orders.push_back(child->order());
    return orders;
}

TEST(CookingKit, APressLiftsTheItemAndAReleaseSendsItHomeUnlessItIsPinned) {
    struct Case {
        bool canDrag, freeze, keepOnTop;
        bool follows, goesHome;
        // A press raises 3, 4, 5 to 10, 11, 12; this is what remains after the release. The raised
        // orders stay just in the case with keepOnTop.
        std::vector<int> ordersAfter;
    };
    const Case cases[] = {
        {true, false, false, true, true, {3, 4, 5}},
        {false, false, false, false, false, {3, 4, 5}},
        {true, true, false, true, false, {3, 4, 5}},
        {true, true, true, true, false, {10, 11, 12}},
    };
    for (const auto& test : cases) {
        auto visit = bareVisit([&](Object& scene) {
            auto& item = addItem(scene, "pepper", {-3, 0}).add<DraggableItem>();
            item.freeze = test.freeze;
            item.keepOnTopAfterRelease = test.keepOnTop;
        });
        auto& pepper = visit["pepper"];
        // Every item keeps still for a moment after it shows.
        visit.wait(0.5f);
        // Set after the settling wait, so that the case's own value is the one in force when the
        // finger comes down.
        pepper.get<DraggableItem>()->canDrag = test.canDrag;
        visit.down("pepper");
        // Checked for each case, so even an item that may not be dragged is lifted by the press.
        EXPECT_EQ(ordersOf(pepper), (std::vector{10, 11, 12}));
        // Pixel 900 is (900 - 640) / 72, about 3.6 units right of the middle, while the item
        // starts at -3. The sign of x is therefore enough to tell whether it followed.
        visit.move({900, 200});
        visit.wait(0.1f);
        EXPECT_EQ(pepper.position().x > 0, test.follows);
        visit.up();
        visit.wait(1);
        // An item that never followed is still at home, so it counts as home although its goesHome
        // is false. The frozen ones that did follow must be somewhere else.
        EXPECT_EQ(pepper.position() == Vec2(-3, 0), test.goesHome || !test.follows);
        EXPECT_EQ(ordersOf(pepper), test.ordersAfter);
    }
}

struct Cutting : testing::Test {
    // The body runs once the scene exists. The item is set to hide on awake, so it has to be
    // enabled before a finger can find it; the short wait leaves it shown but not yet sliceable,
    // which the test below depends on.
    Cutting() {
        tomato->EnableItem();
        visit.wait(0.2f);
    }

    // Must stay declared before the visit: members are initialised in declaration order, and
    // building the visit fills this handle. Declared after it, the handle would be reset to empty
    // again.
    Handle<CuttableItem> tomato;
    Visit visit = bareVisit([this](Object& scene) {
        // For the effects switch.
        scene.child("hub").add<AppManager>();
        auto& item = scene.child("tomato").at(0, 0).sprite("prop/tomato", 3).collider({2, 2});
        item.add<AudioSource>();
        tomato = &item.add<CuttableItem>(CuttableItem::Setup{
            .hideOnAwake = true,
            .cutFrames = {"prop/tomato", "ui/disc", "prop/tomato", "ui/disc", "prop/tomato"},
            .cutAudios = {"fx/pop", "fx/click", "fx/drop"}});
    });

    // Goes out to pixel 100, about 7.5 units left of the middle and well outside the 2 by 2
    // collider, then back onto the tomato. Each call is thus one fresh entry, with the finger
    // still down.
    void swipeAcross() {
        visit.move({100, 360});
        visit.move("tomato");
    }
};

TEST_F(Cutting, EachPassOfTheFingerCutsOneStageWithTheSoundOfThatStage) {
    auto& tomato = *this->tomato;
    // The finger stays down from here to the end of the passes, so the early touch and the later
    // cuts belong to one press.
    visit.down({100, 360});
    visit.move("tomato");
    EXPECT_EQ(tomato.frame(), 0) << "not yet sliceable";
    visit.wait(1);
    // Drops whatever was heard so far, so the sound checks below speak for the four passes alone.
    visit.forgetSounds();
    for (int pass = 0; pass < 4; ++pass) swipeAcross();
    visit.up();
    // Four passes lead from frame 0 to frame 4, the last of the five cut frames, and that is also
    // when the item becomes draggable.
    EXPECT_EQ(tomato.frame(), 4);
    EXPECT_TRUE(tomato.doneSlicing && tomato.canDrag);
    EXPECT_TRUE(visit.hears("fx/click") && visit.hears("fx/drop"));
    EXPECT_FALSE(visit.hears("fx/pop"));
}

TEST(CookingKit, ABoardTakesAnIngredientOnlyOnceItRestsAndOnlyOnce) {
    // Built in order of need: the board takes handles to the cut item and the shelf, and the
    // ingredients take one to the board.
    auto visit = bareVisit([](Object& scene) {
        auto& group = scene.child("group");
        auto& cut = scene.child("cut-onion").at(4, 0).sprite("prop/onion", 2).collider();
        cut.add<CuttableItem>(
            CuttableItem::Setup{.hideOnAwake = true, .cutFrames = {"prop/onion", "ui/disc"}});
        auto& board = scene.child("board").at(9, 0).sprite("ui/disc", 1);
        board.add<Collider>({.size = {3, 3}, .isTrigger = true});
        auto& shelf = scene.child("shelf").add<FoodShelf>({.instances = {group}});
        board.add<Maframeh>({.cuttableItems = {cut.get<CuttableItem>()},
                             .insideScreenVal = {4, 0},
                             .shelf = shelf});
        for (const auto& [name, x] : {std::pair("onion", -4.f), std::pair("onion-again", -6.f)}) {
            addItem(group, name, {x, -3}).add<IngredientItem>({.board = board.get<Maframeh>()});
        }
    });
    auto& board = *visit["board"].get<Maframeh>();
    board.SlideIn();
    visit.wait(0.5f);
    visit.down("onion");
    // Ends at x = 4, the board's resting place, but before the board has come to rest there from x
    // = 9.
    visit.slide({640 + 4 * 72, 360}, 0.2f);
    EXPECT_TRUE(visit.sees("onion")) << "the board is still on its way";
    visit.up();
    visit.wait(1.5f);
    visit.down("onion");
    visit.slide({640 + 4 * 72, 360}, 0.3f);
    EXPECT_FALSE(visit.sees("onion")) << "taken while still held";
    EXPECT_TRUE(visit.sees("cut-onion"));
    // The second ingredient was never touched; taking the first is what switches its collider off.
    EXPECT_FALSE(visit["onion-again"].get<Collider>()->isEnabled());
    visit.up();
}

TEST(CookingKit, ADishShowsItsItemThenEachInnerSliceAndAShelfButtonActsOnce) {
    // Declared before the visit because the button's action keeps a reference to it; locals are
    // destroyed in reverse order, so the list outlives the scene.
    std::vector<int> actions;
    Handle<CookedItem> dish;
    auto visit = bareVisit([&](Object& scene) {
        auto& olive = scene.child("olive").sprite("ui/disc", 1);
        std::vector<Handle<Object>> slices;
        for (int index = 0; index < 3; ++index) {
            slices.emplace_back(
                olive.child(fmt::format("slice{}", index)).sprite("ui/disc").inactive());
        }
        dish = &olive.add<CookedItem>({.innerSlices = slices});
        auto& shelf = scene.child("shelf");
        shelf.add<FoodShelf>({});
        shelf.child("done")
            .at(0, -3)
            .sprite("ui/disc", 2)
            .collider()
            .add<FoodShelfButton>({.id = 2, .action = [&](int id) { actions.push_back(id); }});
    });
    auto& olive = *dish;
    // The scene never deactivates the dish itself; it is hidden once CookedItem has been added.
    EXPECT_FALSE(olive.object().isActiveSelf());
    std::vector<std::string> shown;
    for (int call = 0; call < 3; ++call) {
        olive.EnableItem();
        std::string now = olive.object().isActiveSelf() ? "item" : "";
        for (const auto& slice : olive.innerSlices) now += slice->isActiveSelf() ? "+" : "-";
        shown.push_back(now);
    }
    // The first call shows the dish and no slice, the second turns on slice1 and the third slice2.
    // The slice at index 0 stays hidden throughout, so its place always reads as a minus.
    EXPECT_EQ(shown, (std::vector<std::string>{"item---", "item-+-", "item-++"}));
    EXPECT_EQ(olive.innerCounter, 3);
    olive.DisableItem();
    EXPECT_FALSE(olive.object().isActiveSelf());

    // Two taps half a second apart must give one action carrying the button's id, and none before
    // the second tap.
    visit.tap("done");
    visit.wait(0.5f);
    EXPECT_TRUE(actions.empty());
    visit.tap("done");
    visit.wait(2);
    EXPECT_EQ(actions, std::vector{2});
}

TEST(CookingKit, AClockTicksForItsWaitRingsAndHandsOnAtOnceOrAfterLeaving) {
    struct Case {
        // Without leaving, the callback is due after 1 s of settling and 5 s of ticking, 6 s in
        // all. With leaving it comes 1.5 s later, at 7.5 s, and the clock ends at its outside
        // place.
        bool leavesWhenRung;
        // Seconds from the start of the timer.
        float rungAt;
        Vec2 placeAfter;
    };
    const Case cases[] = {{false, 6, {4, 3}}, {true, 7.5f, {4, 9}}};
    for (const auto& test : cases) {
        double rungAt = -1;
        Handle<CookingClock> clock;
        Handle<Object> pot;
        auto visit = bareVisit([&](Object& scene) {
            scene.child("hub").add<AppManager>();
            pot = scene.child("pot");
            clock = &addCookingClock(scene, {.insideScreenVal = {4, 3},
                                             .outsideScreenVal = {4, 9},
                                             .leavesWhenRung = test.leavesWhenRung,
                                             .rung = [&] { rungAt = Time::now(); }});
        });
        clock->SlideIn();
        visit.wait(1.2f);
        EXPECT_EQ(visit["clock"].localPosition, Vec2(4, 3));
        const double start = Time::now();
        // The wait runs on whoever started it.
        pot->add<Component>().startRoutine(clock->StartTimer(5));
        visit.forgetSounds();
        // The waits add up from the start of the timer: 0.9 s is before the ticking, 1.2 s just
        // into it, 3.7 s on the way round, 6.2 s after the ring, and 9.2 s past the later of the
        // two callbacks.
        visit.wait(0.9f);
        EXPECT_FALSE(clock->isTicking() || visit.hears("cookware/tick")) << "a second to settle";
        visit.wait(0.3f);
        EXPECT_TRUE(clock->isTicking() && visit.hears("cookware/tick"));
        visit.wait(2.5f);
        const float halfway = visit["clock/hand"].rotation;
        EXPECT_TRUE(halfway < -10 && halfway > -85) << "on its way round: " << halfway;
        EXPECT_FALSE(visit.hears("cookware/ring"));
        visit.wait(2.5f);
        EXPECT_TRUE(visit.hears("cookware/ring"));
        EXPECT_FALSE(clock->isTicking());
        EXPECT_NEAR(visit["clock/hand"].rotation, -90, 0.01f);
        visit.wait(3);
        EXPECT_NEAR(rungAt - start, test.rungAt, 0.1f) << test.leavesWhenRung;
        EXPECT_EQ(visit["clock"].localPosition, test.placeAfter);
        // Back upright for the next wait.
        clock->SlideIn();
        // Read with no wait in between, so sliding in must reset the hand at once.
        EXPECT_EQ(visit["clock/hand"].rotation, 0);
    }
}

TEST(CookingKit, ShelvesTakeTurnsAndAChangeWaitsForTheArrivingShelfToSettle) {
    Handle<ShelfSlides> slides;
    std::vector<int> settled;
    auto visit = bareVisit([&](Object& scene) {
        auto& holder = scene.child("shelves");
        std::vector<Handle<AnimateObject>> shelves;
        for (int shelf = 0; shelf < 3; ++shelf) {
            auto& board = holder.child(fmt::format("shelf-{}", shelf)).at(20, 0).sprite("ui/disc");
            shelves.emplace_back(&board.add<AnimateObject>(
                {.insideScreenValue = {0, 0}, .outsideScreenValue = {20, 0}}));
        }
        slides = &holder.add<ShelfSlides>(
            {.shelves = shelves, .onSettled = [&](int shelf) { settled.push_back(shelf); }});
    });
    const auto x = [&](int shelf) { return visit[fmt::format("shelf-{}", shelf)].position().x; };
    slides->slideIn(0.5f);
    EXPECT_FALSE(slides->next()) << "not before the first shelf has settled";
    visit.wait(1.7f);
    EXPECT_EQ(x(0), 0);
    struct Step {
        bool forward;
        float wait;
        bool moves;
        int shelfAfter;
    };
    // The first step waits just 0.2 s, so the second asks while shelf 1 is still arriving and is
    // refused; its own wait then lets the shelf settle. The fourth step is refused at the last
    // shelf and the seventh at the first.
    const Step steps[] = {{true, 0.2f, true, 1},  {true, 1.7f, false, 1}, {true, 1.7f, true, 2},
                          {true, 1.7f, false, 2}, {false, 2.2f, true, 1}, {false, 2.2f, true, 0},
                          {false, 1, false, 0}};
    for (const auto& step : steps) {
        EXPECT_EQ(step.forward ? slides->next() : slides->previous(), step.moves);
        visit.wait(step.wait);
        // After the first step this already reads 1 although the shelf has not settled: the index
        // changes with the request, not with the arrival.
        EXPECT_EQ(slides->currentShelf, step.shelfAfter);
    }
    EXPECT_EQ(x(0), 0);
    EXPECT_EQ(x(1) + x(2), 40) << "the others are away";
    EXPECT_EQ(settled, (std::vector<int>{0, 1, 2, 1, 0})) << "each arrival once, when it can go";

    // A new round from the last shelf: it leaves, and the first comes back after the delay.
    ASSERT_TRUE(slides->next());
    visit.wait(1.7f);
    ASSERT_TRUE(slides->next());
    visit.wait(1.7f);
    slides->slideOut();
    slides->restart(1);
    EXPECT_FALSE(slides->next()) << "the first shelf is still on its way";
    // Covers the 1 s delay given to restart as well as the slide itself.
    visit.wait(2.2f);
    EXPECT_EQ(slides->currentShelf, 0);
    EXPECT_EQ(x(0), 0);
    EXPECT_EQ(x(2), 20);
    // The last arrival before the restart was shelf 2, so a 0 here is a new report and not a
    // leftover.
    EXPECT_EQ(settled.back(), 0);
}

TEST(CookingKit, AStoveBurnsOnlyWhileItsFireIsOn) {
    Handle<Animator> fire;
    auto visit = bareVisit([&](Object& scene) { fire = &addStove(scene, {}).fire; });
    const auto flames = [&] { return visit["oven/fire/flames"].opacity; };
    visit.wait(0.2f);
    EXPECT_EQ(flames(), 0);
    // Ends with on again, to show that the fire can be relit after it has been put out.
    for (const bool on : {true, false, true}) {
        fire->setBool("FireOven", on);
        visit.wait(0.2f);
        EXPECT_EQ(flames(), on ? 1 : 0) << on;
    }
}

}  // namespace
}  // namespace Nimbrook
