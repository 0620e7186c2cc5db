// The shops one after another, as a child goes through them: each reached by its card on the games
// wheel, shopped to its end screen, and left in turn by back, replay and next; and what both show
// before the child may take anything.
#include "games/support/FamilyVisitA.h"
#include "games/support/OnScreen.h"
#include "games/support/ShopPlays.h"

namespace Nimbrook {
namespace {

TEST(ShopFamily, EachShopIsReachedFromTheWheelShoppedToItsEndAndLeftEveryWay) {
    {
        FamilyVisit visit;
        visit.walk({{Scenes::SUPERMARKET_GAME, playSupermarket, Leaving::back},
                    {Scenes::LIBRARY_GAME, playLibrary, Leaving::replay}});
    }
    // Two shops and three ways: another child, new to the shops, takes the third.
    FamilyVisit visit;
    visit.walk({{Scenes::SUPERMARKET_GAME, playSupermarket, Leaving::next}});
}

// Until the view has widened into the first section, its things are faded and let a press
// through, the arrows are away, and nothing comes out however the child asks; then all comes up,
// and the child's drag is taken.
TEST(Shops, ShowNothingAsTakeableBeforeItCanBeTaken) {
    const struct {
        std::string scene;
        const char* asks;
        const char* thing;
        const char* copy;
        void (*waitForTheView)(Visit&);
        void (*carry)(Visit&, const std::string&, const Spot&);
        const char* praise;
    } shops[] = {{Scenes::SUPERMARKET_GAME, "supermarket/choose-vegetable-girl", "standPineApple",
                  "vegetablePineApple", SupermarketPlay::waitForTheStand, SupermarketPlay::carry,
                  "supermarket/praise-girl"},
                 {Scenes::LIBRARY_GAME, "library/animals-find-girl", "AnimalsBook0", "animalBook1",
                  LibraryPlay::waitForTheRooms, LibraryPlay::carry, "library/praise-girl"}};
    for (const auto& shop : shops) {
        Visit visit({.child = Child::girl});
        visit.open(shop.scene);
        ASSERT_TRUE(visit.hears(shop.asks, 40)) << shop.scene;
        visit.wait(0.5f);
        EXPECT_LT(visit[shop.thing].opacity, 0.7f) << shop.scene;
        EXPECT_NE(reachedAt(visit, shop.thing), visit[shop.thing].path());
        EXPECT_FALSE(visit.canTouch("btnNext")) << shop.scene;
        visit.down(screenRect(visit[shop.thing]).centre());
        visit.wait(0.4f);
        EXPECT_FALSE(findActive(shop.copy)) << shop.scene;
        visit.up();

        shop.waitForTheView(visit);
        EXPECT_NEAR(visit[shop.thing].opacity, 1, 0.01f) << shop.scene;
        EXPECT_TRUE(visit.canTouch("btnNext")) << shop.scene;
        visit.forgetSounds();
        shop.carry(visit, shop.thing, "basket");
        EXPECT_TRUE(visit.hears(shop.praise, 1.5f)) << shop.scene;
    }
}

}  // namespace
}  // namespace Nimbrook
