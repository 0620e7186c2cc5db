// A child on the songs and videos screens: the wheel, the film over the whole window, and the end
// screen after it.
#include <nlohmann/json.hpp>

#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/catalogue/ContentTitles.h"
#include "core/notifications/PushNotificationController.h"
#include "games/support/OnScreen.h"
#include "home/media/MediaSectionRotator.h"
#include "home/media/film/FilmScreen.h"
#include "platform/base/AssetFolder.h"
#include "platform/device/Device.h"
#include "support/Reported.h"
#include "support/TestServer.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The order in which messages name the episodes, and in which the wheels show them.
const std::vector<std::string> wheelOrder{
    "btnTryNewThings", "btnEpisode18",    "btnEpisode17", "btnEpisode16", "btnEpisode15",
    "btnEpisode14",    "btnEpisode13",    "btnEpisode12", "btnEpisode11", "btnEpisode10",
    "btnEpisode9",     "btnEpisode8",     "btnEpisode7",  "btnGarbage",   "btnNeighbours",
    "btnVorezZavel",   "btnBookExchange", "btnSportDay"};

// Settings that send film lookups to the test server. The order of the song ids matters: the test
// of a film cut short opens the first song and expects the request path to end in 555000111.
std::string serviceSettings(const TestServer& server) {
    return nlohmann::json{{"videoEndpoint", server.url()},
                          {"videoToken", "feedc0de"},
                          {"songIds", {"555000111", "555000222"}}}
        .dump();
}

// A lookup's answer naming one file. The doubled braces make "files" an array that holds one
// object; with one pair fewer, the JSON would hold the object itself.
std::string describes(const std::string& link) {
    return nlohmann::json{{"files", {{{"quality", "hd"}, {"height", 720}, {"link", link}}}}}.dump();
}

// Stand-ins for every game of the catalogue, as in a build that has them all, for the end
// screen's game buttons to open.
SceneTable gameScenes(std::vector<std::string> games = ParentsSectionData::getListGamesInOrder()) {
    SceneTable scenes;
    for (const auto& scene : games) {
        scenes.push_back({scene, [](Object&) { hub().hideLoadingScreen(); }});
    }
    return scenes;
}

// A visit by a girl, which is why the reports in these tests give the avatar's gender as female.
// It adds the steps that the media tests share: entering a wheel, starting a film, and waiting for
// what follows it.
struct MediaVisit : Visit {
    explicit MediaVisit(VisitOptions options = {}) : Visit(withGirl(std::move(options))) {}

    static VisitOptions withGirl(VisitOptions options) {
        options.child = Child::girl;
        if (options.scenes.empty()) options.scenes = gameScenes();
        return options;
    }

    // Stores the selection before the scene opens, because the wheel takes its starting episode
    // from it. Positions count from zero in wheelOrder, so 1 starts at btnEpisode18. Any scene
    // other than the songs screen stores its selection as a video's.
    void enter(const std::string& scene, int storedSelection = 0) {
        open(Scenes::HOME_SCREEN);
        hub().setUserSelection(scene == Scenes::SONGS_SCREEN ? AppManager::SectionTypes::song
                                                             : AppManager::SectionTypes::video,
                               storedSelection);
        open(scene);
    }

    // Looked up afresh on each call, since a reference kept over a change of scene would outlive
    // its wheel. It must be called while a media screen is open: the result is dereferenced
    // unchecked.
    MediaSectionRotator& wheel() const {
        return *SceneManager::root().getInChildren<MediaSectionRotator>();
    }
    // The search includes inactive objects so that a test can still ask isShowing() of a film that
    // is hidden.
    FilmScreen& film() const {
        return *SceneManager::root().getInChildren<FilmScreen>(Search::includeInactive);
    }

