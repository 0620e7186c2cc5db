// Every scene's one camera, and the screen that it fills. Move it through its object.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Nimbrook {

struct Bitmap;

// It starts at z = -10 and looks along z. Screen points are pixels from the bottom left, and
// become world points on the plane z = 0.
class Camera : public Component {
public:
    // Half the height in view, in world units.
    float size = 5;
    // Degrees from bottom to top. Above 0 the camera sees in perspective and `size` is not used.
    float fieldOfView = 0;
    Color background = Color::rgb(0xFFF4DC);

    Tween zoomTo(float size, float seconds);
    // Shows all of the rectangle of the world, centred, whatever the screen's shape: a wider
    // screen sees more beside it, a narrower one more above and below. Fitted again when the
    // shape changes; a zoom meanwhile holds until then.
    void keepVisible(const Rect& world);
    // The size that shows all of the rectangle on this screen.
    float sizeToShow(const Rect& world) const;
    // Fits the view to the screen's shape now, and again after each change of shape from the size
    // and place that the camera had at this call, so that a fit for one shape leaves nothing
    // behind for another. A zoom or a move of the camera under way then ends, as it does with a
    // kept rectangle.
    void fitByShape(std::function<void()> fit);

    Vec2 screenToWorld(Vec2 pixels) const;
    Vec2 worldToScreen(Vec2 world, float z = 0) const;
    Rect visibleRect() const;

    glm::mat4 viewProjection() const;
    // From canvas units, with the origin in the middle of the screen, to the world.
    glm::mat4 canvasMatrix() const;

    void OnScreenShapeChanged() override;

private:
    std::optional<Rect> kept_;
    float keptAspect_ = 0;
    std::function<void()> fit_;
    float unfittedSize_ = 0;
    Vec2 unfittedPlace_;
};

Camera& camera();

namespace Screen {

// In pixels. Windows outside 4:3 to 2.2:1 get bars, which do not count.
Vec2 size();
float aspect();
void setKeepAwake(bool keepAwake);
bool isKeptAwake();

// Which ways up a device that turns may show the app.
enum class Orientation { anyLandscape, landscapeRight };
void setOrientation(Orientation orientation);
Orientation orientation();

// The scene as it stands now, whole or within a rectangle of the screen.
Bitmap capture();
Bitmap capture(const Rect& pixels);

}  // namespace Screen

}  // namespace Nimbrook
