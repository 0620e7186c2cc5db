// The tapping engines on the bare runtime: a plain engine with one tile, and a small memory board
// of two sets without the app around it, so that no spotlight leads the way.
#include "core/AppManager.h"
#include "games/engines/MemoryAnalyticsTracker.h"
#include "games/engines/MemoryCards.h"
#include "games/engines/MemoryStage.h"
#include "games/engines/PuzzleManager.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// Counts the taps that reach it, and says when its first question is over.
class CountingEngine : public TappingEngine {
public:
    using TappingEngine::TappingEngine;

    // Holds one name per report, in order of arrival, so a test can check both how many taps came
    // through and from which tile.
    std::vector<std::string> reports;
    bool questionLoaded = false;

    // Does not call the base version, so a tap is noted here and goes no further. The wait for a
    // frame makes the function a coroutine, as its return type needs.
    Routine OnItemTapped(Handle<TappingItem> item) override {
        reports.push_back(item->object().name);
        co_await nextFrame();
    }
    // The flag is set after the base routine has run to its end, so it also shows that the delay
    // has passed. The first test finds it still false 0.7 s after enabling and true at 0.9 s.
    Routine LoadNextQuestion(float delay) override {
        co_await TappingEngine::LoadNextQuestion(delay);
        questionLoaded = true;
    }
};

// The content starts inactive, so seeing it later proves that the engine switched it on. The tile
// has a scale of 2 rather than 1, so a squeeze that ended at a plain scale of 1 instead of the
// tile's own would be noticed.
void tileEngine(Object& scene, bool hidesContent) {
    auto& root = scene.child("engine");
    auto& content = root.child("content").inactive();
    content.child("tile").scaled(2).sprite("ui/disc").collider().add<TappingItem>();
    root.add<CountingEngine>(Handle<Object>(content)).HideEngineVisualsOnComplete = hidesContent;
}

TEST(TappingEngine, ShowsItsContentAndHidesItAtTheEndIfAsked) {
    for (const bool hidesContent : {true, false}) {
        auto visit = bareVisit([=](Object& scene) { tileEngine(scene, hidesContent); });
        auto& engine = *visit["engine"].get<CountingEngine>();
        EXPECT_FALSE(visit.sees("content"));
        engine.EnablePuzzleEngine();
        EXPECT_TRUE(visit.sees("content"));
        visit.wait(0.7f);
        EXPECT_FALSE(engine.questionLoaded);
        visit.wait(0.2f);
        EXPECT_TRUE(engine.questionLoaded);

        auto& content = visit["content"];
        engine.DisablePuzzleEngine();
        visit.wait(0.5f);
        // Half a second covers the closing. With hiding asked for, the content ends inactive and
        // shrunk to 0; without it, it stays active at scale 1. The completion call below then
        // hides the whole engine in both cases.
        EXPECT_EQ(content.isActiveSelf(), !hidesContent) << hidesContent;
        EXPECT_EQ(content.scale, hidesContent ? Vec2(0) : Vec2(1)) << hidesContent;
        engine.PuzzleEngineCompleted();
        EXPECT_FALSE(visit.sees("engine"));
    }
}

TEST(TappingItem, ASecondPressRestartsTheSqueezeAndOnlyItReports) {
    auto visit = bareVisit([](Object& scene) { tileEngine(scene, true); });
    auto& engine = *visit["engine"].get<CountingEngine>();
    engine.EnablePuzzleEngine();
    visit.tap("tile");
    visit.wait(0.15f);
    // A scale under 2 shows that the first squeeze is still running when the second tap lands,
    // which is the case this test is about.
    EXPECT_LT(visit["tile"].scale.x, 2);
    visit.tap("tile");
    visit.wait(0.3f);
    // The time is counted from the second tap: no report after 0.3 s, one after 0.5 s. The further
    // second below would bring to light a late report left over from the first press.
    EXPECT_TRUE(engine.reports.empty());
    visit.wait(0.2f);
    EXPECT_EQ(engine.reports, std::vector<std::string>{"tile"});
    visit.wait(1);
    EXPECT_EQ(engine.reports.size(), 1u);
    EXPECT_EQ(visit["tile"].scale, Vec2(2));
}

