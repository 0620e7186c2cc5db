// The parents' corner: the wall of episodes, and each episode's card with its tip.
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/sound/Speech.h"
#include "home/parents/ButtonSectionParentsController.h"
#include "home/parents/DetailsParentsController.h"
#include "home/parents/ParentsTrackers.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using ParentsSectionData::ButtonType;

// Lifts the loading screen once the component has started, not while the scene is still being
// built.
class StandIn : public Component {
    void OnStarted() override { hub().hideLoadingScreen(); }
};

struct ParentsVisit : Visit {
    // With settle false nothing is opened, for the test that has to watch the wall arrive.
    // Otherwise the sounds of opening are forgotten, so later checks hear what the test itself
    // causes.
    explicit ParentsVisit(VisitOptions options = {.child = Child::girl}, bool settle = true)
        : Visit(withGames(options)) {
        if (!settle) return;
        open(Scenes::PARENTS_SCREEN);
        forgetSounds();
    }

    // Adds a scene for the first game of each episode, the one that a card's game button opens.
    // Every episode must have at least one game, as front() is taken unchecked.
    static VisitOptions withGames(VisitOptions options) {
        for (const auto& episode : ParentsSectionData::episodes()) {
            options.scenes.push_back({episode.games.front().scene, [](Object& scene) {
                                          scene.child("standIn").add<StandIn>();
                                      }});
        }
        return options;
    }

    // Waits for the wall to have slid in, and the card to have opened.
    void openCard(const std::string& button) {
        // The waits add up with the tip's two-second delay: on return the card has been open for
        // about 1.4 seconds, leaving some 0.6 before the tip is read.
        wait(2.2f);
        tap(button);
        wait(1.4f);
    }
    DetailsParentsController& card() {
        return *(*this)["parentsDetails"].get<DetailsParentsController>();
    }
    std::string text(const std::string& name) { return (*this)[name].get<Text>()->text; }
};

TEST(ParentsScreen, EighteenTintedEpisodesSlideInFromTheRightAfterTheOverlay) {
    ParentsVisit visit({.child = Child::girl}, false);
    visit.wait(4);
    // Changes the scene directly and then steps frame by frame, to catch the wall before it moves.
    hub().changeScene(Scenes::PARENTS_SCREEN);
    while (visit.scene() != Scenes::PARENTS_SCREEN) visit.frame();
    auto& wall = visit["buttonsContainer"];
    // The wall starts two of its own widths to the right, out of view.
    const float away = 2 * wall.rect().size().x;
    EXPECT_FLOAT_EQ(wall.localPosition.x, away);
    EXPECT_EQ(wall.getAllInChildren<ButtonSectionParentsController>().size(), 18u);
    // At 1.15 seconds the wall has not moved, at 1.65 it is on its way with its sound, and by 2.25
    // it rests at 0.
    visit.wait(1.15f);
    EXPECT_FLOAT_EQ(wall.localPosition.x, away);
    visit.forgetSounds();
    visit.wait(0.5f);
    EXPECT_LT(wall.localPosition.x, away);
    EXPECT_TRUE(visit.hears("fx/swipe"));
    visit.wait(0.6f);
    EXPECT_FLOAT_EQ(wall.localPosition.x, 0);
    EXPECT_TRUE(visit.canTouch("btnEpisode18"));
    visit.snap("wall");

    const auto tint = [&](const char* button) { return visit[button].get<Image>()->color; };
    EXPECT_EQ(tint("btnTryNewThings"), Color::rgb(0x8450c5));
    EXPECT_EQ(tint("btnEpisode15"), Color::rgb(0x4ac6f2));
    const auto& later = *visit["btnEpisode9"].get<ButtonSectionParentsController>();
    // A later episode has its name on the button, but its details there are empty.
    EXPECT_EQ(later.mediaName, "Soap Trip");
    EXPECT_EQ(later.details, "");
}

TEST(ParentsScreen, ReadsColoursAsWebPagesWriteThem) {
    EXPECT_EQ(parseHtmlColor("#8450C5"), Color::rgb(0x8450C5));
    // Two further digits give the opacity: 80 is 128 of 255, about half.
    EXPECT_EQ(parseHtmlColor("#8450c580"), Color::rgb(0x8450C5, 128.f / 255));
    // In turn: no hash, five digits, a letter that is no digit, no digits at all, and ten digits.
    // Each gives no colour, not a guess at one.
    for (const char* wrong : {"8450c5", "#8450c", "#8450cg", "#", "#8450c5ff00"}) {
        EXPECT_EQ(parseHtmlColor(wrong), std::nullopt) << wrong;
    }
}

