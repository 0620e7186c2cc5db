/*
 * Plays the home wheel as a child would and checks what is centred, read aloud, opened and
 * reported. Five sections stand 72 degrees apart in the order avatars, parents, videos, songs,
 * games, and a fresh start comes to rest on the games. A swipe to the left goes up that order and
 * one to the right goes down, round the ends as well. The tests lean on this order to reach a
 * section, and arriveHome waits out the intro first, because the wheel takes no swipe before it
 * ends.
 */
#include "home/HomeVisit.h"
#include "home/carousel/VoSfxHomeManager.h"
#include "platform/animation/Skeleton.h"
#include "platform/device/Preferences.h"
#include "support/Reported.h"

namespace Nimbrook {
namespace {

using namespace Scenes;

TEST(Home, AFreshStartPopsTheGlobeWelcomesSpinsAndZoomsToOneSection) {
    HomeVisit visit(Child::girl);
    ASSERT_TRUE(visit.arrivesAt(HOME_SCREEN));
    EXPECT_TRUE(visit.hears("home/welcome", 4));
    // Far back, and turning.
    EXPECT_LT(camera().object().z, -60);
    visit.snap("intro");
    EXPECT_TRUE(visit.carousel().isIntroPlaying());
    // A swipe during the intro must have no effect: had it counted, the songs would be centred
    // below and not the games.
    visit.drag(visit.middle, visit.middle + visit.swipe);
    visit.arriveHome();
    EXPECT_EQ(visit.shown(), "categoryGamesButton");
    EXPECT_EQ(camera().object().localPosition, Vec2(0, 30));
    EXPECT_NEAR(camera().object().z, -34.64f, 0.01f);
    visit.snap("rest");

    // With a profile, a rest only reads the name.
    visit.forgetSounds();
    EXPECT_TRUE(visit.hears("home/games", 9));
    EXPECT_FALSE(visit.showsHand(12));
}

TEST(Home, ARestWithoutAProfileReadsTheNameAndSwipesFourTimesIntoTheGenderSelection) {
    HomeVisit visit(Child::none);
    visit.arriveHome();
    visit.forgetSounds();
    // The name is read between 7.5 and 8.5 seconds into the rest: nothing is heard up to here, and
    // it must come within the next second.
    visit.wait(7.5f);
    EXPECT_FALSE(visit.hears("home/"));
    EXPECT_TRUE(visit.hears("home/games", 1));
    EXPECT_TRUE(visit.showsHand(3));
    visit.snap("hand");
    // The child watches: the wheel takes no notice of a swipe meanwhile.
    visit.drag(visit.middle, visit.middle - visit.swipe);
    // The four swipes go down the order from the games, 4 to 3, 2, 1 and 0. Had the child's own
    // swipe above counted, the names would not fit.
    for (const char* name : {"home/songs", "home/videos", "home/parents", "home/avatar"}) {
        EXPECT_TRUE(visit.hears(name, 3)) << name;
    }
    EXPECT_EQ(visit.shown(), "categoryAvatarsButton");
    EXPECT_TRUE(visit.arrivesAt(GENDER_SELECTION_SCREEN, 10));
    // The tutorial opens the gender selection without making a profile by itself.
    EXPECT_EQ(hub().getProfilesCount(), 0);
    const auto home = sentEvents("Main_Screen");
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(home[0].text("selectionSessionType"), "Avatar Section");
    EXPECT_EQ(home[0].integer("isDemoCompleted"), 1);
}

TEST(Home, SwipesAndArrowsStepAndReadNamesATapLeavesAndReturnCentresItWithoutIntro) {
    HomeVisit visit(Child::girl);
    visit.arriveHome();
    visit.drag(visit.middle, visit.middle + visit.swipe);
    EXPECT_TRUE(visit.hears("home/songs", 1));
    visit.tap("btnNext");
    EXPECT_TRUE(visit.hears("home/videos", 1));
    // The songs were already read once above, so that must be forgotten for the next check to
    // prove that the arrow read them again.
    visit.forgetSounds();
    visit.tap("btnPrev");
    EXPECT_TRUE(visit.hears("home/songs", 1));
    EXPECT_EQ(visit.shown(), "categorySongsButton");
    visit.wait(1);
    visit.snap("songs");

    visit.tap(visit.middle);
    visit.wait(1.8f);
    visit.snap("leaving");
    // The screen does not change at once after the tap: 1.8 seconds later the home screen is still
    // there, and the songs follow within three more.
    EXPECT_EQ(visit.scene(), HOME_SCREEN);
    EXPECT_TRUE(visit.arrivesAt(SONGS_SCREEN, 3));
    EXPECT_EQ(sentEvents("Main_Screen").at(0).text("selectionSessionType"), "Songs Section");

    visit.forgetSounds();
    visit.back();
    ASSERT_TRUE(visit.arrivesAt(HOME_SCREEN));
    visit.wait(1.5f);
    EXPECT_EQ(visit.shown(), "categorySongsButton");
    // The songs have index 3, so the wheel is set straight to 3 * 72 = 216 degrees.
    EXPECT_NEAR(visit["wheel"].rotation, 3 * 72, 0.01f);
    EXPECT_FALSE(visit.hears("home/welcome"));
    EXPECT_FALSE(visit.carousel().isIntroPlaying());
    // A return visit waits for the first press before anything is read.
    visit.wait(10);
    EXPECT_FALSE(visit.hears("home/"));
}

TEST(Home, AStepPutsTheLeavingSectionBackAtRestAndARestCountsTheAngleAfresh) {
    HomeVisit visit(Child::girl);
    visit.arriveHome();
    // Taken before the swipe, because activeButton() answers with another section afterwards. The
    // search includes inactive objects, as sections out of view are switched off.
    auto& leaving = visit.carousel().activeButton();
    const auto& figure = *leaving.getInChildren<Skeleton>(Search::includeInactive);
    // To the left from the last section: on to the first, a whole turn on.
    visit.drag(visit.middle, visit.middle - visit.swipe);
    visit.wait(1);
    EXPECT_NE(&visit.carousel().activeButton(), &leaving);
    EXPECT_EQ(figure.currentAnimation(), "Defult");
    EXPECT_EQ(figure.timeScale, 0) << "and still";
    // The games rest at 4 * 72 = 288 degrees, and one more step gives 360 instead of jumping back
    // to 0. The long rest below brings the angle down to 0, the same place on the wheel.
    EXPECT_FLOAT_EQ(visit.carousel().restAngle(), 360);
    visit.wait(20);
    EXPECT_FLOAT_EQ(visit.carousel().restAngle(), 0);
}

TEST(Home, TheParentsGateOpensAndClosingItLeavesTheWheelUsable) {
    HomeVisit visit(Child::boy);
    visit.arriveHome();
    visit.drag(visit.middle, visit.middle - visit.swipe);
    visit.drag(visit.middle, visit.middle - visit.swipe);
    visit.wait(1);
    EXPECT_EQ(visit.shown(), "categoryParentsButton");
    visit.tap(visit.middle);
    EXPECT_TRUE(visit.sees("plainGate"));
    visit.wait(2);
    // The parents' section opens its gate over the home screen and leads to no other scene.
    EXPECT_EQ(visit.scene(), HOME_SCREEN);
    visit.tap("btnCloseGate");
    visit.drag(visit.middle, visit.middle - visit.swipe);
    visit.wait(1);
    EXPECT_EQ(visit.shown(), "categoryVideosButton");
}

TEST(Home, TheParentsButtonOpensTheRealGate) {
    // A plain Visit keeps the app's own scenes, where HomeVisit would put in PlainGate. It has no
    // carousel() to ask, so the longest time allowed for the intro is simply waited out.
    Visit visit({.child = Child::girl});
    ASSERT_TRUE(visit.arrivesAt(HOME_SCREEN));
    visit.wait(HomeVisit::introSeconds);
    const Vec2 middle = wideScreen / 2.f;
    for (int step = 0; step < 2; ++step) {
        visit.drag(middle, middle - Vec2(300, 0));
        visit.wait(0.8f);
    }
    visit.tap(middle);
    EXPECT_TRUE(visit.canTouch("btnClose", 3));
    visit.wait(2);
    visit.snap("gate");
    visit.tap("btnClose");
    visit.wait(2);
    visit.drag(middle, middle - Vec2(300, 0));
    visit.wait(1);
    EXPECT_TRUE(visit.sees("categoryVideosButton"));
}

// The tutorial starts although the last name read is the centred one, and the four swipes from
// the first section end on the parents' gate, which must not keep the wheel locked.
TEST(Home, ATutorialThatEndsOnTheGateLeavesTheWheelUsable) {
    HomeVisit visit(Child::none);
    visit.arriveHome();
    // Centres and reads the avatars, index 0. The tutorial's swipes then pass the games, songs and
    // videos and stop on the parents, index 1.
    visit.drag(visit.middle, visit.middle - visit.swipe);
    EXPECT_TRUE(visit.hears("home/avatar", 1));
    EXPECT_TRUE(visit.showsHand(17));
    EXPECT_TRUE(visit.sees("plainGate", 12));
    visit.tap("btnCloseGate");
    visit.drag(visit.middle, visit.middle + visit.swipe);
    visit.wait(1);
    EXPECT_EQ(visit.shown(), "categoryAvatarsButton");
}

TEST(Home, ASectionOpenedBeforeAnyAvatarLeavesTheDefaultProfile) {
    HomeVisit visit(Child::none);
    visit.arriveHome();
    visit.tap(visit.middle);
    ASSERT_TRUE(visit.arrivesAt(GAMES_NAVIGATOR_SCREEN, 8));
    // Choosing the games with no profile makes profile 1, a boy, and makes it the active one. The
    // way into the gender selection, tested above, leaves the count at 0.
    for (const char* key : {"profilesCount", "playerIndex", "activePlayerIndex"}) {
        EXPECT_EQ(prefs().getInt(key), 1) << key;
    }
    EXPECT_EQ(prefs().getString("gender_1"), "boy");
}

TEST(Home, PlaysItsTuneOnlyWhenTheMusicIsOnAsItOpens) {
    for (const bool music : {true, false}) {
        HomeVisit visit(Child::girl);
        // The setting must be in place before the home screen opens, since it is looked at then.
        // Each value gets a visit of its own.
        hub().setMusicButtonState(music);
        ASSERT_TRUE(visit.arrivesAt(HOME_SCREEN));
        EXPECT_EQ(visit.hears("home-music/carousel", 1), music) << music;
    }
}

TEST(HomeVoice, ReadsANameOnlyWhenItDiffersFromTheLastOne) {
    int called = 0;
    auto visit = bareVisit([](Object& scene) {
        scene.child("voices").add<VoSfxHomeManager>(VoSfxHomeManager::Setup{
            .music = "home-music/carousel", .avatar = "home/avatar", .games = "home/games"});
    });
    auto& voices = *visit["voices"].get<VoSfxHomeManager>();
    // Takes out what was heard so far, so that the count at the end covers only the lines asked
    // for here.
    visit.sounds();
    const Callback<> count{&voices, [&called] { ++called; }};
    EXPECT_TRUE(voices.playVO("categoryGamesButton", count));
    EXPECT_FALSE(voices.playVO("categoryGamesButton", count));
    visit.wait(3);
    // The refused second request did not call back, so the count stands for the first reading
    // alone.
    EXPECT_EQ(called, 1);
    // An unknown name reads nothing but still takes the place of the last name, which is why the
    // games can be read again right after it.
    EXPECT_FALSE(voices.playVO("btnSomethingElse", count));
    EXPECT_TRUE(voices.playVO("categoryGamesButton", count));
    // A later line takes the place of the one that is still being read, and of its callback.
    EXPECT_TRUE(voices.playVO("categoryAvatarsButton"));
    visit.wait(3);
    EXPECT_EQ(called, 1);
    // The games were started twice, the second time cut short by the avatars. The refused request
    // added no clip.
    EXPECT_EQ(std::ranges::count(visit.sounds(), "home/games"), 2);
}

}  // namespace
}  // namespace Nimbrook
