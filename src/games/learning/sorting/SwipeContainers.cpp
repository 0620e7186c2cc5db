/*
 * Stands containers in the three places and keeps track of which one a swipe will hit. After
 * start, recordAndSpread notes the places and may move the side ones; setOut then puts containers
 * there and holds the containers themselves as the places. Later shuffles go back to the noted
 * points, and renameBySide brings the places in step with where things stand. SwipeController
 * makes these calls and reads the result through at and inPlay.
 */
#include "games/learning/sorting/SwipeContainers.h"

#include "core/AppManager.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"

namespace Nimbrook {

namespace {

constexpr float popTime = 0.2f;
constexpr int shuffleEvery = 3;
constexpr float shortestRepop = 0.05f, longestRepop = 0.2f, repopDelay = 0.05f;

// Everything that the containers' lists hold, in a shuffled order.
std::vector<Handle<Object>> everythingIn(const std::vector<Handle<Object>>& containers) {
    std::vector<Handle<Object>> items;
    for (const auto& container : containers) {
        const auto box = container->get<SortingGameContainerController>();
        if (!box) continue;
        for (const auto& each : box->listOfItems) items.push_back(each);
        items = AppManager::ShuffleList(items);
    }
    return items;
}

}  // namespace

void SwipeContainers::start(std::array<Handle<Object>, 3> places,
                            std::vector<Handle<Object>> containers) {
    places_ = std::move(places);
    containers_ = std::move(containers);
    shuffleCount_ = 0;
}

void SwipeContainers::recordAndSpread(SwipeVariant::Spread spread) {
    // Noted before the side places move, so the points that the reshuffle uses are without the
    // spread.
    for (std::size_t place = 0; place < places_.size(); ++place) {
        points_[place] = places_[place]->position();
    }
    const bool wide = spreadsSideContainers(Screen::size());
    float outward = 0;
    if (spread == SwipeVariant::Spread::outOnWideScreens && wide) {
        outward = sideContainerSpread;
    } else if (spread == SwipeVariant::Spread::inOnNarrowScreens && !wide) {
        outward = -sideContainerSpread;
    }
    if (outward == 0) return;
    // An outward of 1 takes side places from -4 and 4 to -5 and 5; a value of -1 brings them to -3
    // and 3.
    places_[0]->setPosition(places_[0]->position() - Vec2(outward, 0));
    places_[2]->setPosition(places_[2]->position() + Vec2(outward, 0));
}

std::vector<Handle<Object>> SwipeContainers::setOut(const SwipeVariant& variant,
                                                    bool& allowsThrows) {
    for (std::size_t index = 0; index < containers_.size(); ++index) {
        containers_[index]->killTweens();
        // Done before the shuffle, or index would tell the new order.
        if (const auto box = containers_[index]->get<SortingGameContainerController>()) {
            box->index = static_cast<int>(index);
        }
    }
    if (variant.shufflesContainers) containers_ = AppManager::ShuffleList(containers_);
    // Every place is read before anything moves: a container may itself stand in a place.
    std::array<Vec2, 3> points;
    for (std::size_t place = 0; place < places_.size(); ++place) {
        points[place] = places_[place]->position();
    }
    for (std::size_t place = 0; place < places_.size() && place < containers_.size(); ++place) {
        containers_[place]->setPosition(points[place]);
        // From here on a place is the container in it, so a throw to that side finds it.
        places_[place] = containers_[place];
    }
    // Containers past the third leave the list for good, and everythingIn no longer sees their
    // items.
    if (containers_.size() > places_.size()) containers_.resize(places_.size());
    if (variant.dressContainers) variant.dressContainers(containers_);
    auto items = variant.itemsInPlay ? variant.itemsInPlay(containers_) : everythingIn(containers_);

    allowsThrows = variant.entrance == SwipeVariant::Entrance::popFromNothing;
    // Without an entrance the containers are neither turned on nor scaled here, and throws wait
    // for the item.
    if (variant.entrance == SwipeVariant::Entrance::none) return items;
    if (variant.entrance == SwipeVariant::Entrance::growFromTheirSize) {
        // Throws wait for the item's own entrance.
        Log::info("popupContainers!!!!!");
    }
    for (const auto& container : containers_) {
        if (variant.entrance == SwipeVariant::Entrance::popFromNothing) container->scale = {0, 0};
        container->setActive(true);
        container->scaleTo(variant.popUpSize, popTime).ease(Ease::OutBack);
    }
    return items;
}

bool SwipeContainers::shuffleEveryThird(Object& thrownInto) {
    // Two calls do no more than count; the third sets the count back to 0 and goes on to move the
    // containers.
    if (++shuffleCount_ < shuffleEvery) return false;
    shuffleCount_ = 0;
    std::vector<Vec2> points(points_.begin(), points_.end());
    points = AppManager::ShuffleList(points);
    // Once, so that no container's own pop-up is cut short.
    thrownInto.killTweens();
    for (std::size_t index = 0; index < containers_.size() && index < points.size(); ++index) {
        auto& container = *containers_[index];
        container.scale = {0, 0};
        container.setPosition(points[index]);
        container.setActive(true);
        container.scaleTo(1, popTime)
            .delay(Random::between(shortestRepop, longestRepop) + repopDelay)
            .ease(Ease::OutBack);
    }
    // The containers have changed sides, so without this a swipe to the left would still hit the
    // one that stood there before.
    renameBySide();
    return true;
}

void SwipeContainers::renameBySide() {
    for (const auto& container : containers_) {
        const float x = container->position().x;
        // An x of exactly 0 is the centre. Each container must stand on a side of its own, or the
        // later one takes over the place and another place keeps its old container.
        const auto side = x < 0   ? SwipeDirection::left
                          : x > 0 ? SwipeDirection::right
                                  : SwipeDirection::center;
        places_[static_cast<std::size_t>(side)] = container;
    }
}

}  // namespace Nimbrook
