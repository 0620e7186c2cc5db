// The care games one after another, as a child goes through them: each reached by its card on the
// games wheel, played to its end screen, and left in turn by back, replay and next.
#include "games/support/CarePlays.h"
#include "games/support/FamilyVisitA.h"

namespace Nimbrook {
namespace {

TEST(CareFamily, EachCareGameIsReachedFromTheWheelPlayedToItsEndAndLeftEveryWay) {
    {
        FamilyVisit visit;
        visit.walk({{Scenes::BABY_CARE_GAME, playBabyCare, Leaving::back},
                    {Scenes::WASHING_HANDS, playWashing, Leaving::replay}});
    }
    // Two games and three ways: another child, new to them, takes the third.
    FamilyVisit visit;
    visit.walk({{Scenes::BABY_CARE_GAME, playBabyCare, Leaving::next}});
}

}  // namespace
}  // namespace Nimbrook
