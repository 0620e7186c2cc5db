/*
 * Holds the one set of running parts that `services()` hands out, from the end of its construction
 * until its destruction begins.
 */
#include "platform/engine/Services.h"

#include "platform/engine/Display.h"
#include "platform/render/FrameRenderer.h"

namespace Nimbrook {
namespace {

Services* living = nullptr;

}  // namespace

Services::Services(SceneTable scenes, unsigned seed, bool useSoundCard)
    : random(seed), mixer(useSoundCard), graph(std::move(scenes)) {
    // A refused second instance never runs its destructor, so `living` still points to the first.
    if (living) throw std::logic_error("only one engine may live at a time");
    living = this;
}

Services::~Services() {
    living = nullptr;
}

FrameRenderer& Services::renderer() {
    if (!renderer_) {
        Display::ensureContext();
        renderer_ = std::make_unique<FrameRenderer>();
    }
    return *renderer_;
}

Services& services() {
    if (!living) throw std::logic_error("this needs a living engine");
    return *living;
}

}  // namespace Nimbrook
