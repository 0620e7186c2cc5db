// An Object's tree, and the calls that describe it.
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/engine/Services.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

Object::~Object() {
    // The children and components are destroyed after this body, so handles expire while both
    // still exist.
    expireHandles();
}

Object& Object::child(std::string childName) {
    Object& added = *children_.emplace_back(new Object(std::move(childName)));
    added.parent_ = this;
    // A new child has its own flag on, so it is as active as its parent.
    added.active_ = active_;
    return added;
}

Object& Object::instantiate(std::string childName, const Template& describe) {
    Object& added = child(std::move(childName));
    services().graph.build(added, describe);
    return added;
}

Object& Object::canvas(std::string childName, int order) {
    Object& added = child(std::move(childName)).ordered(order).grouped();
    added.isCanvas_ = true;
    return added;
}

std::vector<Handle<Object>> Object::children() const {
    std::vector<Handle<Object>> handles;
    for (const auto& each : children_) handles.emplace_back(*each);
    return handles;
}

Handle<Object> Object::find(std::string_view wanted) const {
    const auto slash = wanted.find('/');
    for (const auto& each : children_) {
        // The whole text is tried as a name first. Then, for "a/b", a child a is searched for b at
        // any depth below it; if that fails the search goes on, so a later a can still match.
        if (each->name == wanted) return *each;
        if (slash != wanted.npos && each->name == wanted.substr(0, slash)) {
            if (const auto found = each->find(wanted.substr(slash + 1))) return found;
        }
        if (const auto found = each->find(wanted)) return found;
    }
    return nullptr;
}

std::string Object::path() const {
    // The root's name is left out: basket in room below the root gives "room/basket", while the
    // root alone gives its own name.
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::attachTo(Object& parent) {
    // A root has no owner to be moved from, and below itself or a descendant an object would end
    // up owning itself. `isWithin` counts the object itself, which covers both.
    if (!parent_ || parent.isWithin(*this)) {
        Log::defect("'{}' cannot be moved below '{}'", path(), parent.path());
        return;
    }
    // Besides keeping the place among the siblings, this ensures two different lists below, so
    // that `push_back` cannot invalidate `place`.
    if (&parent == parent_) return;
    const auto place = parent_->children_.begin() + siblingIndex();
    parent.children_.push_back(std::move(*place));
    parent_->children_.erase(place);
    parent_ = &parent;
    services().graph.refresh(*this);
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    // Counted without the object itself: moving a to 2 in a, b, c, d gives b, c, a, d. Too large
    // an index means last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

Object& Object::keepAcrossScenes() {
    if (Object& kept = services().graph.persistentRoot(); !isWithin(kept)) attachTo(kept);
    return *this;
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    services().graph.refresh(*this);
}

void Object::destroy() {
    services().graph.destroyLater(*this);
}

void Object::destroyAfter(float seconds) {
    services().scheduler.callAfter(this, seconds, {}, [this] { destroy(); });
}

void Object::adopt(std::unique_ptr<Component> component) {
    // Set before enrolling, so that the component can reach its object from then on.
    component->object_ = this;
    services().graph.enrol(*components_.emplace_back(std::move(component)));
}

std::vector<Component*> Object::componentsBelow(Search search) const {
    std::vector<Component*> found;
    const auto gather = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object.components_) found.push_back(component.get());
        for (const auto& each : object.children_) {
            // A child that is off takes all below it out too. The starting object is not tested.
            if (each->activeSelf_ || search == Search::includeInactive) self(self, *each);
        }
    };
    gather(gather, *this);
    return found;
}

Object& Object::at(Vec2 local) {
    localPosition = local;
    return *this;
}

Object& Object::scaled(float x, float y) {
    scale = {x, y};
    return *this;
}

Object& Object::turned(float degrees) {
    rotation = degrees;
    return *this;
}

Object& Object::faded(float value) {
    opacity = value;
    return *this;
}

Object& Object::inactive() {
    setActive(false);
    return *this;
}

Object& Object::ordered(int order) {
    order_ = order;
    return *this;
}

Object& Object::grouped() {
    isGroup_ = true;
    return *this;
}

Object& Object::anchored(Vec2 anchor) {
    return stretched(anchor, anchor);
}

Object& Object::stretched(Vec2 from, Vec2 to) {
    anchorFrom_ = from;
    anchorTo_ = to;
    return *this;
}

Object& Object::pivoted(Vec2 point) {
    pivot = point;
    return *this;
}

Object& Object::sized(float width, float height) {
    size = {width, height};
    return *this;
}

Object& Object::maskedBy(Handle<Mask> mask, Show show) {
    mask_ = mask;
    // `DrawOrder` then leaves the object out while an inside mask is missing or off, except when
    // preparing.
    maskSide_ = show;
    return *this;
}

Object& Object::sprite(Picture picture) {
    add<Sprite>(std::move(picture));
    return *this;
}

Object& Object::image(Picture picture) {
    // Call `sized` or `stretched` first, since they decide whether the picture's size is taken.
    if (const Rect box = picture.box();
        size == Vec2() && anchorFrom_ == anchorTo_ && !box.empty()) {
        size = box.size() * pictureUnit();
        // Puts an untouched pivot on the picture's own origin: a box from (-20, -10), 100 by 50 in
        // size, gives (0.2, 0.2).
        if (pivot == Anchor::centre) pivot = -box.min / box.size();
    }
    add<Image>(std::move(picture));
    return *this;
}

Object& Object::fill(Color color) {
    add<Image>().color = color;
    return *this;
}

Object& Object::text(std::string text, float fontSize, Color color) {
    add<Text>(std::move(text), fontSize).color = color;
    return *this;
}

Object& Object::tinted(Color color) {
    // From the back, so the renderer added last is coloured and earlier ones keep their colour.
    for (auto each = components_.rbegin(); each != components_.rend(); ++each) {
        if (auto* renderer = dynamic_cast<Renderer*>(each->get())) {
            renderer->color = color;
            return *this;
        }
    }
    Log::defect("'{}' has nothing to tint: add its picture first", path());
    return *this;
}

Object& Object::collider() {
    // Measured now: renderers added later do not enlarge the collider.
    const Rect bounds = localBounds();
    return collider(bounds.size(), bounds.centre());
}

Object& Object::collider(Vec2 boxSize, Vec2 offset) {
    add<Collider>({.size = boxSize, .offset = offset});
    return *this;
}

Object& Object::touchable() {
    add<Touchable>();
    return *this;
}

Object& Object::button() {
    // With both checks a second call adds no second Button, and a touch area chosen before is
    // kept.
    if (!get<TouchArea>()) touchable();
    if (!get<Button>()) add<Button>();
    return *this;
}

Object& Object::button(Owner owner, std::function<void()> onClick) {
    // `button()` has just ensured a Button, so the handle needs no check. A further call adds its
    // handler to the same Button.
    button().get<Button>()->onClick.add(owner, std::move(onClick));
    return *this;
}

}  // namespace Nimbrook
