// The kitchens' moves, shared by each game's own play-through and the family's.
#include "games/support/CookingPlays.h"
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/cooking/frozen/making/FrozenBlender.h"
#include "games/cooking/frozen/selling/FrozenSellingParts.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/sandwich/SandwichParts.h"
#include "games/cooking/soap/SoapParts.h"
#include "games/cooking/soap/SoapTracker.h"
#include "games/cooking/tagine/TagineParts.h"
#include "games/cooking/tagine/TaginePot.h"
#include "games/support/OnScreen.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"
#include "support/Reported.h"

namespace Nimbrook {

// A cook seen whole and clear of the header's buttons, or not at all: never cut at an edge.
void expectWholeOrAway(Visit& visit, const std::string& cook, const std::string& when) {
    const Rect rect = screenRect(visit[cook]);
    const Vec2 size = Screen::size();
    const bool away = rect.max.x <= 0 || rect.min.x >= size.x;
    EXPECT_TRUE(away || clearOfTheHeader(rect, size))
        << cook << " " << when << " at " << size.x << "x" << size.y;
}

void expectHintsOnScreen(const std::string& when) {
    const Vec2 size = Screen::size();
    const auto isHint = [](const std::string& name) {
        return name == "hand" || name.ends_with("-hand") || name.ends_with("arrow") ||
               name.ends_with("-hint");
    };
    const auto walk = [&](const auto& self, const Object& parent) -> void {
        for (const auto& child : parent.children()) {
            if (!child->isActive()) continue;
            // A clock's hand is no hint.
            if (child->name.starts_with("clock")) continue;
            if (!isHint(child->name)) {
                self(self, *child);
                continue;
            }
            const Rect rect = shownRect(*child);
            if (rect.empty()) continue;
            EXPECT_TRUE(rect.min.x >= -1 && rect.min.y >= -1 && rect.max.x <= size.x + 1 &&
                        rect.max.y <= size.y + 1)
                << when << ": " << child->path() << " shows at " << rect.min.x << "," << rect.min.y
                << " to " << rect.max.x << "," << rect.max.y << " on " << size.x;
        }
    };
    walk(walk, SceneManager::root());
}

namespace TaginePlay {
Tagine& pot() {
    return *SceneManager::root().getInChildren<Tagine>();
}

// A wait of the cooking, each 5 s, and a second on either side.
constexpr float cookingWait = 7.6f;

void liftCover(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("cover", 3));
    visit.down("cover");
    visit.slide("spot", 0.4f);
    visit.up();
    visit.wait(1.2f);
    EXPECT_TRUE(pot().opened);
}

void closeCover(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("cover", 3));
    visit.down("cover");
    visit.slide("tagine", 0.4f);
    visit.up();
    visit.wait(1.2f);
    EXPECT_FALSE(pot().opened);
}

// Drops a vegetable on the board, cuts it through, and tips it from the board into the pot.
void cutAndTipIn(Visit& visit, const std::string& vegetable, const std::string& command) {
    ASSERT_TRUE(visit.canTouch(vegetable, 3)) << vegetable;
    visit.drag(vegetable, "board");
    EXPECT_FALSE(visit.sees(vegetable)) << "taken while still held";
    const auto cut = "cut-" + vegetable;
    ASSERT_TRUE(visit.sees(cut));
    visit.wait(1.2f);
    visit.down(cut);
    for (int pass = 0; pass < 4; ++pass) {
        visit.move({640, 120});
        visit.move(cut);
    }
    visit.up();
    // The board carries the pieces over the pot and tilts there, waiting for a tap.
    ASSERT_TRUE(visit.waitUntil([] { return pot().maframehEntered; }, 4));
    if (!command.empty()) {
        EXPECT_TRUE(visit.hears(command)) << command;
    }
    visit.wait(0.5f);
    visit.tap("board");
    visit.wait(3.6f);
    EXPECT_TRUE(visit.sees("pile-" + vegetable)) << vegetable;
}

void hold(Visit& visit, const std::string& item, const std::string& onto, float seconds) {
    ASSERT_TRUE(visit.canTouch(item, 3)) << item;
    visit.down(item);
    visit.slide(onto, 0.3f);
    visit.wait(seconds);
    visit.up();
}

// Too much of one spice: eyes squeezed shut, the tongue out, and a hand up to wave it away.
void expectTasteShows(Visit& visit) {
    auto& figure = *visit["character"].getInChildren<Skeleton>();
    const auto shown = figure.visibleSlots();
    const bool yuck = std::ranges::find(shown, "Yuck") != shown.end();
    const bool yucky = pot().taste() == Tagine::Taste::yucky;
    EXPECT_EQ(yuck, yucky) << "the yuck face";
    if (!yucky) return;
    EXPECT_EQ(
        std::ranges::count_if(
            shown, [](const std::string& slot) { return slot.find("Mouth") != std::string::npos; }),
        0)
        << "no smile beside it";
    EXPECT_GT(figure.bonePosition("hand_R").y, figure.bonePosition("mouth").y)
        << "a hand up by the face";
    EXPECT_LT(figure.bonePosition("hand_L").y, figure.bonePosition("shoulder_L").y)
        << "the other stays down, not spread in joy";
}

void stir(Visit& visit, int strokes) {
    ASSERT_TRUE(visit.canTouch("stirrer", 3));
    const Vec2 at = screenRect(visit["stirrer"]).centre();
    visit.down(at);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        visit.move(at + Vec2(stroke % 2 == 0 ? 40.f : -40.f, 0));
        visit.wait(0.15f);
    }
    visit.up();
}

}  // namespace TaginePlay

void playTagine(Visit& visit) {
    playTagineWith(visit, {"cumin", "cumin", "ras"});
}

