// A worker of the jobs street, waiting for a tool: breathes and blinks while it waits, shakes its
// head at the wrong tool and beams when it has the right one. It listens to the drop target on its
// own object.
#pragma once

#include "platform/render/Picture.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class JobWorker : public Component {
public:
    struct Setup {
        // The whole figure, which breathes and hops.
        Handle<Object> figure;
        Handle<Object> face;
        Picture waiting, blinking, happy;
    };

    explicit JobWorker(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    Routine blink();
    void showFace(const Picture& picture);
    void cheer();
    void refuse();

    Setup setup_;
    bool happy_ = false;
    float breath_ = 0;
    // Where the breath last showed the figure.
    std::vector<Vec2> shown_;
};

}  // namespace Nimbrook
