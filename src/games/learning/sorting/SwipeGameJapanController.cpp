/*
 * Describes the queueing variant to SwipeController and carries out its steps. A person enters
 * through dropIn, whose tween leads on to popInPart and ends in the ready callback. walkToLane
 * gives a thrown person a place in a lane, while vanish removes a misplaced one and either asks
 * for the next or ends the game. The lane counts, the drawing order and the remaining attempts
 * carry over from person to person.
 */
#include "games/learning/sorting/SwipeGameJapanController.h"

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingGamesAnalyticsTracker.h"
#include "games/learning/sorting/SwipeController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

namespace {

constexpr int lowestTarget = 8, targetsAbove = 12;
constexpr int mostPeopleAtStart = 4;
constexpr int itemFrontOrder = 500;
// Scale given to the whole person before the drop. The parts are hidden separately, by a scale of
// zero.
constexpr Vec2 partsHidden{0.75f, 0.75f};
// dropFrom multiplies the spot's y and is not a distance. A spot at y = 2 is approached from 6,
// downwards; one at y = -2 from -6, upwards.
constexpr float dropFrom = 3, dropDelay = 0.2f, dropTime = 0.75f;
constexpr float partDelay = 0.25f, secondPartDelay = 0.11f, partTime = 0.1f;
constexpr float placeShare = 0.65f, placeShareStep = 0.05f;
constexpr float walkTime = 0.25f, standBelowPlace = 0.02f;
constexpr float fadeTime = 0.15f, vanishAfter = 2;
constexpr float nextItemDelay = 0.2f, wrongDelay = 0.2f;
constexpr float loseDelay = 2.5f, loseEndScreenDelay = 1;

}  // namespace

SwipeGameJapanController::SwipeGameJapanController(Setup setup) : setup_(std::move(setup)) {
    // Read from setup_ because the parameter has already been moved from. The order left, centre,
    // right is what walkToLane indexes by.
    lanes_ = {setup_.listLeftDefPositions, setup_.listCenterDefPositions,
              setup_.listRightDefPositions};
}

SwipeVariant SwipeGameJapanController::variant() {
    using V = SwipeVariant;
    const Handle<SwipeGameJapanController> self(this);
    SwipeVariant described{.lowestTarget = lowestTarget,
                           .targetsAbove = targetsAbove,
                           .introFirst = setup_.introFirst,
                           .musicWithAudioIcon = true,
                           .onWrong = [self](SwipeController& game, Object& person) {
                               if (self) self->vanish(game, person);
                           }};
    // What is set above holds with lane mode off as well, so wrong answers use up attempts and can
    // lose the game there too.
    if (!setup_.isJapanGame) return described;
    // The lanes stay where they are, in their order, and are there from the start.
    described.spread = V::Spread::inOnNarrowScreens;
    described.setsUpWhenLanded = true;
    described.shufflesContainers = false;
    described.entrance = V::Entrance::none;
    described.reshuffle = V::Reshuffle::never;
    described.itemScale = setup_.itemDefaultScale;
    described.itemRotation = setup_.itemDefaultRotation;
    described.itemFrontOrder = itemFrontOrder;
    described.enter = [self](Object& person, std::function<void()> ready) {
        if (self) self->dropIn(person, std::move(ready));
    };
    described.walk = [self](Object& person, SwipeDirection lane) {
        if (self) self->walkToLane(person, lane);
    };
    return described;
}

void SwipeGameJapanController::OnStarted() {
    if (setup_.isJapanGame) setDefaultPeople();
}

void SwipeGameJapanController::startGameFromPlane() {
    if (const auto game = object().get<SwipeController>()) game->startGame();
}

void SwipeGameJapanController::setDefaultPeople() {
    // One number serves as both the count of people shown and the index of the next free place. A
    // draw of 2 shows places 0 and 1 and sends the first arrival to place 2.
    for (auto& next : activeIndex_) next = Random::range(0, mostPeopleAtStart);
    for (std::size_t lane = 0; lane < lanes_.size(); ++lane) {
        const auto& places = lanes_[lane];
        for (std::size_t place = 0; place < places.size(); ++place) {
            places[place]->setActive(static_cast<int>(place) < activeIndex_[lane]);
        }
    }
}