void playTagineWith(Visit& visit, const std::vector<std::string>& spices) {
    using namespace TaginePlay;
    visit.wait(2);
    visit.snap("flight");
    EXPECT_TRUE(visit.hears("tagine/intro", 20));
    EXPECT_TRUE(visit.hears("tagine/light-girl", 4));
    ASSERT_TRUE(visit.canTouch("knob", 5));
    visit.snap("start");

    // The cover stays on until the fire is lit.
    visit.drag("cover", Vec2(300, 420));
    visit.wait(1);
    EXPECT_FALSE(pot().opened);

    visit.tap("knob");
    EXPECT_TRUE(visit.hears("tagine/knob"));
    EXPECT_TRUE(visit.hears("tagine/open-girl", 2));
    // Pressed again while it cooks, the knob keeps the fire.
    visit.forgetSounds();
    visit.tap("knob");
    EXPECT_FALSE(visit.hears("tagine/knob"));
    liftCover(visit);
    EXPECT_TRUE(visit.hears("tagine/oil-girl", 1));
    visit.wait(1);
    hold(visit, "oil", "tagine", 4);
    EXPECT_TRUE(visit.hears("tagine/onion-girl", 2));
    visit.wait(1.2f);
    visit.snap("oil");

    cutAndTipIn(visit, "onion", "tagine/tap-board-girl");
    visit.snap("onion");
    ASSERT_TRUE(visit.canTouch("btnDone0", 1));
    visit.tap("btnDone0");
    EXPECT_TRUE(visit.hears("tagine/meat-girl", 2));
    visit.wait(1.2f);

    // A second meat takes the place of the first, and asks for the cover only once.
    visit.forgetSounds();
    visit.drag("chicken", "tagine");
    hold(visit, "lamb", "tagine", 0.1f);
    visit.wait(0.5f);
    EXPECT_TRUE(visit.sees("in-pot-lamb"));
    EXPECT_FALSE(visit.sees("in-pot-chicken"));
    EXPECT_TRUE(visit.hears("tagine/cover-girl"));
    EXPECT_FALSE(visit.hears("tagine/spices-girl"));
    closeCover(visit);
    visit.wait(2.5f);
    visit.snap("cooking");
    ASSERT_TRUE(visit.hears("tagine/spices-girl", cookingWait - 2.5f));
    EXPECT_TRUE(visit.hears("cookware/ring"));
    visit.snap("first-wait");

    liftCover(visit);
    for (const auto& spice : spices) {
        visit.forgetSounds();
        hold(visit, spice, "tagine", 0.2f);
        visit.wait(0.8f);
        EXPECT_EQ(std::ranges::count(visit.sounds(), std::string("salad/shake")), 1)
            << "one rattle for a dip of the " << spice;
    }
    EXPECT_EQ(pot().flavours[0], std::ranges::count(spices, std::string("cumin")));
    ASSERT_TRUE(visit.canTouch("btnDone1", 1));
    visit.tap("btnDone1");
    EXPECT_TRUE(visit.hears("tagine/water-girl", 2.5f));
    visit.wait(1);
    hold(visit, "water", "tagine", 1);
    EXPECT_TRUE(visit.hears("tagine/cover-again-girl", 4));
    closeCover(visit);
    ASSERT_TRUE(visit.hears("tagine/vegetables-girl", cookingWait));

    liftCover(visit);
    cutAndTipIn(visit, "carrot", "tagine/tap-board-again-girl");
    ASSERT_TRUE(visit.canTouch("btnDone4", 1));
    visit.tap("btnDone4");
    visit.wait(2.5f);
    visit.snap("stirring");
    stir(visit, 56);
    EXPECT_TRUE(visit.hears("tagine/cover-stirred-girl", 2));
    visit.wait(1);
    closeCover(visit);
    ASSERT_TRUE(visit.hears("tagine/garnish-girl", cookingWait));

    liftCover(visit);
    // The knob waits for a garnish.
    visit.forgetSounds();
    visit.tap("knob");
    EXPECT_FALSE(visit.hears("tagine/knob"));
    visit.drag("garnish-0", "tagine");
    visit.drag("garnish-8", "tagine");
    EXPECT_TRUE(visit.hears("tagine/oven-off-girl", 3));
    visit.snap("garnish");
    visit.tap("knob");
    EXPECT_TRUE(visit.hears("tagine/taste-girl", 3));
    ASSERT_TRUE(visit.canTouch("spoon", 5));
    visit.snap("tasting");
    visit.drag("spoon", "character");
    EXPECT_TRUE(visit.hears("salad/chew", 1));
    visit.wait(0.8f);
    visit.snap("tasted");
    expectTasteShows(visit);
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");
}

namespace SaladPlay {
using namespace std::string_literals;

// Drops a vegetable on the board, cuts it through and tips it into the bowl.
void makeSalad(Visit& visit, const std::string& vegetable) {
    ASSERT_TRUE(visit.canTouch(vegetable, 6)) << vegetable;
    visit.drag(vegetable, "board");
    EXPECT_FALSE(visit.sees(vegetable)) << "taken while still held";
    const auto cut = "cut-" + vegetable;
    ASSERT_TRUE(visit.sees(cut));
    visit.wait(0.8f);
    EXPECT_FLOAT_EQ(camera().size, 3) << "zoomed in on the board";
    visit.wait(0.3f);
    expectWholeOrAway(visit, "character", "cutting the " + vegetable);
    visit.down(cut);
    for (int pass = 0; pass < 4; ++pass) {
        visit.move({640, 120});
        visit.move(cut);
    }
    visit.up();
    // The board carries the pieces over the bowl and tilts there, waiting for a tap.
    visit.wait(2.6f);
    visit.tap("board");
    visit.wait(2.6f);
    EXPECT_TRUE(visit.sees("pile-" + vegetable)) << vegetable;
}

void dragAndHold(Visit& visit, const std::string& item, const std::string& onto, float hold) {
    visit.down(item);
    visit.slide(onto, 0.3f);
    visit.wait(hold);
    visit.up();
    visit.wait(1);
}

}  // namespace SaladPlay

