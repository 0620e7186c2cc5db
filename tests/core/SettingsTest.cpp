// The settings popup, the sounds that obey it, and what the hub stores for each profile.
#include "core/ShellVisit.h"
#include "core/sound/Effects.h"
#include "core/sound/SceneMusic.h"
#include "core/sound/SfxAppManager.h"
#include "support/GateAnswer.h"

namespace Nimbrook {
namespace {

using namespace Scenes;

void openSettings(Visit& visit) {
    visit.tap("btnSettings");
    // The wait gives the popup time to come in, so that a caller can tap its buttons at once.
    visit.wait(0.4f);
}

TEST(Settings, FreezeTheWorldWhileTheyAreOpen) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    openSettings(visit);
    visit.snap("open");
    const double frozenAt = Time::now();
    visit.tap("btnRate");
    // A desktop has no store: nothing is opened, and the link is left in the debug log.
    EXPECT_THAT(device().openedUrls(), testing::IsEmpty());
    EXPECT_TRUE(visit.logged("rateApp!! " + device().facts().appVersion));
    EXPECT_TRUE(visit.logged("market://details?id=" + device().facts().bundleId));
    // Exact equality holds because the clock stands still; the 0.1 seconds after closing are
    // enough to show it running again.
    EXPECT_EQ(Time::now(), frozenAt);
    EXPECT_TRUE(hub().paused);
    EXPECT_FALSE(visit.sees("btnBack"));

    visit.tap("btnCloseSettings");
    visit.wait(0.1f);
    EXPECT_GT(Time::now(), frozenAt);
    EXPECT_FALSE(hub().paused);
    EXPECT_TRUE(visit.canTouch("btnBack"));
}

TEST(Settings, SwitchesSurviveARestartButTheMasterMuteDoesNot) {
    ShellVisit visit;
    visit.startIn(HOME_SCREEN);
    openSettings(visit);
    // A tap is aimed at the button that shows the present state: btnOn switches the sounds off,
    // and btnOff switches the music on.
    visit.tap("soundComponent/btnOn");
    visit.tap("musicComponent/btnOff");
    visit.tap("muteComponent/btnOn");
    EXPECT_EQ(Audio::masterVolume(), 0);
    // Under the master mute the music switch is dead, so this tap on btnOn leaves the music on.
    visit.tap("musicComponent/btnOn");
    EXPECT_TRUE(hub().musicState);
    visit.wait(0.4f);
    visit.snap("muted");

    visit.restart();
    EXPECT_TRUE(hub().sfxMute);
    EXPECT_FALSE(hub().musicMute || hub().muteState);
    EXPECT_EQ(Audio::masterVolume(), 1);
    // The default -1 tells a missing entry from a stored 0. The 1 at the end of the key is the
    // profile's number.
    EXPECT_EQ(prefs().getInt("SfxStatus_1", -1), 0);
    EXPECT_EQ(prefs().getInt("MusicStatus_1", -1), 1);
}

TEST(Settings, EffectsAndBirdsObeyTheirSwitchAndVoicesDoNot) {
    ShellVisit visit;
    visit.startIn(GAMES_NAVIGATOR_SCREEN);
    const auto birds = appSounds().audioSourceBirdBgMusic;
    EXPECT_TRUE(birds->isPlaying());
    // Asked for before the switch goes off but due 0.7 seconds later, so it must stay silent as
    // well.
    appSounds().playBgPopupSfx(0.7f);
    hub().setSfxButtonState(false);
    playEffect("fx/right");
    appSounds().playYourTurnVo(0.2f);
    EXPECT_FALSE(visit.hears("fx/", 1));
    EXPECT_TRUE(visit.hears("app/your-turn-boy"));
    EXPECT_FALSE(birds->isPlaying());
    hub().setSfxButtonState(true);
    EXPECT_TRUE(birds->isPlaying());
}

TEST(Settings, ASceneIsHeardOnlyWithMusicOnAndUntilItsEndScreen) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    const auto tune = visit["standIn"].add<SceneMusic>({.clip = "music/playtime"}).audioSource;
    openSettings(visit);
    // Music starts switched off here, and the tune's source is muted rather than left out, so the
    // switch can bring it in while the popup is still open.
    EXPECT_TRUE(tune->mute);
    visit.tap("musicComponent/btnOff");
    EXPECT_TRUE(tune->isPlaying() && !tune->mute);
    visit.tap("btnCloseSettings");
    hub().ShowEndScreen(0);
    visit.wait(1);
    EXPECT_EQ(tune->volume, 0);
}

