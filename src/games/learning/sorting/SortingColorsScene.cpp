// An orchard. Painted baskets stand on a bench along the garden wall, and each fruit waits on a
// tree stump below them for the child to flick it into the basket of its colour. A monkey lives in
// the baskets and throws back any fruit that lands in the wrong one.
#include "core/Look.h"
#include "games/learning/LearningScenes.h"
#include "games/learning/sorting/MonkeyController.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/learning/sorting/SortingLesson.h"
#include "games/learning/sorting/SwipeController.h"
#include "games/learning/sorting/SwipeTrail.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr float cameraSize = 5;

// Higher orders are drawn in front. The monkey, at 2, stands between a basket's back at 1 and its
// front at 4, which is what puts it inside the basket. The fruits, at 5, pass in front of all
// three. The lesson's shade, at -9, covers the backdrop but not the bench, the stump or the
// baskets.
constexpr int backdropOrder = -10;
constexpr int joyGlowOrder = 0;
constexpr int lessonShadeOrder = -9;
constexpr int benchOrder = -6;
constexpr int stumpOrder = -4;
constexpr int lessonGlowOrder = -3;
constexpr int basketBackOrder = 1;
constexpr int monkeyOrder = 2;
constexpr int basketFrontOrder = 4;
constexpr int itemOrder = 5;
constexpr int guideOrder = 6;
// Far above the rest, since the burst is meant to be on the screen and not in the orchard. The
// sparkles of a right answer use it too.
constexpr int splashOrder = 700;

constexpr float slotY = 1;
constexpr float slotX = 4;
constexpr Vec2 itemSpot{0, -3};
constexpr Vec2 stumpAt{0, -4};
constexpr float benchY = -1;
constexpr Vec2 basketFrontAt{0, 0};
constexpr Vec2 handAt{0.6f, -3.75f};
// The lesson's arrows point into the baskets.
constexpr float guideEndY = slotY - 0.6f;

// The monkey stands in the basket; its fruit is held over its head.
constexpr Vec2 monkeyFigureAt{0, -1.15f};
constexpr float monkeyFigureScale = 0.6f;
// Measured from the monkey's own origin, which showMonkey puts at the basket's position.
// MonkeyController raises it by 0.2 when it is created, so the fruit is really held at 1.25.
constexpr Vec2 monkeyFruitAt{0, 1.05f};
constexpr float monkeyFruitScale = 0.5f;
constexpr Vec2 splashAt{0, 0.6f};

// A right answer: the basket hops, glows and sparkles.
constexpr float basketHop = 0.45f, basketHopSeconds = 0.22f;
constexpr Vec2 joyAt{0, 1.1f};
constexpr float joyGlowScale = 1.25f, joyGlowSeconds = 0.9f;

// One row of the table below. The words are parts of picture names, so each needs its pictures:
// "red" stands for basket-back-red and basket-front-red, and "pear" for orchard/pear.
struct Basket {
    std::string colour;
    Color splash;
    std::vector<std::string> fruits;
};

// A basket's category is its place here: its name, its fruits' names and the splash colour end
// in it.
const std::vector<Basket> baskets = {
    {"red", Color::rgb(0xE8443A), {"red-apple", "strawberry", "cherries", "tomato"}},
    {"orange", Color::rgb(0xFF8A1E), {"tangerine", "peach", "carrot", "mango"}},
    {"green", Color::rgb(0x63C24A), {"green-apple", "pear", "kiwi-fruit", "avocado"}},
    {"purple", Color::rgb(0x8A4FCB), {"grapes", "eggplant", "blueberries"}},
};

