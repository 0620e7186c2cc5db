// The shops' moves, shared by each game's own play-through and the family's.
#include "games/support/ShopPlays.h"
#include <regex>
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/shop/library/LibraryDesk.h"
#include "games/shop/supermarket/SupermarketCheckout.h"
#include "games/support/OnScreen.h"
#include "games/support/Residents.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Controls.h"
#include "support/Reported.h"

namespace Nimbrook {

std::string reachedAt(Visit& visit, const std::string& name) {
    const Vec2 centre = screenRect(visit[name]).intersected({{}, Screen::size()}).centre();
    const auto hit = touchAreaAt({centre.x, Screen::size().y - centre.y});
    return hit ? hit->object().path() : "nothing";
}

::testing::AssertionResult showsInView(Visit& visit, const std::string& hand, const std::string& on,
                                       float seconds) {
    const Vec2 size = Screen::size();
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) {
        const Object& pointer = visit[hand];
        const Rect shown = shownRect(pointer);
        if (shown.min.x < 0 || shown.min.y < 0 || shown.max.x > size.x || shown.max.y > size.y) {
            return ::testing::AssertionFailure()
                   << hand << " shows at " << shown.min.x << "," << shown.min.y << " to "
                   << shown.max.x << "," << shown.max.y << " on " << size.x << "x" << size.y;
        }
        if (!on.empty() && !visit[on].worldBounds().contains(pointer.position())) {
            return ::testing::AssertionFailure() << hand << " points beside " << on;
        }
        visit.wait(1.0f / 60);
    }
    return ::testing::AssertionSuccess();
}

Spot middle(Visit& visit, const std::string& name) {
    const Object& object = visit[name];
    const Vec2 centre = screenRect(object).intersected({{}, Screen::size()}).centre();
    const auto reached = touchPoint(object);
    EXPECT_TRUE(reached && glm::distance(*reached, centre) < 0.5f)
        << name << " is not reached at its middle on " << Screen::size().x << "x"
        << Screen::size().y;
    return centre;
}

namespace SupermarketPlay {
// Presses a thing of the vegetable stand and lets go over the basket.
void carry(Visit& visit, const std::string& from, const Spot& to) {
    visit.down(middle(visit, from));
    visit.wait(0.4f);
    visit.slide(to, 0.3f);
    visit.up();
}

void waitForTheShop(Visit& visit) {
    // The door, the title, and the view widening from the child to the whole stand.
    ASSERT_TRUE(visit.sees("intro", 5));
    waitForTheStand(visit);
}

void waitForTheStand(Visit& visit) {
    ASSERT_TRUE(visit.waitUntil(
        [] {
            return findActive("basket") && !findActive("intro") && !findActive("walker") &&
                   !findActive("zoomFader");
        },
        30));
    ASSERT_TRUE(visit.sees("btnToys", 3));
    visit.wait(0.5f);
}

bool ticked(Visit& visit, int row, float seconds) {
    return visit.waitUntil(
        [&] { return visit[fmt::format("row{}", row)].find("tick")->isActive(); }, seconds);
}

// Lifts a full scoop from a bin and tips it over the bag.
void scoop(Visit& visit, const std::string& bin) {
    visit.forgetSounds();
    visit.tap(middle(visit, bin));
    visit.wait(1.6f);
    visit.down(middle(visit, "scoop"));
    visit.slide("bag", 0.4f);
    visit.up();
}

// How often the light comes on within that time.
int flashes(Visit& visit, const std::string& name, float seconds) {
    int count = 0;
    bool lit = false;
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) {
        visit.wait(1.0f / 60);
        const bool now = visit[name].opacity > 0.5f;
        if (now && !lit) ++count;
        lit = now;
    }
    return count;
}