TEST(ParentsScreen, AnEpisodesCardShowsItsTipAtTheTopAndReadsItAfterTwoSeconds) {
    for (const auto& [button, title] : {std::pair{"btnEpisode13", "إِيجَادُ الْحُلُولِ"},
                                        std::pair{"btnGarbage", "الْمُحَافَظَةُ عَلَى الْبِيئَةِ"}}) {
        ParentsVisit visit;
        visit.openCard(button);
        EXPECT_EQ(visit.text("txtTitle"), title);
        // Counts bytes, and an Arabic letter takes two in UTF-8, so this asks for roughly fifty
        // letters.
        EXPECT_GT(visit.text("txtDetails").size(), 100u);
        // Zero is the top of the scroll, where the tip has to begin.
        EXPECT_FLOAT_EQ(visit["detailsTxtParent"].get<ScrollView>()->value(), 0);
        EXPECT_TRUE(visit.canTouch("btnClose"));
        EXPECT_TRUE(visit.canTouch("btnVideo"));
        // A button on the wall behind must be out of reach while the card is open.
        EXPECT_FALSE(visit.canTouch("btnEpisode7"));
        visit.snap(std::string("card-") + button);
        // Still silent 1.4 seconds after the tap; the tip has to start within the 1.3 that follow.
        EXPECT_FALSE(visit.hears("parent-tips/"));
        const auto episode = ParentsSectionData::findEpisode(button)->type;
        EXPECT_TRUE(visit.hears(spokenTip(episode).name(), 1.3f));
    }
}

TEST(ParentsScreen, MuteStopsTheTipAndTheChoiceStaysForTheNextCard) {
    const auto sayingTip = [] { return speech().saying().name().starts_with("parent-tips/"); };
    ParentsVisit visit;
    visit.openCard("btnEpisode7");
    // Brings the card to about 2.9 seconds, well past the start of the tip.
    visit.wait(1.5f);
    EXPECT_TRUE(sayingTip());
    // The buttons show the state, not the action: btnListen is there while the tip may sound and
    // silences it; btnMute then takes its place and brings the tip back.
    visit.tap("btnListen");
    EXPECT_FALSE(sayingTip());
    EXPECT_TRUE(visit.canTouch("btnMute"));
    EXPECT_FALSE(visit.sees("btnListen"));
    visit.tap("btnMute");
    EXPECT_TRUE(sayingTip());
    // Muted again before closing, so that muted is the choice the next card finds.
    visit.tap("btnListen");
    visit.tap("btnClose");
    visit.wait(1);
    EXPECT_FALSE(visit.canTouch("btnClose"));
    EXPECT_TRUE(visit.canTouch("btnEpisode8"));

    const auto inner = sentEvents("Parent_Inner_Section");
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].keys(),
              "userId deviceId sessionLength timestamp offlineSession homeButton exitApplication "
              "sectionName isMuteButtonClicked isUnmuteButtonClicked isVideoClicked isSongClicked "
              "isSectionExit lengthWatched");
    EXPECT_EQ(inner[0].text("sectionName"), "Vorez Zavel's Frozen Yogurt");
    // The tip was muted twice, but the report gives 1: it is a flag, not a count.
    EXPECT_EQ(inner[0].integer("isMuteButtonClicked"), 1);
    EXPECT_EQ(inner[0].integer("isUnmuteButtonClicked"), 1);
    EXPECT_EQ(inner[0].integer("isSectionExit"), 1);
    EXPECT_EQ(inner[0].integer("homeButton"), 1);

    // Muted, the next card still reads its tip, and shows the mute button.
    visit.forgetSounds();
    visit.tap("btnEpisode8");
    EXPECT_TRUE(visit.hears("parent-tips/tip-8", 2.2f));
    EXPECT_TRUE(visit.canTouch("btnMute"));
}

TEST(ParentsScreen, BackGoesHomeAndReportsHowManyCardsWereOpened) {
    ParentsVisit visit;
    visit.openCard("btnSportDay");
    visit.tap("btnClose");
    visit.wait(0.6f);
    // The same episode again: the counter below counts openings, not different episodes, and so
    // reaches 2.
    visit.tap("btnSportDay");
    visit.wait(1);
    visit.back();
    EXPECT_TRUE(visit.arrivesAt(Scenes::HOME_SCREEN));
    const auto screen = sentEvents("Parents_Section");
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(screen[0].integer("interactedSectionCounter"), 2);
    EXPECT_EQ(screen[0].integer("homeButton"), 1);
    // The card that was open when back came ends its session too.
    EXPECT_EQ(sentEvents("Parent_Inner_Section").size(), 2u);
}