void playSalad(Visit& visit) {
    using namespace SaladPlay;
    EXPECT_TRUE(visit.hears("salad/start-girl", 6));
    ASSERT_TRUE(visit.sees("hand", 3));
    visit.snap("start");

    // A vegetable let go away from the board goes home.
    const Vec2 home = visit["cucumber"].position();
    visit.drag("cucumber", Vec2(900, 200));
    visit.wait(1);
    EXPECT_EQ(visit["cucumber"].position(), home);
    EXPECT_FALSE(visit.sees("hand")) << "the first press ends the pointing";

    makeSalad(visit, "tomato");
    EXPECT_TRUE(visit.hears("salad/tip-in-girl"));
    EXPECT_FALSE(visit.canTouch("lemon")) << "the dressings wait for a second vegetable";
    visit.forgetSounds();
    makeSalad(visit, "cucumber");
    EXPECT_FALSE(visit.hears("salad/tip-in-girl")) << "said for the first vegetable only";
    EXPECT_TRUE(visit.hears("salad/dressing-girl", 1));
    ASSERT_TRUE(visit.canTouch("lemon", 8));
    visit.wait(3);
    visit.snap("dressings");

    // The lemon goes onto the juicer, is rubbed ten times and poured from the juicer.
    visit.drag("lemon", "bowl");
    ASSERT_TRUE(visit.sees("lemon-half", 3));
    visit.wait(0.5f);
    visit.snap("rubbing");
    expectWholeOrAway(visit, "character", "rubbing the lemon");
    visit.down({640, 120});
    for (int rub = 0; rub < 10; ++rub) {
        visit.move("lemon-half");
        visit.move({640, 120});
    }
    visit.up();
    EXPECT_FALSE(visit.sees("lemon-half"));
    visit.wait(1);
    // Dipped and taken away at once: no juice runs onto the table.
    visit.forgetSounds();
    visit.down("juicer");
    visit.slide("bowl", 0.3f);
    visit.slide(Vec2(640, 120), 0.2f);
    visit.wait(0.6f);
    EXPECT_FALSE(visit.sees("juice"));
    EXPECT_FALSE(visit.hears("salad/juice"));
    EXPECT_EQ(trackerOf<SaladAnalyticsTracker>()->isLemonAdded, 0);
    visit.up();
    visit.wait(1);
    dragAndHold(visit, "juicer", "bowl", 0.8f);
    EXPECT_EQ(trackerOf<SaladAnalyticsTracker>()->isLemonAdded, 1);
    EXPECT_TRUE(visit.hears("salad/juice")) << "the juice runs with a sound";
    ASSERT_TRUE(visit.sees("btnDone", 1));
    dragAndHold(visit, "oil", "bowl", 0.5f);
    dragAndHold(visit, "salt", "bowl", 0.3f);
    visit.snap("dressed");

    visit.tap("btnDone");
    EXPECT_TRUE(visit.hears("salad/feed-girl", 3));
    ASSERT_TRUE(visit.canTouch("spoon", 10));
    visit.snap("feeding");
    expectWholeOrAway(visit, "character", "feeding");
    visit.forgetSounds();
    visit.drag("spoon", "character");
    EXPECT_TRUE(visit.hears("salad/chew", 1));
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");
}

namespace CounterPlay {
std::vector<int> requested(Visit& visit) {
    std::vector<int> ids;
    const auto& order = visit["bubble"].get<OrderBubble>()->SelectedLayers;
    for (int id = 0; id < static_cast<int>(order.size()); ++id) {
        if (order[static_cast<std::size_t>(id)] == 1) ids.push_back(id);
    }
    return ids;
}

void readTheOrder(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("bubble", 8));
    visit.wait(0.6f);
    visit.tap("bubble");
    visit.wait(1.6f);
    visit.snap("order");
    visit.tap("bubble");
    visit.wait(1.4f);
}

void expectAReadableOrder(Visit& visit, Vec2 size) {
    // At 720 lines.
    constexpr float pictureSize = 96;
    EXPECT_TRUE(clearOfTheHeader(screenRect(visit["order-card"]), size)) << size.x;
    EXPECT_TRUE(clearOfTheHeader(screenRect(visit["customer/avatar"]), size)) << size.x;
    for (int index = 0; visit.sees(fmt::format("wish-{}", index)); ++index) {
        const Rect picture = screenRect(visit[fmt::format("wish-{}", index)]);
        EXPECT_GE(std::max(picture.size().x, picture.size().y), pictureSize * size.y / 720)
            << index << " at " << size.x;
    }
}

void expectTheHandBesideTheOpenOrder(Visit& visit, Vec2 size) {
    ASSERT_TRUE(visit.canTouch("bubble", 8));
    visit.wait(0.6f);
    visit.tap("bubble");
    ASSERT_TRUE(visit.sees("bubble-hand", 2.5f)) << size.x;
    visit.snap(fmt::format("open-order-{}x{}", size.x, size.y));
    // Through a few of its beats.
    for (int look = 0; look < 3; ++look) {
        const Rect hand = shownRect(visit["bubble-hand"]);
        EXPECT_TRUE(clearOfTheHeader(hand, size))
            << size.x << ": the hand at " << hand.min.x << "," << hand.min.y;
        for (int index = 0; visit.sees(fmt::format("wish-{}", index)); ++index) {
            const Rect picture = shownRect(visit[fmt::format("wish-{}", index)]);
            EXPECT_FALSE(overlap(hand, picture)) << size.x << ": the hand over picture " << index
                                                 << " at " << picture.min.x << "," << picture.min.y;
        }
        visit.wait(0.15f);
    }
}
}  // namespace CounterPlay

