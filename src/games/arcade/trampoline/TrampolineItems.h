// What floats in the air above the trampoline: the level's items, placed at start and replaced one
// by one, and the avatar's collecting of them.
#pragma once

#include <string>
#include <vector>

#include "core/sound/GenderedClip.h"
#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class SfxManagerTrampoline;

namespace Trampoline {

struct ItemTemplate {
    std::string name;
    Template describe;
};

class LevelManager : public Component {
public:
    struct Setup {
        // In the container's units.
        std::vector<Vec2> listDefaultPositions;
        Handle<Object> itemsContainer;
        // The last is never drawn.
        std::vector<ItemTemplate> listFruitsPref;
        int maxItems = 5;
        // Every item takes this name instead of its template's, where it is set.
        std::string itemName;
        // The name under which the session's clock starts.
        std::string gameType;
        int fewestSteps = 25;
        int mostSteps = 39;
    };
    explicit LevelManager(Setup setup) : setup_(std::move(setup)) {}

    // One new item, which grows in.
    void addItem();

    void OnStarted() override;

private:
    void addItems();
    Object& place(Vec2 at);
    int itemRandomIndex() const;
    Vec2 getRandonPosition();

    Setup setup_;
    std::size_t positionLastIndex = 0;
};

}  // namespace Trampoline

// On the avatar: an item touched is collected once, with a burst of stars and a star on the bar,
// and after a while a new one takes its place.
class CollectItemsController : public Component {
public:
    struct Setup {
        Handle<SfxManagerTrampoline> sfxManager;
        Template StarBurst2DPref;
        std::vector<GenderedClip> listVoGreat;
    };
    explicit CollectItemsController(Setup setup) : setup_(std::move(setup)) {}

    Callback<> addItem;

    void playParticle(Object& item);

    void OnAreaEntered(Collider& other) override;

private:
    Routine playCheeringVo();

    Setup setup_;
};

// The names of what can be collected.
bool isCollectable(const std::string& name);

}  // namespace Nimbrook
