// A node of a scene: a name, a place, children and components. Its parent owns it; keep a Handle.
//
// The describing calls chain, so that a scene reads like a description:
//
//     auto& basket = room.child("basket").at(-6.2f, -3.1f).sprite("shop/basket", 3).collider();
//     basket.add<Basket>({.fullPicture = "shop/basket-full", .dropSound = "shop/drop"});
//
// The world and the interface share one tree. Below a `canvas` the units are those of a screen
// 1080 high; everything also has a world position, so the two can point at each other.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Nimbrook {

class Mask;
class Object;

// Describes an object. Scenes are made from templates, and so is whatever a game makes many of.
using Template = std::function<void(Object&)>;

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline const Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace Anchor

inline constexpr float canvasHeight = 1080;
// The order of a scene's own interface: above its world, below the app's header and overlay.
inline constexpr int sceneCanvasOrder = 1000;

template <class Value, class T>
concept SetupOf = std::same_as < std::decay_t<Value>,
typename T::Setup > ;

enum class Show { inside, outside };
enum class Search { activeOnly, includeInactive };

class Object final : public Tracked {
public:
    ~Object() override;

    std::string name;

    // --- The tree

    Object& child(std::string name);
    // Builds a child from a template; its components wake when the template has finished.
    Object& instantiate(std::string name, const Template& describe);
    // A child that covers the screen whatever the camera does, drawn as one group.
    Object& canvas(std::string name, int order = sceneCanvasOrder);

    Handle<Object> parent() const { return parent_; }
    std::vector<Handle<Object>> children() const;
    // The first of that name below this one, depth first, active or not. "a/b" is a b below an a.
    Handle<Object> find(std::string_view path) const;
    std::string path() const;
    bool isWithin(const Object& ancestor) const;

