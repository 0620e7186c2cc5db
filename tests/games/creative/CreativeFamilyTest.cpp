// The creative games as a child meets them: the craft tables opened by their cards on the games
// wheel, or the postcard by its message, each taught through its lesson and left by back; the
// dressing corner played to its end screen twice, and left by next and by replay.
#include "core/Scenes.h"
#include "core/notifications/PushNotificationController.h"
#include "games/support/CreativePlays.h"
#include "games/support/FamilyVisitB.h"

namespace Nimbrook {
namespace {

TEST(CreativeFamily, EachGameIsOpenedWhereTheAppLeadsToItTaughtOrPlayedToItsEndAndLeft) {
    FamilyVisit visit;
    const auto teach = [&](const std::string& scene, void (*lesson)(Visit&)) {
        lesson(visit);
        EXPECT_FALSE(visit.sees("btnReplay")) << scene << " has no end screen";
        visit.leave(scene, Leaving::back);
    };

    ASSERT_TRUE(visit.openFromWheel(Scenes::DECORATION_BOOK_GAME));
    teach(Scenes::DECORATION_BOOK_GAME, learnTheBookCover);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(visit.openFromWheel(Scenes::DECORATION_DRAW_ON_WALL_GAME));
    teach(Scenes::DECORATION_DRAW_ON_WALL_GAME, learnTheWall);
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(visit.openFromWheel(Scenes::OUTFIT_JOBS));
    playJobOutfit(visit);
    ASSERT_TRUE(visit.reachesEndScreen(1));
    visit.leave(Scenes::OUTFIT_JOBS, Leaving::next);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(visit.openFromWheel(Scenes::OUTFIT_JOBS));
    dressThreeOutfits(visit);
    ASSERT_TRUE(visit.reachesEndScreen(1));
    visit.leave(Scenes::OUTFIT_JOBS, Leaving::replay);
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(visit.openFromWheel(Scenes::THANKYOU_CARD_GAME));
    teach(Scenes::THANKYOU_CARD_GAME, [](Visit& visit) { learnTheThankYouCard(visit, "girl"); });
    ASSERT_FALSE(HasFailure());

    // The postcard is on no card of the wheel: its message leads to it.
    instanceOf<PushNotificationController>()->deliver("لعبة تصميم البطاقة البريدية");
    ASSERT_TRUE(visit.canTouch("btnRedirect", 8));
    visit.tap("btnRedirect");
    ASSERT_TRUE(visit.arrivesAt(Scenes::DECORATION_CARD_GAME));
    teach(Scenes::DECORATION_CARD_GAME, learnThePostcard);
}

}  // namespace
}  // namespace Nimbrook
