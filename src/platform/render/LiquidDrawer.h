// Turns a liquid's drops into a picture of their own with OpenGL ES 2: their hills are summed into
// a coarse field, which is then cut at the liquid's level and shaded. Internal to the runtime.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/TextureCache.h"

namespace Nimbrook {

// All that the picture of a liquid depends on: two equal ones give the same pixels.
struct LiquidPicture {
    // At which it is shown.
    glm::ivec2 pixels{1};
    // Of the area, width to height.
    float aspect = 1;
    // Their middles across and down from the top left, and their reach, in shares of the height.
    std::vector<glm::vec3> drops;
    // Where the picture lies in the liquid's area, whose top left is (0, 0) and whose height is 1,
    // y downwards.
    Rect place{{0, 0}, {1, 1}};
    // Where it never shows, in shares of the picture across and down.
    std::array<Rect, 4> dry{};
    Color body, shine;
    float level = 0.35f;

    bool operator==(const LiquidPicture&) const = default;
};

class LiquidDrawer {
public:
    LiquidDrawer() = default;
    ~LiquidDrawer();
    LiquidDrawer(const LiquidDrawer&) = delete;
    LiquidDrawer& operator=(const LiquidDrawer&) = delete;

    // Into `surface`, premultiplied, rows from the top down as a drawing's texture; `field` is its
    // working space. Both are made again when their size changes. Leaves the framebuffer unbound.
    void draw(const LiquidPicture& picture, std::optional<Texture>& field,
              std::optional<Texture>& surface);

private:
    void prepare();
    void into(const Texture& texture);

    unsigned framebuffer_ = 0;
    unsigned hills_ = 0, cut_ = 0;
    std::vector<glm::vec4> corners_;
};

}  // namespace Nimbrook
