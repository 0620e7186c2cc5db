#include "platform/engine/Display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Memory.h"

namespace Nimbrook {
namespace {

bool hasExtension(EGLDisplay display, std::string_view extension) {
    const char* names = eglQueryString(display, EGL_EXTENSIONS);
    if (!names) return false;
    for (const auto name : std::views::split(std::string_view(names), ' ')) {
        if (std::string_view(name.begin(), name.end()) == extension) return true;
    }
    return false;
}

bool hasBufferAge(EGLDisplay display) {
    return hasExtension(display, "EGL_EXT_buffer_age");
}

// Without the age of its buffers, a driver may still keep the back buffer for the next frame.
void keepBackBuffer() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE || hasBufferAge(display)) return;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
}

// A driver may go on drawing into buffers of the old size for the first frames after the window
// has changed its size, and then swap in new ones that hold none of it: with a driver that draws
// without a graphics card, the frames of the next few swaps may never reach the window. As many as
// this are drawn and shown whole, so that the window is whole again whichever of them is lost.
constexpr int framesShownWholeAfterResize = 4;

}  // namespace

// Copies the boxes of the back buffer that changed into an X window. Where the graphics are drawn
// without a graphics card and the driver knows neither the age of its buffers nor the damage of a
// swap, each swap sends all the window's pixels to the display, which costs more than drawing a
// small change; the back buffer is kept all the same, and whole frames are still swapped.
class Display::Copier {
public:
    static std::unique_ptr<Copier> forWindow(SDL_Window* window) {
        const EGLDisplay egl = eglGetCurrentDisplay();
        const char* rasteriser = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (egl == EGL_NO_DISPLAY || hasBufferAge(egl) ||
            hasExtension(egl, "EGL_KHR_swap_buffers_with_damage") || !rasteriser ||
            !(std::strstr(rasteriser, "llvmpipe") || std::strstr(rasteriser, "softpipe")))
            return nullptr;
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
            return nullptr;
        ::Display* display = system.info.x11.display;
        const ::Window target = system.info.x11.window;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, target, &attributes)) return nullptr;
        const Visual* visual = attributes.visual;
        if (attributes.depth != 24 || visual->red_mask != 0xFF0000 ||
            visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
            return nullptr;
        return std::unique_ptr<Copier>(new Copier(display, target, attributes));
    }

    ~Copier() { XFreeGC(display_, context_); }

    void copy(std::span<const Rect> boxes, glm::ivec2 size) {
        for (const Rect& box : boxes) {
            const glm::ivec2 min = glm::max(glm::ivec2(glm::floor(box.min)), 0);
            const glm::ivec2 max = glm::min(glm::ivec2(glm::ceil(box.max)), size);
            const glm::ivec2 extent = max - min;
            if (extent.x <= 0 || extent.y <= 0) continue;
            const std::size_t row = 4 * std::size_t(extent.x);
            read_.resize(row * extent.y);
            pixels_.resize(row * extent.y);
            // Blue, green and red in each pixel's bytes, as the visual takes them from the lowest;
            // else they are swapped here.
            glReadPixels(min.x, min.y, extent.x, extent.y, readsBgra_ ? GL_BGRA_EXT : GL_RGBA,
                         GL_UNSIGNED_BYTE, read_.data());
            // X's rows run from the top.
            for (int y = 0; y < extent.y; ++y) {
                const std::uint8_t* from = &read_[row * std::size_t(extent.y - 1 - y)];
                std::uint8_t* to = &pixels_[row * std::size_t(y)];
                if (readsBgra_) {
                    std::memcpy(to, from, row);
                    continue;
                }
                for (std::size_t x = 0; x < row; x += 4) {
                    to[x] = from[x + 2];
                    to[x + 1] = from[x + 1];
                    to[x + 2] = from[x];
                }
            }
            XImage* image =
                XCreateImage(display_, visual_, depth_, ZPixmap, 0,
                             reinterpret_cast<char*>(pixels_.data()), extent.x, extent.y, 32, 0);
            if (!image) continue;
            image->byte_order = LSBFirst;
            XPutImage(display_, window_, context_, image, 0, 0, min.x, size.y - max.y, extent.x,
                      extent.y);
            // The pixels are ours.
            image->data = nullptr;
            XDestroyImage(image);
        }
        XFlush(display_);
    }

private:
    Copier(::Display* display, ::Window window, const XWindowAttributes& attributes)
        : display_(display),
          window_(window),
          visual_(attributes.visual),
          depth_(attributes.depth),
          context_(XCreateGC(display, window, 0, nullptr)) {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        readsBgra_ = extensions && std::strstr(extensions, "GL_EXT_read_format_bgra");
    }

    ::Display* display_;
    ::Window window_;
    Visual* visual_;
    int depth_;
    GC context_;
    bool readsBgra_ = false;
    std::vector<std::uint8_t> read_, pixels_;
};

namespace {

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
    // The driver comes with the context. A driver that draws without a graphics card compiles
    // shaders with a large library, whose tens of megabytes of code would otherwise stay resident
    // from the first scene on, though they run only when a scene draws in a new way.
    Memory::giveBackWithFreed(Memory::MappedFiles::mappedBy([&] {
        window_ = SDL_CreateWindow(
            title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    }));
    if (!context_) giveUp("OpenGL ES 2 is not available");
    if (!visible) return;
    keepBackBuffer();
    copier_ = Copier::forWindow(window_);
    if (copier_) Log::info("A changed frame is copied into the window where it changed");
}

Display::~Display() {
    copier_.reset();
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

bool Display::show(std::span<const Rect> changed) {
    const Rect window{{}, sizeInPixels()};
    if (std::exchange(shownSize_, window.max) != window.max) {
        wholeFramesToShow_ = framesShownWholeAfterResize;
    }
    const bool whole = changed.size() == 1 && changed.front() == window;
    if (copier_ && wholeFramesToShow_ == 0 && !whole) {
        copier_->copy(changed, glm::ivec2(window.max));
        return false;
    }
    SDL_GL_SwapWindow(window_);
    if (wholeFramesToShow_ == 0) return false;
    --wholeFramesToShow_;
    return true;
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
