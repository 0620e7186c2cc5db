// The playroom, played by flicks from the first visit's lesson to the end screen, and again.
#include "app/SceneTable.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "games/learning/sorting/SortingEmotions.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "platform/render/Renderer.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

const std::vector<std::string> feelings = {"angry", "cry", "excited", "laugh", "worried"};
constexpr Vec2 ballSpot{0, -3.3f};
constexpr float restingScale = 0.7f;

// The ball that waits on the rug, once it has fully popped in.
std::string waitingBall(Visit& visit) {
    for (const auto& feeling : feelings) {
        const auto name = "ball_" + feeling;
        if (!visit.sees(name)) continue;
        const auto& ball = visit[name];
        if (glm::distance(ball.position(), ballSpot) < 0.01f &&
            std::abs(ball.scale.x - restingScale) < 1e-3f) {
            return feeling;
        }
    }
    return "";
}

std::string nextBall(Visit& visit, float seconds = 6) {
    std::string feeling;
    if (!visit.waitUntil([&] { return !(feeling = waitingBall(visit)).empty(); }, seconds)) {
        ADD_FAILURE() << "no ball came";
    }
    return feeling;
}

std::string faceOn(Visit& visit, int chest) {
    const auto& face = visit[fmt::format("container{}/face", chest)];
    return emotionWord(face.get<Sprite>()->picture.id());
}

// The chest that shows the feeling, or, with `other`, one that does not.
int chestFor(Visit& visit, const std::string& feeling, bool other = false) {
    for (int chest = 1; chest <= 3; ++chest) {
        if ((faceOn(visit, chest) == feeling) != other) return chest;
    }
    return 0;
}

void flickTo(Visit& visit, int chest) {
    const Vec2 target = visit[fmt::format("container{}", chest)].position();
    visit.drag(Spot::inWorld(ballSpot), Spot::inWorld(ballSpot + (target - ballSpot) * 0.8f),
               0.25f);
}

bool hearsAnyoneFeel(Visit& visit, const std::string& feeling, float seconds) {
    return visit.waitUntil(
        [&] {
            return visit.hears("playroom/vesko-" + feeling) ||
                   visit.hears("playroom/mirel-" + feeling) ||
                   visit.hears("playroom/tarlo-" + feeling);
        },
        seconds);
}

TEST(SortingEmotions, IsPlayedFromTheLessonToTheEndAndAgainWithoutIt) {
    Visit visit({.child = Child::boy});
    visit.open(Scenes::SORTING_GAME_EMOTIONS);
    ASSERT_TRUE(visit.hears("playroom/tutorial-boy", 2));
    auto feeling = nextBall(visit);
    std::set<std::string> faces;
    for (int chest = 1; chest <= 3; ++chest) faces.insert(faceOn(visit, chest));
    EXPECT_EQ(faces.size(), 3u);
    EXPECT_TRUE(faces.contains(feeling));
    visit.snap("start");

    // During the lesson another face does not take the ball.
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            return visit.sees("guideLeft") || visit.sees("guideCenter") || visit.sees("guideRight");
        },
        6));
    visit.forgetSounds();
    flickTo(visit, chestFor(visit, feeling, true));
    visit.wait(1.5f);
    EXPECT_FALSE(visit.hears("fx/swipe"));
    EXPECT_EQ(waitingBall(visit), feeling);

    // Each of the set's three balls brings smoke and a child who feels the same.
    for (int guided = 0; guided < 3; ++guided) {
        feeling = nextBall(visit);
        visit.forgetSounds();
        flickTo(visit, chestFor(visit, feeling));
        EXPECT_TRUE(visit.sees("smoke", 1.2f)) << guided;
        EXPECT_TRUE(hearsAnyoneFeel(visit, feeling, 1.5f)) << feeling;
        if (guided == 0) visit.snap("reaction");
    }
    // Then new faces, with a sparkle, and the child's turn.
    EXPECT_TRUE(visit.sees("spark", 3));
    EXPECT_TRUE(visit.hears("app/your-turn", 4));
    EXPECT_FALSE(visit.sees("hand", 1));
    int hits = 3;
    // The right answers that the game asks for.
    const int target = SortingGamesAnalyticsTracker::Instance()->totalItemsCount;

    // A wrong face says so, with no smoke and no step of the bar.
    feeling = nextBall(visit);
    const float barBefore = visit["rail/star"].localPosition.x;
    visit.forgetSounds();
    flickTo(visit, chestFor(visit, feeling, true));
    EXPECT_TRUE(visit.hears("playroom/wrong-boy", 1.5f));
    EXPECT_FALSE(visit.sees("smoke", 0.3f));
    EXPECT_EQ(visit["rail/star"].localPosition.x, barBefore);

    while (!visit.sees("btnReplay")) {
        const auto waiting = waitingBall(visit);
        if (waiting.empty()) {
            visit.wait(0.1f);
            continue;
        }
        flickTo(visit, chestFor(visit, waiting));
        visit.wait(1);
        ++hits;
        if (hits == 7) visit.snap("mid-play");
        ASSERT_LE(hits, 19);
    }
    EXPECT_GE(hits, 12);
    // Won with the answer that fills the bar.
    EXPECT_EQ(hits, target);
    ASSERT_TRUE(visit.reachesEndScreen(6));
    EXPECT_TRUE(visit.hears("playroom/done"));
    visit.snap("end");

    visit.tap("btnReplay");
    ASSERT_TRUE(visit.waitUntil([&] { return isChangingScene(); }, 3));
    ASSERT_TRUE(visit.arrivesAt(Scenes::SORTING_GAME_EMOTIONS));
    const auto events = sentEvents("Sort_Emotions_Game");
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.text("category"), "Feelings");
    EXPECT_EQ(event.text("gametype"), "SortEmotion");
    EXPECT_EQ(event.text("avatarGender"), "male");
    expectIntegers(
        event,
        {{"isDemoCompleted", 1}, {"isCompleted", 1}, {"isReplayed", 1}, {"correctAttempts", hits}});

    // Seen once, the lesson stays away.
    nextBall(visit);
    EXPECT_FALSE(visit.sees("hand", 1.5f));
    EXPECT_FALSE(visit.sees("guideCenter"));
}

}  // namespace
}  // namespace Nimbrook
