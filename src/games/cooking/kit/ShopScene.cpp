/*
 * Builds the common part of a food shop's counter out of scene objects and hands back handles to
 * them. `addShopCounter` calls the other builders in turn and gathers their results in one
 * `ShopCounterParts`; it adds no controller, so the parts do nothing together until a shop adds
 * one and `wireOrderBubble` ties the bubble to it. The camera must have its counter size before
 * the bubble is built, since the bubble, its pictures and their open places are all measured from
 * that size. What has to wait for its moment starts off screen, at scale zero, transparent or
 * inactive.
 */
#include "games/cooking/kit/ShopScene.h"

#include "avatar/AvatarHeadController.h"
#include "core/motion/UIController.h"
#include "core/sound/MuteController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/kit/CookingTools.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ShapeLayout.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

namespace {

constexpr float openScale = 3;
// The camera size at which the bubble is drawn as laid out. At 6 instead of 5, `grow` is 1.2 and
// the bubble, its pictures and their distances are a fifth larger, so they look the same on the
// screen.
constexpr float restingCameraSize = 5;
constexpr float pictureScale = 0.5f;
constexpr int faderOrderBelowBubble = 10;
constexpr float buttonSize = 150;
constexpr float iconSize = 90;
constexpr float pointerX = -215;

}  // namespace

// Each name gets a group that starts outside, with its crate and its items as children, so that
// sliding the group carries everything on it. Shelves keep the order of `names`, which is the
// number that `shelfOf` refers to.
Handle<ShelfSlides> addShopShelves(Object& scene, const ShopShelves& layout) {
    auto& holder = scene.child("shelves");
    holder.add<AudioSource>();
    std::vector<Handle<AnimateObject>> shelves;
    for (int shelf = 0; shelf < static_cast<int>(layout.names.size()); ++shelf) {
        auto& group =
            holder.child(layout.names[static_cast<std::size_t>(shelf)]).at(layout.outsideScreenVal);
        group.child("crate")
            .at(0, -0.2f)
            .scaled(layout.crateScale)
            .sprite(layout.crate, layout.crateOrder);
        shelves.emplace_back(&group.add<AnimateObject>(
            AnimateObject::Setup{.insideScreenValue = layout.insideScreenVal,
                                 .outsideScreenValue = layout.outsideScreenVal,
                                 .animateSpeed = 0.6f,
                                 // No overshoot: a shelf that swung past its place would
                                 // drop its items on the dish.
                                 .ease = Ease::OutCubic}));
        // Ids are gathered in rising order, and that order decides who gets which spot: with
        // `shelfOf` {0, 1, 0}, shelf 0 holds ids 0 and 2. An id whose number matches no shelf is
        // not added.
        std::vector<int> ids;
        for (int id = 0; id < static_cast<int>(layout.shelfOf.size()); ++id) {
            if (layout.shelfOf[static_cast<std::size_t>(id)] == shelf) ids.push_back(id);
        }
        // The first list with enough room wins, so the lists belong in order from small to large.
        // With lists of 3 and 5 spots, four items take the second and leave its last spot empty.
        const auto fits = std::ranges::find_if(
            layout.spots, [&](const auto& spots) { return spots.size() >= ids.size(); });
        // Without a list that is large enough the last one serves, and the items beyond its spots
        // are left out. `spots` must hold at least one list, or `back()` has nothing to return.
        const auto& spots = fits != layout.spots.end() ? *fits : layout.spots.back();
        for (std::size_t index = 0; index < ids.size() && index < spots.size(); ++index) {
            layout.addItem(group, ids[index], spots[index]);
        }
    }
    return &holder.add<ShelfSlides>(ShelfSlides::Setup{
        .shelves = shelves, .sliderIn = layout.sliderIn, .sliderOut = layout.sliderOut});
}

// The setup is taken by value because the mouth is filled in here before it is moved into the
// component. The collider, the mouth and the avatar are children or parts of the scaled object, so
// their measures are in the customer's units and walk along with them.
Handle<ShopCustomer> addShopCustomer(Object& scene, ShopCustomer::Setup setup, float scale,
                                     int order, std::optional<Vec2> mouth) {
    auto& customer = scene.child("customer").at(setup.outsideScreenVal).scaled(scale);
    addAvatar(customer).object().ordered(order);
    customer.add<Collider>({.size = {3.4f, 4.6f}, .offset = {0, 5}, .isTrigger = true});
    customer.add<AudioSource>();
    // Without a mouth, `eatingOffset` stays as the caller set it.
    if (mouth) setup.eatingOffset = customer.child("mouth").at(*mouth);
    return &customer.add<ShopCustomer>(std::move(setup));
}