TEST(ParentsScreen, OfflineTheFilmButtonsOnlySayThatThereIsNoConnection) {
    ParentsVisit visit({.child = Child::boy, .offline = true});
    visit.openCard("btnBookExchange");
    visit.tap("btnVideo");
    EXPECT_TRUE(visit.canTouch("connectionError/content/btnOk", 2.5f));
    // The tap must not leave this set, as it is while a film is being fetched or shown.
    EXPECT_FALSE(hub().majorAnimationPlaying);
    visit.snap("offline");
    // Trying again loads the screen afresh.
    visit.tap("connectionError/content/btnOk");
    EXPECT_TRUE(visit.arrivesAt(Scenes::PARENTS_SCREEN));
    visit.back();
    EXPECT_TRUE(visit.arrivesAt(Scenes::HOME_SCREEN));

    // Offline the events are queued, not sent. There are two because the reload ended the first
    // stay on the screen and back ended the second.
    const auto screens = queuedRecords("Parents_Section");
    ASSERT_EQ(screens.size(), 2u);
    // The stored order of the members is what the next start reads back.
    const std::string common =
        "timestamp sessionLength offlineSession userId deviceId homeButton exitApplication ";
    EXPECT_EQ(screens[0].keys(), common + "interactedSectionCounter");
    const auto cards = queuedRecords("Parent_Inner_Section");
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards[0].keys(), common +
                                   "sectionName isMuteButtonClicked isUnmuteButtonClicked "
                                   "isVideoClicked isSongClicked isSectionExit lengthWatched");
    for (const auto& card : cards) {
        // Without a connection the tap does not count as a click on the film, whereas a lookup
        // that was tried and failed does.
        EXPECT_EQ(card.integer("isVideoClicked"), 0);
        EXPECT_TRUE(card.boolean("offlineSession"));
    }
    EXPECT_EQ(cards[0].text("sectionName"), "Book Exchange");
}

TEST(ParentsScreen, AFilmPlaysOverEverythingAndGivesBackTheCard) {
    ParentsVisit visit;
    visit.openCard("btnEpisode16");
    visit.tap("btnSong");
    // Set from the tap on, before the film has arrived, and cleared once the card can be used
    // again.
    EXPECT_TRUE(hub().majorAnimationPlaying);
    ASSERT_TRUE(visit.canTouch("filmScreen/controls/btnClose", 20));
    visit.wait(2);
    visit.snap("film");
    visit.tap("filmScreen/controls/btnClose");
    EXPECT_TRUE(visit.canTouch("popupDetails/btnClose", 5));
    EXPECT_FALSE(hub().majorAnimationPlaying);
    // Read while the card is still open. Closing it must then report exactly this length, with no
    // time added after the film.
    const double watched = trackerOf<ParentsInnerSectionAnalyticsTracker>()->lengthWatched;
    EXPECT_GE(watched, 2);

    visit.tap("popupDetails/btnClose");
    const auto inner = sentEvents("Parent_Inner_Section");
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].integer("isSongClicked"), 1);
    EXPECT_EQ(inner[0].integer("isVideoClicked"), 0);
    EXPECT_DOUBLE_EQ(inner[0].number("lengthWatched"), watched);
}

TEST(ParentsScreen, AFailedLookUpLeavesTheCardUsableAndNothingWatched) {
    // Nothing listens at that port.
    ParentsVisit visit({.child = Child::boy,
                        .settings = R"({"videoEndpoint":"http://127.0.0.1:9","videoToken":"t"})"});
    visit.openCard("btnEpisode9");
    visit.tap("btnVideo");
    EXPECT_TRUE(hub().majorAnimationPlaying);
    // The lookup has to give up by itself and hand back the card, with neither flag left holding
    // the screen.
    EXPECT_TRUE(visit.canTouch("popupDetails/btnClose", 20));
    EXPECT_FALSE(hub().majorAnimationPlaying);
    EXPECT_FALSE(hub().paused);
    EXPECT_EQ(trackerOf<ParentsInnerSectionAnalyticsTracker>()->lengthWatched, 0);
    // The click is recorded although no film came of it; the length stays 0.
    EXPECT_EQ(trackerOf<ParentsInnerSectionAnalyticsTracker>()->isVideoClicked, 1);
}

TEST(ParentsScreen, TheGameButtonOpensTheEpisodesFirstGameForLaterEpisodesToo) {
    for (const char* button : {"btnNeighbours", "btnEpisode11"}) {
        ParentsVisit visit;
        visit.openCard(button);
        visit.tap("btnGame");
        const auto& episode = *ParentsSectionData::findEpisode(button);
        EXPECT_TRUE(visit.arrivesAt(episode.games.front().scene)) << button;
    }
}

// Whatever games this build holds, the card's game button opens one of them or is not shown.
TEST(ParentsScreen, TheGameButtonOpensAGameOfThisBuildOrIsNotThere) {
    for (const char* button : {"btnTryNewThings", "btnEpisode7", "btnEpisode9"}) {
        Visit visit({.child = Child::girl});
        visit.open(Scenes::PARENTS_SCREEN);
        visit.wait(2.2f);
        visit.tap(button);
        visit.wait(1.4f);
        const auto section = visit["parentsDetails"].get<DetailsParentsController>()->activeSection;
        const auto* game = ParentsSectionData::firstGameOfThisBuild(section);
        // Checks both ways: a game that is there must have its button, and a missing one must not.
        // The pointer is null when the build has none of the episode's games.
        ASSERT_EQ(visit.canTouch("btnGame"), game != nullptr) << button;
        if (!game) continue;
        visit.tap("btnGame");
        EXPECT_TRUE(visit.arrivesAt(game->scene)) << button;
        // The log would tell of a scene that was asked for but does not exist.
        EXPECT_FALSE(visit.logged("there is no scene")) << button;
    }
}

}  // namespace
}  // namespace Nimbrook
