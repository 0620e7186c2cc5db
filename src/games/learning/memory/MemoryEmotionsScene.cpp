// A garden through the seasons, and on an easel a board of cards that show Vesko, Mirel and Tarlo
// laughing, crying, cross, worried and thrilled. Three sets of three pairs, one for each season.
#include "analytics/AnalyticsNames.h"
#include "core/Look.h"
#include "core/motion/CastMember.h"
#include "core/tutorial/MaskRendererController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/engines/MemoryAnalyticsTracker.h"
#include "games/engines/MemoryCards.h"
#include "games/engines/SoundManager.h"
#include "games/learning/LearningScenes.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"
#include "platform/scene/ShapeLayout.h"

namespace Nimbrook {

namespace {

constexpr float cameraSize = 5;

constexpr int gardenOrder = -12;
constexpr int skyOrder = -11;
constexpr int weatherOrder = -9;
constexpr int boardOrder = -5;
constexpr int cardOrder = 0;
constexpr int particleOrder = 10;

constexpr Vec2 boardAt{0, -0.75f};
constexpr float boardScale = 1.04f;
// The middle of each place on the board, three across and two down.
constexpr float columnStep = 2.9f;
constexpr float rowStep = 3.1f;
constexpr float boardMiddleY = -0.72f;
constexpr Vec2 cardSize{2.44f, 2.84f};

// The weather fills the sky at once, and then keeps falling from above it.
constexpr Vec2 weatherAt{0, 1.5f};
constexpr Vec2 weatherArea{2400, 900};
constexpr Vec2 butterfliesAt{0, -1};
constexpr Vec2 butterfliesArea{2000, 700};
constexpr float spotlightRadius = 1.75f;
// Between two breaths of the light on a card: the dimmed board around it is costly to redraw.
constexpr float spotlightRest = 3;

// The onlookers stand beside the board, clear of its cards, and are as large as the room there
// lets them be: smaller on a narrow screen, where they lean on the board's frame.
constexpr float cardsReach = 4.3f;
// The figure's width at scale 1, with room for its breath.
constexpr float onlookerWidth = 4.7f;
constexpr float onlookerFarthest = 7.4f;
constexpr float onlookerFeetY = -4.55f;
constexpr float onlookerScale = 0.72f;
constexpr int onlookerOrder = -3;
constexpr float cheerSeconds = 1.6f;

struct Set {
    // One picture for each pair.
    std::vector<Picture> faces;
    InstanceController::Setup season;
};

const std::vector<Set>& sets() {
    static const std::vector<Set> all = {
        {{"memory/vesko-laugh", "memory/mirel-cry", "memory/tarlo-angry"}, {.isSpring = true}},
        {{"memory/mirel-laugh", "memory/tarlo-worried", "memory/vesko-excited"},
         {.isSummer = true}},
        {{"memory/tarlo-laugh", "memory/vesko-worried", "memory/mirel-excited"},
         {.isWinter = true}},
    };
    return all;
}

Vec2 placeOf(int card) {
    const int column = card % 3, row = card / 3;
    return {(column - 1) * columnStep, boardMiddleY + (0.5f - row) * rowStep};
}

void addCard(Object& set, int index) {
    auto& card = set.child(fmt::format("card{}", index)).at(placeOf(index)).collider(cardSize);
    // In the order that the engine reads them: the place that stays, the face, a mark for a pair
    // found, and the cover. The mark lies under the face.
    card.child("place").sprite("memory/card-place", cardOrder);
    // Face down, with a face that the set replaces as it deals.
    card.child("picture")
        .sprite(sets()[0].faces[0], cardOrder + 2)
        .get<Sprite>()
        ->setEnabled(false);
    card.child("mark").sprite("memory/card-heart", cardOrder + 1);
    card.child("cover").sprite("memory/cover", cardOrder + 3);
    card.add<TappingFlipItem>(TappingFlipItem::Setup{});
}

Particles::Setup heartPoof() {
    return {.pictures = {"ui/heart", "ui/heart", "ui/sparkle"},
            .colors = {Palette::white, Palette::white, Palette::yellow},
            .burst = 18,
            .lifetime = {0.6f, 1},
            .speed = {500, 1100},
            .width = {110, 200},
            .drag = 2.5f,
            .endScale = 0.4f,
            .destroyWhenDone = true};
}

Particles::Setup hintSparkle() {
    return {.pictures = {"ui/sparkle"},
            .colors = {Palette::yellow, Palette::white},
            .burst = 6,
            .rate = 14,
            .lifetime = {0.5f, 0.9f},
            .speed = {20, 80},
            .width = {120, 210},
            .area = {500, 580},
            .endScale = 0.2f};
}

Object& addWeather(Object& scene, std::string name, Picture flake, Vec2 fall, float rate) {
    auto& weather = scene.child(std::move(name)).at(weatherAt).inactive();
    weather.add<Particles>(Particles::Setup{.pictures = {std::move(flake)},
                                            .burst = static_cast<int>(rate * 3),
                                            .rate = rate,
                                            .lifetime = {6, 9},
                                            .speed = {40, 90},
                                            .angle = {250, 290},
                                            .width = {30, 52},
                                            .area = weatherArea,
                                            .gravity = fall,
                                            .endScale = 0.8f,
                                            .ambient = true});
    weather.ordered(weatherOrder);
    return weather;
}

// Summer has no weather that falls: butterflies flit over the garden instead.
Object& addButterflies(Object& scene) {
    auto& butterflies = scene.child("butterflies").at(butterfliesAt).inactive();
    butterflies.add<Particles>(Particles::Setup{.pictures = {"prop/butterfly"},
                                                .burst = 3,
                                                .rate = 0.8f,
                                                .lifetime = {5, 7},
                                                .speed = {40, 110},
                                                .width = {40, 60},
                                                .spin = {-40, 40},
                                                .area = butterfliesArea,
                                                .ambient = true});
    butterflies.ordered(weatherOrder);
    return butterflies;
}

// Two of the cast watch beside the board and cheer each pair.
std::vector<Handle<CastMember>> addOnlookers(Object& scene) {
    std::vector<Handle<CastMember>> onlookers;
    for (const auto& [who, side] : {std::pair{"mirel", -1.f}, std::pair{"vesko", 1.f}}) {
        auto& member = addCastMember(scene, who, "wave");
        auto& onlooker = member.object().ordered(onlookerOrder);
        layOutByShape(onlooker, [&onlooker, side] {
            const float halfWidth = cameraSize * Screen::aspect();
            const float room = halfWidth - cardsReach;
            const float x = std::min(cardsReach + room / 2, onlookerFarthest);
            onlooker.at(side * x, onlookerFeetY)
                .scaled(std::min(onlookerScale, room / onlookerWidth));
        });
        onlookers.emplace_back(member);
    }
    return onlookers;
}

Template memoryEngine(std::vector<Handle<CastMember>> onlookers) {
    return [onlookers](Object& engine) {
        auto& content = engine.child("content").inactive();
        content.add<MemoryWeatherbackgrounds>(
            MemoryWeatherbackgrounds::Setup{.Spring = "memory/spring",
                                            .Winter = "memory/winter",
                                            .Autumn = "memory/autumn",
                                            .Summer = "memory/summer"});
        std::vector<Handle<Object>> instances;
        for (std::size_t index = 0; index < sets().size(); ++index) {
            auto& set = content.child(fmt::format("set{}", index));
            if (index > 0) set.inactive();
            const auto& [faces, season] = sets()[index];
            auto setup = season;
            for (const auto& face : faces) setup.levelData.push_back({face});
            set.add<InstanceController>(setup);
            for (int card = 0; card < static_cast<int>(faces.size() * 2); ++card) {
                addCard(set, card);
            }
            instances.emplace_back(set);
        }
        engine.add<MemoryEngine>();
        auto& cards =
            engine.add<TappingEngineFlipImageInstance>(TappingEngineFlipImageInstance::Setup{
                .puzzleContent = content,
                .instances = instances,
                .groupLength = 3,
                .coverImage = "memory/cover",
                .clickSfx = "memory/flip",
                .correctParticle =
                    [](Object& poof) { poof.ordered(particleOrder).add<Particles>(heartPoof()); },
                .hintParticle =
                    [](Object& sparkle) {
                        sparkle.ordered(particleOrder).add<Particles>(hintSparkle());
                    }});
        cards.onPairJudged.add(&cards, [onlookers](bool pair) {
            for (const auto& onlooker : onlookers) {
                if (onlooker) onlooker->react(pair ? "cheer" : "worried", cheerSeconds);
            }
        });
    };
}

}  // namespace

void buildMemoryEmotionsScene(Object& scene) {
    camera().size = cameraSize;
    scene.child("garden").sprite("memory/spring", gardenOrder);
    auto& sky = scene.child("sky").sprite("memory/spring", skyOrder);
    sky.add<MemorySkyBackground>(MemorySkyBackground::Setup{
        .weatherEffects = {addWeather(scene, "petals", "memory/petal", {-8, -30}, 5),
                           addWeather(scene, "snow", "memory/snowflake", {6, -25}, 9),
                           addWeather(scene, "leaves", "memory/leaf", {-14, -30}, 5),
                           addButterflies(scene)}});
    scene.child("board").at(boardAt).scaled(boardScale).sprite("memory/board", boardOrder);

    scene.child("sounds").add<SoundManager>(SoundManager::Setup{
        .audioClip = "memory/music",
        .feedbackSfx = {"fx/pop", "memory/miss", "memory/deal", "memory/match"},
        .instanceCompletedSfx = {"memory/board-done-1", "memory/board-done-2"}});
    addTracker<MemoryAnalyticsTracker>(scene.child("analytics"), ScreenNames::MemoryEmotion, 0);
    scene.child("narrator")
        .add<MemoryNarrationController>(MemoryNarrationController::Setup{
            .maleNarration = {"memory/welcome-boy", "memory/rules-boy"},
            .femaleNarration = {"memory/welcome-girl", "memory/rules-girl"}});
    scene.child("flip-lock").add<MemoryCardsCounter>();

    const auto spotlight = addSpotlight(scene, spotlightRadius);
    spotlight.light->get<MaskRendererController>()->rests = spotlightRest;
    auto fader = spotlight.dimmer->get<Renderer>();
    fader->color.a = 0;
    spotlight.light->setActive(false);
    scene.child("tutorial")
        .add<MemoryTutorial>(MemoryTutorial::Setup{.faderSprite = fader, .mask = spotlight.light});

    scene.child("puzzles").add<PuzzleManager>(PuzzleManager::Setup{
        .puzzlePrefabList = {memoryEngine(addOnlookers(scene))}, .autoInstantiation = true});
}

}  // namespace Nimbrook