namespace SandwichPlay {
using namespace CounterPlay;
// By item id, as the counter's shelves hold them.
const std::vector<std::string> names = {"bun-bottom", "bread-bottom", "baguette-bottom", "lettuce",
                                        "tomato",     "cucumber",     "onion",           "pepper",
                                        "olive",      "patty",        "chicken",         "turkey",
                                        "bun-top",    "bread-top",    "baguette-top"};

int shelfOf(int id) {
    return id < 3 ? 0 : id < 9 ? 1 : id < 12 ? 2 : 3;
}

void build(Visit& visit, const std::vector<int>& ids) {
    for (int shelf = 0; shelf < 4; ++shelf) {
        for (const int id : ids) {
            if (shelfOf(id) != shelf) continue;
            const auto& name = names[static_cast<std::size_t>(id)];
            ASSERT_TRUE(visit.canTouch(name, 5)) << name;
            visit.drag(name, "dish-area");
            visit.wait(0.7f);
            EXPECT_TRUE(visit.sees("layer-" + name)) << name;
            expectHintsOnScreen("after " + name);
        }
        if (shelf < 3) {
            visit.tap("btnNextShelf");
            // The next shelf takes over once it has slid in.
            visit.wait(1.8f);
        }
    }
}

// From the dish into the grill, three seconds of toasting, back on the dish and to the customer.
void toastAndServe(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("grill", 3));
    visit.wait(0.6f);
    visit.tap("grill");
    visit.wait(0.5f);
    visit.drag("sandwich", "placeholder");
    visit.wait(0.3f);
    EXPECT_FALSE(visit.canTouch("sandwich")) << "held by the grill";
    visit.tap("grill");
    visit.wait(1);
    expectHintsOnScreen("toasting");
    EXPECT_FALSE(visit.sees("sandwich")) << "toasting under the lid";
    EXPECT_TRUE(visit.sees("grill/glow")) << "the plate glows while it toasts";
    visit.snap("grilling");
    ASSERT_TRUE(visit.canTouch("sandwich", 3));
    EXPECT_TRUE(visit.sees("smoke"));
    visit.drag(middleOf(visit, "sandwich"), "dish-area");
    visit.wait(1.3f);
    EXPECT_FALSE(visit.sees("grill/glow")) << "cooled once the sandwich is out";
    ASSERT_TRUE(visit.canTouch("sandwich"));
    visit.drag(middleOf(visit, "sandwich"), "customer/mouth");
    visit.wait(0.2f);
}

void payAndWait(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("till", 8));
    visit.forgetSounds();
    visit.tap("till");
    EXPECT_TRUE(visit.hears("sandwich/till-open", 0.2f));
    EXPECT_TRUE(visit.hears("sandwich/coins", 2));
}

}  // namespace SandwichPlay

void playSandwich(Visit& visit) {
    using namespace SandwichPlay;
    EXPECT_TRUE(visit.hears("sandwich/opening-girl", 3));
    EXPECT_TRUE(visit.hears("sandwich/greeting-girl", 8));
    ASSERT_TRUE(visit.sees("bubble-hand", 4));
    visit.snap("start");
    expectHintsOnScreen("start");

    // The first order is always the same: a bun, lettuce and tomato, and a patty.
    readTheOrder(visit);
    EXPECT_EQ(requested(visit), (std::vector<int>{0, 3, 4, 9, 12}));
    ASSERT_TRUE(visit.sees("hand", 3));
    EXPECT_FALSE(visit.canTouch("bread-bottom")) << "the hand shows one bread at a time";
    ASSERT_TRUE(visit.canTouch("bun-bottom", 2));
    visit.drag("bun-bottom", "dish-area");
    visit.wait(0.7f);
    // Each shelf's hand comes a second after the shelf.
    visit.tap("btnNextShelf");
    visit.wait(2.7f);
    ASSERT_TRUE(visit.canTouch("lettuce"));
    EXPECT_FALSE(visit.canTouch("tomato")) << "the second vegetable waits for the first";
    // Going back while the hand teaches would leave nothing to take: it does nothing.
    visit.tap("btnPrevShelf");
    visit.wait(1.5f);
    EXPECT_TRUE(visit.canTouch("lettuce"));
    visit.drag("lettuce", "dish-area");
    ASSERT_TRUE(visit.canTouch("tomato", 2));
    visit.drag("tomato", "dish-area");
    visit.wait(0.7f);
    visit.snap("vegetables");
    visit.tap("btnNextShelf");
    visit.wait(2.7f);
    ASSERT_TRUE(visit.canTouch("patty"));
    visit.drag("patty", "dish-area");
    visit.wait(0.7f);
    visit.tap("btnNextShelf");
    visit.wait(2.7f);
    ASSERT_TRUE(visit.canTouch("bun-top"));
    visit.drag("bun-top", "dish-area");
    EXPECT_TRUE(visit.hears("sandwich/grill-girl", 1));
    EXPECT_TRUE(hub().getTutorialSeen());

    // Toasted, the sandwich keeps its top: a tap on the dish takes nothing off it.
    ASSERT_TRUE(visit.canTouch("grill", 3));
    visit.wait(0.6f);
    // The grill comes with a hand that asks for the tap that opens it, and then shows the way in.
    ASSERT_TRUE(visit.sees("grill-hand"));
    visit.snap("grill");
    const Rect grillHand = shownRect(visit["grill-hand"]);
    EXPECT_TRUE(clearOfTheHeader(grillHand, wideScreen))
        << grillHand.min.x << "," << grillHand.min.y << " to " << grillHand.max.x << ","
        << grillHand.max.y;
    EXPECT_TRUE(overlap(grillHand, screenRect(visit["grill"])));
    visit.tap("grill");
    visit.wait(0.5f);
    EXPECT_FALSE(visit.sees("grill-hand"));
    EXPECT_TRUE(visit.sees("grill-hint"));
    visit.drag("sandwich", "placeholder");
    visit.tap("grill");
    ASSERT_TRUE(visit.canTouch("sandwich", 4.5f));
    visit.tap("dish-area");
    visit.wait(0.3f);
    EXPECT_TRUE(visit.sees("layer-bun-top"));
    visit.snap("toasted");
    visit.drag("sandwich", "dish-area");
    visit.wait(1.3f);
    visit.drag("sandwich", "customer/mouth");
    EXPECT_TRUE(visit.hears("sandwich/chew", 0.3f));
    visit.wait(1);
    visit.snap("eating");
    EXPECT_TRUE(visit.hears("fx/right", 3));
    EXPECT_TRUE(visit.hears("sandwich/praise-girl", 2));
    payAndWait(visit);
    EXPECT_NEAR(starShare(visit), 1.f / 3, 0.02f);

    // A sandwich of the wrong bread is eaten with a pulled face, and the till opens by itself.
    readTheOrder(visit);
    const auto order = requested(visit);
    const int otherBread = (order[0] + 1) % 3;
    build(visit, {otherBread, otherBread + 12});
    toastAndServe(visit);
    visit.forgetSounds();
    EXPECT_TRUE(visit.hears("sandwich/wrong-girl", 4));
    EXPECT_TRUE(visit.hears("sandwich/till-open", 3));
    EXPECT_TRUE(visit.hears("fx/wrong", 2));
    EXPECT_NEAR(starShare(visit), 1.f / 3, 0.02f);

    for (int served = 2; served <= 3; ++served) {
        readTheOrder(visit);
        build(visit, requested(visit));
        toastAndServe(visit);
        EXPECT_TRUE(visit.hears("fx/right", 4)) << served;
        payAndWait(visit);
    }
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");
}

