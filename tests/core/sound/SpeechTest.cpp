// The one voice of the app: turns, speakers, feedback under the effects switch, and waiting.
#include "core/ShellVisit.h"
#include "core/sound/Effects.h"
#include "core/sound/Narrator.h"
#include "core/sound/SfxAppManager.h"

namespace Nimbrook {
namespace {

using namespace Scenes;

const AudioClip first = "jobs/intro-girl", second = "jobs/thanks";

// Someone in the scene to say the lines.
Object& speaker(Visit& visit, const std::string& name = "speaker") {
    return visit["standIn"].child(name);
}

TEST(Speech, ALineTakesItsTurnAsItIsTold) {
    const struct {
        Turn turn;
        bool taken;
        // Whether the second line is heard at once, and whether the first is then still heard.
        bool secondAtOnce, firstGoesOn;
    } cases[] = {{Turn::queue, true, false, true},
                 {Turn::interrupt, true, true, false},
                 {Turn::ifQuiet, false, false, true}};
    ShellVisit visit;
    for (const auto& run : cases) {
        visit.startIn(MATCHING_GAME_JOBS);
        auto& someone = speaker(visit);
        ASSERT_NE(speech().say(first, Turn::ifQuiet, someone), 0u);
        visit.wait(0.5f);
        const auto ticket = speech().say(second, run.turn, someone);
        EXPECT_EQ(ticket != 0, run.taken);
        EXPECT_EQ(speech().saying() == second, run.secondAtOnce);
        EXPECT_EQ(speech().saying() == first, run.firstGoesOn);
        EXPECT_TRUE(speech().isSpeaking());
        // Queued, it follows the first line as soon as that ends.
        visit.forgetSounds();
        visit.wait(first.length() - 0.4f);
        EXPECT_EQ(visit.hears(second.name(), 0.2f), run.turn == Turn::queue);
        speech().hush();
        EXPECT_FALSE(speech().isSpeaking());
        EXPECT_TRUE(visit.linesHeardTogether().empty());
    }
}

TEST(Speech, ALineGoesWithItsSpeaker) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    auto& leaving = speaker(visit, "leaving");
    auto& staying = speaker(visit, "staying");
    speech().say(first, Turn::interrupt, leaving);
    speech().say(second, Turn::queue, leaving);
    const auto last = speech().say(first, Turn::queue, staying);
    leaving.setActive(false);
    visit.forgetSounds();
    visit.wait(0.1f);
    // The speaker's line stops, and the one it queued is dropped.
    EXPECT_TRUE(visit.hears(first.name()));
    EXPECT_EQ(speech().saying(), first);
    EXPECT_FALSE(visit.hears(second.name(), first.length()));
    EXPECT_FALSE(speech().isSpeaking());
    EXPECT_NE(last, 0u);

    // A scene's lines end with the scene.
    speech().say(first, Turn::interrupt, staying);
    visit.startIn(MATCHING_GAME_BEACH);
    EXPECT_FALSE(speech().isSpeaking());
}

// Asked for again while it is said, as by a quick second tap, a line goes on and does not begin
// a second time; another speaker's line of the same words takes its own turn.
TEST(Speech, ALineAskedForAgainGoesOn) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    auto& someone = speaker(visit);
    const auto said = speech().say(first, Turn::interrupt, someone);
    visit.wait(0.3f);
    visit.forgetSounds();
    for (const Turn turn : {Turn::interrupt, Turn::queue}) {
        EXPECT_EQ(speech().say(first, turn, someone), said);
    }
    EXPECT_NE(speech().say(first, Turn::queue, speaker(visit, "other")), said);
    visit.wait(first.length() - 0.4f);
    EXPECT_FALSE(visit.hears(first.name()));
    EXPECT_TRUE(visit.hears(first.name(), 0.3f));
}

// The shell's objects outlive every scene, but what they say for one ends with it, also a line
// asked for with a delay; the answer that leads to the next screen may go on.
TEST(Speech, TheShellsLinesEndWithTheSceneThatAskedForThem) {
    // Longer than a change of scene.
    const AudioClip longLine = "parent-tips/tip-18";
    ShellVisit visit(Child::girl);
    visit.startIn(MATCHING_GAME_JOBS);
    speech().say(longLine, Turn::interrupt, hub().object());
    visit.startIn(MATCHING_GAME_BEACH);
    EXPECT_FALSE(speech().isSpeaking());

    appSounds().playYourTurnVo(0.7f);
    visit.startIn(MATCHING_GAME_JOBS);
    EXPECT_FALSE(visit.hears("app/your-turn", 2));

    speech().say(longLine, Turn::interrupt, hub().object(), {.outlivesScene = true});
    visit.startIn(MATCHING_GAME_BEACH);
    EXPECT_EQ(speech().saying(), longLine);
}

