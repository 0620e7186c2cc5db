// The tagine kitchen: a stove with its knob and the clay pot on the counter, a shelf on the wall
// where each stage's ingredients come in, the board beside the pot, and the child's avatar in its
// cooking hat behind the counter on the left, watching.
#include "analytics/Tracker.h"
#include "avatar/AvatarHeadController.h"
#include "core/motion/UIController.h"
#include "core/sound/MuteController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/kit/CookingStove.h"
#include "games/cooking/kit/CookingTrackers.h"
#include "games/cooking/tagine/TagineGame.h"
#include "games/cooking/tagine/TagineHelper.h"
#include "games/cooking/tagine/TagineParts.h"
#include "games/cooking/tagine/TaginePot.h"
#include "games/engines/GlobeController.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr int backdropOrder = -20;
// The value has to stay under counterOrder, or the avatar would be drawn in front of the counter
// that should cover its lower half.
constexpr int avatarOrder = -10;
constexpr int counterOrder = -5;
constexpr int spotOrder = 1;
constexpr int ovenOrder = 1;
// The pot is a stack seen from the front: back wall 3, liquid 4, pieces 5 with garnishes one above
// them, front wall 7, steam 8. Food looks as if it lies inside because its order falls between the
// two walls, so a new layer of food has to stay below potFrontOrder.
constexpr int potBackOrder = 3;
constexpr int liquidOrder = 4;
constexpr int contentOrder = 5;
constexpr int potFrontOrder = 7;
constexpr int steamOrder = 8;
constexpr int shelfOrder = 1;
constexpr int itemOrder = 3;
constexpr int boardOrder = 5;
constexpr int cutOrder = 6;
constexpr int stirrerOrder = 8;
constexpr int coverOrder = 10;
constexpr int jugOrder = 9;
constexpr int clockOrder = 12;
constexpr int spoonOrder = 14;

// Where things stand before the oil: the pot then moves 1.8 to the left with its stove.
constexpr Vec2 ovenAt{1.5f, -2.55f};
constexpr Vec2 potAt{1.5f, -1.35f};
constexpr Vec2 coverOnPot{1.5f, -1.32f};
constexpr Vec2 spotAt{-2.46f, -1.32f};
// The cover hint's two ends: from the middle of the cover on the pot to the top of the cover
// where it rests, which is how a finger carries it over.
constexpr Vec2 coverHintOnPot{1.5f, -0.42f}, coverHintAtSpot{-2.46f, 0.78f};
constexpr Vec2 knobOnOven{0, -0.9f};
// In each of these pairs the first place is on the screen and the second is beyond its edge.
// Shelf, board and jugs keep the same y in both, so the way between them is level, while the clock
// keeps its x and comes from above.
constexpr Vec2 shelfIn{5.7f, 0.95f}, shelfOut{14, 0.95f};
constexpr Vec2 boardIn{5.6f, -2.7f}, boardOut{14, -2.7f};
constexpr Vec2 jugIn{4.6f, -1.9f}, jugOut{13, -1.9f};
constexpr Vec2 clockIn{-2.6f, 3}, clockOut{-2.6f, 9};
// Over the pot where it ends up, and the two ends of a stroke there.
constexpr Vec2 stirrerIn{-0.1f, -1.05f}, stirrerOut{-0.1f, 9};
// The middle of the stroke is (-1 + 0.8) / 2 = -0.1, which is stirrerIn.x. If the stirrer's place
// over the pot changes, both ends have to shift by the same amount.
constexpr float strokeLeft = -1, strokeRight = 0.8f;
constexpr Vec2 spoonAt{2.6f, -2.5f};
// Behind the counter: its edge hides the avatar from the waist down.
constexpr Vec2 avatarIn{-6.9f, -2.1f}, avatarOut{-16, -2.1f}, avatarEating{5, -2.1f};
constexpr float avatarScale = 0.66f;

constexpr Vec2 moroccoOnTheMap{-22, -96};

// The first two entries are equal, so a step from one to the other shows no change in the pot. The
// liquid is built in emptyPot's colour, which is not in this list.
const std::vector<Color> liquidColors = {Color::rgb(0xF2C14E), Color::rgb(0xF2C14E),
                                         Color::rgb(0xE0A030), Color::rgb(0xC4622D),
                                         Color::rgb(0xD94F2B), Color::rgb(0x9C6B3C)};
const Color emptyPot = Color::rgb(0x6E2A15);

