// What the food shops lay out alike: crates of shelves that slide in from the right, the customer
// behind the counter, the customer's bubble with its clouds and its card, the two arrows, and the
// sounds that every shop has. Each shop's scene gives its own pictures and places.
#pragma once

#include <functional>
#include <optional>

#include "games/cooking/kit/ShopCounter.h"

namespace Nimbrook {

struct ShopShelves {
    // Picture names of the form "<sheet>/<name>".
    Picture crate;
    Vec2 insideScreenVal, outsideScreenVal;
    int crateOrder = 0;
    std::vector<std::string> names;
    // Where a shelf's items stand, by how many it holds.
    std::function<const std::vector<Vec2>&(std::size_t count)> spots;
    // The shelf of each item id, counted from 0; ids without a shelf are none.
    std::vector<int> shelfOf;
    std::function<void(Object& shelf, int id, Vec2 at)> addItem;
};

// The shelves, each with its crate and its slide; all start outside.
std::vector<Handle<Object>> addShopShelves(Object& scene, const ShopShelves& shelves);

// The customer with its avatar, out of sight, and its mouth where the food is held if it eats.
Handle<ShopCustomer> addShopCustomer(Object& scene, ShopCustomer::Setup setup, float scale,
                                     int order, std::optional<Vec2> mouth = {});

struct ShopBubble {
    // "<sheet>/bubble", "<sheet>/cloud" and "<sheet>/card".
    std::string sheet;
    Vec2 at;
    std::vector<Vec2> clouds;
    std::vector<float> cloudScales;
    int pictures = 4;
    // Of the small pictures inside the bubble, from the first.
    Vec2 firstPicture, pictureStep;
    // The open order lies across the screen at this height.
    float openY = 0.6f;
    float openSpacing = 2.4f;
    float cardScale = 1.2f;
    Vec2 sideTapArea{3, 0.8f};
    int order = 200;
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

// At the right edge: the arrow on to the next shelf, the one back, and a pointer at the first.
ShelfArrows addShelfArrows(Object& ui, const Picture& button, const Picture& pointer);

// The shop's tune, its switch, the interface's sounds and the source of its clicks.
Handle<AudioSource> addShopSounds(Object& scene, const AudioClip& music);

// What a shop's controller gives its bubble: its orders, what is said when one shows, and the
// first game's teaching, which starts with the first close.
template <class Level>
void wireOrderBubble(OrderBubble& bubble, Handle<Level> level, Handle<AudioSource> clickables,
                     std::function<void()> onTapped) {
    bubble.setup.draw = [level](bool tutorial) { return level->drawOrder(tutorial); };
    bubble.setup.clickables = clickables;
    bubble.setup.onTapped = std::move(onTapped);
    bubble.setup.onShown = [level] { level->sayTheOrder(); };
    bubble.setup.teaching = [level] {
        return level->tutorialRuns() && !level->canPlayItemTutorial;
    };
    bubble.setup.onFirstClose = [level] {
        level->canPlayItemTutorial = true;
        level->startRoutine(level->PlayTutorial(1.5f));
    };
}

}  // namespace Nimbrook