// Builds one basket as a container with its parts as children, so that they move together. rejoice
// looks up "back", "front", "glow" and "sparkles" by these names, so a name changed here has to
// change there as well.
Object& addBasket(Object& scene, const Basket& basket, std::size_t category,
                  std::vector<Handle<Object>> fruits) {
    // There are four baskets and three slots, so a basket has no slot of its own yet: each is made
    // inactive at the middle and handed to the SwipeController together with the slots.
    auto& container = scene.child(fmt::format("container{}", category)).at(0, slotY).inactive();
    container.child("back").sprite("orchard/basket-back-" + basket.colour, basketBackOrder);
    container.child("front")
        .at(basketFrontAt)
        .sprite("orchard/basket-front-" + basket.colour, basketFrontOrder);
    // A halo of the basket's own colour.
    auto& glow = container.child("glow")
                     .at(joyAt)
                     .scaled(joyGlowScale)
                     .sprite("orchard/glow", joyGlowOrder)
                     .tinted(basket.splash);
    // Invisible until rejoice sets it to 1 and lets it fade.
    glow.opacity = 0;
    container.child("sparkles")
        .at(joyAt)
        .ordered(splashOrder)
        .add<Particles>(Particles::Setup{.pictures = {"ui/sparkle", "ui/star"},
                                         .colors = {Palette::white, Color::rgb(0xFFC502)},
                                         .burst = 18,
                                         .lifetime = {0.6f, 1.1f},
                                         .speed = {220, 480},
                                         .angle = {20, 160},
                                         .width = {40, 80},
                                         .area = {180, 60},
                                         .gravity = {0, -500},
                                         .endScale = 0.3f,
                                         .playOnEnable = false});
    // The container holds handles to the fruits that belong in it, so these have to exist before
    // the basket is built.
    container.add<SortingGameContainerController>({.listOfItems = std::move(fruits)});
    return container;
}

// Celebrates a right answer. The back and the front are separate sprites and hop with the same
// height and timing, so that the basket seems to be one piece.
void rejoice(Object& basket, SfxManager& sounds) {
    for (const auto* part : {"back", "front"}) {
        auto& piece = *basket.find(part);
        const float rest = piece.localPosition.y;
        piece.killTweens();
        // Up by 0.45 in 0.22 seconds, then down with a bounce in 0.22 * 1.6, about 0.35 seconds.
        // The second move starts from the first one's completion, so the two never pull at the
        // same height together.
        piece.moveLocalYTo(rest + basketHop, basketHopSeconds)
            .ease(Ease::OutQuad)
            .onComplete(&piece, [&piece, rest] {
                piece.moveLocalYTo(rest, basketHopSeconds * 1.6f).ease(Ease::OutBounce);
            });
    }
    auto& glow = *basket.find("glow");
    // A second right answer may come within the 0.9 seconds of the last fade. Ending that fade
    // first keeps it from dimming the new glow.
    glow.killTweens();
    glow.opacity = 1;
    glow.fadeTo(0, joyGlowSeconds).ease(Ease::InQuad);
    basket.find("sparkles")->get<Particles>()->play();
    sounds.playRight();
}

// Makes the basket's fruits, all on the stump and all inactive, so that they do not lie on top of
// each other in view. The category closes each name: the pear of the green basket, category 2, is
// "pear2".
std::vector<Handle<Object>> addFruits(Object& scene, const Basket& basket, std::size_t category) {
    std::vector<Handle<Object>> fruits;
    for (const auto& fruit : basket.fruits) {
        auto& item = scene.child(fmt::format("{}{}", fruit, category))
                         .at(itemSpot)
                         .sprite("orchard/" + fruit, itemOrder)
                         .inactive();
        fruits.emplace_back(item);
    }
    return fruits;
}

// Builds the monkey and what it throws. Figure and fruit are its children and so rise, sink and
// move to a basket with it.
Object& addMonkey(Object& scene, Handle<SfxManager> sounds) {
    auto& monkey = scene.child("monkey");
    auto& figure = monkey.child("figure")
                       .at(monkeyFigureAt)
                       .scaled(monkeyFigureScale)
                       .sprite("orchard/monkey-pick", monkeyOrder);
    // The red apple only fills the sprite; climbAndThrow puts the thrown fruit's picture in its
    // place before the monkey shows.
    auto& fruit = monkey.child("thrown")
                      .at(monkeyFruitAt)
                      .scaled(monkeyFruitScale)
                      .sprite("orchard/red-apple", monkeyOrder);
    // A child of the scene and not of the monkey, which goes from basket to basket and is squashed
    // flat as it sinks. The burst keeps its place on the screen.
    auto& splash = scene.child("splash").at(splashAt).sprite("orchard/splash", splashOrder);
    std::vector<Color> colours;
    // Copied in the table's order, because the monkey picks a splash by category: 0 is red and 3
    // is purple. A basket added to the table gets its splash colour with no change here.
    for (const auto& basket : baskets) colours.push_back(basket.splash);
    monkey.add<MonkeyController>({.sfxManager = sounds,
                                  .monkeySpr = figure,
                                  .monkeyPick = "orchard/monkey-pick",
                                  .monkeyStand = "orchard/monkey-stand",
                                  .item = fruit,
                                  .brokenGlass = splash,
                                  .listColors = std::move(colours)});
    return monkey;
}

}  // namespace

