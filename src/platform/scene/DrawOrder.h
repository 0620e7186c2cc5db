// The active objects from the bottom up, each with where and how it shows. Drawing and touch both
// go by it. Internal to the runtime.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/Projection.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

// A mask that is more than an upright rectangle, as it lies on the screen.
struct Stencil {
    const Mask* mask;
    Projection projection;
    Show show;
};

struct Placed {
    const Object* object = nullptr;
    std::span<const std::unique_ptr<Component>> components;
    glm::mat4 toClip{1};
    float opacity = 1;
    float pictureUnit = 1 / pictureUnitsPerWorldUnit;
    // The part of the screen (-1 to 1) that its masks leave.
    Rect window{{-1, -1}, {1, 1}};
    std::shared_ptr<const Stencil> stencil;

    // Whether the masks let a screen point through.
    bool showsAt(Vec2 screen) const;
};

class DrawOrder {
public:
    enum class Purpose {
        drawing,
        // Shakes are left out.
        touching,
        // Also what is inactive, masked or at scale 0, as if it showed.
        preparing,
    };

    static std::vector<Placed> of(Purpose purpose);
    // The world alone, as a CameraView sees it through `worldToClip`, without the objects left out
    // and all below them.
    static std::vector<Placed> seenBy(const glm::mat4& worldToClip,
                                      std::span<const Object* const> leftOut);

private:
    struct Entry;

    explicit DrawOrder(Purpose purpose);
    static std::vector<Placed> walk(const DrawOrder& order);
    void gather(const Object& object, Placed placed, int order, float depth,
                std::vector<Entry>& entries) const;
    glm::mat4 localMatrix(const Object& object) const;
    void applyMask(Placed& placed, const Mask& mask, const glm::mat4& maskToClip, Show show) const;
    static void flatten(std::vector<Entry>& entries, std::vector<Placed>& sorted);

    Purpose purpose_;
    glm::mat4 worldToClip_;
    glm::mat4 canvasToClip_;
    bool worldOnly_ = false;
    std::span<const Object* const> leftOut_;
};

}  // namespace Nimbrook
