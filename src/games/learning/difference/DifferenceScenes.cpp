// The two spot-the-difference places: the frozen yogurt shop, whose counter hangs on its wall in
// two copies, and the family album, open on the table at one page in two copies. One set of rules;
// each place says where its spots lie, what they show and what decorates each of its pictures.
#include <algorithm>
#include <array>

#include "analytics/AnalyticsNames.h"
#include "core/Look.h"
#include "core/motion/Liveliness.h"
#include "core/motion/Resident.h"
#include "games/learning/LearningScenes.h"
#include "games/learning/difference/GameProgressController.h"
#include "games/learning/difference/StdGameController.h"
#include "games/learning/difference/StdIceCreamAnalyticsTracker.h"
#include "games/learning/difference/StdSfxManager.h"
#include "games/learning/difference/StdSpots.h"
#include "platform/Runtime.h"
#include "platform/scene/ShapeLayout.h"

namespace Nimbrook {

namespace {

using Type = FtdItemController::Type;

constexpr int backdropOrder = -10;
constexpr int pictureOrder = 0;
constexpr int decorationOrder = 1;
constexpr int spotOrder = 2;
constexpr int circleOrder = 3;
constexpr int residentOrder = 4;

// The two copies, side by side, fill the play area between the header and the lanterns below.
constexpr float copyX = 330;
constexpr Vec2 copySize{640, 740};
constexpr Vec2 lampRowSize{760, 170};
constexpr Vec2 lampCell{110, 170};
constexpr float lampSpacing = 30;
constexpr Vec2 cordAt{0, 62};
// A spot is at least this large to the finger, whatever its picture.
constexpr float touchSize = 124;
// The copies, with what they lie on, stand between the header and the lanterns' cord.
constexpr float boardHighest = 360, boardLowest = -385;
// Whoever keeps the place stands whole beside the pictures, in a room at one side of them that
// is at least this wide. Where the screen is too narrow for it, the pictures draw a little smaller
// and move toward the other side, keeping this much air at that edge.
constexpr float keeperRoom = 230, farEdgeAir = 20;
// The keeper grows with the room beside the pictures, between these scales.
constexpr float besideScale = 0.85f, largestScale = 1.1f;
constexpr float widthAtFullSize = 320;
// How far above the screen's lower edge the feet stand.
constexpr float keeperLift = 12;
constexpr float swaySeconds = 3.2f;

struct Spot {
    Vec2 at;
    Picture left;
    // For a `show` pair, the other copy's picture.
    Picture right;
    float size = 110;
};

Spot hidden(Vec2 at, Picture picture, float size) {
    return {at, picture, {}, size};
}

Spot swapped(Vec2 at, Picture left, Picture right, float size) {
    return {at, left, right, size};
}

struct Decoration {
    Picture picture;
    Vec2 at;
    float width = 100;
    float turn = 0;
    // How far it swings to either side, on a breath of air, if at all.
    float sway = 0;
};

// Someone who lives in the place, at one side of the pictures.
struct Keeper {
    std::string picture;
    float side;
};

struct Place {
    Picture room;
    // What the two copies lie on, if anything; it stays as they slide.
    Picture board;
    // The width of the copies with what they lie on, and how far they reach above and below
    // their middle.
    float boardWidth = 2 * copyX + copySize.x;
    float boardTop = copySize.y / 2, boardBottom = copySize.y / 2;
    Picture copy;
    Keeper keeper;
    std::array<std::vector<Spot>, StdGameController::gameLevelMax> spots;
    std::array<std::vector<Decoration>, StdGameController::gameLevelMax> decorations;
    Decoration asset1;
    // Album spots are placed by their corner, and their circle goes to their middle.
    bool cornered = false;
    AudioClip intro;
    AudioClip music;
};

// The shop: four places on the shelf, three on the counter, two on its front.
constexpr Vec2 shelf1{-225, 160}, shelf2{-75, 160}, shelf3{75, 160}, shelf4{225, 160};
constexpr Vec2 counter1{-210, 22}, counter2{0, 22}, counter3{210, 22};
constexpr Vec2 front1{-190, -190}, front2{190, -190};
constexpr float onShelf = 130, onCounter = 140, onFront = 130;

Place shop() {
    return {
        .room = "yogurt-shop/room",
        .copy = "yogurt-shop/picture",
        .keeper = {"townsfolk/keeper", -1},
        .spots = {{{hidden(shelf1, "prop/ice-cream", onShelf),
                    swapped(shelf3, "prop/cupcake", "prop/shortcake", onShelf),
                    hidden(counter1, "prop/soft-ice-cream", onCounter),
                    swapped(counter3, "prop/strawberry", "prop/cherries", onCounter),
                    swapped(front1, "prop/red-heart", "prop/yellow-heart", onFront),
                    hidden(shelf4, "prop/lollipop", onShelf)},
                   {hidden(shelf2, "prop/doughnut", onShelf),
                    swapped(shelf4, "prop/honey-pot", "prop/teapot", onShelf),
                    hidden(counter2, "prop/shaved-ice", onCounter),
                    swapped(counter1, "prop/banana", "prop/grapes", onCounter),
                    hidden(front2, "prop/star", onFront), hidden(shelf1, "prop/cookie", onShelf)},
                   {hidden(shelf3, "prop/cup-with-straw", onShelf),
                    swapped(shelf2, "prop/red-apple", "prop/green-apple", onShelf),
                    hidden(counter3, "prop/bubble-tea", onCounter),
                    swapped(counter2, "prop/birthday-cake", "prop/cupcake", onCounter),
                    swapped(front1, "prop/purple-heart", "prop/blue-heart", onFront),
                    hidden(shelf4, "prop/lemon", onShelf)}}},
        .decorations =
            {{{{"prop/balloon", {-262, 232}, 60, -8, 5}, {"prop/balloon", {262, 232}, 60, 8, 5}},
              {{"prop/potted-plant", {-262, 232}, 62}, {"prop/potted-plant", {262, 232}, 62}},
              {{"prop/ribbon", {-262, 232}, 58, 0, 4}, {"prop/ribbon", {262, 232}, 58, 0, 4}}}},
        .asset1 = {"yogurt-shop/sign", {0, 255}, 96, 0, 2},
        .intro = "differences/intro-shop",
        .music = "differences/shop-music"};
}

// The album: sky, sand and grass of the photos, the birthday, and stickers on the page.
constexpr Vec2 seaSky{-225, 260}, seaSkyRight{-70, 260}, sand{-235, 135};
constexpr Vec2 gardenSky{235, 258}, grass{110, 125};
constexpr Vec2 partyLeft{-225, -110}, partyRight{225, -110};
constexpr Vec2 stickerLeft{-190, -300}, stickerRight{190, -300};
constexpr float inPhoto = 100, onPage = 104;

Place album() {
    return {.room = "family-album/room",
            .board = "family-album/cover",
            .boardWidth = 1400,
            .boardTop = 410,
            .boardBottom = 422,
            .copy = "family-album/page",
            .keeper = {"townsfolk/granny", 1},
            .spots = {{{swapped(seaSky, "prop/sun", "prop/sun-behind-cloud", inPhoto),
                        hidden(gardenSky, "prop/butterfly", inPhoto),
                        hidden(partyLeft, "prop/balloon", inPhoto),
                        swapped(stickerLeft, "prop/red-heart", "prop/blue-heart", onPage),
                        hidden(stickerRight, "prop/star", onPage),
                        hidden(sand, "prop/tropical-fish", inPhoto)},
                       {swapped(sand, "prop/tropical-fish", "prop/fish", inPhoto),
                        hidden(grass, "prop/tulip", inPhoto),
                        hidden(partyRight, "prop/wrapped-gift", inPhoto),
                        hidden(stickerRight, "prop/glowing-star", onPage),
                        swapped(gardenSky, "prop/bird", "prop/butterfly", inPhoto),
                        hidden(seaSkyRight, "prop/cloud", inPhoto)},
                       {swapped(grass, "prop/rose", "prop/sunflower", inPhoto),
                        hidden(partyLeft, "prop/party-popper", inPhoto),
                        swapped(partyRight, "prop/birthday-cake", "prop/shortcake", inPhoto),
                        hidden(stickerLeft, "prop/rainbow", onPage),
                        swapped(stickerRight, "prop/yellow-heart", "prop/green-heart", onPage),
                        hidden(seaSkyRight, "prop/kite", inPhoto)}}},
            .decorations = {{{{"family-album/tape", {-150, 318}, 100, -6},
                              {"family-album/tape", {150, 320}, 100, 5}},
                             {{"family-album/clip", {-40, 316}, 34},
                              {"family-album/clip", {270, 312}, 34}},
                             {{"family-album/leaf", {0, 48}, 56, 20},
                              {"family-album/leaf", {270, -320}, 52}}}},
            .asset1 = {"family-album/doodle", {0, -305}, 120},
            .cornered = true,
            .intro = "differences/intro-album",
            .music = "differences/album-music"};
}

// Where the copies and the keeper stand on this screen: the copies at full size where the keeper
// has room beside them, else a little smaller and moved away from the keeper's side.
struct Stage {
    float boardScale = 1;
    Vec2 boardAt{0};
    float keeperX = 0;
    float keeperScale = 1;
};

Stage stageFor(const Place& place) {
    const float halfWidth = canvasHeight * Screen::aspect() / 2;
    const float width = place.boardWidth;
    const float height = place.boardTop + place.boardBottom;
    Stage stage;
    stage.boardScale = std::min({1.f, (2 * halfWidth - keeperRoom - farEdgeAir) / width,
                                 (boardHighest - boardLowest) / height});
    const float free = halfWidth - width * stage.boardScale / 2;
    const float shift = std::max(0.f, keeperRoom - free);
    const float room = free + shift;
    const float middle = (place.boardTop - place.boardBottom) / 2 * stage.boardScale;
    stage.boardAt = {-place.keeper.side * shift, (boardHighest + boardLowest) / 2 - middle};
    stage.keeperX = place.keeper.side * (halfWidth - room / 2);
    stage.keeperScale = std::clamp(room / widthAtFullSize, besideScale, largestScale);
    return stage;
}

// A copy of the picture, its decorations and its candidate spots.
struct Copy {
    Handle<Object> container;
    // Where a press that misses every spot lands.
    Handle<Object> ground;
    Handle<Object> asset1;
    std::array<StdGameController::Spots, StdGameController::gameLevelMax> spots;
    std::array<std::vector<Handle<Object>>, StdGameController::gameLevelMax> decorations;
};

Object& decorate(Object& parent, const std::string& name, const Decoration& decoration) {
    auto& object = parent.child(name)
                       .at(decoration.at)
                       .turned(decoration.turn)
                       .ordered(decorationOrder)
                       .sized(decoration.width, decoration.width);
    object.image(decoration.picture).get<Image>()->keepAspect = true;
    if (decoration.sway > 0) Liveliness::sway(object, decoration.sway, swaySeconds);
    return object;
}

Object& addSpot(Object& copy, const std::string& name, const Spot& spot, Picture picture, Type type,
                bool cornered, float boardScale) {
    auto& object = copy.child(name).ordered(spotOrder).sized(spot.size, spot.size);
    object.image(std::move(picture)).get<Image>()->keepAspect = true;
    if (cornered) {
        object.pivoted(Anchor::topLeft).at(spot.at + Vec2(-spot.size, spot.size) * 0.5f);
        object.child("middle").at(Vec2(spot.size, -spot.size) * 0.5f);
    } else {
        object.at(spot.at);
    }
    object.touchable().get<Touchable>()->margin =
        std::max(0.f, (touchSize / boardScale - spot.size) / 2);
    object.button();
    object.add<FtdItemController>({.type = type});
    return object;
}

Copy addCopy(Object& board, const std::string& name, float x, const Place& place, bool isLeft,
             float boardScale, Handle<StdSfxManager> sounds) {
    Copy copy;
    auto& container = board.child(name).at(x, 0);
    copy.container = container;
    container.child("picture").ordered(pictureOrder).sprite(place.copy);
    // Presses that miss every spot land here.
    auto& ground =
        container.child("ground").sized(copySize.x, copySize.y).ordered(pictureOrder).touchable();
    ground.button().get<Button>()->givesWay = false;
    ground.add<ButtonWrongController>({.stdSfxManager = sounds});
    copy.ground = ground;
    copy.asset1 = decorate(container, "asset1", place.asset1);
    for (int level = 0; level < StdGameController::gameLevelMax; ++level) {
        for (std::size_t index = 0; index < place.decorations[level].size(); ++index) {
            copy.decorations[level].emplace_back(
                decorate(container, fmt::format("decoration{}-{}", level + 1, index),
                         place.decorations[level][index]));
        }
        for (std::size_t index = 0; index < place.spots[level].size(); ++index) {
            const auto& spot = place.spots[level][index];
            const Type type = spot.right ? Type::show : Type::hide;
            const Picture picture = isLeft || !spot.right ? spot.left : spot.right;
            copy.spots[level].emplace_back(addSpot(container,
                                                   fmt::format("spot{}-{}", level + 1, index), spot,
                                                   picture, type, place.cornered, boardScale));
        }
    }
    return copy;
}

// Cheers each difference found and shakes its head kindly at a press that finds nothing.
Resident& addKeeper(Object& canvas, const Keeper& keeper, const Stage& stage,
                    StdGameController& game, const std::vector<Handle<Object>>& grounds) {
    // Where it stands follows the screen's shape; it breathes and hops within.
    auto& figure = canvas.child("keeperStand")
                       .anchored(Anchor::bottom)
                       .at(stage.keeperX, keeperLift)
                       .scaled(stage.keeperScale)
                       .child("keeper")
                       .ordered(residentOrder)
                       .sprite(keeper.picture);
    // It stands beside the pictures and takes no touches of its own.
    auto& resident =
        figure.add<Resident>(Resident::Setup{.picture = keeper.picture, .hopHeight = 24});
    const Handle<Resident> self(&resident);
    game.found.add(&resident, [self] {
        if (self) self->cheer();
    });
    for (const auto& ground : grounds) {
        ground->get<Button>()->onClick.add(&resident, [self] {
            if (self) self->console();
        });
    }
    return resident;
}

Template lantern() {
    return [](Object& lamp) {
        lamp.sized(lampCell.x, lampCell.y);
        lamp.child("unlit").sprite("differences/lantern");
        auto& lit = lamp.child("lit").sprite("differences/lantern-lit");
        lamp.add<LampController>({.imageSolve = lit});
    };
}

Template circle() {
    return [](Object& circle) {
        circle.ordered(circleOrder).sprite("differences/circle");
        circle.add<SelectionCircleController>();
    };
}

void buildDifferenceScene(Object& scene, const Place& place) {
    auto& canvas = scene.canvas("differences");
    canvas.child("room").ordered(backdropOrder).sprite(place.room);
    addTracker<StdIceCreamAnalyticsTracker>(scene.child("analytics"));
    auto& sounds = scene.child("sounds").add<StdSfxManager>(
        {.bgMusic = place.music,
         .intro = place.intro,
         .listHintVoMale = {"differences/hint-boy"},
         .listHintVoFemale = {"differences/hint-girl"},
         .listExcellentMale = {"differences/praise1-boy", "differences/praise2-boy"},
         .listExcellentFemale = {"differences/praise1-girl", "differences/praise2-girl"},
         .listWrongAttemptsFemale = {"differences/wrong-girl"},
         .listWorngAttemptsMale = {"differences/wrong-boy"},
         .listKeepFetchingMale = {"differences/keep-looking-boy"},
         .listKeepFetchingFemale = {"differences/keep-looking-girl"},
         .congratsImageFinishedMale = "differences/picture-done-boy",
         .congratsImageFinishedFemale = "differences/picture-done-girl"});

    const Stage stage = stageFor(place);
    auto& board = canvas.child("board");
    if (place.board) board.child("cover").ordered(backdropOrder + 1).sprite(place.board);
    const Copy left =
        addCopy(board, "containerLeft", -copyX, place, true, stage.boardScale, sounds);
    const Copy right =
        addCopy(board, "containerRight", copyX, place, false, stage.boardScale, sounds);

    // The lanterns hang under the copies.
    auto& lamps = canvas.child("lampContainer")
                      .anchored(Anchor::bottom)
                      .pivoted(Anchor::bottom)
                      .sized(lampRowSize.x, lampRowSize.y);
    lamps.child("cord").at(cordAt).sprite("differences/cord");
    auto& row = lamps.child("lamps").stretched();
    row.add<Layout>(Layout::Setup{.cell = lampCell, .spacing = {lampSpacing, 0}});
    lamps.add<GameProgressController>(
        {.lampContainer = row, .lampPref = lantern(), .correctSfx = "fx/sparkle"});

    StdGameController::Setup game{.containerLeft = left.container,
                                  .containerRight = right.container,
                                  .asset1L = left.asset1,
                                  .asset1R = right.asset1,
                                  .selectionCirclePref = circle(),
                                  .lampContainer = lamps,
                                  .stdSfxManager = sounds,
                                  .circleOnSpotChild = place.cornered};
    for (int level = 0; level < StdGameController::gameLevelMax; ++level) {
        game.listItemsImageLeft[level] = left.spots[level];
        game.listItemsImageRight[level] = right.spots[level];
        game.listAssetsLevel[level] = left.decorations[level];
        for (const auto& decoration : right.decorations[level]) {
            game.listAssetsLevel[level].push_back(decoration);
        }
    }
    auto& controller = scene.child("game").add<StdGameController>(std::move(game));
    auto& stand = *addKeeper(canvas, place.keeper, stage, controller, {left.ground, right.ground})
                       .object()
                       .parent();
    // The copies and the keeper share the width; the copies move up and down on their own.
    layOutByShape(canvas, [&board, &lamps, &stand, place] {
        const Stage laid = stageFor(place);
        board.localPosition = laid.boardAt;
        board.scale = Vec2(laid.boardScale);
        lamps.localPosition.x = laid.boardAt.x;
        stand.localPosition.x = laid.keeperX;
        stand.scale = Vec2(laid.keeperScale);
    });
}

}  // namespace

void buildIceCreamDifferenceScene(Object& scene) {
    buildDifferenceScene(scene, shop());
}

void buildFamilyAlbumDifferenceScene(Object& scene) {
    buildDifferenceScene(scene, album());
}

}  // namespace Nimbrook