// Two sets of three pairs, in spring and then in no season, with the tracker's own start of six.
void smallBoard(Object& scene) {
    scene.child("lock").add<MemoryCardsCounter>();
    addTracker<MemoryAnalyticsTracker>(scene.child("analytics"), ScreenNames::MemoryEmotion);
    // The sky starts with a picture that neither set asks for, so finding the spring one later
    // proves that the first set changed it.
    auto& sky = scene.child("sky").sprite("memory/winter");
    sky.add<MemorySkyBackground>(MemorySkyBackground::Setup{});
    const Template engine = [](Object& root) {
        auto& content = root.child("content").inactive();
        content.add<MemoryWeatherbackgrounds>(
            MemoryWeatherbackgrounds::Setup{.Spring = "memory/spring"});
        std::vector<Handle<Object>> sets;
        for (int index = 0; index < 2; ++index) {
            auto& set = content.child(fmt::format("set{}", index));
            // The first set stays active inside the inactive content, so it appears as soon as the
            // content does. The second waits until the engine deals it.
            if (index > 0) set.inactive();
            // Three faces serve six cards, so each face has to be dealt twice.
            set.add<InstanceController>(InstanceController::Setup{
                .levelData = {{"ui/star"}, {"ui/heart"}, {"ui/disc"}}, .isSpring = index == 0});
            for (int card = 0; card < 6; ++card) {
                // The centres run from -5 to 5 in steps of 2. With colliders 1.8 wide, a gap of
                // 0.2 is left between neighbours, so a tap at the middle of a card touches that
                // card alone.
                auto& item = set.child(fmt::format("card{}", card))
                                 .at(static_cast<float>(card * 2 - 5), 0)
                                 .collider({1.8f, 2.4f});
                for (const char* part : {"place", "picture", "mark", "cover"}) {
                    item.child(part).sprite("ui/disc");
                }
                item.add<TappingFlipItem>(TappingFlipItem::Setup{});
            }
            sets.emplace_back(set);
        }
        root.add<TappingEngineFlipImageInstance>(TappingEngineFlipImageInstance::Setup{
            .puzzleContent = content, .instances = sets, .coverImage = "ui/shadow"});
    };
    scene.child("puzzles").add<PuzzleManager>(
        PuzzleManager::Setup{.puzzlePrefabList = {engine}, .autoInstantiation = true});
}

// The path relies on the object names given in smallBoard, so the two must change together.
Handle<TappingFlipItem> card(const Visit& visit, int set, int index) {
    return visit[fmt::format("set{}/card{}", set, index)].get<TappingFlipItem>();
}

// Two cards of the set that are not a pair.
std::pair<int, int> unequalCards(const Visit& visit, int set) {
    // Each id lies on two cards, so at most one other card matches card 0 and the search ends at
    // card 2 at the latest. The fallback of {0, 0} would be reached if all six ids were equal.
    for (int other = 1; other < 6; ++other) {
        if (card(visit, set, other)->itemId != card(visit, set, 0)->itemId) return {0, other};
    }
    return {0, 0};
}

