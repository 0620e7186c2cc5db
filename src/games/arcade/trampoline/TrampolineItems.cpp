/*
 * Keeps the air stocked with items and takes away those the avatar touches. LevelManager draws the
 * length of the game, fills the container once and later adds single items on request.
 * CollectItemsController handles a touch: it disables the item, counts it, shrinks it away and,
 * after a random wait, asks for a new one through its `addItem` callback, which the scene ties to
 * LevelManager. The two share the session tracker and the hub's progress bar, where one sets the
 * total and the other counts towards it.
 */
#include "games/arcade/trampoline/TrampolineItems.h"

#include <array>

#include "core/AppManager.h"
#include "core/sound/Speech.h"
#include "games/arcade/trampoline/TrampolineAnalyticsTracker.h"
#include "games/arcade/trampoline/TrampolineTutorial.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"

namespace Nimbrook {
namespace {

constexpr float growSeconds = 0.3f;
constexpr float shrinkSeconds = 0.29f;
constexpr float burstLife = 0.9f;
constexpr float burstScale = 1.2f;
constexpr float cheerAfter = 0.35f;
// The wait for a replacement is drawn between these two, in seconds, so the air is one item short
// meanwhile.
constexpr float soonest = 2.1f;
constexpr float latest = 6.3f;

// These are compared with the spawned object's whole name, so a new kind of item needs its name
// here, or the avatar passes through it without collecting it.
constexpr std::array collectable{"book",     "book 0", "book 1", "book 2",  "book 3",    "book 4",
                                 "book 5",   "book 6", "apple",  "banana",  "blueberry", "cucumber",
                                 "eggplant", "grapes", "orange", "garbage", "germ1",     "germ2",
                                 "germ3",    "germ4",  "germ5",  "germ6",   "germ7"};

}  // namespace

bool isCollectable(const std::string& name) {
    return std::ranges::find(collectable, name) != collectable.end();
}

namespace Trampoline {

void LevelManager::OnStarted() {
    // The upper bound is left out of the draw, hence the + 1: with 25 and 39 the game takes 25 to
    // 39 steps.
    const int steps = Random::range(setup_.fewestSteps, setup_.mostSteps + 1);
    hub().showProgressBar(steps, false, true);
    if (hub().progressBar) hub().progressBar->setActive(false);
    positionLastIndex = 0;
    if (const auto tracker = TrampolineAnalyticsTracker::Instance()) {
        tracker->totalItemsCount = steps;
        tracker->setGameType(setup_.gameType);
    }
    addItems();
}

// Leaves out the last template: six give an index from 0 to 4. A single template is still drawn,
// since the bound stays at least 1. The list must not be empty.
int LevelManager::itemRandomIndex() const {
    const int count = static_cast<int>(setup_.listFruitsPref.size());
    return Random::range(0, std::max(1, count - 1));
}

// Moves on before it reads, so after a reset to 0 the first place used is the second in the list.
// It wraps at the end, and needs at least one place.
Vec2 LevelManager::getRandonPosition() {
    const auto& positions = setup_.listDefaultPositions;
    positionLastIndex = (positionLastIndex + 1) % positions.size();
    const Vec2 at = positions[positionLastIndex];
    return {Random::between(at.x - 1, at.x + 1), Random::between(at.y - 1, at.y + 1)};
}

Object& LevelManager::place(Vec2 at) {
    const auto& chosen = setup_.listFruitsPref[static_cast<std::size_t>(itemRandomIndex())];
    const std::string& name = setup_.itemName.empty() ? chosen.name : setup_.itemName;
    auto& item = setup_.itemsContainer->instantiate(name, chosen.describe);
    item.localPosition = at;
    return item;
}

// With twelve places and five items this fills indices 1, 3, 5, 7 and 9 and leaves the index at
// 10, so the first replacement goes to 11 and the next to 0.
void LevelManager::addItems() {
    for (int count = 0; count < setup_.maxItems; ++count) {
        place(getRandonPosition());
        // The first fill takes every second place.
        positionLastIndex = (positionLastIndex + 1) % setup_.listDefaultPositions.size();
    }
}

void LevelManager::addItem() {
    auto& item = place(getRandonPosition());
    // The template has already set the scale, so it is read before being zeroed, to give the
    // growth its end.
    const Vec2 full = item.scale;
    item.scale = {0, 0};
    item.scaleTo(full, growSeconds).ease(Ease::OutBack);
}

}  // namespace Trampoline

void CollectItemsController::OnAreaEntered(Collider& other) {
    if (isCollectable(other.object().name)) playParticle(other.object());
}

void CollectItemsController::playParticle(Object& item) {
    if (hub().paused) return;
    // Counted once: the shrinking item can no longer be touched.
    const auto area = item.get<Collider>();
    if (!area || !area->isEnabled()) return;
    area->setEnabled(false);

    // A sibling of the item, not its child, so that it neither shrinks nor is destroyed with it.
    auto& burst = item.parent()->instantiate("starBurst", setup_.StarBurst2DPref);
    burst.setPosition(item.position());
    burst.z = item.z + 1;
    burst.scale = Vec2(burstScale);
    setup_.sfxManager->playCollect();
    if (const auto tracker = TrampolineAnalyticsTracker::Instance()) ++tracker->collectedItemsCount;
    hub().addStepProgressbar(true);
    // Handles rather than references, because either object may be gone by the time the shrinking
    // ends.
    const Handle<Object> shrinking = item;
    const Handle<Object> stars = burst;
    item.scaleTo(0, shrinkSeconds).ease(Ease::InBack).onComplete(this, [this, shrinking, stars] {
        if (shrinking) shrinking->destroy();
        if (stars) stars->destroyAfter(burstLife);
        // The routine picks a line from this list, so it is not started when there is none.
        if (!setup_.listVoGreat.empty()) startRoutine(playCheeringVo());
        after(Random::between(soonest, latest), "addNewItem", [this] { addItem(); });
    });
}

Routine CollectItemsController::playCheeringVo() {
    co_await seconds(cheerAfter);
    const auto& line = Random::pick(setup_.listVoGreat);
    speech().say(line, Turn::ifQuiet, object());
}

}  // namespace Nimbrook
