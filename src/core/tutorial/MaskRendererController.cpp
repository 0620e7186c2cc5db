#include "core/tutorial/MaskRendererController.h"

#include "core/motion/Liveliness.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {
namespace {
constexpr float swell = 1.2f;
constexpr float breathSeconds = 1.5f;
}  // namespace

void MaskRendererController::OnStarted() {
    if (!object().get<Mask>()) object().add<Mask>(Mask::Shape::circle);
    if (spotLight_) object().get<Mask>()->picture = spotLight_;
    if (rests <= 0) {
        Liveliness::pulse(object(), swell - 1, 2 * breathSeconds);
        return;
    }
    // While it rests it stands at its widest, and from there it breathes in and out again.
    object().scale *= swell;
    Liveliness::pulse(object(), 1 / swell - 1, 2 * breathSeconds, rests);
}

}  // namespace Nimbrook