namespace SoapPlay {
// Carries a bottle onto the dish, which takes it on contact, and lets go.
void pourIntoDish(Visit& visit, const std::string& bottle) {
    ASSERT_TRUE(visit.sees(bottle + "-hand", 4)) << bottle;
    visit.down(bottle);
    visit.slide("dish", 0.3f);
    visit.wait(0.3f);
    visit.up();
}

void stir(Visit& visit) {
    ASSERT_TRUE(visit.canTouch("mixer", 3));
    const Vec2 at = screenRect(visit["mixer"]).centre();
    visit.down(at);
    for (int stroke = 0; stroke < 6; ++stroke) {
        visit.slide(at + Vec2(stroke % 2 == 0 ? 160.f : -160.f, 0), 0.2f);
    }
    visit.up();
}

bool burns(Visit& visit) {
    return visit["oven/fire/flames"].opacity > 0.5f;
}

}  // namespace SoapPlay

void playSoap(Visit& visit) {
    using namespace SoapPlay;
    ASSERT_TRUE(visit.hears("soap/hydroxide-girl", 25));
    // A bottle still on its way in cannot be taken, and goes nowhere.
    visit.wait(1.3f);
    visit.down("hydroxide");
    visit.slide("dish", 0.2f);
    visit.up();
    visit.wait(1.5f);
    EXPECT_NEAR(visit["hydroxide"].position().x, 3.6f, 0.05f) << "it came in and stays";
    EXPECT_FALSE(visit.sees("stream"));
    EXPECT_TRUE(withinReach(visit, "hydroxide", wideScreen));
    visit.snap("start");
    expectWholeOrAway(visit, "mirel", "at the start");

    // Each bottle tips over the dish and runs, the lye fills it a little and the water more, and
    // the bottle stands up again.
    const auto mass = [&] { return visit["dish/mass"].localPosition.y; };
    const float empty = mass();
    pourIntoDish(visit, "hydroxide");
    visit.wait(1.1f);
    EXPECT_NEAR(visit["hydroxide"].rotation, 90, 0.5f);
    EXPECT_TRUE(visit.sees("hydroxide/stream"));
    ASSERT_TRUE(visit.hears("soap/water-girl", 6));
    EXPECT_GT(mass(), empty);
    EXPECT_FALSE(visit.sees("hydroxide/stream"));
    EXPECT_NEAR(visit["hydroxide"].rotation, 0, 0.5f);
    const float lye = mass();
    pourIntoDish(visit, "water");
    visit.wait(1.7f);
    EXPECT_TRUE(visit.sees("water/stream"));
    EXPECT_GT(mass(), lye);
    ASSERT_TRUE(visit.sees("mixer-hand", 8));
    stir(visit);
    ASSERT_TRUE(visit.hears("soap/oil-girl", 10));
    pourIntoDish(visit, "oil");
    ASSERT_TRUE(visit.hears("soap/heat-girl", 14));
    visit.tap("ovenKey");
    visit.wait(0.5f);
    EXPECT_TRUE(burns(visit));
    stir(visit);
    visit.snap("heating");
    // Tapped again while it heats, the knob keeps the fire.
    visit.tap("ovenKey");
    visit.wait(0.3f);
    EXPECT_TRUE(burns(visit));
    ASSERT_TRUE(visit.hears("soap/heat-off-girl", 16));
    visit.tap("ovenKey");
    visit.wait(0.5f);
    EXPECT_FALSE(burns(visit));

    ASSERT_TRUE(visit.hears("soap/essence-girl", 2));
    visit.wait(2.2f);
    // A scent taken from the holder leaves the outline of its bottle in its place, until it is
    // back there.
    const auto place = [&] { return visit["place-lavender"].get<Sprite>()->picture.name(); };
    EXPECT_EQ(place(), "soap/essence-place");
    visit.down("essence-lavender");
    visit.slide(Vec2(Spot("essence-lavender").pixels().x, 60), 0.2f);
    EXPECT_EQ(place(), "soap/essence-place-empty");
    visit.up();
    EXPECT_TRUE(visit.waitUntil([&] { return place() == "soap/essence-place"; }, 1.5f));
    visit.drag("essence-lavender", "dish");
    ASSERT_TRUE(visit.canTouch("btnEssencesDone", 3));
    visit.wait(0.5f);
    visit.drag("essence-rose", "dish");
    // The button waits while a scent is carried or pours.
    EXPECT_FALSE(visit["btnEssencesDone"].get<Button>()->isInteractable());
    ASSERT_TRUE(visit.waitUntil(
        [&] { return visit["btnEssencesDone"].get<Button>()->isInteractable(); }, 3));
    visit.snap("scents");
    visit.tap("btnEssencesDone");
    // A scent taken meanwhile neither offers the button again nor goes into the soap.
    visit.drag("essence-mint", Vec2(100, 150), 0.2f);
    ASSERT_TRUE(visit.hears("soap/mould-girl", 4));
    EXPECT_FALSE(visit.sees("btnEssencesDone"));
    visit.down("dish");
    visit.slide("mould", 0.4f);
    visit.wait(0.3f);
    visit.up();
    ASSERT_TRUE(visit.hears("soap/cool-girl", 7));
    visit.wait(3);
    visit.snap("cooling");
    ASSERT_TRUE(visit.hears("soap/turn-out-girl", 12));
    visit.tap("mould");
    ASSERT_TRUE(visit.hears("soap/pattern-girl", 7));
    visit.wait(1);
    visit.tap("pattern-flower");
    // Only the first choice is stamped.
    visit.tap("pattern-star");
    ASSERT_TRUE(visit.hears("soap/wrap-girl", 6));
    EXPECT_FALSE(visit.sees("stamped-star"));
    EXPECT_FLOAT_EQ(camera().size, 3) << "close to the plate";
    visit.snap("wrapping");
    expectWholeOrAway(visit, "mirel", "while the slices are wrapped");
    for (int slice = 0; slice < 6; ++slice) {
        visit.tap(fmt::format("stamped-flower/slice{}", slice));
        visit.wait(0.2f);
        if (slice < 5) {
            EXPECT_FALSE(visit.hears("soap/done-girl")) << "not before the sixth: " << slice;
        }
    }
    EXPECT_EQ(visit["stamped-flower/slice0/sticker"].get<Sprite>()->picture.name(),
              "soap/sticker-rose");
    ASSERT_TRUE(visit.hears("soap/done-girl", 1));
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");
}

