#include "platform/render/LiquidDrawer.h"

#include <GLES2/gl2.h>

#include <array>

#include "platform/render/Shaders.h"

namespace Nimbrook {
namespace {

// The field is drawn at this share of the size at which the picture is shown, in each direction,
// and smoothed when it is read: the hills are soft, so nothing is lost but time. The picture itself
// is drawn a little smaller than it is shown, as its rim is soft too.
constexpr float fieldShare = 0.35f;
constexpr float surfaceShare = 0.75f;
// How far either side of the level the rim fades, in the field's units.
constexpr float edgeSoftness = 0.04f;

// Each corner: where it lands, -1 to 1 both ways, and a second place that the fragments get: for
// a hill, where in its drop, -1 to 1; for the cut, where in the picture, 0 to 1.
constexpr auto vertices = R"(
attribute vec4 corner;
varying vec2 at;
void main() {
    gl_Position = vec4(corner.xy, 0.0, 1.0);
    at = corner.zw;
})";

// A hill that falls smoothly from 1 at the middle to 0 at its reach, and stays flat there.
constexpr auto hillFragments = R"(
precision mediump float;
varying vec2 at;
void main() {
    float rise = max(1.0 - dot(at, at), 0.0);
    gl_FragColor = vec4(rise * rise);
})";

// `at` runs across and down the picture, `inArea` across and down the area. The body is the
// colour, deepening towards the bottom of the area, with flecks of glitter that stay where they
// are; the rim pales towards the shine, and the curve of the surface, read from the field's slope,
// catches a light from above.
constexpr auto cutFragments = R"(
precision highp float;
uniform sampler2D field;
uniform vec2 texel, placeMin, placeSize;
uniform vec4 body, shine;
uniform float level, softness;
uniform vec4 dry[4];
varying vec2 at;
float height(vec2 offset) { return texture2D(field, at + offset * texel).r; }
float hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
    float here = height(vec2(0.0));
    float cover = smoothstep(level - softness, level + softness, here);
    for (int index = 0; index < 4; ++index) {
        vec2 inside = step(dry[index].xy, at) * step(at, dry[index].zw);
        cover *= 1.0 - inside.x * inside.y;
    }
    if (cover <= 0.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec2 inArea = placeMin + at * placeSize;
    vec2 slope = vec2(height(vec2(1.0, 0.0)) - height(vec2(-1.0, 0.0)),
                      height(vec2(0.0, -1.0)) - height(vec2(0.0, 1.0)));
    float rim = 1.0 - smoothstep(level, level + 0.3, here);
    vec3 normal = normalize(vec3(-slope * 6.0, 1.0));
    float light = pow(max(dot(normal, normalize(vec3(-0.3, 0.8, 0.5))), 0.0), 12.0);
    vec3 colour = mix(body.rgb, body.rgb * 0.8, smoothstep(0.55, 1.0, inArea.y));
    vec2 cells = inArea * 55.0;
    vec2 cell = floor(cells);
    vec2 fleckAt = cell + 0.25 + 0.5 * vec2(hash(cell + 7.0), hash(cell + 13.0));
    float fleck = step(0.93, hash(cell)) * (1.0 - smoothstep(0.05, 0.16, length(cells - fleckAt)));
    colour = mix(colour, shine.rgb, 0.5 * rim * rim + 0.7 * fleck * (1.0 - rim));
    float alpha = mix(body.a, 1.0, 0.35 * rim);
    colour = mix(colour, shine.rgb, clamp(light, 0.0, 1.0));
    alpha = clamp(max(alpha, light), 0.0, 1.0) * cover;
    gl_FragColor = vec4(colour * alpha, alpha);
})";

void remake(std::optional<Texture>& texture, glm::ivec2 pixels) {
    const Rect covers{{}, Vec2(pixels)};
    if (!texture || texture->covers != covers)
        texture.emplace(Raster{Bitmap(pixels.x, pixels.y), covers, false});
}

void drawCorners(const std::vector<glm::vec4>& corners) {
    glEnableVertexAttribArray(0);
    for (GLuint index = 1; index < 4; ++index) glDisableVertexAttribArray(index);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), corners.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

// Two triangles over a rectangle of places, with a rectangle of second values.
void addRectangle(std::vector<glm::vec4>& corners, const Rect& place, const Rect& inside) {
    for (const Vec2 corner :
         {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        corners.emplace_back(place.at(corner), inside.at(corner));
    }
}

}  // namespace

LiquidDrawer::~LiquidDrawer() {
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteProgram(hills_);
    glDeleteProgram(cut_);
}

void LiquidDrawer::prepare() {
    if (framebuffer_) return;
    glGenFramebuffers(1, &framebuffer_);
    constexpr std::array attributes{"corner"};
    hills_ = linkProgram(vertices, hillFragments, attributes, "the liquid's shaders");
    cut_ = linkProgram(vertices, cutFragments, attributes, "the liquid's shaders");
}

void LiquidDrawer::into(const Texture& texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
    const glm::ivec2 size = texture.covers.size();
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void LiquidDrawer::draw(const LiquidPicture& picture, std::optional<Texture>& field,
                        std::optional<Texture>& surface) {
    prepare();
    const auto share = [&](float part) {
        return glm::max(glm::ivec2(glm::round(Vec2(picture.pixels) * part)), 1);
    };
    const glm::ivec2 fieldPixels = share(fieldShare);
    remake(field, fieldPixels);
    remake(surface, share(surfaceShare));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);

    // The hills, added up. Across, the area is `aspect` heights wide.
    into(*field);
    corners_.clear();
    for (const glm::vec3& drop : picture.drops) {
        const Vec2 middle{drop.x / picture.aspect, drop.y};
        const Vec2 reach{drop.z / picture.aspect, drop.z};
        addRectangle(corners_, {(middle - reach) * 2.f - 1.f, (middle + reach) * 2.f - 1.f},
                     {{-1, -1}, {1, 1}});
    }
    glUseProgram(hills_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    if (!corners_.empty()) drawCorners(corners_);

    // The liquid where they stand high enough.
    into(*surface);
    glDisable(GL_BLEND);
    glUseProgram(cut_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, field->id);
    glUniform1i(glGetUniformLocation(cut_, "field"), 0);
    glUniform2f(glGetUniformLocation(cut_, "texel"), 1.f / float(fieldPixels.x),
                1.f / float(fieldPixels.y));
    const auto colour = [](Color color) { return glm::vec4(color.r, color.g, color.b, color.a); };
    const glm::vec4 body = colour(picture.body), shine = colour(picture.shine);
    glUniform4fv(glGetUniformLocation(cut_, "body"), 1, &body.x);
    glUniform4fv(glGetUniformLocation(cut_, "shine"), 1, &shine.x);
    glUniform2f(glGetUniformLocation(cut_, "placeMin"), picture.place.min.x, picture.place.min.y);
    glUniform2f(glGetUniformLocation(cut_, "placeSize"), picture.place.size().x,
                picture.place.size().y);
    std::array<glm::vec4, 4> dry;
    for (std::size_t index = 0; index < dry.size(); ++index) {
        const Rect& rect = picture.dry[index];
        dry[index] = {rect.min, rect.max};
    }
    glUniform4fv(glGetUniformLocation(cut_, "dry"), 4, &dry[0].x);
    glUniform1f(glGetUniformLocation(cut_, "level"), picture.level);
    glUniform1f(glGetUniformLocation(cut_, "softness"), edgeSoftness);
    corners_.clear();
    addRectangle(corners_, {{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}});
    drawCorners(corners_);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Nimbrook
