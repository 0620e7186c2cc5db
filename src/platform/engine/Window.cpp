/*
 * Runs the app in an SDL window until the window closes or the engine wants to quit. Each pass of
 * the loop hands the engine the window's size, the waiting events and the time elapsed, then
 * draws, shows a changed picture and sleeps until the next frame is due. Mouse and finger events
 * meet in feed, which turns their positions into the engine's pixels. The data folder stays locked
 * while the app lives.
 */
#include "platform/engine/Window.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/base/Log.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawing.h"

namespace Nimbrook {
namespace {

using Kind = InputEvent::Kind;
using WallClock = std::chrono::steady_clock;

class WindowedApp {
public:
    WindowedApp(const std::string& title, SceneTable scenes, DeviceOptions device)
        : display_(title, true),
          engine_({.scenes = std::move(scenes),
                   .device = std::move(device),
                   .seed = std::random_device()(),
                   .size = display_.sizeInPixels(),
                   .output = EngineOptions::Output::window}) {
        SDL_SetWindowMinimumSize(display_.window(), 480, 270);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }

    void setIcon(const Picture& icon) {
        constexpr int side = 128;
        if (!icon) return;
        Bitmap bitmap = icon.drawing()->render(side, side);
        // The surface borrows the bitmap's pixels, 4 * 128 = 512 bytes a row, so the bitmap must
        // outlive it. SDL keeps its own copy of the icon.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            bitmap.pixels.data(), side, side, 32, 4 * side, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(display_.window(), surface);
        SDL_FreeSurface(surface);
    }

    void run() {
        constexpr std::chrono::nanoseconds frameTime(1'000'000'000 / 60 + 1);
        auto last = WallClock::now();
        auto due = last;
        while (!closed_ && !engine_.wantsToQuit()) {
            engine_.resize(display_.sizeInPixels());
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            const auto now = WallClock::now();
            engine_.update(std::chrono::duration<float>(now - std::exchange(last, now)).count());

            const bool visible = !(SDL_GetWindowFlags(display_.window()) &
                                   (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
            // A frame that changed nothing is neither drawn nor shown.
            if (engine_.draw(visible, visible ? display_.bufferAge() : 0) &&
                display_.show(engine_.changedInWindow()))
                engine_.showAgain();
            Screen::isKeptAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

            // A frame in time keeps an even beat; a late one restarts it, so missed frames are not
            // caught up in a burst. If the last due time was 100 ms and the work ends at 130, the
            // next is 130, not 116.7.
            due = std::max(due + frameTime, WallClock::now());
            std::this_thread::sleep_until(due);
        }
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_MOUSEMOTION:
                onMouse(Kind::move, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                onMouse(event.button.state == SDL_PRESSED ? Kind::down : Kind::up, event.button.x,
                        event.button.y);
                break;
            case SDL_FINGERDOWN:
                onFinger(Kind::down, event.tfinger);
                break;
            case SDL_FINGERMOTION:
                onFinger(Kind::move, event.tfinger);
                break;
            case SDL_FINGERUP:
                onFinger(Kind::up, event.tfinger);
                break;
            // Acting on the release keeps a held key's repeats, which are all presses, from
            // toggling full screen again and again.
            case SDL_KEYUP:
                onKey(event.key.keysym.sym);
                break;
            case SDL_WINDOWEVENT:
                // The system may have lost the window's picture, and a frame that changed nothing
                // would not bring it back.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) engine_.showAgain();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.setFocused(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.setFocused(false);
                break;
        }
    }

    void onMouse(Kind kind, int x, int y) {
        glm::ivec2 points;
        SDL_GetWindowSize(display_.window(), &points.x, &points.y);
        // Mouse positions are in window points, which may differ from pixels, so they travel as
        // fractions. While a finger leads, the mouse is ignored, with the events that SDL makes
        // out of touches by default.
        if (!finger_) feed(kind, Vec2(x, y) / Vec2(glm::max(points, 1)));
    }

    // Only the first finger counts: a resting palm or a second hand must not take over.
    void onFinger(Kind kind, const SDL_TouchFingerEvent& touch) {
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        if (kind == Kind::down && !finger_) finger_ = touch.fingerId;
        // An empty finger_ equals no id, so a move without an accepted press ends here too. A
        // second finger still resting after the release needs a new press to take over.
        if (finger_ != touch.fingerId) return;
        feed(kind, {touch.x, touch.y});
        if (kind == Kind::up) finger_.reset();
    }

    void feed(Kind kind, Vec2 fromTopLeft) {
        const Vec2 window = display_.sizeInPixels();
        const Vec2 bars = (window - Screen::size()) / 2.f;
        // In a 1000 x 600 window with a 1000 x 500 screen the bars are (0, 50), so the fraction
        // (0.5, 0.25) becomes (500, 450) and then (500, 400). Points on the bars fall outside the
        // screen.
        engine_.feed({kind, Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * window - bars});
    }

    void onKey(SDL_Keycode key) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) engine_.feed({Kind::back});
        if (key != SDLK_F11) return;
        const bool full = SDL_GetWindowFlags(display_.window()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(display_.window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // Declared before the engine, whose options read its size, and so destroyed after it.
    Display display_;
    Engine engine_;
    std::optional<SDL_FingerID> finger_;
    bool closed_ = false;
};

}  // namespace

int runInWindow(const std::string& title, const Picture& icon, SceneTable scenes) {
    try {
        auto device = DeviceOptions::forThisUser();
        // Before anything shows or is written: a second copy on the same data would send every
        // queued session again, and write over the first one's preferences.
        const auto held = FolderLock::take(device.dataFolder);
        if (!held) {
            Log::warning("{} is already open: close it first (its data folder {} is in use)", title,
                         device.dataFolder.string());
            return EXIT_FAILURE;
        }
        // Declared after the lock, so the app is gone before another copy can take the folder.
        WindowedApp app(title, std::move(scenes), std::move(device));
        app.setIcon(icon);
        app.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log::warning("{} cannot run: {}", title, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Nimbrook
