// The salad kitchen's pieces. The child drags a vegetable from the right of the table onto the
// board, cuts it by swiping, and taps the tilted board over the bowl to tip the pieces in; then
// dresses the salad from the left of the table: a lemon rubbed on the juicer and poured, oil and
// salt. Done clears the table, and the child feeds the avatar a spoonful.
#pragma once

#include "core/sound/Narrator.h"
#include "games/cooking/kit/CookingTools.h"

namespace Nimbrook {

class AvatarHeadController;
class LemonJuicer;
class Particles;
class SaladCharacter;
class SaladDish;
class SaladMaframeh;
class SaladNarrationController;
class SaladSpoon;

class SaladNarrationController : public Narrator {
public:
    using Narrator::Narrator;
};

class SaladLevelController : public Component {
public:
    struct Setup {
        Handle<Object> maskSpotLight, maskFader, handTut;
        Handle<SaladMaframeh> maframeh;
        Handle<SaladDish> saladDish;
        Handle<LemonJuicer> lemonJuicer;
        Handle<Object> saladLemon;
        Handle<Object> DishesHolder;
        std::vector<Handle<Collider>> leftColliders;
        std::vector<Handle<Object>> objectsToAnimate;
        Handle<Object> Completed;
        Handle<SaladNarrationController> saladNarration;
        Handle<SaladCharacter> saladCharacter;
        Handle<SaladSpoon> food;
    };

    explicit SaladLevelController(Setup setup) : setup(std::move(setup)) {}

    static Handle<SaladLevelController> Instance();

    Setup setup;
    int leftSideMinimumAdded = 0;
    int rightSideMinimumAdded = 0;
    // While true, lemon juice and oil do not count; salt always does.
    bool isTutorialActive = true;
    bool leftSideTutorialActive = false;
    bool draggablesDisabled = false;
    float initCameraAspectRatio = 5;
    float MaframehCameraOrthoSize = 3;
    float initCamYPos = 0;

    void OnCreated() override;
    void OnEnabled() override;
    void OnScreenShapeChanged() override;

    void OnVegeAddedToDish();
    void CheckCompleted();
    void SetDraggableItemsState(bool state);
    void HideTutorial();
    Routine PlayEnding();
    Routine ShowEndScreen();
    // Over the board or the juicer, and back to the whole table.
    void zoomIn(Vec2 at);
    void zoomOut();
    // What the camera shows while a vegetable is cut, and how much smaller a hand is drawn there
    // to look as big as on the whole table.
    Rect closeUpOnTheBoard() const;
    float handScaleInCloseUp() const;

private:
    // The whole table's view for the screen's shape; the camera goes there unless it is close up.
    void fitWholeTable(bool moveCamera);

    bool cookAside_ = false;
    // The view that the scene was built with, for the shapes that keep it.
    float builtCameraSize_ = 5;
    float builtCameraY_ = 0;
    Routine AnimateHolders();
    Routine AnimateHolderSide();
    void scaleIn(const std::vector<Handle<Collider>>& items, const std::vector<Vec2>& scales,
                 float seconds);
    bool tutorialRuns() const;

    std::vector<Handle<Collider>> rightColliders_;
    std::vector<Vec2> leftScales_, rightScales_, decorScales_;
    int vegeAdded_ = 0;
    bool leftSideHidden_ = true;
    bool leftSideIntroduced_ = false;
};

class SaladCompleted : public Component {
public:
    explicit SaladCompleted(Handle<Object> handTut = {}) : handTut(handTut) {}
    Handle<Object> handTut;
    void OnClicked();
};

class SaladCharacter : public CookingCharacter {
public:
    using CookingCharacter::CookingCharacter;
};

class SaladVegeItem : public IngredientItem {
public:
    using IngredientItem::IngredientItem;

    void OnPressed() override;
    void OnReleased() override { StopDrag(); }
    void OnAreaEntered(Collider& other) override;
};

class SaladMaframeh : public Maframeh {
public:
    SaladMaframeh(Setup setup, AudioClip slideIntoContainerSfx)
        : Maframeh(std::move(setup)), slideIntoContainerSfx(std::move(slideIntoContainerSfx)) {}

    AudioClip slideIntoContainerSfx;

    void OnCreated() override;
    void OnPressed() override;
    void IngredientItemDropped(IngredientItem& ingredientItem) override;
    void SlideIn() override;
    void SlideOut() override;
    Routine PlayMaframahIntoDishAnimation() override;
    void ResetSpiteOrder() { object().ordered(cachedSpriteSortingOrder); }

private:
    Handle<AudioSource> audioSource_;
    bool playedAudio_ = false;
};

// Once cut through, the view widens again from the board to the whole table.
class CuttableVegeItem : public BaseVegeItem {
public:
    using BaseVegeItem::BaseVegeItem;

    void DoneSlicing() override;

protected:
    void onIdle() override;
};

class SaladDish : public ItemViewBase {
public:
    explicit SaladDish(std::vector<Handle<CookedItem>> slicesItems)
        : slicesItems(std::move(slicesItems)) {}

    std::vector<Handle<CookedItem>> slicesItems;
    bool maframehEntered = false;

    void OnAreaEntered(Collider& other) override;
    Routine OnMaframehItemClicked();

private:
    Routine OnMaframehTriggerEnter(Handle<SaladMaframeh> board);
    Routine OnLemonJuicerTriggerEnter(Handle<LemonJuicer> juicer);
    void countDressing(bool always);

    Handle<SaladMaframeh> maframeh_;
};

class SaladLemonItem : public DraggableItem {
public:
    explicit SaladLemonItem(Handle<Object> handTut = {}) : handTut(handTut) {}
    Handle<Object> handTut;

    void OnPressed() override;
    void OnAreaEntered(Collider& other) override;
};

class LemonJuicer : public DraggableItem {
public:
    struct Setup {
        Vec2 insideScreenVal, outsideScreenVal;
        Handle<Object> handTut;
        Handle<Object> lemonJuiceItem;
        Handle<Particles> juiceParticles;
    };

    explicit LemonJuicer(Setup setup) : setup(std::move(setup)) {}

    Setup setup;

    void SlideIn(bool showAnim);
    void SlideOut();
    void PlayLemonJuicerIntoDishAnimation();
    // The hand carries the juicer to the bowl, again and again, until the child takes it.
    void showTheWay();
    // Tilted over the bowl, juice running.
    void pour(bool pouring);
    bool isOverBowl() const { return overBowl_; }

    void OnPressed() override;
    void OnReleased() override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;

private:
    Routine LemonAnim(float delay);
    bool overBowl_ = false;
};

class SaladOilJug : public OilJug {
public:
    using OilJug::OilJug;

    void OnPressed() override;
    void OnReleased() override { DraggableItem::OnReleased(); }
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
};

class SaladMamlaha : public DraggableItem {
public:
    void OnPressed() override;
    void OnReleased() override;
    void OnAreaEntered(Collider& other) override;
};

class SaladSpoon : public CookedFood {
public:
    using CookedFood::CookedFood;

    // Where the eater's mouth is once it stands to eat.
    Vec2 mouth;

    // The hand carries the spoon to the mouth, again and again, until the child takes it.
    void showTheWay();
    // A spoon that comes back unfed shows the way again.
    void OnReleased() override;

protected:
    Routine StartFoodEatingAnim() override;
};

}  // namespace Nimbrook