struct Ingredient {
    std::string name;
    Picture shelf;
    // This becomes the itemId of the piece on the shelf, and for a meat also of the piece in the
    // pot, so the two can be matched.
    int id;
};

// The board's vegetables, by item id: onion and garlic first, the rest for the second stage.
struct Vegetable {
    std::string name;
    Picture whole;
    // This is the stem of five picture names: "-cut-1" to "-cut-4" for the board and "-pile" for
    // the pot. For the onion they are salad/onion-cut-1 and so on, up to salad/onion-pile.
    std::string cutSheet;
};
// The index in this list serves as the item id on the shelf, on the board and in the pot. Changing
// the order therefore changes which stage a vegetable belongs to, as the stages are split by
// index.
const std::vector<Vegetable> vegetables = {
    {"onion", "prop/onion", "salad/onion"},       {"garlic", "prop/garlic", "tagine/garlic"},
    {"carrot", "prop/carrot", "salad/carrot"},    {"potato", "prop/potato", "tagine/potato"},
    {"chili", "prop/hot-pepper", "tagine/chili"},
};
// There is one spot for each vegetable, read by the same index and without a bounds check, so a
// sixth vegetable needs a sixth spot here.
const std::vector<Vec2> pileSpots = {
    {-0.7f, 0.05f}, {0.5f, 0.12f}, {-0.2f, 0.22f}, {0.75f, 0.2f}, {0.1f, -0.02f}};
constexpr int firstSecondStageVegetable = 2;

const std::vector<Ingredient> meats = {{"chicken", "prop/poultry-leg", 0},
                                       {"lamb", "prop/cut-of-meat", 1}};
const std::vector<Ingredient> spices = {{"cumin", "tagine/shaker-cumin", 0},
                                        {"paprika", "tagine/shaker-paprika", 1},
                                        {"chili-powder", "tagine/shaker-chili", 2},
                                        {"ras", "tagine/shaker-ras", 3}};

