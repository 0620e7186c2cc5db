// The learning games as a child meets them: each opened by its card on the games wheel, played by
// finger to its end screen, and left in turn by back, replay and next; those that only a message
// leads to, from their message.
#include "core/Scenes.h"
#include "games/support/FamilyVisitB.h"
#include "games/support/LearningPlays.h"

namespace Nimbrook {
namespace {

TEST(LearningFamily, EachGameIsOpenedFromTheWheelPlayedToItsEndAndLeftByBackReplayOrNext) {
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
    visit.walkFromMessage("لعبة البطاقات - المشاعر",
                          {Scenes::MEMORY_GAME_EMOTIONS, FeelingsGarden::play, Leaving::next});
}

TEST(LearningFamily, TheRoomsTheColoursAndTheSortingAreOpenedPlayedAndLeftTheSameWay) {
    const FamilyStop stops[] = {
        {Scenes::FIND_THE_OBJECTS_GAME_AIRPORT,
         [](Visit& visit) { HiddenThings::findEveryThing(visit, HiddenThings::hallThings); },
         Leaving::next},
        {Scenes::FIND_THE_OBJECTS_GAME_FORREST,
         [](Visit& visit) { HiddenThings::findEveryThing(visit, HiddenThings::gladeThings); },
         Leaving::replay},
        {Scenes::COLOR_MATCHING, ColourStudio::play, Leaving::back},
        {Scenes::COLOR_MATCHING_BUTTERFLY,
         [](Visit& visit) {
             int hits = 0;
             SpringFair::play(visit, hits);
         },
         Leaving::next},
        {Scenes::SORTING_GAME_COLORS,
         [](Visit& visit) {
             int hits = 0;
             Orchard::play(visit, hits);
         },
         Leaving::replay},
    };
    FamilyVisit visit;
    visit.walk(stops);
    ASSERT_FALSE(HasFailure());

    // The litter room is on no card of the wheel either: its message leads to it.
    visit.walkFromMessage(
        "لعبة العثور على المفقودات في الحديقة",
        {Scenes::FIND_THE_OBJECTS_GAME_GARBAGE,
         [](Visit& visit) { HiddenThings::findEveryThing(visit, HiddenThings::gardenThings); },
         Leaving::back});
}

}  // namespace
}  // namespace Nimbrook