namespace SellingPlay {
using namespace CounterPlay;
// By item id, as the parlour's shelves hold them.
const std::vector<std::string> names = {"cup-pink",
                                        "cup-blue",
                                        "cup-yellow",
                                        "cup-green",
                                        "strawberry-yogurt",
                                        "vanilla-yogurt",
                                        "chocolate-yogurt",
                                        "mango-yogurt",
                                        "pistachio-yogurt",
                                        "strawberry",
                                        "banana",
                                        "cherries",
                                        "kiwi",
                                        "blueberries",
                                        "sprinkles",
                                        "chocolate-chips",
                                        "peanuts",
                                        "cookie",
                                        "candy"};

int shelfOf(int id) {
    return id < 4 ? 0 : id < 9 ? 1 : id < 14 ? 2 : 3;
}

// A cup and a flavour are tapped, a fruit and a topping dragged.
void add(Visit& visit, int id) {
    const auto& name = names[static_cast<std::size_t>(id)];
    expectHintsOnScreen("before " + name);
    ASSERT_TRUE(visit.canTouch(name, 4)) << name;
    if (shelfOf(id) <= 1) {
        visit.tap(name);
        // A flavour waits for the machine to pour and go up again.
        visit.wait(shelfOf(id) == 0 ? 0.7f : 2.2f);
    } else {
        visit.drag(name, "dish");
        visit.wait(0.7f);
    }
    EXPECT_TRUE(visit.sees("layer-" + name)) << name;
}

void goOn(Visit& visit, float settle) {
    visit.tap("btnNextShelf");
    visit.wait(settle);
}

void serve(Visit& visit, const std::vector<int>& ids) {
    for (int shelf = 0; shelf < 4; ++shelf) {
        add(visit, ids[static_cast<std::size_t>(shelf)]);
        goOn(visit, shelf < 3 ? 1.8f : 0.2f);
    }
}
}  // namespace SellingPlay

void playSellingFrozenYogurt(Visit& visit) {
    using namespace SellingPlay;
    EXPECT_TRUE(visit.hears("parlour/opening-girl", 3));
    EXPECT_TRUE(visit.hears("parlour/greeting-girl", 8));
    ASSERT_TRUE(visit.sees("bubble-hand", 4));
    visit.snap("start");
    expectHintsOnScreen("start");

    // The first order is the first of each shelf.
    readTheOrder(visit);
    EXPECT_EQ(requested(visit), (std::vector<int>{0, 4, 9, 14}));
    ASSERT_TRUE(visit.sees("hand", 2));
    EXPECT_FALSE(visit.canTouch("cup-blue")) << "the hand shows one cup";
    ASSERT_TRUE(visit.canTouch("cup-pink", 2));
    visit.tap("btnNextShelf");
    visit.wait(0.5f);
    EXPECT_TRUE(visit.canTouch("cup-pink")) << "nothing on the dish yet: the arrow waits";
    add(visit, 0);
    // Going back while the hand teaches would leave only a hidden cup: it does nothing.
    visit.tap("btnPrevShelf");
    goOn(visit, 2.7f);
    const float machineUp = visit["maker"].localPosition.y;
    ASSERT_TRUE(visit.canTouch("strawberry-yogurt"));
    visit.tap("strawberry-yogurt");
    visit.wait(0.5f);
    EXPECT_LT(visit["maker"].localPosition.y, machineUp - 1.5f) << "down over the dish to pour";
    visit.wait(1.7f);
    EXPECT_FLOAT_EQ(visit["maker"].localPosition.y, machineUp);
    EXPECT_TRUE(visit.sees("layer-strawberry-yogurt"));
    visit.snap("flavour");
    goOn(visit, 2.7f);
    add(visit, 9);
    goOn(visit, 2.7f);
    add(visit, 14);
    goOn(visit, 0.2f);
    EXPECT_FALSE(visit.canTouch("bubble")) << "going away, the served order takes no tap";
    EXPECT_TRUE(visit.hears("fx/right", 1));
    EXPECT_TRUE(visit.hears("parlour/right-girl", 2));
    EXPECT_NEAR(starShare(visit), 1.f / 3, 0.02f);

    // The second customer gets another cup and another flavour: that is two wrong of four.
    readTheOrder(visit);
    const auto wish = requested(visit);
    const int otherCup = (wish[0] + 1) % 4, otherFlavour = 4 + (wish[1] - 4 + 1) % 5;
    add(visit, otherCup);
    goOn(visit, 1.8f);
    // A new shelf holds the arrow until something of it is on the dish.
    goOn(visit, 1.8f);
    EXPECT_TRUE(visit.canTouch(names[static_cast<std::size_t>(otherFlavour)]));
    add(visit, otherFlavour);
    goOn(visit, 1.8f);
    // Back from the fruits before adding any: the flavours must still answer, or the arrow
    // could never pass them again.
    visit.tap("btnPrevShelf");
    visit.wait(2.1f);
    add(visit, otherFlavour);
    goOn(visit, 1.8f);
    add(visit, wish[2]);
    // Once taught, a fruit on the dish brings the pointer at the arrow on.
    EXPECT_TRUE(visit.sees("next-arrow", 1));
    visit.snap("second-fruit");
    goOn(visit, 1.8f);
    add(visit, wish[3]);
    goOn(visit, 0.2f);
    EXPECT_TRUE(visit.hears("parlour/wrong-girl", 2));
    EXPECT_NEAR(starShare(visit), 1.f / 3, 0.02f);

    readTheOrder(visit);
    serve(visit, requested(visit));
    EXPECT_TRUE(visit.hears("parlour/right-girl", 2));
    ASSERT_TRUE(visit.reachesEndScreen(12));
    EXPECT_TRUE(hub().isWon);
    visit.snap("end");
}