// Two sets of places are made for the order: the small one in the bubble, and the open one across
// the screen. The pictures' spots are kept in the holder's units, so one set of spots serves both,
// each with its own holder scale.
ShopBubbleParts addShopBubble(Object& scene, const ShopBubble& layout) {
    // The same size on every screen, and the tail where it was.
    const float grow = camera().size / restingCameraSize;
    const float popped = OrderBubble::Setup{}.poppedScale * grow;
    // Grows the bubble away from its tail, which stays by the face. With the tail at (-5, 1), the
    // middle at (-2, 3) and `grow` 1.2, the middle moves to (-1.4, 3.4).
    const Vec2 at = layout.tail + (layout.at - layout.tail) * grow;
    auto& bubble =
        scene.child("bubble").at(at).scaled(0).sprite(layout.sheet + "/speech", layout.order);
    // The collider is scaled with the bubble, so the area is divided by the popped scale to come
    // out in world units once the bubble has popped. `grow` cancels out, and the size holds on
    // other screens too.
    bubble.add<Collider>({.size = layout.tapArea * grow / popped});
    // The same bubble, which holds the order once it has been opened and closed.
    auto& card = scene.child("order-card")
                     .at(at)
                     .scaled(popped)
                     .sprite(layout.sheet + "/speech", layout.order);
    card.opacity = 0;
    const float holderScale = layout.pictureSize * grow / pictureScale;
    const float open = openScale * grow;
    auto& holder = scene.child("order").at(at).scaled(holderScale).ordered(layout.order + 10);
    std::vector<Handle<Object>> pictures, finals;
    // Rounded up, so that a last row that is not full still counts: 3 pictures in 2 columns make 2
    // rows. `columns` must not be zero.
    const int rows = (layout.pictures + layout.columns - 1) / layout.columns;
    for (int index = 0; index < layout.pictures; ++index) {
        const int row = index / layout.columns;
        // A short last row is centred by its own number of pictures. Of 3 pictures in 2 columns,
        // the first is at (-0.5, 0.5) and the third, alone in its row, at (0, -0.5).
        const int inRow = std::min(layout.columns, layout.pictures - row * layout.columns);
        const Vec2 cell{
            static_cast<float>(index % layout.columns) - static_cast<float>(inRow - 1) / 2,
            static_cast<float>(rows - 1) / 2 - static_cast<float>(row)};
        // From world distance to the holder's units; `grow` cancels here as well. With the default
        // sizes two neighbours are 1.55 / 2.8, about 0.55, apart.
        const Vec2 spot = cell * (layout.cell * grow / holderScale);
        pictures.emplace_back(holder.child(fmt::format("wish-{}", index))
                                  .at(spot)
                                  .scaled(pictureScale)
                                  .sprite(Picture(), layout.order + 10 + index));
        // These are children of the scene, not of the holder, so the holder's open place and scale
        // are worked in by hand. They must agree with `finalHolderPos` and `finalHolderScale`
        // below.
        finals.emplace_back(scene.child(fmt::format("wish-spot-{}", index))
                                .at(Vec2(0, layout.openY) + spot * open));
    }
    auto& side = scene.child("order-side").at(at).scaled(holderScale);
    // The same size after a change of the screen's shape too; the bubble's controller follows.
    std::vector<Vec2> spots;
    // Copied as plain values now, so the layout below does not depend on where the pictures are
    // moved later.
    for (const auto& picture : pictures) spots.push_back(picture->localPosition);
    layOutByShape(bubble, [&bubble, &card, &side, finals, spots, layout] {
        const float grown = camera().size / restingCameraSize;
        const Vec2 there = layout.tail + (layout.at - layout.tail) * grown;
        bubble.localPosition = card.localPosition = side.localPosition = there;
        card.scale = Vec2(OrderBubble::Setup{}.poppedScale * grown);
        side.scale = Vec2(layout.pictureSize * grown / pictureScale);
        for (std::size_t index = 0; index < finals.size(); ++index) {
            // The same sum as when the places were built, with the camera's new size.
            finals[index]->localPosition = Vec2(0, layout.openY) + spots[index] * openScale * grown;
        }
    });
    auto& fader = scene.child("fader")
                      .sized(40, 24)
                      .fill(Color::rgb(0x321B41))
                      .ordered(layout.order - faderOrderBelowBubble)
                      .inactive();
    auto& hand = addHand(scene, "bubble-hand").inactive();
    // `innerItems` and `itemFinalPosition` go together index by index: picture 2 opens to place 2.
    auto& made =
        bubble.add<OrderBubble>(OrderBubble::Setup{.innerItems = pictures,
                                                   .innerHolder = holder,
                                                   .itemFinalPosition = finals,
                                                   .finalHolderPos = {0, layout.openY},
                                                   .finalHolderScale = Vec2(open),
                                                   .secondPlacementPoint = side,
                                                   .sideTapArea = layout.tapArea * grow / popped,
                                                   .sideTapOffset = {},
                                                   .bubbleShadow = card,
                                                   .shadowShown = 1,
                                                   .fader = fader,
                                                   .handTutBubble = hand,
                                                   .clickSfx = "fx/click",
                                                   .moveSfx = "fx/whoosh",
                                                   .bounceSfx = "fx/boing",
                                                   .poppedScale = popped});
    return {&made, fader, hand};
}