// At the scale with the pineapple: a wrong button flashes the alarm four times, then the board
// listens again; the right one, the label on the bag, and the bag in the basket.
void weigh(Visit& visit) {
    EXPECT_TRUE(visit.hears("supermarket/weigh", 1));
    visit.wait(1.5f);
    visit.snap("scale");
    visit.forgetSounds();
    visit.tap("lightTomato");
    EXPECT_EQ(flashes(visit, "alert", 1.8f), 4);
    EXPECT_TRUE(visit.hears("supermarket/wrong-girl", 0.5f));
    visit.forgetSounds();
    visit.tap(middle(visit, "lightPineApple"));
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1));
    EXPECT_TRUE(visit.hears("supermarket/label-girl", 3));
    visit.down(middle(visit, "label1"));
    visit.slide("VegetablesBag", 0.4f);
    visit.up();
    EXPECT_TRUE(visit.hears("supermarket/basket-girl", 5));
    visit.snap("label");
    EXPECT_TRUE(visit["label1"].isWithin(visit["VegetablesBag"]));
    visit.down(middle(visit, "VegetablesBag"));
    visit.slide("basket", 0.4f);
    visit.up();
    ASSERT_TRUE(visit.waitUntil([] { return !findActive("weighing"); }, 4));
    ASSERT_TRUE(visit.sees("Vegetables", 1));
    visit.wait(1.5f);
}

CashSceneController& till() {
    return *SceneManager::root().getInChildren<CashSceneController>();
}
}  // namespace SupermarketPlay

void playSupermarket(Visit& visit) {
    using namespace SupermarketPlay;
    EXPECT_TRUE(visit.hears("supermarket/title", 3));
    visit.snap("door");
    waitForTheShop(visit);
    EXPECT_TRUE(visit.sees("handVegetables"));
    EXPECT_TRUE(showsInView(visit, "handVegetables", "", 2));
    EXPECT_TRUE(breathes(visit, "cashier"));
    visit.snap("vegetables");

    // A wrong vegetable goes back to the stand; the cashier shakes her head kindly.
    visit.forgetSounds();
    carry(visit, "standTomato");
    EXPECT_TRUE(visit.hears("supermarket/wrong-girl", 1));
    EXPECT_TRUE(shakesItsHead(visit, "cashier"));
    visit.wait(0.6f);
    EXPECT_FALSE(visit.sees("vegetableTomato"));

    // The right one; while it flies in, the panel takes the child nowhere.
    visit.forgetSounds();
    carry(visit, "standPineApple");
    visit.wait(1.1f);
    visit.tap("btnToys");
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1));
    ASSERT_TRUE(ticked(visit, 0, 1));
    visit.wait(0.6f);
    EXPECT_NEAR(visit["Vegetables"].position().x, 0, 0.01f);
    EXPECT_TRUE(visit["btnToys"].get<Button>()->isInteractable());
    EXPECT_FALSE(visit["btnVegetables"].get<Button>()->isInteractable());

    ASSERT_TRUE(visit.sees("weighing", 4));
    ASSERT_NO_FATAL_FAILURE(weigh(visit));

    // A wrong candy: the bag drops away and comes back empty; meanwhile the bins wait.
    visit.forgetSounds();
    visit.tap(middle(visit, "btnCandies"));
    EXPECT_TRUE(visit.hears("supermarket/intro-candies", 1));
    visit.wait(1.5f);
    visit.snap("candies");
    const float bagY = visit["bag"].position().y;
    scoop(visit, "binCandy3");
    EXPECT_TRUE(visit.hears("supermarket/wrong-girl", 1));
    visit.wait(0.3f);
    const Vec2 scoopRests = visit["scoop"].position();
    visit.tap("binCandy2");
    visit.wait(1);
    EXPECT_LT(visit["bag"].position().y, bagY - 5);
    EXPECT_NEAR(glm::distance(visit["scoop"].position(), scoopRests), 0, 0.05f);
    ASSERT_TRUE(
        visit.waitUntil([&] { return std::abs(visit["bag"].position().y - bagY) < 0.05f; }, 2.5f));
    // It settles after its bounce.
    visit.wait(0.6f);
    scoop(visit, "binCandy2");
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1.5f));
    ASSERT_TRUE(ticked(visit, 1, 1));
    ASSERT_TRUE(visit.waitUntil([&] { return visit["bag"].isWithin(visit["basket"]); }, 3));
    visit.wait(1.5f);

    // A wrong toy is flung away for good; the right one bobs and drops into the basket.
    visit.tap(middle(visit, "btnToys"));
    visit.wait(1.2f);
    visit.snap("toys");
    visit.tap("shelfToy5");
    EXPECT_FALSE(visit.sees("shelfToy5"));
    ASSERT_TRUE(visit.sees("Toy5"));
    visit.wait(2.1f);
    EXPECT_FALSE(visit.sees("Toy5"));
    visit.forgetSounds();
    visit.tap(middle(visit, "shelfToy1"));
    EXPECT_TRUE(visit.hears("supermarket/praise-girl", 1));
    ASSERT_TRUE(ticked(visit, 2, 5));

    // The till: three taps, three beeps, the total and the bill.
    ASSERT_TRUE(visit.sees("checkout", 4));
    EXPECT_TRUE(visit.hears("supermarket/pay", 1));
    EXPECT_FALSE(visit.sees("shoppingList"));
    visit.wait(0.3f);
    EXPECT_TRUE(breathes(visit, "tillCashier"));
    EXPECT_TRUE(showsInView(visit, "handTill", "basket", 1));
    EXPECT_EQ(visit["price"].get<Text>()->text, "٠٠٫٠٠");
    ASSERT_EQ(till().listItems().size(), 3u);
    visit.wait(0.6f);
    for (int tap = 0; tap < 3; ++tap) {
        visit.forgetSounds();
        visit.tap(middle(visit, "basket"));
        if (tap == 0) {
            // A second tap within the pause throws nothing more.
            visit.tap("basket");
            EXPECT_EQ(till().listItems().size(), 2u);
        }
        EXPECT_TRUE(visit.hears("supermarket/beep", 3)) << tap;
        if (tap == 1) visit.snap("belt");
        visit.wait(0.8f);
    }
    ASSERT_TRUE(visit.waitUntil([] { return till().scanItemsCount() == 3; }, 3));
    visit.wait(1);
    const std::string total = visit["price"].get<Text>()->text;
    EXPECT_EQ(total, CashSceneController::priceText(till().total()));
    EXPECT_GE(till().total(), 4.5);
    EXPECT_LE(till().total(), 15.9);
    EXPECT_NEAR(visit["bill"].scale.y, 1.6f, 0.01f);
    visit.snap("bill");

    // Home with a full basket.
    ASSERT_TRUE(visit.sees("basketFull", 4));
    EXPECT_TRUE(visit.hears("supermarket/done", 1));
    visit.wait(2);
    visit.snap("home");
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");
}

