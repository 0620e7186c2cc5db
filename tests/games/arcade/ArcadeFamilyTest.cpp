// The arcade games as a child meets them: each opened by its card on the games wheel, played to its
// end screen, or through its lesson when it has no end, and left in turn by back, replay and next.
#include "core/Scenes.h"
#include "games/support/ArcadePlays.h"
#include "games/support/FamilyVisitB.h"

namespace Nimbrook {
namespace {

TEST(ArcadeFamily, EachGameIsOpenedFromTheWheelPlayedToItsEndAndLeftByBackReplayOrNext) {
    const FamilyStop stops[] = {
        {Scenes::RUNNING_GAME,
         [](Visit& visit) { runIntoEverything(visit, "runner/street-journey-girl"); },
         Leaving::next},
        {Scenes::TRAMPOLINE_GAME_GARBAGE, [](Visit& visit) { playTrampoline(visit, true); },
         Leaving::replay},
        {Scenes::RUNNING_TANZANIA,
         [](Visit& visit) { runIntoEverything(visit, "runner/savannah-journey-girl"); },
         Leaving::back},
        {Scenes::TRAMPOLINE_GAME_BATH, [](Visit& visit) { playTrampoline(visit, false); },
         Leaving::next},
        {Scenes::MASON_JAR, learnTheCalmJar, Leaving::back, false},
        {Scenes::BASKETBALL, playCourtBetweenTwo, Leaving::replay},
        {Scenes::ROCK_SCISSOR_PAPER_GAME, [](Visit& visit) { playRockPaper(visit); },
         Leaving::back},
        {Scenes::GARBAGE_THROW_GAME,
         [](Visit& visit) { playParkAgainstTheComputer(visit, "girl"); }, Leaving::next},
        {Scenes::BLOCKS_GAME, [](Visit& visit) { learnTheBlocks(visit); }, Leaving::back, false},
        {Scenes::SNAKE_AND_LADDER_GAME,
         [](Visit& visit) {
             int throws = 0;
             playSnakeAndLadder(visit, throws);
         },
         Leaving::next},
    };
    FamilyVisit visit;
    visit.walk(stops);
    ASSERT_FALSE(HasFailure());
}

}  // namespace
}  // namespace Nimbrook