// Along the shelf, as many as a group has.
float shelfX(std::size_t index, std::size_t count, float spacing) {
    // The row is centred on 0: four spices 1.25 apart stand at -1.875, -0.625, 0.625 and 1.875.
    // Both numbers are turned into floats before the subtraction, since unsigned values would wrap
    // instead of going negative left of the middle. The count must be at least 1, because count -
    // 1 is still unsigned.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}

// The clip begins and ends at the same scale, so the loop has no jump. With 1, 1.15 and 0.7 the
// target grows until 0.35 s and is back to 1 at 0.7 s.
Clip pulse(Handle<Object> target, float from, float to, float seconds) {
    Clip clip;
    clip.track(target, Clip::scale, {{0, from}, {seconds / 2, to}, {seconds, from}}).looping();
    return clip;
}

// A hand that shows a drag from one place to another, again and again while it shows.
Object& dragHand(Object& scene, std::string name, Vec2 from, Vec2 to) {
    auto& hand = addHand(scene, std::move(name)).at(from);
    Clip clip;
    // The hand waits 0.3 s at the start, travels for one second, rests half a second at the end
    // and then jumps back as the loop restarts. The x and y keys must keep the same times, or the
    // path would no longer be a straight line.
    clip.track(hand, Clip::x, {{0, from.x}, {0.3f, from.x}, {1.3f, to.x}, {1.8f, to.x}})
        .track(hand, Clip::y, {{0, from.y}, {0.3f, from.y}, {1.3f, to.y}, {1.8f, to.y}})
        .looping();
    hand.add<Animator>(clip);
    return hand.inactive();
}

// The hand bobs between its place and 0.25 below it. The place is in the space of whichever object
// is passed as the scene: the knob's hand is given scene coordinates, while the hands on the cover
// and the done buttons are given local ones and move with their parent. It comes back inactive, so
// something else has to show it.
Object& tapHand(Object& scene, std::string name, Vec2 at) {
    auto& hand = addHand(scene, std::move(name)).at(at);
    Clip clip;
    // It may wait long for the child, over the stove: at the slow steps of the scenery.
    clip.track(hand, Clip::y, {{0, at.y - 0.25f}, {0.4f, at.y}, {0.8f, at.y - 0.25f}})
        .looping()
        .ambient();
    hand.add<Animator>(clip);
    return hand.inactive();
}

using Level = std::shared_ptr<Handle<TagineLevelController>>;

constexpr float doneButtonScale = 0.75f;

// Builds the button that ends the adding of one group's ingredients; a press passes the id on to
// the level's doneAdding. The buttons exist before the level does, so they hold the shared slot
// for its handle and look into it when pressed. Pressing with an empty slot does nothing.
// isBlocked reads the pot's maframehEntered at the time it is asked, and gives false if the pot is
// gone.
Object& doneButton(Object& group, Vec2 at, int id, const Handle<Tagine>& pot, const Level& game) {
    auto& button = group.child(fmt::format("btnDone{}", id))
                       .at(at)
                       .scaled(doneButtonScale)
                       .sprite("ui/button-green");
    button.child("icon").sprite("ui/ok");
    button.collider({1.4f, 1.4f});
    // The hand is a child of a button at scale 0.75, so it is enlarged by 1 / 0.75 to come out at
    // the same size as the other hands.
    tapHand(button, "done-hand", {0.35f, -0.85f}).scaled(1 / doneButtonScale);
    button.add<FoodShelfButton>({.id = id,
                                 .action =
                                     [game](int pressed) {
                                         if (*game) (*game)->doneAdding(pressed);
                                     },
                                 .isBlocked = [pot] { return pot && pot->maframehEntered; }});
    return button.inactive();
}

// Carries the handles that the builders need from one another. The slot for the game and the pot
// are filled first, then the board, then the shelf, because addShelf reads the other three.
struct Kitchen {
    Level game;
    Handle<Tagine> pot;
    Handle<TagineMaframeh> board;
    Handle<FoodShelf> shelf;
};

// Lays one cuttable of each vegetable on the same spot of the board, each built with hideOnAwake.
// The shelf may still be an empty handle at this point, as the shelf is built from the board; the
// caller sets it afterwards.
Handle<TagineMaframeh> addBoard(Object& scene, Handle<Object> hand, Handle<FoodShelf> shelf) {
    auto& board = scene.child("board").at(boardOut).sprite("salad/board", boardOrder);
    board.add<Collider>({.size = {3.8f, 2.2f}, .isTrigger = true});
    std::vector<Handle<CuttableItem>> cuttables;
    for (std::size_t id = 0; id < vegetables.size(); ++id) {
        const auto& vegetable = vegetables[id];
        // The frames are the whole vegetable followed by its four cuts, five in all. The list of
        // cutting sounds below also has five entries, with an empty one for the whole vegetable,
        // so both lists have to grow together.
        std::vector<Picture> frames{vegetable.whole};
        for (int cut = 1; cut <= 4; ++cut) {
            frames.emplace_back(fmt::format("{}-cut-{}", vegetable.cutSheet, cut));
        }
        auto& cut = board.child("cut-" + vegetable.name)
                        .at(0, 0.1f)
                        .scaled(1.1f)
                        .sprite(frames.front(), cutOrder)
                        .collider({2.8f, 1.5f});
        cut.add<AudioSource>();
        cuttables.emplace_back(&cut.add<BaseVegeItem>(CuttableItem::Setup{
            .itemId = static_cast<int>(id),
            .hideOnAwake = true,
            .cutFrames = frames,
            .cutAudios = {{}, "salad/cut-1", "salad/cut-2", "salad/cut-3", "salad/cut-1"},
            .secondLevelVege = static_cast<int>(id) >= firstSecondStageVegetable}));
    }
    return &board.add<TagineMaframeh>(Maframeh::Setup{.cuttableItems = cuttables,
                                                      .insideScreenVal = boardIn,
                                                      .outsideScreenVal = boardOut,
                                                      .handTut = hand,
                                                      .shelf = shelf});
}

// Builds the pot from its layers and hands the pieces it may show to Tagine in three lists. Wall,
// liquid, pieces and steam are children of one object, so moving the pot carries everything in it
// along.
Handle<Tagine> addPot(Object& scene) {
    auto& pot = scene.child("tagine").at(potAt);
    pot.child("back").sprite("tagine/pot-back", potBackOrder);
    auto& liquid = pot.child("liquid").at(0, -0.45f).sprite("tagine/liquid", liquidOrder);
    liquid.get<Sprite>()->color = emptyPot;
    pot.child("front").at(0, 0.05f).sprite("tagine/pot-front", potFrontOrder);

    // Each list is filled in id order, so a piece's index equals its itemId: 0 to 4 for the
    // vegetables, 0 and 1 for the meats, 0 to 12 for the garnishes.
    std::vector<Handle<CookedItem>> slices, meatsInPot, garnishes;
    for (std::size_t id = 0; id < vegetables.size(); ++id) {
        const auto& vegetable = vegetables[id];
        auto& pile = pot.child("pile-" + vegetable.name)
                         .at(pileSpots[id])
                         .scaled(0.8f)
                         .sprite(vegetable.cutSheet + "-pile", contentOrder);
        slices.emplace_back(&pile.add<CookedItem>({.itemId = static_cast<int>(id)}));
    }
    for (const auto& meat : meats) {
        auto& shown = pot.child("in-pot-" + meat.name)
                          .at(0, 0.12f)
                          .scaled(0.8f)
                          .sprite(fmt::format("tagine/{}-raw", meat.name), contentOrder);
        // The two pictures are the raw and the cooked state, in that order; the sprite above
        // starts with the same raw picture.
        shown.add<CookedItem>({.itemId = meat.id,
                               .cookingState = {fmt::format("tagine/{}-raw", meat.name),
                                                fmt::format("tagine/{}-cooked", meat.name)}});
        meatsInPot.emplace_back(shown.get<CookedItem>());
    }
    // Three sprigs of parsley, three slices of lemon and seven olives, each where it lands.
    for (int id = 0; id < 13; ++id) {
        // Ids 0 to 2 are parsley, 3 to 5 lemon and 6 to 12 olives. addShelf uses the same split
        // for the pieces the child drags, so a change here without one there would make a lemon
        // slice land as something else.
        const char* picture = id < 3   ? "tagine/parsley"
                              : id < 6 ? "tagine/lemon-slice"
                                       : "tagine/olive";
        // Seven pieces make a row, 0.37 apart from -1.1 to 1.12. Ids from 7 on start again at the
        // left, shifted by 0.18 so that they fall between the first ones: id 7 stands at -0.92.
        const float x = -1.1f + 0.37f * static_cast<float>(id % 7) + (id >= 7 ? 0.18f : 0);
        // The remainder runs 0, 3, 2, 1 and repeats, so neighbours get the heights 0.28, -0.2,
        // -0.04 and 0.12 instead of lying in a line.
        const float y = 0.28f - 0.16f * static_cast<float>((id * 3) % 4);
        // The turn is worked out from the id, so the scatter looks uneven but is the same in every
        // game: -30 for id 0, 7 for id 1, -16 for id 2, and never outside -30 to 29.
        auto& shown = pot.child(fmt::format("garnish{}", id))
                          .at(x, y)
                          .turned(static_cast<float>(id * 37 % 60) - 30)
                          .sprite(picture, contentOrder + 1);
        garnishes.emplace_back(&shown.add<CookedItem>({.itemId = id}));
    }

    auto& steam = pot.child("steam").at(0, 0.6f).faded(0.55f).inactive();
    steam.ordered(steamOrder);
    steam.add<Particles>(Particles::Setup{.pictures = {"ui/puff"},
                                          .colors = {Color::rgb(0xFFFFFF)},
                                          .rate = 5,
                                          .lifetime = {1.8f, 2.6f},
                                          .speed = {50, 80},
                                          .angle = {80, 100},
                                          .width = {24, 40},
                                          .area = {2.4f, 0.2f},
                                          .endScale = 3});
    // The pot's area is a trigger that takes no touches, so it can sense what is brought over it
    // without catching the finger meant for something else there.
    pot.add<Collider>(
        {.size = {2.6f, 1.6f}, .offset = {0, 0.3f}, .isTrigger = true, .takesTouches = false});
    pot.add<AudioSource>();
    return &pot.add<Tagine>({.mainLiquid = liquid,
                             .liquidParticles = steam,
                             .liquidColor = liquidColors,
                             .slicesItems = slices,
                             .meatItems = meatsInPot,
                             .otherIngredientItems = garnishes});
}

// Large enough for a small finger on every screen, unless it lies among many.
constexpr float fingerSized = 1.6f;

// The collider is given in the item's own space and is scaled with it, so the wanted size is
// divided by the scale first. At scale 1.3 a touch of 1.6 becomes about 1.23 here and is 1.6 again
// on the shelf. A scale of 0 is not allowed for.
Object& shelfItem(Object& group, const std::string& name, Picture picture, Vec2 at, float scale,
                  float touch = fingerSized) {
    return group.child(name)
        .at(at)
        .scaled(scale)
        .sprite(std::move(picture), itemOrder)
        .collider(Vec2(touch / scale));
}

// Builds the shelf with one inactive group per stage, in this order: onion and garlic, meats,
// spices, the other vegetables, garnishes. The pot and the board must already be in the kitchen,
// since the items and buttons take their handles here and would not notice a later change.
Handle<FoodShelf> addShelf(Object& scene, Kitchen& kitchen, Handle<Object> hand) {
    auto& shelf = scene.child("shelf").at(shelfOut);
    shelf.child("plank").at(0, -0.45f).sprite("tagine/shelf", shelfOrder);
    std::vector<Handle<Object>> groups;
    for (int group = 0; group < 5; ++group) {
        groups.emplace_back(shelf.child(fmt::format("group{}", group)).inactive());
    }
    // The shelf's own component comes before the items, because the vegetables below are given a
    // handle to it.
    auto& foodShelf = shelf.add<FoodShelf>({.instances = groups,
                                            .insideScreenVal = shelfIn,
                                            .outsideScreenVal = shelfOut,
                                            .handTut = hand});
    // The place is relative to the shelf. With the shelf at shelfIn the button stands at 5.7 + 2.1
    // = 7.8 and 0.95 - 1.35 = -0.4, below the plank.
    const Vec2 button{2.1f, -1.35f};

    for (int id = 0; id < 2; ++id) {
        shelfItem(*groups[0], vegetables[id].name, vegetables[id].whole,
                  {shelfX(id, 2, 1.9f), 0.4f}, 1.3f)
            .add<IngredientItem>({.itemId = id, .board = kitchen.board, .shelf = foodShelf});
    }
    doneButton(*groups[0], button, 0, kitchen.pot, kitchen.game);

    for (std::size_t index = 0; index < meats.size(); ++index) {
        shelfItem(*groups[1], meats[index].name, meats[index].shelf,
                  {shelfX(index, meats.size(), 2), 0.45f}, 1.4f)
            .add<MeatItem>(ItemViewBase::Setup{.itemId = meats[index].id});
    }

    // The shakers have their own narrower collider instead of shelfItem's: 1 wide at a spacing of
    // 1.25, which leaves a gap of 0.25 between neighbours.
    for (std::size_t index = 0; index < spices.size(); ++index) {
        auto& shaker = groups[2]
                           ->child(spices[index].name)
                           .at(shelfX(index, spices.size(), 1.25f), 0.55f)
                           .sprite(spices[index].shelf, itemOrder);
        shaker.add<Collider>({.size = {1, 1.3f}, .isTrigger = true});
        shaker.add<AudioSource>({.clip = "salad/shake"});
        shaker.add<FlavourItem>(ItemViewBase::Setup{.itemId = spices[index].id});
    }
    doneButton(*groups[2], button, 1, kitchen.pot, kitchen.game);

    for (int id = firstSecondStageVegetable; id < static_cast<int>(vegetables.size()); ++id) {
        // The vegetable ids go on from the first stage, but the row starts at its left end, so id
        // 2 becomes place 0. The row is laid out for three; another vegetable in this stage needs
        // that count changed too.
        const auto index = static_cast<std::size_t>(id - firstSecondStageVegetable);
        shelfItem(*groups[3], vegetables[id].name, vegetables[id].whole,
                  {shelfX(index, 3, 1.6f), 0.4f}, 1.3f)
            .add<IngredientItem>({.itemId = id, .board = kitchen.board, .shelf = foodShelf});
    }
    // The id is 4 although the group's index is 3. The level tells the buttons apart by this
    // number, so it must not be replaced by the index.
    doneButton(*groups[3], button, 4, kitchen.pot, kitchen.game);

    // The garnishes: parsley and lemon slices on the shelf, olives in a dish below it.
    auto& garnish = *groups[4];
    for (int id = 0; id < 6; ++id) {
        const char* picture = id < 3 ? "tagine/parsley" : "tagine/lemon-slice";
        // Six pieces stand 0.85 apart and get a touch area of 0.85, so neighbouring areas meet
        // without overlapping. The full finger size would let one piece take the touches of the
        // next.
        shelfItem(garnish, fmt::format("garnish-{}", id), picture,
                  {shelfX(static_cast<std::size_t>(id), 6, 0.85f), 0.25f}, 1.4f, 0.85f)
            .add<OtherIngredients>(ItemViewBase::Setup{.itemId = id});
    }
    auto& dish =
        garnish.child("olive-dish").at(-0.6f, -3.1f).sprite("tagine/olive-dish", itemOrder - 1);
    for (int id = 6; id < 13; ++id) {
        const int slot = id - 6;
        // The olives lie 0.45 apart with areas just as wide. Every second one is raised by 0.1, so
        // they look heaped rather than lined up.
        shelfItem(dish, fmt::format("garnish-{}", id), "tagine/olive",
                  {shelfX(static_cast<std::size_t>(slot), 7, 0.45f),
                   0.05f + 0.1f * static_cast<float>(slot % 2)},
                  1.6f, 0.45f)
            .add<OtherIngredients>(ItemViewBase::Setup{.itemId = id});
    }
    return &foodShelf;
}

Clip wobble(Handle<Object> cover, bool on) {
    Clip clip;
    if (on) {
        clip.track(cover, Clip::rotation, {{0, 0}, {0.08f, 4}, {0.16f, -4}, {0.24f, 0}, {0.8f, 0}})
            .looping();
    } else {
        clip.track(cover, Clip::rotation, {{0, 0}});
    }
    return clip;
}

}  // namespace