void SwipeGameJapanController::dropIn(Object& person, std::function<void()> ready) {
    // A world position that is used as a local one below, which agrees only while the parent adds
    // no offset, turn or scale.
    const Vec2 spot = person.position();
    person.setActive(false);
    person.scale = partsHidden;

    const auto renderers = person.getAllInChildren<Sprite>(Search::includeInactive);
    // The first sprite found is taken as the person's own, the next two as the parts. Further
    // sprites are left as they are.
    Handle<Object> first = renderers.size() > 1 ? &renderers[1]->object() : nullptr;
    Handle<Object> second = renderers.size() > 2 ? &renderers[2]->object() : nullptr;
    // Must be read before the loop sets the parts to zero, or they would grow to nothing. The
    // second part gets the first one's size too.
    const Vec2 partSize = first ? first->scale : Vec2(1);
    for (const auto& part : {first, second}) {
        if (part) part->scale = {};
    }

    person.localPosition = {spot.x, dropFrom * spot.y};
    person.moveLocalYTo(spot.y, dropTime)
        .delay(dropDelay)
        .ease(Ease::OutBack)
        .onStart(this,
                 [shown = Handle<Object>(person)] {
                     if (shown) shown->setActive(true);
                 })
        .onComplete(this, [this, first, second, partSize, ready = std::move(ready)] {
            popInPart(first, partSize, partDelay, second, ready);
        });
}

void SwipeGameJapanController::popInPart(Handle<Object> part, Vec2 size, float delay,
                                         Handle<Object> next, std::function<void()> ready) {
    // A person without parts ends here, and ready still has to be called so that the entrance
    // finishes.
    if (!part) {
        ready();
        return;
    }
    part->scaleTo(size, partTime)
        .delay(delay)
        .ease(Ease::OutBack)
        .onStart(this, [] { appSounds().playButtonSmallPopupSfx(); })
        .onComplete(this, [this, next, size, ready = std::move(ready)] {
            if (next) {
                // The null next part makes the following call the last link of the chain.
                popInPart(next, size, secondPartDelay, nullptr, ready);
            } else {
                ready();
            }
        });
}

void SwipeGameJapanController::walkToLane(Object& person, SwipeDirection direction) {
    person.killTweens();
    // Relies on SwipeDirection numbering left, centre and right as 0, 1 and 2, to match lanes_.
    const auto lane = static_cast<std::size_t>(direction);
    auto& places = lanes_[lane];
    // A reference, so the increment below is kept for the next arrival.
    int& next = activeIndex_[lane];
    if (places.empty()) {
        Log::defect("a lane has no places");
        return;
    }
    // A lane that is full lets newcomers crowd its last place.
    const auto placeIndex = std::min<std::size_t>(next, places.size() - 1);
    auto& place = *places[placeIndex];
    Vec2 throwScale = place.scale;
    next += 1;
    // Switches off the parts, but the person's own object may be among these, so it is switched on
    // again afterwards.
    for (const auto& renderer : person.getAllInChildren<Sprite>(Search::includeInactive)) {
        renderer->object().setActive(false);
    }
    person.setActive(true);
    // next is already raised here: place 0 gives 0.70 of the place's scale and place 2 gives 0.80.
    // It goes on counting in a full lane, so people who crowd the last place still get larger.
    throwScale *= static_cast<float>(next) * placeShareStep + placeShare;
    // Each arrival gets a higher order than the one before, starting at 101, across all three
    // lanes.
    sortingLayerLastIndex += 1;
    person.ordered(sortingLayerLastIndex);
    person.rotation = setup_.itemDefaultRotation;
    const Vec2 stand = place.position() - Vec2(0, standBelowPlace);
    person.moveTo(stand, walkTime).ease(Ease::OutCubic);
    person.scaleTo(throwScale, walkTime).ease(Ease::OutCubic);
}

void SwipeGameJapanController::vanish(SwipeController& game, Object& person) {
    // The voice is left out when a single right answer is still needed: with a target of 10 it
    // plays up to 8 right answers and not at 9.
    if (game.rightAnswers() < game.target() - 1) game.sounds().playVoWrong(wrongDelay);
    if (setup_.smokeParticlePref) {
        auto& smoke = person.instantiate("smoke", setup_.smokeParticlePref);
        smoke.setPosition(person.position());
    }
    game.sounds().playSfxSmoke();
    if (const auto sprite = person.get<Sprite>()) sprite->fadeTo(0, fadeTime);
    person.destroyAfter(vanishAfter);
    attempts -= 1;
    // The third mistake returns before nextItemAfter, so no new person is requested while the end
    // screen is pending.
    if (attempts <= 0) {
        after(loseDelay, "showEndScreenOnLoseWithDelay",
              [this] { showEndScreenOnLoseWithDelay(); });
        return;
    }
    game.nextItemAfter(nextItemDelay);
}

void SwipeGameJapanController::showEndScreenOnLoseWithDelay() {
    if (const auto tracker = SortingGamesAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    hub().endGame(false, loseEndScreenDelay);
}

}  // namespace Nimbrook
