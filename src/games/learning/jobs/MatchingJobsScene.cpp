// A street of workshops. Each worker waits at the door of their workplace for the tool of their
// trade, which lies on the pavement below; three sets of two, three and four workers.
#include "analytics/AnalyticsNames.h"
#include "core/helpers/AspectRatioManager.h"
#include "core/motion/MustBeSeen.h"
#include "core/tutorial/TutorialProps.h"
#include "games/engines/DragNDropEngine.h"
#include "games/engines/MatchingAnalyticsTracker.h"
#include "games/engines/PuzzleManager.h"
#include "games/engines/SoundManager.h"
#include "games/learning/LearningScenes.h"
#include "games/learning/jobs/JobWorker.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float cameraSize = 4.5f;
// The last set has four workers and needs a wider view: a little at 16:9, more elsewhere.
constexpr int widerFromSet = 2;
constexpr float widerSizeAt16by9 = 5;
constexpr float widerSize = 6;

constexpr int backdropOrder = -10;
constexpr int rugOrder = -5;
constexpr int placeOrder = 0;
constexpr int workerOrder = 1;
constexpr int faceOrder = 2;
constexpr int dropSpotOrder = 3;
constexpr int toolShadowOrder = 4;
constexpr int toolOrder = 5;

// Where the workers stand and the tools lie.
constexpr float feetY = -1.35f;
constexpr float toolY = -3.15f;
constexpr float workerScale = 0.9f;
constexpr float toolScale = 1;
constexpr Vec2 rugAt{0, -3.25f};
// A worker's outstretched hand, from the feet, at scale 1: a placed tool rests there.
constexpr Vec2 handFromFeet{1.15f, 2.05f};
// Over the whole figure and its hand, in the target's units (from the hand).
constexpr Vec2 dropAreaSize{3.3f, 4.3f};
constexpr Vec2 dropAreaOffset{-0.95f, -0.05f};
constexpr float dropSpotScale = 0.9f;
constexpr float glowSize = 1.75f;
constexpr Color glowColor = Color::rgb(0xFFE27A);
constexpr Vec2 toolShadowAt{0, -0.72f};
constexpr float toolShadowScale = 0.7f;

struct Job {
    std::string name;
    int id;
};

// The workers of each set, left to right.
const std::vector<std::vector<Job>> sets = {
    {{"doctor", 0}, {"chef", 1}},
    {{"firefighter", 2}, {"farmer", 3}, {"painter", 4}},
    {{"carpenter", 5}, {"teacher", 6}, {"astronaut", 7}, {"fisherman", 8}},
};
// A little to the left, since each holds out a hand to the right.
const std::vector<std::vector<float>> workerXs = {
    {-3, 2.3f}, {-4.2f, -0.35f, 3.5f}, {-6.05f, -2.25f, 1.55f, 5.35f}};
const std::vector<std::vector<float>> toolXs = {
    {1.7f, -1.7f}, {-3, 0, 3}, {-4.6f, -1.55f, 1.55f, 4.6f}};

// Which tool lies in which place: never below its own worker. The first set's is fixed, so that
// the hand carries the second tool across to the second worker.
std::vector<std::size_t> toolPlaces(std::size_t set) {
    const auto count = sets[set].size();
    std::vector<std::size_t> places(count);
    for (std::size_t index = 0; index < count; ++index) places[index] = index;
    if (set == 0) return places;
    const auto underItsWorker = [&] {
        for (std::size_t index = 0; index < count; ++index) {
            if (places[index] == index) return true;
        }
        return false;
    };
    do {
        Random::shuffle(places);
    } while (underItsWorker());
    return places;
}