    void tapCentre() { tap(Vec2(640, 330)); }
    bool filmShows() { return sees("filmScreen/picture", 10); }
    // Once its buttons have all popped in.
    bool endScreenOpens() {
        // Replay stands for the whole end screen, as it is there whichever episode or kind of film
        // has ended.
        if (!canTouch("content/btnReplay", 3)) return false;
        wait(1);
        return true;
    }
    // Nothing covers the wheel, and a swipe turns it.
    bool wheelIsUsable() {
        // The limit has to outlast a lookup that gets no answer, as well as a film or message that
        // still holds the hub paused.
        if (!waitUntil([&] { return !wheel().isPlaying() && !hub().paused; }, 15)) return false;
        wait(1);
        // The swipe leaves the wheel on another episode, so a caller that taps the centre
        // afterwards starts a different film from the one before.
        const int before = wheel().buttonIndex();
        drag(Vec2(300, 330), Vec2(1000, 330));
        wait(0.6f);
        return wheel().buttonIndex() != before && !sees("videoEndScreen") && !film().isShowing();
    }
};

TEST(MediaSections, EighteenEpisodesInTheOrderThatMessagesUse) {
    // The catalogue stores a position for each episode, and each must match the list here. A
    // position past the end makes at() throw, which fails the test too.
    for (const auto& titles : ParentsSectionData::episodeTitles()) {
        EXPECT_EQ(wheelOrder.at(titles.wheelPosition), titles.buttonName);
    }
    MediaVisit visit;
    for (const auto& scene : {Scenes::SONGS_SCREEN, Scenes::VIDEOS_SCREEN}) {
        visit.enter(scene);
        std::vector<std::string> names;
        for (int i = 0; i < visit.wheel().buttonCount(); ++i) {
            names.push_back(visit.wheel().button(i).name);
        }
        EXPECT_THAT(names, ElementsAreArray(wheelOrder)) << scene;
        // Entering a wheel speaks the title of the episode it stands on, here the first.
        EXPECT_TRUE(visit.hears("episode-titles/try-new-things", 2));
        visit.snap(scene);
        // A swipe to the right turns to the position before. From 0 that wraps round to 17,
        // btnSportDay, whose title is then spoken.
        visit.drag(Vec2(300, 330), Vec2(1000, 330));
        EXPECT_TRUE(visit.hears("episode-titles/sports-day", 2)) << scene;
        // A stored selection out of range counts as the first.
        visit.enter(scene, 40);
        EXPECT_EQ(visit.wheel().buttonIndex(), 0);
    }
}