// A child who cannot read cannot wipe the profiles: the reset asks the grown-ups' gate, and only
// their numbers wipe everything and end the app.
TEST(Settings, TheResetAsksTheGrownUpsGateAndOnlyTheirAnswerWipesEverything) {
    ShellVisit visit;
    visit.startIn(HOME_SCREEN);
    openSettings(visit);
    // Kept as pixels because the second tap must land on the same place while the popup is going,
    // when the button may no longer be found by name.
    const Vec2 resetButton = Spot("btnReset").pixels();
    visit.tap(resetButton);
    visit.wait(0.15f);
    visit.tap(resetButton);
    visit.wait(1.2f);
    EXPECT_FALSE(visit.sees("settingsScreen"));
    ASSERT_TRUE(visit.canTouch("btnNumber1"));
    EXPECT_TRUE(hub().paused);
    visit.snap("gate");

    auto keys = gateAnswer(visit, "resetGate");
    // Always yields another digit from 1 to 9: 4 becomes 5, and 9 becomes 9 % 9 + 1 = 1.
    keys[1] = keys[1] % 9 + 1;
    typeOnGate(visit, keys);
    visit.wait(2);
    EXPECT_FALSE(visit.sees("resetGate"));
    EXPECT_FALSE(hub().paused);
    // This makes 4.5 seconds since the wrong answer, well past the 2.5 after which a right one
    // ends the app below.
    visit.wait(2.5f);
    EXPECT_TRUE(visit.isRunning());
    EXPECT_EQ(hub().getProfilesCount(), 1);

    openSettings(visit);
    visit.tap("btnReset");
    visit.wait(1.2f);
    typeOnGate(visit, gateAnswer(visit, "resetGate"));
    visit.wait(2.2f);
    EXPECT_TRUE(visit.isRunning());
    visit.wait(0.3f);
    EXPECT_FALSE(visit.isRunning());
    visit.restart();
    EXPECT_EQ(hub().getProfilesCount(), 0);
}

TEST(Hub, KeepsTutorialsAndSelectionsApartForEachProfile) {
    using enum AppManager::SectionTypes;
    ShellVisit visit;
    visit.settle();
    EXPECT_TRUE(hub().getTutorialSeen()) << "home needs no tutorial once there is a profile";
    visit.open(MATCHING_GAME_JOBS);
    EXPECT_FALSE(hub().getTutorialSeen());
    hub().setTutorialSeen(true);
    hub().setUserSelection(song, 7);
    EXPECT_EQ(prefs().getInt("tutorial_MatchingJobs_player_1"), 1);
    EXPECT_EQ(prefs().getString("song_1"), "7");
    EXPECT_EQ(hub().getUserSelection(song), 7);

    // Written behind the hub's back: it has to read the profile's number on each call, not
    // remember it.
    prefs().setInt("playerIndex", 2);
    EXPECT_FALSE(hub().getTutorialSeen());
    EXPECT_EQ(hub().getUserSelection(song), 0);
}

TEST(Header, TheSpeakerComesBackForANarrationThatFollowsAnotherClosely) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    hub().showAudioIconIndecator();
    visit.wait(1);
    hub().hideAudioIconIndecator();
    visit.wait(0.4f);
    EXPECT_FALSE(visit.sees("audioIcon"));
    hub().showAudioIconIndecator();
    visit.wait(2.4f);
    // The width is measured because a speaker that is present could still be folded to nothing.
    EXPECT_GT(screenRect(visit["mainContainer"]).size().x, 50);
    visit.snap("speaker");
}

}  // namespace
}  // namespace Nimbrook
