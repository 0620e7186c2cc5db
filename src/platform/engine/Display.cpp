#include "platform/engine/Display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <ranges>
#include <stdexcept>
#include <string_view>

namespace Nimbrook {
namespace {

bool hasBufferAge(EGLDisplay display) {
    const char* names = eglQueryString(display, EGL_EXTENSIONS);
    if (!names) return false;
    for (const auto name : std::views::split(std::string_view(names), ' ')) {
        if (std::string_view(name.begin(), name.end()) == "EGL_EXT_buffer_age") return true;
    }
    return false;
}

// Without the age of its buffers, a driver may still keep the back buffer for the next frame.
void keepBackBuffer() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE || hasBufferAge(display)) return;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
}

[[noreturn]] void giveUp(const std::string& what, const std::string& why = SDL_GetError()) {
    SDL_Quit();
    throw std::runtime_error(what + " (" + why + ")");
}

}  // namespace

Display::Display(const std::string& title, bool visible) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Through GLX, a driver that cannot make the context ends the process with an X error before
    // SDL can answer; through EGL the failure comes back to us.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!visible) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) giveUp("there is no display to open a window on");
    // With no display SDL falls back on drawing into memory, where nobody would see the app.
    if (visible && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        giveUp("there is no display to open a window on", "start it from a desktop");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const glm::ivec2 size = visible ? glm::ivec2(1280, 720) : glm::ivec2(16);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) giveUp("OpenGL ES 2 is not available");
    if (visible) keepBackBuffer();
}

Display::~Display() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Display::ensureContext() {
    // Never closed: graphics drivers do not take well to being unloaded and loaded again.
    [[maybe_unused]] static const Display* hidden = nullptr;
    if (!SDL_GL_GetCurrentContext()) hidden = new Display("", false);
}

Vec2 Display::sizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return glm::max(size, 1);
}

int Display::bufferAge() const {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return 0;
    EGLint age = 0;
    if (hasBufferAge(display))
        return eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
    // Else a buffer kept from one frame to the next is as good.
    EGLint behaviour = 0;
    eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour);
    return behaviour == EGL_BUFFER_PRESERVED ? 1 : 0;
}

}  // namespace Nimbrook