TEST(MediaSections, AFilmFillsTheWindowAndTheEndScreenFollowsWithGamesReplayNextAndSong) {
    MediaVisit visit;
    // Position 1 is btnEpisode18. The end of the test checks that this stored position survives
    // all the films played in between.
    visit.enter(Scenes::VIDEOS_SCREEN, 1);
    visit.tapCentre();
    ASSERT_TRUE(visit.filmShows());
    EXPECT_EQ(hub().activeVideo, "btnEpisode18");
    EXPECT_TRUE(Screen::isKeptAwake());
    // Game time stands still while a film shows. The reading is compared exactly after 1.5 seconds
    // of film, and again, within a tenth, once the film has closed.
    const double gameTime = Time::now();
    visit.wait(1.5f);
    EXPECT_GT(visit.film().position(), 0.5);
    EXPECT_EQ(Time::now(), gameTime);
    visit.snap("film");

    visit.tap("tray/btnPause");
    EXPECT_TRUE(visit.film().isPaused());
    // The same button resumes. The film has to be running again for the jump below to carry it
    // over its end.
    visit.tap("tray/btnPause");
    // The bar fills from the right: its left end is the film's end.
    const Rect bar = screenRect(visit["tray/bar"]);
    // Four units inside the bar's left end is just short of the film's end, so the film finishes
    // by itself instead of being closed.
    visit.tap(Vec2(bar.min.x + 4, bar.centre().y));
    ASSERT_TRUE(visit.waitUntil([&] { return !visit.film().isShowing(); }, 5));
    // From here the game clock must run again: 1.2 seconds of waiting have to add 1.2 to it. The
    // end screen must still be absent after that wait.
    const double filmEnded = Time::now();
    visit.wait(1.2f);
    EXPECT_NEAR(Time::now(), filmEnded + 1.2, 0.1);
    EXPECT_NEAR(filmEnded, gameTime, 0.1);
    EXPECT_FALSE(visit.sees("videoEndScreen"));
    ASSERT_TRUE(visit.canTouch("content/btnReplay", 3));
    // Asked as soon as replay can be touched, before endScreenOpens() waits its extra second, so a
    // line spoken on opening would still be sounding.
    EXPECT_FALSE(std::ranges::any_of(visit.soundingNow(), isSpokenLine))
        << "it opens without a word";
    ASSERT_TRUE(visit.endScreenOpens());
    EXPECT_FALSE(Screen::isKeptAwake());
    visit.snap("end screen");
    // The later episodes' games come from the catalogue.
    EXPECT_TRUE(visit.sees("btnGame1"));
    // On the videos screen the button for the other kind shows the song picture. After a song it
    // shows the video picture instead, as checked further down.
    EXPECT_TRUE(visit.sees("imgSong"));
    EXPECT_FALSE(visit.sees("imgVideo"));

    // Next after the last episode is the first.
    visit.tap("btnPlayNextVideo");
    ASSERT_TRUE(visit.filmShows());
    // Next steps one position down the wheel: from 1, btnEpisode18, to 0, btnTryNewThings. In the
    // same way btnEpisode12 at 7 leads to btnEpisode13 at 6.
    EXPECT_EQ(hub().activeVideo, "btnTryNewThings");
    // Each choice on the end screen sends one event about the film just seen. In this test 0 is
    // next, 1 the song, 2 the replay and 3 the game, which is what the indices below rely on.
    const auto next = sentEvents("Songs_Section").at(0);
    // The order of the members is part of the check, and differs from that of a record queued on
    // quitting.
    EXPECT_EQ(next.keys(),
              "userId deviceId sessionLength timestamp offlineSession homeButton exitApplication "
              "screenName endScreenSelectedSectionName endScreenSelectedSectionType lengthWatched "
              "avatarGender isReplayed");
    EXPECT_EQ(next.text("screenName"), "Breathing Tchnique");
    EXPECT_EQ(next.text("endScreenSelectedSectionName"), "Try New Thing");
    EXPECT_EQ(next.text("endScreenSelectedSectionType"), "video");
    EXPECT_EQ(next.integer("isReplayed"), 0);
    // The film ran for 1.5 seconds before the pause, so the length must be above one even though
    // the rest was skipped.
    EXPECT_GT(next.number("lengthWatched"), 1);
    EXPECT_EQ(next.text("avatarGender"), "female");

    // Closing a film early with its own button leads to the end screen just as its natural end
    // does. Back, tested further down, does not.
    visit.tap("controls/btnClose");
    ASSERT_TRUE(visit.endScreenOpens());
    // Its second game would open its first again, and is not offered.
    EXPECT_FALSE(visit.sees("btnGame2"));
    visit.tap("btnVideoSong");
    ASSERT_TRUE(visit.filmShows());
    // The switch changes the kind of film but keeps the episode, so the song is that of the first
    // episode, whose video was just closed.
    EXPECT_EQ(hub().activeSong, "btnTryNewThings");
    visit.tap("controls/btnClose");
    ASSERT_TRUE(visit.endScreenOpens());
    EXPECT_TRUE(visit.sees("imgVideo"));
    EXPECT_TRUE(visit.sees("btnPlayNextSong"));

    visit.tap("content/btnReplay");
    ASSERT_TRUE(visit.filmShows());
    visit.tap("controls/btnClose");
    ASSERT_TRUE(visit.endScreenOpens());
    const auto replay = sentEvents("Songs_Section").at(2);
    // Compare the first event, where the flag is 0: choosing replay marks the event, while moving
    // on to the next film does not.
    EXPECT_EQ(replay.integer("isReplayed"), 1);
    EXPECT_EQ(replay.text("screenName"), "Try New Thing");

    // The wheel remembers the episode that was tapped, and the games wheel the game.
    visit.tap("btnGame3");
    ASSERT_TRUE(visit.arrivesAt(Scenes::COOKING_GAME_TAJEEN));
    // Still 1, though the films since then were of position 0: choices on the end screen do not
    // move the stored selection.
    EXPECT_EQ(hub().getUserSelection(AppManager::SectionTypes::video), 1);
    // The game's place on its own wheel is stored, so that wheel can open at the game just played.
    EXPECT_EQ(hub().getUserSelection(AppManager::SectionTypes::game),
              ParentsSectionData::gamePosition(Scenes::COOKING_GAME_TAJEEN));
    const auto game = sentEvents("Songs_Section").at(3);
    EXPECT_EQ(game.text("endScreenSelectedSectionName"), "Tajine_Game");
    EXPECT_EQ(game.text("endScreenSelectedSectionType"), "game");
    EXPECT_EQ(hub().activeSection, "categoryGamesButton");
}

