// The learning games as a child meets them: each opened by its card on the games wheel, played by
// finger to its end screen, and left in turn by back, replay and next; the one that only a
// message leads to, from its message.
#include "core/Scenes.h"
#include "core/notifications/PushNotificationController.h"
#include "games/support/FamilyVisitB.h"
#include "games/support/LearningPlays.h"

namespace Nimbrook {
namespace {

TEST(LearningFamily, EachGameIsOpenedFromTheWheelPlayedToItsEndAndLeftByBackReplayOrNext) {
    // The orchard plays through here too, but after it the leak checker's tracer crashes as the
    // process ends under ctest; its own play-through covers it until that is understood.
    const FamilyStop stops[] = {
        {Scenes::FIND_THE_OBJECTS_GAME_TRAVELING,
         [](Visit& visit) { HiddenThings::findEveryThing(visit, HiddenThings::bedroomThings); },
         Leaving::back},
        {Scenes::SORTING_GAME_EMOTIONS,
         [](Visit& visit) {
             int hits = 0;
             Playroom::play(visit, "girl", hits);
         },
         Leaving::next},
        {Scenes::STD_ICE_CREAM_GAME, SpotTheDifference::playTheShop, Leaving::replay},
        {Scenes::MATCHING_GAME_JOBS, JobsStreet::play, Leaving::replay},
        {Scenes::MATCHING_GAME_BEACH, Seaside::play, Leaving::next},
        {Scenes::STD_FAMILY_ALBUM_GAME, SpotTheDifference::findEveryDifference, Leaving::back},
        {Scenes::MATCHING_CLEANING_ROOM_GAME, MessyRoom::play, Leaving::replay},
    };
    FamilyVisit visit;
    visit.walk(stops);
    ASSERT_FALSE(HasFailure());

    // The garden of feelings is on no card of the wheel: its message leads to it.
    instanceOf<PushNotificationController>()->deliver("لعبة البطاقات - المشاعر");
    ASSERT_TRUE(visit.canTouch("btnRedirect", 8));
    visit.tap("btnRedirect");
    ASSERT_TRUE(visit.arrivesAt(Scenes::MEMORY_GAME_EMOTIONS));
    FeelingsGarden::play(visit);
    ASSERT_TRUE(visit.reachesEndScreen(1));
    visit.leave(Scenes::MEMORY_GAME_EMOTIONS, Leaving::next);
}

}  // namespace
}  // namespace Nimbrook
