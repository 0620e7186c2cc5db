// One whole running app, apart from its window and its source of time. One may live at a time, and
// it leaves nothing behind.
#pragma once

#include <memory>
#include <span>

#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

class Services;

struct EngineOptions {
    // The first is loaded at once.
    SceneTable scenes;
    DeviceOptions device;
    unsigned seed = 1;
    // Of the window, in pixels.
    Vec2 size{1280, 720};
    enum class Output { none, offscreen, window } output = Output::none;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    // Runs the quit hooks, then ends the scene's objects, then the persistent ones.
    ~Engine();

    // A frame is an update followed by a draw.
    void update(float realSeconds);
    // Also when there is no output, or `visible` is false: routines wait for it. Into a window,
    // `bufferAge` is how many frames ago its back buffer was drawn, 0 if nobody knows. False if it
    // drew nothing, as what is shown has not changed.
    bool draw(bool visible = true, int bufferAge = 0);
    // The window's pixels that the last draw changed, from the bottom left.
    std::span<const Rect> changedInWindow() const;
    // The window has lost what it showed: the next frame is drawn whole.
    void showAgain();

    void feed(InputEvent event);
    // As a window's size changes. At the next update the open scene lays itself out again for
    // the new shape (`Component::OnScreenShapeChanged`).
    void resize(Vec2 windowSize);
    // The window has gained or lost the focus: the microphone rests meanwhile.
    void setFocused(bool focused);

    // Returns when the pictures that the workers have begun are made, so that a frame on a clock of
    // its own takes them in as a device's next frame would, however busy the machine.
    void finishPictures();

    bool wantsToQuit() const;
    // Whether the last frame waited for something outside the app, see `Time::keepPace`.
    bool waitsForTheWorld() const;
    std::vector<std::string> takeStartedSounds();
    std::vector<std::string> soundingNow() const;
    std::vector<ClipEvent> takeSoundEvents();

private:
    void changeScene();

    EngineOptions::Output output_;
    Vec2 windowSize_;
    bool shapeChanged_ = false;
    double fixedTime_ = 0;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Services> services_;
};

}  // namespace Nimbrook