TEST(MediaSections, TheLaterEpisodesHaveTheirGamesAndNames) {
    MediaVisit visit;
    // Position 7 is btnEpisode12, and next leads to 6, btnEpisode13. The stored selection must
    // still be 7 at the end.
    visit.enter(Scenes::SONGS_SCREEN, 7);
    visit.tapCentre();
    ASSERT_TRUE(visit.filmShows());
    EXPECT_EQ(hub().activeSong, "btnEpisode12");
    visit.tap("controls/btnClose");
    ASSERT_TRUE(visit.endScreenOpens());
    visit.tap("btnPlayNextSong");
    ASSERT_TRUE(visit.filmShows());
    EXPECT_EQ(hub().activeSong, "btnEpisode13");
    // The event sent on pressing next names the episode it leads to. Once that film has been
    // shown, the same name returns as the screenName of the following event.
    EXPECT_EQ(sentEvents("Songs_Section").at(0).text("endScreenSelectedSectionName"),
              "Family Picnic");
    visit.tap("controls/btnClose");
    ASSERT_TRUE(visit.endScreenOpens());
    for (const char* game : {"btnGame1", "btnGame2", "btnGame3"}) EXPECT_TRUE(visit.sees(game));
    visit.snap("episode 13");

    visit.tap("btnGame3");
    ASSERT_TRUE(visit.arrivesAt(Scenes::FIND_THE_OBJECTS_GAME_AIRPORT));
    const auto game = sentEvents("Songs_Section").at(1);
    EXPECT_EQ(game.text("screenName"), "Family Picnic");
    // The report uses the game's own short name, not the name of the scene that was opened.
    EXPECT_EQ(game.text("endScreenSelectedSectionName"), "FTOAirport");
    EXPECT_EQ(hub().getUserSelection(AppManager::SectionTypes::game),
              ParentsSectionData::gamePosition(Scenes::FIND_THE_OBJECTS_GAME_AIRPORT));
    EXPECT_EQ(hub().getUserSelection(AppManager::SectionTypes::song), 7);
}

TEST(MediaSections, TheEndScreenOffersOnlyTheGamesOfThisBuild) {
    // The airport is the one game scene given here, so two of the episode's three games have
    // nothing to open.
    MediaVisit visit({.scenes = gameScenes({Scenes::FIND_THE_OBJECTS_GAME_AIRPORT})});
    visit.enter(Scenes::SONGS_SCREEN, 6);
    visit.tapCentre();
    ASSERT_TRUE(visit.filmShows());
    EXPECT_EQ(hub().activeSong, "btnEpisode13");
    visit.tap("controls/btnClose");
    ASSERT_TRUE(visit.endScreenOpens());
    // Its games: the forest, the jobs street and the airport, whichever of them are built.
    const std::string games[] = {Scenes::FIND_THE_OBJECTS_GAME_FORREST, Scenes::MATCHING_GAME_JOBS,
                                 Scenes::FIND_THE_OBJECTS_GAME_AIRPORT};
    for (int game = 0; game < 3; ++game) {
        // Each button keeps its place whether or not its neighbours exist: the airport stays on
        // the third button and does not move up to the first.
        EXPECT_EQ(visit.sees(fmt::format("btnGame{}", game + 1)),
                  SceneManager::hasScene(games[game]))
            << games[game];
    }
    visit.tap("btnGame3");
    EXPECT_TRUE(visit.arrivesAt(Scenes::FIND_THE_OBJECTS_GAME_AIRPORT));
}

