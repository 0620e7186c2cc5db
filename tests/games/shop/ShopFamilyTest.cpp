// The shops one after another, as a child goes through them: each reached by its card on the games
// wheel, shopped to its end screen, and left in turn by back, replay and next.
#include "games/support/FamilyVisitA.h"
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

}  // namespace
}  // namespace Nimbrook