void addWorker(Object& set, const Job& job, float x) {
    const Vec2 hand = Vec2(x, feetY) + handFromFeet * workerScale;
    auto& target = set.child(job.name)
                       .at(hand)
                       .sprite("jobs/empty-hand", dropSpotOrder)
                       .collider(dropAreaSize, dropAreaOffset);
    target.scale = Vec2(dropSpotScale);
    const Vec2 feet = -handFromFeet * workerScale / dropSpotScale;
    const float inTarget = workerScale / dropSpotScale;
    target.child("place").at(feet).scaled(inTarget).sprite("jobs/" + job.name + "-place",
                                                           placeOrder);
    auto& figure = target.child("figure").at(feet).scaled(inTarget);
    figure.sprite("jobs/" + job.name, workerOrder).add<MustBeSeen>();
    auto& face = figure.child("face").sprite("jobs/face-waiting", faceOrder);
    auto& glow = target.child("glow")
                     .scaled(glowSize / dropSpotScale)
                     .sprite("ui/disc", dropSpotOrder)
                     .tinted(glowColor.withAlpha(0.85f));
    target.add<Droppable>({.itemId = job.id, .background = glow});
    target.add<JobWorker>({.figure = figure,
                           .face = face,
                           .waiting = "jobs/face-waiting",
                           .blinking = "jobs/face-blinking",
                           .happy = "jobs/face-happy"});
}

void addTool(Object& set, const Job& job, float x) {
    auto& tool = set.child(job.name + "-tool")
                     .at(x, toolY)
                     .scaled(toolScale)
                     .sprite("jobs/" + job.name + "-tool", toolOrder)
                     .collider();
    tool.child("shadow")
        .at(toolShadowAt)
        .scaled(toolShadowScale)
        .sprite("ui/shadow", toolShadowOrder);
    tool.add<Draggable>(ItemViewBase::Setup{.itemId = job.id});
}

std::optional<float> cameraSizeFor(int set) {
    if (set < widerFromSet) return std::nullopt;
    return AspectRatioManager::GetCameraAspect() == AspectRatioManager::HDResolution
               ? widerSizeAt16by9
               : widerSize;
}

Template jobsEngine(Handle<Object> hand) {
    return [hand](Object& engine) {
        auto& content = engine.child("content").inactive();
        std::vector<Handle<Object>> instances;
        for (std::size_t index = 0; index < sets.size(); ++index) {
            auto& set = content.child(fmt::format("set{}", index)).inactive();
            for (std::size_t worker = 0; worker < sets[index].size(); ++worker) {
                addWorker(set, sets[index][worker], workerXs[index][worker]);
            }
            const auto places = toolPlaces(index);
            for (std::size_t tool = 0; tool < sets[index].size(); ++tool) {
                addTool(set, sets[index][tool], toolXs[index][places[tool]]);
            }
            instances.emplace_back(set);
        }
        engine.add<DragNDropEngine>(
            DragNDropEngine::Setup{.positiveFeedback = {"jobs/thanks", "jobs/ready"},
                                   .intrNarration = "jobs/intro",
                                   .draggableSfx = {"fx/pick-up"},
                                   .puzzleContent = content,
                                   .instances = instances,
                                   .hand = hand,
                                   .hasParticleFeedback = true,
                                   .cameraSizeFor = cameraSizeFor});
    };
}

}  // namespace

void buildMatchingJobsScene(Object& scene) {
    camera().size = cameraSize;
    scene.child("street").ordered(backdropOrder).add<Backdrop>("jobs/street");
    scene.child("rug").at(rugAt).sprite("jobs/rug", rugOrder);
    scene.child("sounds").add<SoundManager>(
        SoundManager::Setup{.audioClip = "jobs/music", .feedbackSfx = {"fx/right", "fx/wrong"}});
    addTracker<MatchingAnalyticsTracker>(scene.child("analytics"), ScreenNames::MatchingJobs);
    auto& hand = addHand(scene).inactive();
    scene.child("puzzles").add<PuzzleManager>(
        PuzzleManager::Setup{.puzzlePrefabList = {jobsEngine(hand)}, .autoInstantiation = true});
}

}  // namespace Nimbrook