namespace LibraryPlay {
constexpr const char* rooms[] = {"Animals", "Plants", "Jobs"};

// Presses a shelf book, waits for the basket to come up, and lets go over it.
void carry(Visit& visit, const std::string& book, const Spot& to) {
    visit.down(middle(visit, book));
    visit.wait(0.7f);
    visit.slide(to, 0.3f);
    visit.up();
}

// The first visit asks for the first book of each room.
void fetchFirstBooks(Visit& visit) {
    for (int room = 0; room < 3; ++room) {
        if (room > 0) {
            visit.tap(fmt::format("btn{}", rooms[room]));
            visit.wait(1.2f);
        }
        carry(visit, fmt::format("{}Book0", rooms[room]));
        EXPECT_TRUE(visit.waitUntil(
            [&] { return visit[fmt::format("row{}", room)].find("tick")->isActive(); }, 2))
            << rooms[room];
    }
}

float basketY(Visit& visit) {
    return visit["basket"].position().y;
}

void waitForTheRooms(Visit& visit) {
    ASSERT_TRUE(visit.waitUntil(
        [] { return findActive("Animals") && findActive("handAnimals") != nullptr; }, 45));
    visit.wait(0.8f);
}

LibraryCashSceneController& desk() {
    return *SceneManager::root().getInChildren<LibraryCashSceneController>();
}
}  // namespace LibraryPlay