namespace FrozenMakingPlay {
FrozenYogurtMakingLevelController& kitchen() {
    return *FrozenYogurtMakingLevelController::Instance();
}

Spot onJug(Vec2 offset) {
    return Spot::inWorld(kitchen().setup.frozenIcecreamMixer->object().position() + offset);
}

// Drags an ingredient into the bowl and waits for its pour to end.
void pour(Visit& visit, const std::string& item) {
    ASSERT_TRUE(visit.canTouch(item, 3)) << item;
    visit.drag(item, "bowl");
    visit.wait(4.2f);
    expectHintsOnScreen("after " + item);
}

void next(Visit& visit) {
    visit.tap("btnNext");
    visit.wait(1.8f);
    expectHintsOnScreen("a shelf on");
}

void begin(Visit& visit, const std::string& start) {
    ASSERT_TRUE(visit.hears(start, 20)) << "the game starts when the globe has landed";
    ASSERT_TRUE(visit.canTouch("yogurt-1", 3));
}

// From the first yogurt to the blender on the counter, checking the gates on the way.
void fillTheBowl(Visit& visit, const std::string& voice) {
    auto& dish = *kitchen().setup.frozenDish;
    visit.tap("btnNext");
    visit.wait(1);
    EXPECT_EQ(kitchen().currentShelf(), 0) << "an empty bowl goes nowhere";
    pour(visit, "yogurt-1");
    next(visit);
    EXPECT_EQ(kitchen().currentShelf(), 0) << "one yogurt is not enough";
    const Vec2 usedUp = visit["yogurt-1"].position();
    visit.drag("yogurt-1", "bowl");
    visit.wait(1);
    EXPECT_EQ(visit["yogurt-1"].position(), usedUp) << "a poured cup stays put";
    EXPECT_EQ(dish.yogurtAmount, 1);
    pour(visit, "yogurt-2");
    EXPECT_TRUE(visit.sees("tick-yogurt"));
    next(visit);
    EXPECT_TRUE(visit.hears("froyo/cranberries-" + voice));
    pour(visit, "cranberries-1");
    pour(visit, "cranberries-2");
    next(visit);
    pour(visit, "ice");
    next(visit);
    EXPECT_TRUE(visit.hears("froyo/honey-" + voice));
    // The spoon lifts out of the tipped jar and leans over the bowl, then lies back in it.
    auto& spoon = visit["honey/spoon"];
    const Vec2 spoonRest = spoon.localPosition;
    const float spoonAngle = spoon.rotation;
    for (int spoonful = 0; spoonful < 3; ++spoonful) {
        EXPECT_FALSE(visit.sees("tick-honey")) << spoonful;
        if (spoonful == 0) {
            visit.drag("honey", "bowl");
            visit.wait(2.1f);
            EXPECT_NEAR(spoon.rotation, 30, 0.5f);
            EXPECT_NEAR(spoon.localPosition.y - spoonRest.y, 0.6f, 0.01f);
            EXPECT_NEAR(spoon.localPosition.x - spoonRest.x, 0.3f, 0.01f);
            visit.wait(2.1f);
            EXPECT_NEAR(spoon.rotation, spoonAngle, 0.5f);
            EXPECT_EQ(spoon.localPosition, spoonRest);
            continue;
        }
        pour(visit, "honey");
    }
    EXPECT_EQ(dish.honeyAmount, 3);
    EXPECT_TRUE(visit.sees("tick-honey"));
    next(visit);
    ASSERT_EQ(kitchen().currentShelf(), 4);

    // The lemon cup waits for ten rubs of the lemon half.
    visit.drag("lemon", "bowl");
    visit.wait(1);
    EXPECT_EQ(dish.lemonJuiceAmount, 0);
    visit.down(Spot::inWorld({2, 3}));
    for (int rub = 0; rub < 9; ++rub) {
        visit.move("lemon-half");
        visit.move(Spot::inWorld({2, 3}));
    }
    visit.up();
    EXPECT_TRUE(visit.sees("lemon-half")) << "nine rubs are not enough";
    visit.down(Spot::inWorld({2, 3}));
    visit.move("lemon-half");
    visit.move(Spot::inWorld({2, 3}));
    visit.up();
    EXPECT_FALSE(visit.sees("lemon-half"));
    visit.snap("lemon");
    pour(visit, "lemon");
    visit.wait(1);
    EXPECT_EQ(kitchen().setup.recipe->counter, 5);
    EXPECT_EQ(dish.yogurtAmount * 10000 + dish.cherryAmount * 1000 + dish.iceAmount * 100 +
                  dish.honeyAmount * 10 + dish.lemonJuiceAmount,
              22131);
    next(visit);
    EXPECT_TRUE(visit.hears("froyo/blender-" + voice));
    EXPECT_EQ(kitchen().currentShelf(), 4);
    EXPECT_FALSE(visit.sees("btnNext")) << "nothing more goes into the bowl";
    // The hand that shows where the lid goes stays on the screen all the way.
    for (int look = 0; look < 5; ++look) {
        visit.wait(0.25f);
        EXPECT_TRUE(clearOfTheHeader(screenRect(visit["lid-hand"]), wideScreen)) << look;
    }
}

void toTheLemon(Visit& visit) {
    for (const auto* item : {"yogurt-1", "yogurt-2"}) pour(visit, item);
    next(visit);
    for (const auto* item : {"cranberries-1", "cranberries-2"}) pour(visit, item);
    next(visit);
    pour(visit, "ice");
    next(visit);
    for (int spoonful = 0; spoonful < 3; ++spoonful) pour(visit, "honey");
    next(visit);
    ASSERT_EQ(kitchen().currentShelf(), 4);
}

// Lid aside; the bowl goes into the jug.
void openAndPourIn(Visit& visit, const std::string& voice) {
    // Closed over nothing, the bowl cannot be carried yet.
    visit.drag("bowl", "blender");
    visit.wait(0.5f);
    EXPECT_FALSE(kitchen().setup.frozenIcecreamMixer->contentAdded);
    visit.drag("cover", onJug(lidAside));
    visit.wait(1);
    EXPECT_FALSE(kitchen().setup.cover->coverClosedState);
    ASSERT_TRUE(visit.sees("bowl-hand"));
    // Open and empty, the lid stays where it is.
    visit.drag("cover", onJug(lidOnTop));
    visit.wait(1);
    EXPECT_FALSE(kitchen().setup.cover->coverClosedState);
    visit.drag("bowl", "blender", 0.5f);
    EXPECT_TRUE(visit.hears("froyo/button-" + voice, 5));
    EXPECT_TRUE(kitchen().setup.frozenIcecreamMixer->contentAdded);
    EXPECT_EQ(trackerOf<FrozenMakingAnalyticsController>()->poursBlender, 1);
    visit.wait(1);
}

// The jug over the tray, the tray into the fridge, ten seconds, and a cup for the avatar.
void freezeAndFeed(Visit& visit, const std::string& voice) {
    ASSERT_TRUE(visit.canTouch("blender", 2));
    visit.drag("blender", "tray", 0.5f);
    EXPECT_TRUE(visit.hears("froyo/fridge-" + voice, 8));
    for (const auto* filled : {"cup-1/filling", "cup-2/filling", "cup-3/filling"}) {
        EXPECT_TRUE(visit.sees(filled)) << filled;
    }
    visit.wait(1.5f);
    visit.snap("fridge");
    expectHintsOnScreen("fridge");
    // Let go away from the fridge, the tray goes back.
    const Vec2 home = visit["tray"].position();
    visit.drag("tray", Spot::inWorld({-5, 2}));
    visit.wait(1);
    EXPECT_EQ(visit["tray"].position(), home);
    visit.drag("tray", "fridge", 0.5f);
    ASSERT_TRUE(visit.sees("clock", 3));
    visit.wait(4);
    visit.snap("clock");
    expectHintsOnScreen("clock");
    EXPECT_FALSE(visit.hears("froyo/feed-" + voice, 6));
    EXPECT_TRUE(visit.hears("froyo/feed-" + voice, 6)) << "the clock runs ten seconds";
    ASSERT_TRUE(visit.canTouch("frozen-cup-2", 2));
    visit.wait(1);
    visit.snap("feeding");
    expectHintsOnScreen("feeding");
    visit.drag("frozen-cup-2", Spot::inWorld({-3, 3}));
    visit.wait(1);
    EXPECT_TRUE(visit.canTouch("frozen-cup-2")) << "a cup let go elsewhere goes back";
    visit.drag("frozen-cup-2", "character", 0.5f);
    visit.wait(1);
    visit.snap("eating");
    EXPECT_TRUE(visit.hears("froyo/yummy-" + voice, 3));
    ASSERT_TRUE(visit.reachesEndScreen(6));
}
}  // namespace FrozenMakingPlay