ShelfArrows addShelfArrows(Object& ui, const Picture& button, const Picture& pointer,
                           ShelfArrowPlaces places) {
    const auto addButton = [&](const std::string& name, Vec2 at, const char* icon) -> Object& {
        auto& made = ui.child(name)
                         .anchored(Anchor::right)
                         .at(at)
                         .sized(buttonSize, buttonSize)
                         .image(button);
        made.child("icon").sized(iconSize, iconSize).image(icon);
        return made;
    };
    auto& next = addButton("btnNextShelf", places.next, "ui/arrow-right");
    auto& prev = addButton("btnPrevShelf", places.prev, "ui/arrow-left");
    // Takes its height from the next arrow but keeps its own fixed x, so a shop that moves that
    // arrow sideways does not move the pointer with it.
    auto& arrow = ui.child("next-arrow")
                      .anchored(Anchor::right)
                      .at(pointerX, places.next.y)
                      .sized(iconSize, iconSize)
                      .image(pointer)
                      .inactive();
    Clip bounce;
    // The last key equals the first, so the loop has no jump: 25 units towards the button and back
    // in 0.7 seconds.
    bounce.track(arrow, Clip::x, {{0, pointerX}, {0.35f, pointerX + 25}, {0.7f, pointerX}})
        .looping();
    arrow.add<Animator>(bounce);
    arrow.add<Hint>();
    return {next, prev, arrow};
}

Handle<AudioSource> addShopSounds(Object& scene, const AudioClip& music) {
    auto& tune =
        scene.child("music").add<AudioSource>({.clip = music, .loop = true, .playOnEnable = true});
    scene.child("sounds").add<MuteController>(tune);
    auto& uiSounds = scene.child("ui-sounds");
    uiSounds.add<AudioSource>();
    uiSounds.add<UIController>();
    return &scene.child("clickables").add<AudioSource>();
}

ShopCounterParts addShopCounter(Object& scene, ShopCounterLayout layout) {
    ShopCounterParts parts;
    auto& shop = parts.shop;
    shop.clickablesAudioSource = addShopSounds(scene, layout.music);
    shop.narration = layout.narration;
    shop.orderLine = layout.orderLine;
    // The counter's camera, which the controller keeps, decides the size of the order.
    fitShopCamera(false);
    // Replaces any `onArrived` the shop has set. The handle and the line are copied into the
    // function, since `layout` is gone by the time a customer arrives, and it must be set before
    // the setup is moved away below.
    layout.customer.onArrived = [narration = layout.narration, line = layout.greetingLine] {
        narration->PlayAudio(line);
    };
    shop.customer = addShopCustomer(scene, std::move(layout.customer), layout.customerScale,
                                    layout.customerOrder, layout.mouth);
    shop.slides = addShopShelves(scene, layout.shelves);
    const auto order = addShopBubble(scene, layout.bubble);
    shop.bubbleController = order.bubble;
    shop.handTutBubble = order.hand;
    parts.fader = order.fader;
    const auto arrows =
        addShelfArrows(scene.canvas("ui"), layout.arrowButton, layout.arrowPointer, layout.arrows);
    shop.nextButton = arrows.next;
    shop.NextStageArrow = arrows.pointer;
    parts.prev = arrows.prev;
    shop.handTut = addHand(scene).inactive();
    shop.orderResult = std::move(layout.orderResult);
    shop.dragStartSfx = "fx/pick-up";
    shop.dragStopSfx = "fx/drop";
    shop.ItemRemovedParticle = {.pictures = {"ui/puff"},
                                .colors = {Color::rgb(0xFFFFFF)},
                                .burst = 8,
                                .lifetime = {0.4f, 0.7f},
                                .speed = {150, 300},
                                .width = {40, 70},
                                .destroyWhenDone = true};
    // An empty place for the controller, with its audio source already there. `shop.dish` is not
    // set in this function; the shop fills it in before it hands the parts on.
    auto& level = scene.child("level");
    level.add<AudioSource>();
    parts.level = level;
    return parts;
}

// The functions hold a handle to the level and ask it anew at each call, so they follow its state
// as the game goes on.
void wireOrderBubble(OrderBubble& bubble, Handle<ShopLevel> level, std::function<void()> onTapped) {
    bubble.setup.draw = [level](bool tutorial) { return level->drawOrder(tutorial); };
    bubble.setup.clickables = level->shop.clickablesAudioSource;
    bubble.setup.onTapped = std::move(onTapped);
    bubble.setup.onShown = [level] { level->sayTheOrder(); };
    // True from the start of a first game until the order is first closed; from then on the
    // shelves' hand does the teaching.
    bubble.setup.teaching = [level] {
        return level->tutorialRuns() && !level->canPlayItemTutorial;
    };
    bubble.setup.onFirstClose = [level] {
        // Set before the routine starts, so the bubble's own teaching is over when the shelf's
        // hand comes.
        level->canPlayItemTutorial = true;
        level->startRoutine(level->PlayTutorial(1.5f));
    };
}

}  // namespace Nimbrook
