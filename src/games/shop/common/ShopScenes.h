// The shops' opening and closing: the child steps in with an empty basket, the view widens from
// the child to the first section, and at the end the child goes home with a full basket.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook::Shop {

// From the child at the door to the first section, at its full size.
class ZoomOutController : public Component {
public:
    struct Setup {
        Handle<Object> character;
        // Shown a little smaller until the view has widened: what stands in the section, before
        // its walls, which stay as they are.
        Handle<Object> vegetablesScene;
        // It hides the child going, and may be the child's own: a puff in which the child goes.
        Handle<Object> zoomSceneFader;
        // How long the child stands there before the view widens.
        float waitSeconds = 7;
        // When the fader hides everything, and when it has cleared again.
        std::function<void()> onFaderOpaque;
        std::function<void()> onDone;
    };

    explicit ZoomOutController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void onZoomOut(Handle<Object> basketMain, Vec2 basketMainDefScale, Vec2 basketMainDefPosition);
    // Beside the child, smaller.
    Vec2 getBasketPositionNextToCharacter() const;
    static constexpr float basketScaleNextToCharacter = 0.5f;

private:
    void onZoomToNormal();

    Setup setup_;
    Handle<Object> basketMain_;
    Vec2 basketMainDefScale_{1}, basketMainDefPosition_;
    float characterFinalPositionX_ = 0;
};

// The child with the basket: empty on the way in, full on the way out.
class IntroOutroSceneController : public Component {
public:
    struct Setup {
        Handle<Object> avatar;
        Handle<Object> basketEmpty;
        Handle<Object> basketFull;
        // What the variants differ in: the library shows the full basket and counts its lesson
        // as seen here.
        bool showsFullBasket = false;
        // The full basket's size in the child's hand, by the size of its picture.
        float fullBasketScale = 0.33f;
        bool marksTutorialSeen = false;
        std::function<void()> speak;
    };

    explicit IntroOutroSceneController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    // Shows the things brought home, and widens from a close look to the whole picture before the
    // end screen.
    void showOutroScene(const std::vector<Handle<Object>>& listItems);

private:
    Setup setup_;
    Vec2 endScale_{1};
};

}  // namespace Nimbrook::Shop