void playMakingFrozenYogurt(Visit& visit) {
    using namespace FrozenMakingPlay;
    ASSERT_NO_FATAL_FAILURE(begin(visit, "froyo/start-girl"));
    EXPECT_TRUE(hub().getTutorialSeen()) << "marked when the kitchen opens";
    EXPECT_TRUE(visit.sees("hand", 3));
    visit.snap("start");
    expectHintsOnScreen("start");
    fillTheBowl(visit, "girl");
    visit.snap("blender");
    expectHintsOnScreen("blender");
    openAndPourIn(visit, "girl");

    // The lid back on, the button, seven quiet seconds.
    visit.drag("cover", onJug(lidOnTop));
    visit.wait(1);
    EXPECT_TRUE(kitchen().setup.cover->coverClosedState);
    visit.drag("cover", onJug(lidAside));
    visit.wait(0.6f);
    EXPECT_TRUE(kitchen().setup.cover->coverClosedState) << "closed over what is not yet mixed";
    ASSERT_TRUE(visit.canTouch("button"));
    visit.tap("button");
    visit.wait(3.5f);
    EXPECT_FALSE(visit.sees("splash"));
    visit.snap("mixing");
    expectHintsOnScreen("mixing");
    EXPECT_FALSE(visit.sees("lemon-cup-hand")) << "the lemon's hint goes with the lemon";
    EXPECT_TRUE(visit.hears("froyo/mixed-girl", 4.5f));
    // Mixed, the lid waits on the jug for the child, and the arrow shows where it goes.
    for (int look = 0; look < 6; ++look) {
        visit.wait(0.5f);
        EXPECT_LT(glm::distance(visit["cover"].localPosition, lidOnTop), 0.05f) << look;
        EXPECT_TRUE(visit.sees("open-hand")) << look;
        EXPECT_LT(visit["tray"].position().x, -10) << "the cups wait too";
    }
    EXPECT_FALSE(kitchen().setup.frozenIcecreamMixer->canDrag) << "the jug waits for the lid";
    visit.drag("cover", onJug(lidAside));
    ASSERT_TRUE(visit.sees("tray", 2));
    visit.wait(1);
    freezeAndFeed(visit, "girl");
    visit.snap("end");
}

}  // namespace Nimbrook