void playLibrary(Visit& visit) {
    using namespace LibraryPlay;
    EXPECT_TRUE(visit.hears("library/title", 30));
    visit.snap("door");
    waitForTheRooms(visit);
    visit.snap("animals");
    EXPECT_TRUE(showsInView(visit, "handAnimals", "", 2));
    EXPECT_TRUE(breathes(visit, "clerk"));
    EXPECT_TRUE(visit.hears("library/animals-find-girl", 8));

    // A wrong book goes back to the shelf, and the basket sinks again.
    const float down = basketY(visit);
    visit.forgetSounds();
    visit.down("AnimalsBook4");
    visit.wait(0.7f);
    EXPECT_GT(basketY(visit), down + 1.5f);
    EXPECT_TRUE(visit.sees("animalBook5"));
    visit.slide("basket", 0.3f);
    visit.up();
    EXPECT_TRUE(visit.hears("library/wrong-girl", 1));
    EXPECT_TRUE(shakesItsHead(visit, "clerk"));
    visit.wait(1.2f);
    EXPECT_NEAR(basketY(visit), down, 0.05f);
    EXPECT_FALSE(visit.sees("animalBook5"));
    EXPECT_NEAR(visit["AnimalsBook4"].opacity, 1, 0.01f);
    EXPECT_TRUE(visit.sees("handAnimals", 1));

    // The right book; a press during its flight takes out nothing, and its row is ticked.
    carry(visit, "AnimalsBook0");
    visit.down("AnimalsBook2");
    visit.wait(0.2f);
    EXPECT_FALSE(visit.sees("animalBook3"));
    visit.up();
    EXPECT_TRUE(visit.hears("library/praise-girl", 1));
    EXPECT_TRUE(visit.waitUntil([&] { return visit["row0"].find("tick")->isActive(); }, 1));
    visit.snap("first-book");

    for (int room = 1; room < 3; ++room) {
        visit.tap(middle(visit, fmt::format("btn{}", rooms[room])));
        EXPECT_TRUE(visit.hears(room == 1 ? "library/plants-girl" : "library/jobs-girl", 1));
        visit.wait(1.2f);
        carry(visit, fmt::format("{}Book0", rooms[room]));
        EXPECT_TRUE(visit.waitUntil(
            [&] { return visit[fmt::format("row{}", room)].find("tick")->isActive(); }, 2));
    }

    // The books on the desk beside the clerk; five seconds later, the desk from above.
    ASSERT_TRUE(visit.sees("deskView", 3));
    EXPECT_TRUE(visit.hears("library/desk", 1));
    visit.wait(1);
    visit.snap("desk");
    EXPECT_FALSE(visit.sees("readingList"));
    ASSERT_TRUE(visit.sees("topView", 5));
    EXPECT_FALSE(visit.sees("deskView"));
    visit.wait(1.5f);
    visit.snap("top-view");
    EXPECT_TRUE(showsInView(visit, "handDesk", "topBook0", 1));
    // Today, in the digits of the game's other numbers.
    std::string today;
    for (const char character : device().formatDate("%Y-%m-%d")) {
        today += character == '-' ? std::string("-") : inArabicDigits(character - '0');
    }
    EXPECT_FALSE(std::regex_search(today, std::regex("[0-9]"))) << today;
    for (int book = 0; book < 3; ++book) {
        const std::string name = fmt::format("topBook{}", book);
        EXPECT_TRUE(withinReach(visit, name, wideScreen));
        visit.tap(middle(visit, name));
        // While its cover turns, no other book answers.
        if (book == 0) {
            visit.tap("topBook1");
            visit.wait(0.1f);
            EXPECT_FALSE(visit["topBook1"].get<LibraryStampingController>()->isTaken());
        }
        ASSERT_TRUE(visit.waitUntil([&] { return visit[name].find("mark")->isActive(); }, 2.5f));
        EXPECT_EQ(visit[name].find("mark/date")->get<Text>()->text, today);
        // Well inside the stamp's frame.
        const Rect mark = shownRect(*visit[name].find("mark"));
        const Rect date = shownRect(*visit[name].find("mark/date"));
        EXPECT_LT(date.size().x, 0.8f * mark.size().x) << name;
        EXPECT_TRUE(mark.contains(date.centre())) << name;
        // The date shows from the press until the cover closes, while the stamp flies off.
        visit.wait(0.5f);
        if (book == 1) visit.snap("stamped");
        // Tapped again once its cover has closed, before the stamp has gone: it counts once.
        visit.wait(1);
        visit.tap(name);
        visit.wait(0.5f);
        EXPECT_EQ(desk().stampItemsCount(), book + 1);
    }
    // The child goes home with the books.
    ASSERT_TRUE(visit.sees("basketFull", 4));
    visit.wait(2);
    visit.snap("home");
    ASSERT_TRUE(visit.reachesEndScreen(10));
    visit.snap("end");
}

}  // namespace Nimbrook
