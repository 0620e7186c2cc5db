// The tagine pot: everything goes in through its trigger, and it shows what went in. It tints and
// raises its liquid, counts the spices for the taste, and each time the cover goes back on while
// a wait is due it starts the next wait on the clock.
#pragma once

#include <array>

#include "games/cooking/kit/CookingTools.h"
#include "games/cooking/tagine/TagineParts.h"

namespace Nimbrook {

class TagineCharacter;

class Tagine : public ItemViewBase {
public:
    enum class LiquidType { Oil = 0, Water = 1 };

    struct Setup {
        Handle<Object> mainLiquid;
        // The steam, shown from the oil on.
        Handle<Object> liquidParticles;
        // The oil's, one not used, then those of spices 0 to 3.
        std::vector<Color> liquidColor;
        // By item id.
        std::vector<Handle<CookedItem>> slicesItems, meatItems, otherIngredientItems;
        AudioClip boilingLoop = "tagine/boil";
        float oilLevel = -0.26f;
        float waterLevel = 0.068f;
    };

    explicit Tagine(Setup setup) : setup(std::move(setup)) {}

    Setup setup;
    Handle<MeatItem> placedMeatItem;
    Handle<CookedItem> placedVegeItem;
    bool waitingToCover = false;
    bool otherIngredientsAdded = false;
    int lastAddedFlavourId = 0;
    bool maframehEntered = false;
    bool PepperAdded = false;
    bool opened = false;
    // How often each of the four spices was shaken in.
    std::array<int, 4> flavours{};
    // The most of one spice that still tastes right.
    static constexpr int tooMuchSpice = 10;

    enum class Taste { normal, hot, yucky };
    // Pepper makes it hot whatever else went in; too much of one spice makes it yucky.
    Taste taste() const;

    void OnCreated() override;
    void OnAreaEntered(Collider& other) override;

    void TagineCoverOpenState(bool remoteOpened);
    Routine ShowMainLiquidSlowly(LiquidType liquidType);
    void TrackMamlahaEntered(const FlavourItem& flavourItem);
    void TentContentByFlavourId();
    void AskToCoverTagine();
    Routine OnMaframehItemClicked();

private:
    Routine CheckItemDrop(Handle<Object> item);
    Routine addGarnish(Handle<OtherIngredients> garnish);
    void addMeat(MeatItem& meat);
    Routine addSpice(Handle<FlavourItem> spice);
    Routine ChangeMeatSpriteWhileCooking();
    Routine OnMaframehTriggerEnter(Handle<Maframeh> board);
    void setCollider(bool enabled);

    Handle<Maframeh> maframeh_;
    Handle<AudioSource> audioSource_;
    bool oilAdded_ = false;
    bool waterAdded_ = false;
    bool maframehFirstTimeEnter_ = true;
    bool maframehSecondTimeEnter_ = true;
    bool meatCommandSaid_ = false;
};

}  // namespace Nimbrook
