// The whole app without a window, on a simulated 60 Hz clock, and a finger to work it with.
// Positions are pixels from the top left, as in a screenshot. What cannot be done throws.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/engine/Engine.h"

namespace Nimbrook {

// An object, by its name or the end of its path ("set1/hammer"), or a point of the screen.
class Spot {
public:
    Spot(const char* name) : name_(name) {}
    Spot(std::string name) : name_(std::move(name)) {}
    Spot(Handle<Object> object) : object_(object) {}
    Spot(Object& object) : object_(object) {}
    Spot(Vec2 pixels) : pixels_(pixels) {}
    Spot(float x, float y) : pixels_(Vec2(x, y)) {}
    static Spot inWorld(Vec2 world);

    // For an object, a point where it can be touched if there is one, else its middle.
    Vec2 pixels() const;

private:
    std::string name_;
    Handle<Object> object_;
    std::optional<Vec2> pixels_;
};

// The active object of that name, or whose path ends so. Of several, one that can be touched.
Handle<Object> findActive(std::string_view name);
// In pixels from the top left: its touch area, else its own pictures, else those below it.
Rect screenRect(const Object& object);
// Where a press would reach it now, if anywhere.
std::optional<Vec2> touchPoint(const Object& object);
// Every active object that a press would reach now, with the point where it would.
std::vector<std::pair<Handle<Object>, Vec2>> touchables();

class Remote {
public:
    static constexpr float frameSeconds = 1.f / 60;

    // Without scenes in the options, those of the app.
    explicit Remote(EngineOptions options);
    virtual ~Remote() = default;

    virtual void frame();
    void wait(float seconds);
    // Runs frames until the condition holds; false if it still does not after that long.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 30);
    // Until no change of screen is under way.
    void settle();
    // Through the overlay; returns when it has opened again.
    void open(const std::string& scene);

    void down(const Spot& spot);
    void move(const Spot& spot);
    // Moves the finger there at a steady pace.
    void slide(const Spot& spot, float seconds);
    void up();
    void tap(const Spot& spot);
    void drag(const Spot& from, const Spot& to, float seconds = 0.3f);
    void back();
    // The microphone hears a steady sound of that amplitude, 0 to 1, while that time runs.
    void blow(float amplitude, float seconds);
    // The window takes that size in pixels, as when a desktop maximises or tiles it, for a frame.
    // A restart keeps it.
    void resize(Vec2 windowSize);

    const std::string& scene() const { return SceneManager::activeScene(); }
    // The clips started since the last call.
    std::vector<std::string> sounds() { return engine_->takeStartedSounds(); }
    // The clips started, and those ended or cut, since the last call, in their order.
    std::vector<ClipEvent> soundEvents() { return engine_->takeSoundEvents(); }
    // The clips that are heard at this moment.
    std::vector<std::string> soundingNow() const { return engine_->soundingNow(); }
    // A line for each active object: path, rectangle, and whether it can be touched.
    std::string tree() const;
    void shot(const std::filesystem::path& file);

    // Quits as the app does. The stored data stays.
    void quit() { engine_.reset(); }
    // Quits if it is running, and starts again on the same data.
    void restart();
    bool isRunning() const { return engine_ && !engine_->wantsToQuit(); }

protected:
    Engine& engine();

private:
    void send(InputEvent::Kind kind, Vec2 pixels);

    EngineOptions options_;
    std::unique_ptr<Engine> engine_;
    Vec2 finger_;
};

}  // namespace Nimbrook
