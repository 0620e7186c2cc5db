/*
 * Carries components through their lives: created, enabled, started, disabled, destroyed. Activity
 * changes, additions and endings all pass through `settle`, which compares the flags on a
 * component with the state it should be in and makes the calls that are due. Starts are left for
 * `startPending`, which runs before a call to all components. Destroying is queued for
 * `destroyDoomed`, and a scene request waits for `loadRequestedScene`.
 */
#include "platform/scene/SceneGraph.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace Nimbrook {

SceneGraph::SceneGraph(SceneTable table)
    : table_(std::move(table)), persistent_(new Object("")), scene_(new Object("")) {}

void SceneGraph::enrol(Component& component) {
    component.serial_ = nextSerial_++;
    components_.push_back(&component);
    settle({&component});
}

void SceneGraph::refresh(Object& object) {
    std::vector<Component*> affected;
    markActivity(object, affected);
    settle(std::move(affected));
}

void SceneGraph::markActivity(Object& object, std::vector<Component*>& affected) {
    // Parents are marked before children, as a child reads its parent's `active_`. Where nothing
    // changes the walk stops, since nothing below can change either.
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
    if (active == object.active_) return;
    object.active_ = active;
    if (!active) ++object.deactivations_;
    for (const auto& component : object.components_) affected.push_back(component.get());
    for (const auto& child : object.children_) markActivity(*child, affected);
}

void SceneGraph::settle(std::vector<Component*> components) {
    std::ranges::sort(components, {}, &Component::serial_);
    for (Component* component : components) {
        // While a template runs, only components already running are settled at once; the others
        // wait for the outermost `build` to end.
        if (buildDepth_ > 0 && !component->running_) {
            heldBack_.push_back(component);
            continue;
        }
        // Each call may switch things on or off, so the state is read afresh after it.
        const auto isAwake = [&] { return component->object_->active_ && !component->ended_; };
        // The flag is set before the call, so a nested `settle` cannot create the component twice.
        if (isAwake() && !std::exchange(component->created_, true)) {
            guarded([&] { component->OnCreated(); });
        }
        const bool running = isAwake() && component->enabled_;
        if (running == std::exchange(component->running_, running)) continue;
        startsPending_ |= running && !component->started_;
        guarded([&] { running ? component->OnEnabled() : component->OnDisabled(); });
    }
}

void SceneGraph::build(Object& object, const Template& describe) {
    ++buildDepth_;
    if (describe) guarded([&] { describe(object); });
    if (--buildDepth_ == 0) settle(std::exchange(heldBack_, {}));
}

void SceneGraph::startPending() {
    // A start may enable a component that the loop has already passed, so passes repeat until none
    // sets the flag again.
    while (std::exchange(startsPending_, false)) {
        for (std::size_t index = 0; index < components_.size(); ++index) {
            Component& component = *components_[index];
            if (component.running_ && !std::exchange(component.started_, true)) {
                guarded([&] { component.OnStarted(); });
            }
        }
    }
}

void SceneGraph::callAll(void (Component::*call)()) {
    startPending();
    // Goes by index, as a call may add components and move the vector's storage. The count is
    // fixed first, so those added now wait for the next round.
    for (std::size_t index = 0, count = components_.size(); index < count; ++index) {
        Component& component = *components_[index];
        if (component.running_ && component.started_) guarded([&] { (component.*call)(); });
    }
}

void SceneGraph::screenShapeChanged() {
    startPending();
    const auto tell = [](Component& component) {
        if (!component.ended_ && component.enabled_) {
            guarded([&] { component.OnScreenShapeChanged(); });
        }
    };
    // The camera goes first because layouts may read its visible rect; the loop then passes over
    // it.
    if (camera_) tell(*camera_);
    for (std::size_t index = 0, count = components_.size(); index < count; ++index) {
        if (components_[index] != camera_.get()) tell(*components_[index]);
    }
}

void SceneGraph::end(const std::vector<Component*>& components) {
    // All are marked before any call, so the first to be disabled cannot switch the others back
    // on.
    for (Component* component : components) component->ended_ = true;
    settle(components);
    for (Component* component : components) {
        if (std::exchange(component->created_, false)) guarded([&] { component->OnDestroyed(); });
    }
}

void SceneGraph::tearDown(Object& object) {
    object.setActive(false);
    // The last calls may add components, which must be ended too.
    for (std::vector<Component*> below;;) {
        below = object.componentsBelow(Search::includeInactive);
        std::erase_if(below, [](const Component* component) { return component->ended_; });
        if (below.empty()) break;
        end(below);
    }
    std::erase_if(components_, [](const Component* component) { return component->ended_; });
}

void SceneGraph::destroyDoomed() {
    // The last calls may doom more, so batches are taken until both lists are empty. A handle is
    // empty if its object went with an earlier one.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& doomed : std::exchange(doomedComponents_, {})) {
            Component* component = doomed.get();
            if (!component) continue;
            end({component});
            std::erase(components_, component);
            std::erase_if(component->object_->components_,
                          [&](const auto& owned) { return owned.get() == component; });
        }
        for (const auto& doomed : std::exchange(doomedObjects_, {})) {
            Object* object = doomed.get();
            if (!object || !object->parent_) continue;
            tearDown(*object);
            std::erase_if(object->parent_->children_,
                          [&](const auto& owned) { return owned.get() == object; });
        }
    }
}

void SceneGraph::requestScene(const std::string& name) {
    const auto entry = std::ranges::find(table_, name, &SceneEntry::name);
    if (entry == table_.end()) {
        Log::defect("no scene '{}': add it to the scene table", name);
        return;
    }
    requested_ = entry->build;
    requestedName_ = name;
}

void SceneGraph::replaceScene() {
    tearDown(*scene_);
    scene_.reset(new Object(""));
    Object& eye = scene_->child("Main Camera");
    eye.z = -10;
    camera_ = eye.add<Camera>();
}

bool SceneGraph::loadRequestedScene() {
    if (!requested_) return false;
    // Taken out before the old scene is torn down, so a scene requested in those last calls or by
    // the template stays queued for the next load.
    const Template describe = *std::exchange(requested_, std::nullopt);
    const std::string name = requestedName_;
    replaceScene();
    activeScene_ = name;
    build(*scene_, describe);
    guarded(activeSceneChanged);
    startPending();
    destroyDoomed();
    return true;
}

void SceneGraph::shutDown() {
    callAll(&Component::OnQuit);
    // An empty scene takes the old one's place, so the persistent components still have a root and
    // a camera during their last calls.
    replaceScene();
    tearDown(*persistent_);
    tearDown(*scene_);
    scene_.reset();
    persistent_.reset();
}

}  // namespace Nimbrook
