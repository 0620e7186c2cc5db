// A child in a hurry in every game: quick taps and drags on whatever can be touched, never waiting
// for a line to end. Whatever the game says meanwhile, one voice speaks at a time.
#include <cctype>
#include <map>
#include <random>

#include "core/Scenes.h"
#include "core/catalogue/Games.h"
#include "support/OpenedScenes.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

constexpr float hurriedSeconds = 30;

// What a hurried finger reaches: the game's own things, and the end screen's replay, which starts
// the game and its lines again. The header and the rest of the end screen would leave the game.
std::vector<Vec2> reachable() {
    std::vector<Vec2> points;
    for (const auto& [object, point] : touchables()) {
        const auto path = object->path();
        if (!path.starts_with("AppManager/") || path.ends_with("endScreen/btnReplay"))
            points.push_back(point);
    }
    return points;
}

// A moment in which a second start of a line is heard as two voices tumbling over each other.
constexpr float moment = 0.5f;

// Notes each spoken line that begins again within a moment of its last start, before it was over.
class HurriedVisit : public Visit {
public:
    using Visit::Visit;

    void frame() override {
        Visit::frame();
        clock_ += frameSeconds;
        for (const auto& [clip, ended] : soundEvents()) {
            if (ended || !isSpokenLine(clip)) continue;
            const auto last = lastStarts_.find(clip);
            const float since = last == lastStarts_.end() ? moment : clock_ - last->second;
            if (since < moment && since < AudioClip(clip).length()) {
                tumbled.push_back(
                    fmt::format("{} again after {:.2f} s in {}", clip, since, scene()));
            }
            lastStarts_[clip] = clock_;
        }
    }

    std::vector<std::string> tumbled;

private:
    float clock_ = 0;
    std::map<std::string, float> lastStarts_;
};

class EveryGame : public testing::TestWithParam<std::string> {};

TEST_P(EveryGame, SpeaksOneLineAtATimeToAHurriedChild) {
    const std::string game = GetParam();
    HurriedVisit visit({.child = Child::girl});
    visit.open(game);
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(game)));
    const auto chance = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const Vec2 screen = wideScreen;
    float played = 0;
    while (played < hurriedSeconds) {
        if (visit.scene() != game) visit.open(game);
        const auto points = reachable();
        const auto any = [&] {
            if (points.empty() || chance(0, 1) < 0.2f)
                return Vec2(chance(0, screen.x), chance(0, screen.y));
            return points[random() % points.size()];
        };
        const float pause = chance(0.05f, 0.4f);
        if (chance(0, 1) < 0.35f) {
            const float seconds = chance(0.15f, 0.5f);
            visit.drag(any(), any(), seconds);
            played += seconds;
        } else {
            visit.tap(any());
        }
        visit.wait(pause);
        played += pause;
    }
    EXPECT_THAT(visit.linesHeardTogether(), testing::IsEmpty());
    EXPECT_THAT(visit.tumbled, testing::IsEmpty());
}

// All but the calm jar, whose liquid, shaken for half a minute, takes minutes to simulate under
// the sanitizers.
std::vector<std::string> gameScenes() {
    std::vector<std::string> scenes;
    for (const Game& game : games()) {
        if (game.scene != Scenes::MASON_JAR) scenes.emplace_back(game.scene);
    }
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(App, EveryGame, testing::ValuesIn(gameScenes()),
                         [](const auto& info) { return sceneTestName(info.param); });

}  // namespace
}  // namespace Nimbrook
