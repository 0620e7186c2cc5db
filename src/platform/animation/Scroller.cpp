#include "platform/animation/Scroller.h"

#include <cmath>

#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace Nimbrook {

void Scroller::OnUpdate() {
    if (span <= 0) return;
    for (const auto& child : object().children()) {
        float z = child->z + speed * Time::delta();
        // Into [end - span, end), however far one frame took it.
        z = end - span + std::fmod(std::fmod(z - (end - span), span) + span, span);
        child->z = z;
    }
}

}  // namespace Nimbrook