    // Keeps the place, turn and size that it has on screen.
    void setParent(Object& parent);
    // Keeps the local values instead.
    void attachTo(Object& parent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Moves it out of its scene, to live until the app ends.
    Object& keepAcrossScenes();

    void setActive(bool active);
    bool isActiveSelf() const { return activeSelf_; }
    // Active itself, and so are all its ancestors.
    bool isActive() const { return active_; }
    // At the end of the frame. Twice is harmless.
    void destroy();
    void destroyAfter(float seconds);

    // --- Describing

    Object& at(float x, float y) { return at({x, y}); }
    Object& at(Vec2 local);
    Object& scaled(float scale) { return scaled(scale, scale); }
    Object& scaled(float x, float y);
    Object& turned(float degrees);
    Object& faded(float opacity);
    Object& inactive();
    // Higher orders are drawn above, and touched before, lower ones; among equals, later in the
    // tree is above. An object without an order has its parent's.
    Object& ordered(int order);
    // Sorts everything within as one thing at this object's order.
    Object& grouped();
    // `localPosition` is measured from this point of the parent's rectangle.
    Object& anchored(Vec2 anchor);
    // Fills that part of the parent's rectangle; `size` is then added to it.
    Object& stretched(Vec2 from = {0, 0}, Vec2 to = {1, 1});
    Object& pivoted(Vec2 pivot);
    Object& sized(float width, float height);
    // Shows this object and those below only inside, or only outside, a mask that is not an
    // ancestor. A mask that is off has no inside.
    Object& maskedBy(Handle<Mask> mask, Show show = Show::inside);

    // A Sprite: the picture at its own size.
    Object& sprite(Picture picture);
    Object& sprite(Picture picture, int order) { return sprite(picture).ordered(order); }
    // An Image: the picture filling the rectangle. Without a size, takes the picture's and its
    // pivot.
    Object& image(Picture picture);
    // An Image of plain colour.
    Object& fill(Color color);
    // A Text, centred, and wrapped if the object has a width. The size is in picture units.
    Object& text(std::string text, float size, Color color);
    // Colours the renderer that was added before.
    Object& tinted(Color color);
    // A box Collider, as large as the renderers at and below this object unless a size is given.
    Object& collider();
    Object& collider(Vec2 size, Vec2 offset = {});
    // A Touchable on the object's rectangle. It keeps presses from everything beneath.
    Object& touchable();
    // A Button, on the rectangle or else the renderers, unless there is a touch area already.
    Object& button();
    Object& button(Owner owner, std::function<void()> onClick);

    // --- Components

    template <class T>
    T& add(typename T::Setup setup) {
        return attach(std::make_unique<T>(std::move(setup)));
    }
    template <class T, class... Args>
    requires(sizeof...(Args) != 1 || !(SetupOf<Args, T> && ...)) T& add(Args&&... args) {
        return attach(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Searches go depth first, self first, and give none if there is none.
    template <class T>
    Handle<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Handle<T> getInParents() const {
        const auto own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }
    template <class T>
    Handle<T> getInChildren(Search search = Search::activeOnly) const {
        const auto all = getAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    // `activeOnly` goes by each child's own flag, so it also works on a tree that is switched off.
    template <class T>
    std::vector<Handle<T>> getAllInChildren(Search search = Search::activeOnly) const {
        std::vector<Handle<T>> matches;
        for (auto* component : componentsBelow(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    // --- Place

    Vec2 localPosition;
    // Away from the camera. It shows only in perspective, and breaks ties of order.
    float z = 0;
    Vec2 scale{1, 1};
    float rotation = 0;
    // Degrees about the x and y axes: a card turns over at y = 180.
    Vec2 tilt;
    // Multiplies the alpha of everything at and below this object.
    float opacity = 1;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};

    // In the world.
    Vec2 position() const { return toWorld({}); }
    void setPosition(Vec2 world);
    // In the parent's units, from its pivot, wherever this object is anchored.
    Vec2 pivotInParent() const { return anchorPoint() + localPosition; }
    Vec2 worldScale() const;
    float worldRotation() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    glm::mat4 worldMatrix() const;

    int order() const;
    // Its own rectangle, from its pivot.
    Rect rect() const;
    // Around the renderers at and below it, in its own units and in the world's.
    Rect localBounds() const;
    Rect worldBounds() const;
    bool isOnCanvas() const;
    // The length of one picture unit here.
    float pictureUnit() const { return isOnCanvas() ? 1 : 1 / pictureUnitsPerWorldUnit; }

    // --- Tweens

    Tween moveTo(Vec2 world, float seconds);
    Tween moveXTo(float world, float seconds);
    Tween moveYTo(float world, float seconds);
    Tween moveZTo(float z, float seconds);
    // On a canvas these move the anchored position.
    Tween moveLocalTo(Vec2 local, float seconds);
    Tween moveLocalXTo(float local, float seconds);
    Tween moveLocalYTo(float local, float seconds);
    // In arcs of that height, at a steady pace.
    Tween jumpTo(Vec2 world, float height, int jumps, float seconds);
    // The same within the parent, which may move meanwhile.
    Tween jumpLocalTo(Vec2 local, float height, int jumps, float seconds);
    Tween scaleTo(float scale, float seconds) { return scaleTo(Vec2(scale), seconds); }
    Tween scaleTo(Vec2 scale, float seconds);
    Tween scaleXTo(float scale, float seconds);
    Tween scaleYTo(float scale, float seconds);
    // The short way round.
    Tween turnTo(float degrees, float seconds);
    // By the angle's value, so from 0 to 720 is two whole turns.
    Tween spinTo(float degrees, float seconds);
    Tween tiltTo(Vec2 degrees, float seconds);
    Tween resizeTo(Vec2 size, float seconds);
    Tween fadeTo(float opacity, float seconds);
    // Shakes are laid over the object's place and never change it.
    Tween shakePosition(Shake shake);
    Tween shakeRotation(Shake shake);
    Tween shakeScale(Shake shake);
    // Swells by a fraction of its size and springs back; laid over like a shake.
    Tween punch(float amount = 0.15f, float seconds = 0.35f);
    // The object's own tweens, not those of its components or children.
    void killTweens();
    void setTweensPaused(bool paused);
    bool isTweening() const;

private:
    friend class Component;
    friend class DrawOrder;
    friend class SceneGraph;
    friend class Scheduler;

    explicit Object(std::string name) : name(std::move(name)) {}

    template <class T>
    T& attach(std::unique_ptr<T> component) {
        T& added = *component;
        adopt(std::move(component));
        return added;
    }
    void adopt(std::unique_ptr<Component> component);
    std::vector<Component*> componentsBelow(Search search) const;
    glm::mat4 localMatrix() const;
    Vec2 anchorPoint() const;
    Vec2 localPositionFor(Vec2 world) const;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = true;
    bool isCanvas_ = false;
    bool isGroup_ = false;
    std::optional<int> order_;
    Vec2 anchorFrom_{0.5f, 0.5f};
    Vec2 anchorTo_{0.5f, 0.5f};
    std::optional<Show> maskSide_;
    Handle<Mask> mask_;
    // Counts how often it went inactive, which is what ends its routines.
    std::uint32_t deactivations_ = 0;
    struct {
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
    } wobble_;
};

}  // namespace Nimbrook
