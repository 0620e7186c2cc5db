// The kitchens one after another, as a child goes through them: each reached by its card on the
// games wheel, cooked to its end screen, and left in turn by back, replay and next.
#include "games/support/CookingPlays.h"
#include "games/support/FamilyVisitA.h"

namespace Nimbrook {
namespace {

TEST(CookingFamily, EachKitchenIsReachedFromTheWheelCookedToItsEndAndLeftEveryWay) {
    FamilyVisit visit;
    visit.walk({
        {Scenes::COOKING_GAME_TAJEEN, playTagine, Leaving::back},
        {Scenes::COOKING_GAME_SANDWICH, playSandwich, Leaving::replay},
        {Scenes::COOKING_GAME_SALAD, playSalad, Leaving::next},
        {Scenes::MAKING_FROZEN_YUGHORT_GAME, playMakingFrozenYogurt, Leaving::back},
        {Scenes::FROZEN_YUGHORT_GAME, playSellingFrozenYogurt, Leaving::replay},
        {Scenes::MAKING_NABLUS_SOAP, playSoap, Leaving::next},
    });
}

}  // namespace
}  // namespace Nimbrook