TEST(MediaSections, BackDuringAFilmStaysOnTheWheelAndSparesTheNextEndScreen) {
    MediaVisit visit;
    visit.enter(Scenes::VIDEOS_SCREEN);
    visit.tapCentre();
    ASSERT_TRUE(visit.filmShows());
    visit.back();
    // Back closes the film at once, without a wait. The two seconds that follow give an end screen
    // time to appear if one were still due.
    EXPECT_FALSE(visit.film().isShowing());
    visit.wait(2);
    EXPECT_FALSE(visit.sees("videoEndScreen"));
    EXPECT_EQ(visit.scene(), Scenes::VIDEOS_SCREEN);
    EXPECT_TRUE(visit.sees("btnBack"));
    // Leaving by back is reported straight away as homeButton 1, without any choice on an end
    // screen.
    EXPECT_EQ(sentEvents("Songs_Section").at(0).integer("homeButton"), 1);

    ASSERT_TRUE(visit.wheelIsUsable());
    visit.tapCentre();
    ASSERT_TRUE(visit.filmShows());
    visit.tap("controls/btnClose");
    // Back holds off the end screen for its own film alone. If that carried over, this second film
    // would close onto the bare wheel.
    EXPECT_TRUE(visit.endScreenOpens());
}

TEST(MediaSections, APausedFilmChangesNoScreenAndTwoBacksLeadHome) {
    MediaVisit visit;
    visit.enter(Scenes::VIDEOS_SCREEN);
    visit.tapCentre();
    ASSERT_TRUE(visit.filmShows());
    visit.tap("tray/btnPause");
    // Long enough for anything timed to act on the screen below while the film stands still.
    visit.wait(5);
    EXPECT_TRUE(visit.film().isShowing());
    // The overlay only lies under the film: whatever waits for a change of screen goes on.
    EXPECT_FALSE(isChangingScene());
    // The second back comes before the overlay under the film has gone.
    visit.back();
    // Half a second is enough for the film to go, and the next back must count as leaving the
    // wheel, not be lost.
    visit.wait(0.5f);
    EXPECT_FALSE(visit.film().isShowing());
    visit.back();
    EXPECT_TRUE(visit.arrivesAt(Scenes::HOME_SCREEN, 5));
}

TEST(MediaSections, AFailedLookupLeavesAUsableWheel) {
    TestServer server;
    // Each answer fails differently: refused; refused despite a well-formed body, so the status
    // has to count; broken JSON; a good description whose link names a file on disk, which must
    // not play; and a connection that stays silent.
    const std::vector<std::pair<std::string, TestServer::Answer>> answers{
        {"wrong token", {.status = 401}},
        {"server fault", {.status = 500, .body = describes("https://films.example/a.mp4")}},
        {"not JSON", {.body = "{\"files\": [{"}},
        {"a local file", {.body = describes("file://" + (assetFolder() / "films").string())}},
        {"no answer", {.stall = true}},
    };
    MediaVisit visit({.settings = serviceSettings(server)});
    // One visit goes through all the faults, so anything that one failure leaves behind would
    // spoil the next tap.
    visit.enter(Scenes::VIDEOS_SCREEN);
    for (const auto& [fault, answer] : answers) {
        server.answer("*", answer);
        visit.tapCentre();
        EXPECT_TRUE(visit.wheelIsUsable()) << fault;
        EXPECT_FALSE(visit.film().isShowing()) << fault;
    }
    // Five taps, five requests: a failed lookup is not tried again by itself.
    EXPECT_EQ(server.requests().size(), answers.size());
}