TEST(TappingEngineFlipImageInstance, DealsPairsAndLocksAtTwoCardsUp) {
    auto visit = bareVisit(smallBoard);
    ASSERT_TRUE(visit.canTouch("set0/card5", 2));
    const auto tracker = trackerOf<MemoryAnalyticsTracker>();
    const auto& engine = *visit["puzzle0"].get<TappingEngineFlipImageInstance>();
    const auto& lock = *visit["lock"].get<MemoryCardsCounter>();
    // The tracker's starting six plus the six cards of the first set make 12. The second set
    // brings it to 18 further down.
    EXPECT_EQ(tracker->totalItemsCount, 12);
    EXPECT_EQ(visit["set0/card0/cover"].get<Sprite>()->picture.name(), "ui/shadow");
    // Gathers the pictures seen under each id. Three keys mean three different ids, and a single
    // picture per key means that cards sharing an id also share a face.
    std::map<int, std::set<std::string>> faces;
    for (int index = 0; index < 6; ++index) {
        faces[card(visit, 0, index)->itemId].insert(
            card(visit, 0, index)->innerGraphics->picture.name());
    }
    EXPECT_EQ(faces.size(), 3u);
    for (const auto& [id, pictures] : faces) EXPECT_EQ(pictures.size(), 1u) << id;
    EXPECT_EQ(visit["sky"].get<Sprite>()->picture.name(), "memory/spring");

    // A card that is up turns down again, and the counts go down with it.
    visit.tap("set0/card0");
    visit.wait(0.7f);
    EXPECT_TRUE(card(visit, 0, 0)->revealed);
    EXPECT_EQ(lock.counter, 1);
    EXPECT_EQ(engine.innerCounter, 1);
    visit.tap("set0/card0");
    visit.wait(0.7f);
    EXPECT_FALSE(card(visit, 0, 0)->revealed);
    EXPECT_EQ(lock.counter, 0);
    EXPECT_EQ(engine.innerCounter, 0);

    // A second card shuts the lock until a little after the two have turned back.
    const auto [one, other] = unequalCards(visit, 0);
    // Both counts are back at 0 here, so this card is the first one up and the next tap makes the
    // second.
    visit.tap(fmt::format("set0/card{}", one));
    visit.wait(0.7f);
    visit.tap(fmt::format("set0/card{}", other));
    // Read straight after the tap, with no wait: the lock shuts at the press, not when the card
    // has finished turning.
    EXPECT_FALSE(lock.canFlip);
    visit.wait(1.2f);
    // At 1.2 s both cards are face down again but the lock still holds. It has opened by 1.45 s,
    // with its count back at 0.
    EXPECT_FALSE(lock.canFlip);
    EXPECT_FALSE(card(visit, 0, one)->revealed || card(visit, 0, other)->revealed);
    // One wrong attempt in all: turning a single card up and down again earlier did not count as
    // one.
    EXPECT_EQ(tracker->wrongAttempts, 1);
    visit.wait(0.25f);
    EXPECT_TRUE(lock.canFlip);
    EXPECT_EQ(lock.counter, 0);

    // Every pair found: the next set is dealt and counted, and having no season keeps the sky.
    for (int id = 0; id < 3; ++id) {
        // The deal may put a pair anywhere, so the whole row is searched for each id. This way the
        // two cards of a pair are tapped one after the other, with no unequal card between them.
        for (int index = 0; index < 6; ++index) {
            if (card(visit, 0, index)->itemId != id) continue;
            visit.tap(fmt::format("set0/card{}", index));
            visit.wait(0.7f);
        }
        visit.wait(0.3f);
    }
    EXPECT_EQ(tracker->correctAttempts, 3);
    ASSERT_TRUE(visit.sees("set1/card0", 1.2f));
    EXPECT_EQ(tracker->totalItemsCount, 18);
    // Leaves time for a change of sky to show, so that the check below does not pass merely by
    // looking too early.
    visit.wait(1);
    EXPECT_EQ(visit["sky"].get<Sprite>()->picture.name(), "memory/spring");
}

TEST(MemoryAnalyticsTracker, TakesItsNameFromItsScreen) {
    const std::pair<ScreenNames, const char*> names[] = {
        {ScreenNames::MemoryEmotion, "Memory_Emotions_Game"},
        {ScreenNames::MemoryCooking, "Memory_Food_Game"},
        {ScreenNames::MemoryBookCover, "Memory_Books_Game"},
        {ScreenNames::MemoryWeather, "Memory Cooking"},
    };
    for (const auto& [screen, name] : names) {
        // The name is there as soon as the tracker is constructed, so no scene is needed.
        EXPECT_EQ(MemoryAnalyticsTracker(screen).gameName, name);
    }
}

}  // namespace
}  // namespace Nimbrook

namespace Nimbrook {
namespace {

// The reset in the settings wipes the profile in mid-game; the narration keeps the voice it chose.
TEST(MemoryNarration, KeepsTheVoiceItChoseWhenTheProfileGoesInMidGame) {
    Visit visit({.child = Child::girl, .scenes = {{"Test", [](Object& scene) {
                                                       scene.child("narrator")
                                                           .add<MemoryNarrationController>(
                                                               {.maleNarration = {"praise/1"},
                                                                .femaleNarration = {"praise/2"}});
                                                   }}}});
    visit.open("Test");
    auto& narrator = *visit["narrator"].get<MemoryNarrationController>();
    prefs().deleteAll();
    // With the profile gone, the hub answers male. This matters to the test: if it still answered
    // female, a narrator that asked again at each line would pass as well.
    ASSERT_EQ(hub().getUserGender(), AppManager::Genders::male);
    visit.forgetSounds();
    narrator.PlayAudio(0);
    // The clip is in the female list alone, and both lists have an entry at index 0, so the sound
    // tells which list was used.
    EXPECT_TRUE(visit.hears("praise/2", 0.5f));
}

}  // namespace
}  // namespace Nimbrook
