// A window with an OpenGL ES context. Internal to the runtime.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/base/Math.h"

struct SDL_Window;

namespace Nimbrook {

class Display {
public:
    // Throws, with a message for the user, when there is no display or no OpenGL.
    Display(const std::string& title, bool visible);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Without a window's context, makes one that needs no display and lasts as long as the process.
    static void ensureContext();

    SDL_Window* window() const { return window_; }
    Vec2 sizeInPixels() const;
    // How many frames ago the back buffer was drawn, or 0 when the driver does not say.
    int bufferAge() const;
    // Shows the back buffer, of which only these pixels, from the bottom left, have changed since
    // it was last shown. True while the window has lately changed its size: the driver then gives
    // new back buffers, and the next frame is to be drawn whole.
    bool show(std::span<const Rect> changed);

private:
    class Copier;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // Where the driver would send all the window's pixels to the display at each swap.
    std::unique_ptr<Copier> copier_;
    Vec2 shownSize_;
    int wholeFramesToShow_ = 0;
};

}  // namespace Nimbrook