TEST(Speech, FeedbackFollowsTheEffectsSwitchAndOtherLinesDoNot) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    auto& someone = speaker(visit);
    hub().setSfxButtonState(false);
    EXPECT_EQ(speech().say(second, Turn::interrupt, someone, {.isFeedback = true}), 0u);
    EXPECT_FALSE(speech().isSpeaking());
    EXPECT_NE(speech().say(first, Turn::interrupt, someone), 0u);
    hub().setSfxButtonState(true);
    EXPECT_NE(speech().say(second, Turn::queue, someone, {.isFeedback = true}), 0u);
    EXPECT_FALSE(speech().say(GenderedClip{}, Turn::queue, someone));
}

TEST(Speech, AFadeLowersOnlyItsSpeakersLine) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    auto& titles = speaker(visit, "titles");
    const auto heard = [&](const AudioClip& line) {
        return std::ranges::count(visit.soundingNow(), line.name()) == 1;
    };
    speech().say(first, Turn::interrupt, titles);
    speech().fadeOut(speaker(visit, "other"), 0.25f);
    visit.wait(0.3f);
    EXPECT_TRUE(heard(first));
    speech().fadeOut(titles, 0.25f);
    visit.wait(0.3f);
    EXPECT_FALSE(heard(first));
    EXPECT_EQ(speech().saying(), first);
    speech().say(second, Turn::interrupt, titles);
    visit.wait(0.1f);
    EXPECT_TRUE(heard(second));
}

// Waits for a queued line, then says what comes after it.
class Reply : public Component {
public:
    void OnStarted() override { startRoutine(talk()); }
    Routine talk() {
        const auto question = speech().say(first, Turn::interrupt, object());
        const auto answer = speech().say(second, Turn::queue, object());
        co_await speech().end(question);
        questionEnded = static_cast<float>(Time::now());
        co_await speech().end(answer);
        answerEnded = static_cast<float>(Time::now());
        co_await speech().quiet();
        co_await speech().end(0);
        done = true;
    }
    float questionEnded = 0, answerEnded = 0;
    bool done = false;
};

TEST(Speech, ARoutineWaitsForItsLines) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    const float start = static_cast<float>(Time::now());
    auto& reply = speaker(visit).add<Reply>();
    ASSERT_TRUE(visit.waitUntil([&] { return reply.done; }, 10));
    EXPECT_NEAR(reply.questionEnded - start, first.length(), 0.1f);
    EXPECT_NEAR(reply.answerEnded - start, first.length() + second.length(), 0.15f);
}

// A narrator keeps the form it chose at start, has nothing to say without the shell, and its
// silence leaves the lines of others alone.
TEST(Speech, ANarratorSaysItsLinesThroughTheOneVoice) {
    ShellVisit visit(Child::girl);
    visit.startIn(MATCHING_GAME_JOBS);
    auto& narrator =
        speaker(visit, "narrator")
            .add<Narrator>(std::vector<GenderedClip>{"jobs/intro", GenderedClip::neutral(second)});
    visit.wait(0.1f);
    EXPECT_EQ(narrator.PlayAudio(7), 0u);
    EXPECT_NE(narrator.PlayAudio(0), 0u);
    EXPECT_EQ(speech().saying(), first);
    narrator.StopAudio();
    EXPECT_FALSE(speech().isSpeaking());
    speech().say(second, Turn::interrupt, speaker(visit));
    narrator.StopAudio();
    EXPECT_EQ(speech().saying(), second);
    EXPECT_EQ(narrator.lastLine(), first);
}

// Effects play beside a line and never cut it, however they are played.
TEST(Speech, NoEffectCutsALine) {
    ShellVisit visit;
    visit.startIn(MATCHING_GAME_JOBS);
    auto& someone = speaker(visit);
    auto& source = someone.add<AudioSource>();
    speech().say(first, Turn::interrupt, someone);
    playEffect("fx/pop");
    playEffect(source, "fx/right");
    replaceEffect(source, "fx/wrong");
    source.stop();
    appSounds().playButtonCategorySfx();
    visit.wait(0.2f);
    EXPECT_EQ(speech().saying(), first);
}

}  // namespace
}  // namespace Nimbrook
