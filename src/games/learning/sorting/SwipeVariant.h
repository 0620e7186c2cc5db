// How a variant of the swipe-sorting game differs from the orchard's: the values that the game
// reads, and the few steps that a variant does its own way. Whatever is left unset plays as in the
// orchard.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/learning/sorting/SwipeInput.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class SwipeController;

struct SwipeVariant {
    // How the side containers are moved as the game starts, by the screen's shape.
    enum class Spread { outOnWideScreens, inOnNarrowScreens, none };
    // How the containers in play appear when they are set out.
    enum class Entrance { popFromNothing, growFromTheirSize, none };
    // When the containers, or what they show, change.
    enum class Reshuffle { slotsEveryThirdRight, newSetAfterEachPass, never };

    struct Throw {
        float jumpHeight = 3.5f;
        float seconds = 1;
        float spinShare = 1;
        float bumpSeconds = 0.5f;
    };

    // From `lowestTarget` to below `targetsAbove` right answers.
    int lowestTarget = 12, targetsAbove = 20;
    // Won with the right answer that fills the bar, not the one after it.
    bool winsAsTheBarFills = false;
    Spread spread = Spread::outOnWideScreens;
    // The containers and items are set out only when the travel globe starts the game.
    bool setsUpWhenLanded = false;
    // The game's spoken introduction comes before the first item.
    bool introFirst = false;

    // The containers take the three places in a shuffled order, or in their own.
    bool shufflesContainers = true;
    Entrance entrance = Entrance::popFromNothing;
    Vec2 popUpSize{1};
    Reshuffle reshuffle = Reshuffle::slotsEveryThirdRight;

    // How the item on the spot stands, and its draw order there and once thrown (3 with a monkey,
    // else 2, if unset).
    Vec2 itemScale{0.7f};
    float itemRotation = 1;
    int itemFrontOrder = 5;
    std::optional<int> itemBackOrder;
    Throw jump;
    // The size an item shrinks to in flight: 0.3 with a monkey, else 0.2, if unset.
    std::optional<Vec2> throwScale;
    // A landing shakes the container itself, not what it holds.
    bool landingShakesContainer = false;
    float nextAfterRight = 0.2f;

    // Seen, the lesson's hand goes from the scene at the first item.
    bool destroysLessonWhenSeen = false;
    // The music starts again as the audio icon goes.
    bool musicWithAudioIcon = false;

    // Dresses the containers in play, left to right, as they are set out: their faces.
    std::function<void(const std::vector<Handle<Object>>& containers)> dressContainers;
    // The items in play for those containers, in the order they come; all that the containers'
    // lists hold if unset.
    std::function<std::vector<Handle<Object>>(const std::vector<Handle<Object>>& containers)>
        itemsInPlay;
    // Whether an item belongs in a container; by the last character of their names if unset. Set,
    // the lesson points at the container in play that takes the item.
    std::function<bool(const Object& item, const Object& container)> matches;
    // What a right answer shows before the bar is past full, in place of the praise voice.
    std::function<void(SwipeController& game, Object& item, Object& container)> onRight;
    // The wrong-answer rule where no monkey lives: the wrong voice and the next item if unset.
    std::function<void(SwipeController& game, Object& item)> onWrong;

    // Lanes. How an item comes onto the spot; `ready` is called once it can be thrown.
    std::function<void(Object& item, std::function<void()> ready)> enter;
    // Set, an item sent to a container walks into its lane and is judged at once, without a jump
    // or a landing.
    std::function<void(Object& item, SwipeDirection lane)> walk;
};

}  // namespace Nimbrook