// Builds the kitchen from the back to the front, with much of it waiting off the screen or
// inactive, and ties the parts together by handles. The order matters: a part comes after those
// named in its setup, so the level comes after the props and the helper after the level. Play
// begins when the globe at the end reports its arrival and calls StartGame.
void buildTagineScene(Object& scene) {
    TagineLevelController::AdjustCameraPerAspect();
    scene.child("kitchen").ordered(backdropOrder).add<Backdrop>("tagine/kitchen");
    scene.child("counter").sprite("tagine/counter", counterOrder);

    auto& music = scene.child("music").add<AudioSource>(
        {.clip = "tagine/music", .loop = true, .playOnEnable = true});
    scene.child("sounds").add<MuteController>(music);
    auto& uiSounds = scene.child("ui-sounds");
    uiSounds.add<AudioSource>();
    uiSounds.add<UIController>();
    addTracker<TagineAnalyticsTracker>(scene.child("analytics"));

    // The lines are handed over as a plain list. One inserted in the middle shifts the index of
    // all that follow it.
    std::vector<GenderedClip> commands;
    for (const char* line : {"light", "open", "oil", "onion", "tap-board", "meat", "cover",
                             "spices", "water", "cover-again", "vegetables", "tap-board-again",
                             "cover-stirred", "garnish", "oven-off", "taste"}) {
        commands.emplace_back(std::string("tagine/") + line);
    }
    auto& voice = scene.child("commands").add<TagineVoiceCommands>(commands);

    auto& character = scene.child("character").at(avatarOut).scaled(avatarScale);
    addAvatar(character).object().ordered(avatarOrder);
    // The collider is scaled with the character: its middle, 5 up in local space, is 5 * 0.66 =
    // 3.3 above the character's place. The spoon's hint below aims at that height.
    character.add<Collider>({.size = {4, 4.4f}, .offset = {0, 5}, .isTrigger = true});
    character.add<AudioSource>();
    auto& eater = character.add<TagineCharacter>({.insideScreenVal = avatarIn,
                                                  .outsideScreenVal = avatarOut,
                                                  .endScreenVal = avatarEating,
                                                  .eatingSfx = {"salad/chew-1", "salad/chew-2"},
                                                  .postEatingSfx = {"tagine/hot", "tagine/yucky"}});

    // The stove, and the knob on its front.
    const auto stove = addStove(
        scene,
        {.at = ovenAt, .order = ovenOrder, .flamesOrder = potFrontOrder + 1, .knobAt = knobOnOven});
    auto& oven = stove.oven;
    auto& ovenKey = stove.knobHolder;
    auto& knob = stove.knob;
    // The pulse sits on the knob's holder and is switched off at first, so it has to be enabled
    // before the knob calls for attention this way.
    ovenKey.add<Animator>(pulse(ovenKey, 1, 1.15f, 0.7f)).setEnabled(false);
    // The hand belongs to the scene and not to the stove, so its place is added up in full: 1.65
    // across and -2.55 - 0.9 - 0.35 = -3.8 up.
    auto& knobHand = tapHand(scene, "knob-hand", ovenAt + knobOnOven + Vec2(0.15f, -0.35f));
    knob.add<Collider>({.size = Vec2(fingerSized)});
    knob.add<AudioSource>();
    // A ring that breathes round the knob until it is first turned.
    auto& ring = knob.child("ring").scaled(1.25f).sprite("ui/ring", potFrontOrder + 2);
    ring.opacity = 0.8f;
    // A breath, at the slow steps of the scenery: the screen around it is drawn less often.
    Clip breath = pulse(ring, 1.15f, 1.4f, 1.4f);
    breath.ambient();
    ring.add<Animator>(std::move(breath));
    knob.add<OvenKey>({.ovenAnimator = stove.fire, .handTut = knobHand});

    // The slot for the level is made empty here and filled once the level exists. The done
    // buttons, the clock and the globe share it through copies of the pointer, so filling it once
    // reaches them all; until then their callbacks find it empty and do nothing.
    Kitchen kitchen{.game = std::make_shared<Handle<TagineLevelController>>()};
    const Level game = kitchen.game;
    kitchen.pot = addPot(scene);

    auto& spot = scene.child("spot").at(spotAt).sprite("tagine/trivet", spotOrder).inactive();
    spot.add<Collider>(
        {.size = {2.8f, 1.6f}, .offset = {0, 0.6f}, .isTrigger = true, .takesTouches = false});
    spot.add<TagineCoverSpotPoint>();
    // This hand has no clip of its own, unlike those from dragHand; the cover gets it along with
    // the two ends of the way to show.
    auto& coverHand = addHand(scene, "cover-hand").inactive();
    auto& cover = scene.child("cover").at(coverOnPot).sprite("tagine/cover", coverOrder);
    auto& coverTapHand = tapHand(cover, "cover-tap-hand", {0.35f, 1.2f});
    // The cover's origin is at its rim, so the area is raised by half its height and reaches from
    // 0 to 2.2 above it.
    cover.add<Collider>({.size = {3.4f, 2.2f}, .offset = {0, 1.1f}});
    cover.add<AudioSource>({.clip = "tagine/lid"});
    cover.add<Animator>()
        .state("still", wobble(cover, false))
        .state("shaking", wobble(cover, true))
        .when("Shake", "shaking", 1)
        .when("Shake", "still", 0);
    auto& tagineCover = cover.add<TagineCover>({.tagine = kitchen.pot,
                                                .tagineCoverPlacementSpot = spot,
                                                .handTut = coverHand,
                                                .hintOnPot = coverHintOnPot,
                                                .hintAtSpot = coverHintAtSpot,
                                                .coverHandTut = coverTapHand});

    auto& shelfHand = addHand(scene, "shelf-hand").inactive();
    auto& boardHand = addHand(scene, "board-hand").at(boardIn).inactive();
    // Board and shelf need each other. The board is built with an empty shelf, the shelf is built
    // from the board, and the lines after that close the circle. Without them the board would keep
    // an empty handle.
    kitchen.board = addBoard(scene, boardHand, {});
    kitchen.shelf = addShelf(scene, kitchen, shelfHand);
    kitchen.board->shelf = kitchen.shelf;
    kitchen.board->dish = &kitchen.pot->object();

    auto& oilHand = dragHand(scene, "oil-hand", jugIn, potAt + Vec2(0.6f, 0.6f));
    // The touch area is on the outer object and the picture on a child. The spill clip turns the
    // child alone, so tilting the bottle leaves the area and the dragged position as they are.
    auto& oil = scene.child("oil").at(jugOut).collider({fingerSized, 2.4f});
    auto& bottle = oil.child("bottle").sprite("salad/oil-jug", jugOrder);
    oil.add<AudioSource>({.clip = "salad/pour"});
    oil.add<Animator>()
        .state("rest",
               [&] {
                   Clip clip;
                   clip.track(bottle, Clip::rotation, {{0, 0}});
                   return clip;
               }())
        .state("spill",
               [&] {
                   Clip clip;
                   clip.track(bottle, Clip::rotation, {{0, 0}, {0.35f, 100}});
                   return clip;
               }())
        .when("Spill", "spill", 1)
        .when("Spill", "rest", 0);
    auto& oilJug = oil.add<TagineOilJug>(
        OilJug::Setup{.insideScreenVal = jugIn, .outsideScreenVal = jugOut, .handTut = oilHand});

    // By the time of the water the pot has moved 1.8 to the left. The hint again ends 0.6 to the
    // right of the pot, as the oil's does, so it is -1.8 + 0.6 = -1.2 from the starting place.
    auto& waterHand = dragHand(scene, "water-hand", jugIn, potAt + Vec2(-1.2f, 0.6f));
    auto& water = scene.child("water").at(jugOut).collider({1.6f, 2.4f});
    auto& pitcher = water.child("pitcher").sprite("tagine/water-jug", jugOrder);
    auto& stream = pitcher.child("stream").at(-0.6f, 1.1f).ordered(jugOrder);
    stream.add<Particles>(Particles::Setup{.pictures = {"ui/bubble"},
                                           .colors = {Color::rgb(0x8FDCF7)},
                                           .rate = 30,
                                           .lifetime = {0.3f, 0.5f},
                                           .speed = {80, 140},
                                           .angle = {240, 260},
                                           .width = {16, 26},
                                           .gravity = {0, -900},
                                           .playOnEnable = true});
    // The bubbles start whenever this object becomes active, so it has to be inactive until the
    // water is poured.
    stream.inactive();
    // This animator listens to "WaterSpill", while the oil's listens to "Spill"; in both, 1 tips
    // the jug and 0 sets it upright.
    water.add<Animator>()
        .state("rest",
               [&] {
                   Clip clip;
                   clip.track(pitcher, Clip::rotation, {{0, 0}})
                       .track(stream, Clip::opacity, {{0, 0}});
                   return clip;
               }())
        .state("spill",
               [&] {
                   Clip clip;
                   clip.track(pitcher, Clip::rotation, {{0, 0}, {0.35f, 70}});
                   return clip;
               }())
        .when("WaterSpill", "spill", 1)
        .when("WaterSpill", "rest", 0);
    water.add<AudioSource>({.clip = "tagine/pour"});
    auto& waterJug = water.add<WaterJug>(
        {.insideScreenVal = jugIn, .outsideScreenVal = jugOut, .handTut = waterHand});

    auto& clock = addCookingClock(
        scene, {.insideScreenVal = clockIn, .outsideScreenVal = clockOut, .rung = [game] {
                    if (*game) (*game)->clockRang();
                }});
    clock.object().ordered(clockOrder);

    // Two empty objects mark the ends of a stroke for the level, at the height where the stirrer
    // works.
    auto& leftBound = scene.child("leftBound").at(strokeLeft, stirrerIn.y);
    auto& rightBound = scene.child("rightBound").at(strokeRight, stirrerIn.y);
    auto& stirHand =
        dragHand(scene, "stir-hand", stirrerIn + Vec2(-0.6f, 0.2f), stirrerIn + Vec2(0.9f, 0.2f));
    auto& stirrer =
        scene.child("stirrer").at(stirrerOut).scaled(1.5f).sprite("tagine/stirrer", stirrerOrder);
    stirrer.collider({1.2f, 2.4f}, {0, 0.9f});
    auto& mixer = stirrer.add<ContentMixer>(
        {.insideScreenVal = stirrerIn, .outsideScreenVal = stirrerOut, .handTut = stirHand});
    stirrer.inactive();

    // The hand ends 3.3 above the avatar's eating place, at the middle of its collider, and not at
    // its feet.
    auto& spoonHand = dragHand(scene, "spoon-hand", spoonAt, avatarEating + Vec2(0, 3.3f));
    auto& spoon =
        scene.child("spoon").at(spoonAt).scaled(1.2f).sprite("tagine/spoon-full", spoonOrder);
    spoon.add<Collider>({.size = {1, 2.5f}});
    auto& food = spoon.add<TagineSpoon>(CookedFood::Setup{
        .handTut = spoonHand, .emptySpoon = "salad/spoon-empty", .eater = character});
    spoon.inactive();

    auto& level = scene.child("level").add<TagineLevelController>(
        {.oilJug = oilJug,
         .waterJug = waterJug,
         .foodShelf = kitchen.shelf,
         .maframeh = kitchen.board,
         .ovenKey = ovenKey,
         .timerClock = clock,
         .tagineCover = tagineCover,
         .tagine = kitchen.pot,
         .oven = oven,
         .tagineCharacter = eater,
         .leftBound = leftBound,
         .rightBound = rightBound,
         .Food = food,
         .mixer = mixer,
         .commands = voice,
         .introAudio = GenderedClip::neutral("tagine/intro"),
         .timers = {0, 5, 5, 5}});
    *game = &level;

    // The search has to include inactive objects: the buttons and the groups that hold them are
    // all inactive at this point.
    std::vector<Handle<Object>> doneButtons;
    for (const auto& button :
         kitchen.shelf->object().getAllInChildren<FoodShelfButton>(Search::includeInactive)) {
        doneButtons.emplace_back(&button->object());
    }
    character.add<TagineHelper>(
        {.cook = character.getInChildren<AvatarHeadController>(),
         .hints = {coverHand, shelfHand, boardHand, oilHand, waterHand, stirHand, spoonHand},
         .doneButtons = doneButtons,
         .knobHand = knobHand});

    // The callback tests the slot first, so an arrival with no level present starts nothing.
    addTravelGlobe(
        scene, {.destination = moroccoOnTheMap, .landmark = "tagine/landmark", .onArrived = [game] {
                    if (*game) (*game)->StartGame();
                }});
}

}  // namespace Nimbrook