TEST(MediaSections, AFilmCutShortEndsLikeAnyOther) {
    TestServer server;
    const auto film = std::filesystem::path(assetFolder() / "films/sample-episode.mp4");
    std::ifstream file(film, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The film has an answer under its own path, and the catch-all set next serves the lookup that
    // comes first.
    server.answer("/films/cut.mp4", {.body = bytes, .contentType = "video/mp4", .cutShort = true});
    server.answer("*", {.body = describes(server.url("/films/cut.mp4"))});
    MediaVisit visit({.settings = serviceSettings(server)});
    visit.enter(Scenes::SONGS_SCREEN);
    visit.tapCentre();
    EXPECT_TRUE(visit.waitUntil([&] { return visit.film().isShowing(); }, 10));
    // Nothing is tapped, so the film has to notice by itself that its data ran out. The limit
    // leaves room for the part that did arrive to play.
    EXPECT_TRUE(visit.waitUntil([&] { return !visit.film().isShowing(); }, 40));
    ASSERT_TRUE(visit.endScreenOpens());
    EXPECT_EQ(server.requests().at(0).path, "/videos/555000111");
    // The token goes with the lookup. The request for the film itself, to the address the lookup
    // returned, must not carry it.
    EXPECT_FALSE(server.requests().at(0).header("Authorization").empty());
    EXPECT_TRUE(server.requests().at(1).header("Authorization").empty());
}

TEST(MediaSections, AMessageAboutASongPlaysItWithoutATap) {
    MediaVisit visit;
    visit.open(Scenes::HOME_SCREEN);
    // Both the selection and the flag have to be set before the change of scene, as the songs
    // screen acts on them when it opens. Position 3 is btnEpisode16.
    hub().setUserSelection(AppManager::SectionTypes::song, 3);
    hub().isFromPushNotification = true;
    hub().changeScene(Scenes::SONGS_SCREEN);
    ASSERT_TRUE(visit.filmShows());
    EXPECT_EQ(hub().activeSong, wheelOrder[3]);
    // The flag is used up by the film it starts; left set, it would start a film on a later visit
    // as well.
    EXPECT_FALSE(hub().isFromPushNotification);
}

TEST(MediaSections, AMessageAboutASectionOpensItsWheelThatOneBackLeaves) {
    struct Case {
        std::string from, message, wheel;
    };
    // The text is all that is delivered, so its words alone have to lead to the right wheel:
    // songs, an episode, or games.
    const Case cases[] = {
        {Scenes::HOME_SCREEN, "استمتع معنا بأغانٍ مع فيسكو و ميريل", Scenes::SONGS_SCREEN},
        {Scenes::BLOCKS_GAME, "حلقة يوم المرح", Scenes::VIDEOS_SCREEN},
        {Scenes::BLOCKS_GAME, "ألعاب جديدة", Scenes::GAMES_NAVIGATOR_SCREEN},
    };
    for (const auto& [from, message, wheel] : cases) {
        SCOPED_TRACE(from + ": " + message);
        MediaVisit visit;
        visit.open(from);
        instanceOf<PushNotificationController>()->deliver(message);
        ASSERT_TRUE(visit.canTouch("btnRedirect", 10));
        visit.tap("btnRedirect");
        ASSERT_TRUE(visit.arrivesAt(wheel));
        // filmShows() waits its full ten seconds here, so a film that started late would be caught
        // too.
        EXPECT_FALSE(visit.filmShows());
        // One back leads home even where the message came during a game: the game is not returned
        // to.
        visit.back();
        EXPECT_TRUE(visit.arrivesAt(Scenes::HOME_SCREEN, 4));
        // Nor does the message play anything on a later visit.
        visit.open(Scenes::SONGS_SCREEN);
        EXPECT_FALSE(visit.sees("filmScreen/picture", 4));
    }
}

TEST(MediaSections, OfflineATapOnlySaysSo) {
    TestServer server;
    MediaVisit visit({.offline = true, .settings = serviceSettings(server)});
    visit.enter(Scenes::SONGS_SCREEN);
    visit.tapCentre();
    EXPECT_TRUE(visit.canTouch("btnOk", 3));
    // Time for a late request to reach the server before the list is checked.
    visit.wait(3);
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(visit.wheel().isPlaying());
    EXPECT_FALSE(visit.film().isShowing());
}

// The end screen's choices that need the internet say so above it, on either screen; the
// message's OK is what a press on it reaches, and closes it over an end screen that answers again.
TEST(MediaSections, OfflineTheEndScreensMessageShowsAboveItAndLeavesItWorking) {
    MediaVisit visit;
    for (const auto& scene : {Scenes::VIDEOS_SCREEN, Scenes::SONGS_SCREEN}) {
        device().setOffline(false);
        visit.enter(scene);
        visit.tapCentre();
        ASSERT_TRUE(visit.filmShows()) << scene;
        visit.tap("controls/btnClose");
        ASSERT_TRUE(visit.endScreenOpens()) << scene;
        // Offline only from here, since the film before it had to play for the end screen to open.
        device().setOffline(true);
        const auto next = scene == Scenes::VIDEOS_SCREEN ? "btnPlayNextVideo" : "btnPlayNextSong";
        for (const auto& choice : {"btnReplay", next, "btnVideoSong"}) {
            // Taps go to a point on the screen, not to a named button, so they land on whatever
            // lies on top. That is how the test tells a message above the end screen from one
            // beneath it.
            visit.tap(middleOf(visit, choice));
            ASSERT_TRUE(visit.canTouch("btnOk", 2)) << scene << " " << choice;
            visit.wait(1);
            visit.snap(fmt::format("{}-{}", scene, choice));
            visit.tap(middleOf(visit, "btnOk"));
            visit.wait(0.5f);
            EXPECT_FALSE(visit.sees("connectionError")) << scene << " " << choice;
            EXPECT_EQ(visit.scene(), scene);
            // The end screen is still up and keeps the hub paused; closing the message must not
            // release that.
            EXPECT_TRUE(hub().paused) << scene << " " << choice;
            EXPECT_FALSE(visit.film().isShowing());
        }
        // Back online, the end screen plays the next one.
        device().setOffline(false);
        visit.tap(middleOf(visit, next));
        EXPECT_TRUE(visit.filmShows()) << scene;
        EXPECT_TRUE(visit.waitUntil([] { return !findActive("videoEndScreen"); }, 2)) << scene;
    }
}

TEST(MediaSections, QuittingDuringAFilmQueuesTheViewing) {
    MediaVisit visit;
    visit.enter(Scenes::VIDEOS_SCREEN);
    visit.tapCentre();
    ASSERT_TRUE(visit.filmShows());
    visit.quit();
    // Quitting leaves a record in the visit's data folder under the name of the wheel's section,
    // unlike the Songs_Section events that the end screen's choices send.
    const auto record = queuedRecords("Videos_Section", visit.data().path()).at(0);
    EXPECT_EQ(record.keys(),
              "timestamp sessionLength offlineSession userId deviceId homeButton exitApplication "
              "endScreenSelectedSectionName endScreenSelectedSectionType isReplayed screenName "
              "lengthWatched avatarGender");
    EXPECT_EQ(record.integer("exitApplication"), 1);
    // The film had begun, yet the record carries no length and the wheel's name in place of an
    // episode's.
    EXPECT_EQ(record.number("lengthWatched"), 0);
    EXPECT_EQ(record.text("screenName"), "videosWheel");
}

}  // namespace
}  // namespace Nimbrook
