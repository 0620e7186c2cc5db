// What the food shops lay out alike: crates of shelves that slide in from the right, the customer
// standing at the counter's end, the customer's bubble with its clouds and its card, the two
// arrows, and the sounds that every shop has. Each shop's scene gives its own pictures and places.
#pragma once

#include <functional>
#include <optional>

#include "games/cooking/kit/ShopLevel.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

// How the shops stack their pictures: the place, the customer, the counter, what stands on it, and
// the bubble above all.
namespace ShopOrder {
inline constexpr int backdrop = -20, customer = -10, counter = -5, crate = 10, bubble = 210;
}

// Where the customer stands: on the floor at the counter's left end, head to toe.
namespace ShopPlace {
inline constexpr Vec2 customerIn{-6.55f, -4.9f}, customerOut{-15, -4.9f};
inline constexpr float customerScale = 0.95f;
}  // namespace ShopPlace

struct ShopShelves {
    // Picture names of the form "<sheet>/<name>".
    Picture crate;
    // On the counter's right, and off the screen's right edge.
    Vec2 insideScreenVal{4.3f, -2.35f}, outsideScreenVal{14, -2.35f};
    int crateOrder = ShopOrder::crate;
    float crateScale = 1.1f;
    std::vector<std::string> names;
    // Where a shelf's items stand: the first of these that has room for them all.
    std::vector<std::vector<Vec2>> spots;
    // The shelf of each item id, counted from 0; ids without a shelf are none.
    std::vector<int> shelfOf;
    std::function<void(Object& shelf, int id, Vec2 at)> addItem;
    AudioClip sliderIn, sliderOut = "fx/swipe";
};

// The shelves, each with its crate, taking turns; all start outside.
Handle<ShelfSlides> addShopShelves(Object& scene, const ShopShelves& shelves);

// The customer with its avatar, out of sight, and its mouth where the food is held if it eats.
Handle<ShopCustomer> addShopCustomer(Object& scene, ShopCustomer::Setup setup, float scale,
                                     int order, std::optional<Vec2> mouth = {});

// The customer's order: a speech bubble whose tail leads to the customer's mouth, with the order's
// pictures in rows inside it, large enough for a child who cannot read. It opens large in the
// middle of the counter and comes back into the bubble.
struct ShopBubble {
    // "<sheet>/speech": the bubble, drawn for its popped size, its middle at its origin.
    std::string sheet;
    // The middle of the bubble, and where its tail ends by the customer's face.
    Vec2 at, tail;
    int pictures = 4;
    int columns = 2;
    // The size of a picture in the bubble, and the distance between two, in world units on a
    // screen that shows ten units' height; a camera that shows more gets a larger bubble.
    float pictureSize = 1.4f;
    float cell = 1.55f;
    // The touch area of the bubble, in world units.
    Vec2 tapArea{3.6f, 3.4f};
    // The open order lies across the screen at this height.
    float openY = 0.6f;
    int order = ShopOrder::bubble;
};

struct ShopBubbleParts {
    Handle<OrderBubble> bubble;
    Handle<Object> fader;
    Handle<Object> hand;
};

ShopBubbleParts addShopBubble(Object& scene, const ShopBubble& layout);

struct ShelfArrows {
    Handle<Object> next, prev, pointer;
};

// Where the arrows stand, in canvas units from the middle of the screen's right edge.
struct ShelfArrowPlaces {
    Vec2 next{-95, -70}, prev{-95, 120};
};

// At the right edge: the arrow on to the next shelf, the one back, and a pointer at the first.
ShelfArrows addShelfArrows(Object& ui, const Picture& button, const Picture& pointer,
                           ShelfArrowPlaces places = {});

// The shop's tune, its switch, the interface's sounds and the source of its clicks.
Handle<AudioSource> addShopSounds(Object& scene, const AudioClip& music);

// What every counter has, in the order in which the shops lay it out.
struct ShopCounterLayout {
    AudioClip music;
    ShopShelves shelves;
    ShopCustomer::Setup customer{.insideScreenVal = ShopPlace::customerIn,
                                 .outsideScreenVal = ShopPlace::customerOut,
                                 .swipeSfx = "fx/swipe"};
    float customerScale = ShopPlace::customerScale;
    int customerOrder = ShopOrder::customer;
    // Where a customer who eats holds the food, in the customer's units.
    std::optional<Vec2> mouth;
    Handle<Narrator> narration;
    int greetingLine = 1, orderLine = 2;
    ShopBubble bubble;
    Picture arrowButton, arrowPointer;
    // Clear of what the shop's walls show beside them.
    ShelfArrowPlaces arrows;
    // Right, then wrong.
    std::vector<AudioClip> orderResult;
};

// The counter made, and what its controller is given.
struct ShopCounterParts {
    ShopLevel::Shop shop;
    Handle<Object> prev, fader;
    // Where the controller goes.
    Handle<Object> level;
};

// The tune and sounds, the shelves, the customer, the bubble, the arrows and the teaching hand.
// The shop adds its dish and tools, then its controller with `addShopLevel`.
ShopCounterParts addShopCounter(Object& scene, ShopCounterLayout layout);

// What a shop's controller gives its bubble: its orders, what is said when one shows, and the
// first game's teaching, which starts with the first close.
void wireOrderBubble(OrderBubble& bubble, Handle<ShopLevel> level, std::function<void()> onTapped);

// The shop's controller on the counter, answering the arrows and the bubble.
template <class Level>
Level& addShopLevel(ShopCounterParts parts, typename Level::Setup setup,
                    std::function<void()> onBubbleTapped) {
    auto& next = *parts.shop.nextButton;
    auto& prev = *parts.prev;
    auto& level = parts.level->add<Level>(std::move(parts.shop), std::move(setup));
    const Handle<Level> self(&level);
    next.button(next, [self] { self->ShowNextShelf(); });
    prev.button(prev, [self] { self->ShowPrevShelf(); });
    if (auto button = next.get<Button>()) button->setInteractable(false);
    wireOrderBubble(*level.shop.bubbleController, self, std::move(onBubbleTapped));
    return level;
}

}  // namespace Nimbrook