// Puts the game together from the back to the front of its dependencies: sounds first, then
// fruits, baskets, slots, lesson and monkey, and last the SwipeController, which takes handles to
// nearly all of them.
void buildSortingColorsScene(Object& scene) {
    camera().size = cameraSize;
    scene.child("orchard").ordered(backdropOrder).add<Backdrop>("orchard/backdrop");
    scene.child("bench").at(0, benchY).sprite("orchard/bench", benchOrder);
    scene.child("stump").at(stumpAt).sprite("orchard/stump", stumpOrder);

    // This game has no smoke, welcome or intro clip, and those fields stay empty. With four
    // praises, playVoCorrect is silent for two draws in six.
    auto& sounds = scene.child("sounds").add<SfxManager>(
        SfxManager::Setup{.bgMusic = "orchard/music",
                          .swipeSfx = "fx/swipe",
                          .hitSfx1 = "orchard/knock-1",
                          .hitSfx2 = "orchard/knock-2",
                          .sfxHitBasket = "orchard/basket",
                          .sfxMonkey = "orchard-fx/monkey",
                          .sfxFruitSmash = "fx/splat",
                          .sfxRight = "fx/sparkle",
                          .voWrong = "orchard/wrong",
                          .listExcellentVo = {"praise/1", "praise/2", "praise/3", "praise/6"},
                          .voDone = "orchard/done",
                          .tutorialVo = "orchard/tutorial"});
    addTracker<SortingGamesAnalyticsTracker>(scene.child("analytics"));

    std::vector<Handle<Object>> containers;
    for (std::size_t category = 0; category < baskets.size(); ++category) {
        // The fruits come first, since addBasket takes over their handles. The same category goes
        // to both calls and ties the fruits' names to the container's.
        auto fruits = addFruits(scene, baskets[category], category);
        containers.emplace_back(addBasket(scene, baskets[category], category, std::move(fruits)));
    }
    // Only the lesson's side arrows take the spread here; the slots below are made at -4 and 4
    // either way. Without a spread the arrows end at x = -4, 0 and 4, all at y = 1 - 0.6 = 0.4.
    const float spread = spreadsSideContainers(Screen::size()) ? sideContainerSpread : 0;
    auto& left = scene.child("slotLeft").at(-slotX, slotY);
    auto& centre = scene.child("slotCenter").at(0, slotY);
    auto& right = scene.child("slotRight").at(slotX, slotY);

    auto& hand = addSortingLesson(scene, sounds,
                                  {.itemSpot = itemSpot,
                                   .ends = {Vec2(-slotX - spread, guideEndY), Vec2(0, guideEndY),
                                            Vec2(slotX + spread, guideEndY)},
                                   .handAt = handAt,
                                   .shadeOrder = lessonShadeOrder,
                                   .glowOrder = lessonGlowOrder,
                                   .arrowOrder = guideOrder});

    auto& monkey = addMonkey(scene, sounds);
    auto& trails = scene.child("trails");
    auto& game =
        scene.child("game").add<SwipeController>({.containerLeft = left,
                                                  .containerCenter = centre,
                                                  .containerRight = right,
                                                  .listContainers = std::move(containers),
                                                  .sfxManager = sounds,
                                                  .tutorialContainer = hand,
                                                  .starSwipeEffectPref = describeSwipeTrail,
                                                  .trailEffectContainer = trails,
                                                  .monkey = monkey,
                                                  .gameType = ScreenNames::SortFruit});
    // The celebration is hooked on from outside, so the SwipeController needs to know nothing of
    // glows and sparkles. The sounds are held by a handle and checked at each answer, because they
    // are a separate object that may be gone by then.
    game.rightAnswer.add(&game, [sounds = Handle<SfxManager>(sounds)](Object& basket) {
        if (sounds) rejoice(basket, *sounds);
    });
}

}  // namespace Nimbrook
