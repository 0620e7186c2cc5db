// Owns the objects, loads scenes, and makes the calls of a component's life. Internal to the
// runtime.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Guarded.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

class Camera;

class SceneGraph {
public:
    enum class Hearing { whileRunning, evenIfInactive };

    explicit SceneGraph(SceneTable table);

    const SceneTable& table() const { return table_; }
    const std::string& activeScene() const { return activeScene_; }
    Object& root() const { return *scene_; }
    Object& persistentRoot() const { return *persistent_; }
    Camera& camera() const { return *camera_; }
    Event<> activeSceneChanged;

    void enrol(Component& component);
    // Brings `active_` at and below an object up to date, with the calls that follow from it.
    void refresh(Object& object);
    // Makes the created, enabled and disabled calls that these components are due.
    void settle(std::vector<Component*> components);
    // Holds back created and enabled calls until the template has finished.
    void build(Object& object, const Template& describe);
    void destroyLater(Object& object) { doomedObjects_.emplace_back(object); }
    void destroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    void requestScene(const std::string& name);
    bool hasSceneRequest() const { return requested_.has_value(); }

    void startPending();
    void callAll(void (Component::*call)());
    // Tells the camera first, then every enabled component not yet ended, active or not.
    void screenShapeChanged();

    template <class Call>
    void tell(Object& object, Call&& call, Hearing hearing = Hearing::whileRunning) {
        for (std::size_t index = 0, count = object.components_.size(); index < count; ++index) {
            Component& component = *object.components_[index];
            const bool listens = hearing == Hearing::whileRunning
                                     ? component.running_
                                     : component.created_ && component.enabled_;
            if (listens) guarded([&] { call(component); });
        }
    }

    // The safe points: nothing is deleted anywhere else.
    void destroyDoomed();
    bool loadRequestedScene();
    void shutDown();

private:
    void markActivity(Object& object, std::vector<Component*>& affected);
    void end(const std::vector<Component*>& components);
    void tearDown(Object& object);
    void replaceScene();

    SceneTable table_;
    std::string activeScene_;
    std::optional<Template> requested_;
    std::string requestedName_;
    std::unique_ptr<Object> persistent_;
    std::unique_ptr<Object> scene_;
    Handle<Camera> camera_;

    // In the order in which they were added.
    std::vector<Component*> components_;
    std::uint64_t nextSerial_ = 0;
    bool startsPending_ = false;
    int buildDepth_ = 0;
    std::vector<Component*> heldBack_;
    std::vector<Handle<Object>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
};

}  // namespace Nimbrook
