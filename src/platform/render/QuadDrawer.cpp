/*
 * Sends quads to OpenGL in the order given, so later ones lie over earlier ones, with one draw
 * call for each run of equal states. draw() sets the viewport and blending, splits quads into
 * triangles in triangles_, and has flush() send them whenever the next state differs. flush() gets
 * its shader program from programFor(), which links each kind on first need. A GL context must be
 * current throughout.
 */
#include "platform/render/QuadDrawer.h"

#include <GLES2/gl2.h>

#include <fmt/format.h>

#include <string>

#include "platform/render/Shaders.h"

namespace Nimbrook {
namespace {

// The place in this list is the index that flush() gives to glVertexAttribPointer, so both must
// change together.
constexpr std::array attributes{"place", "texturePoint", "maskPoint", "tint"};

constexpr auto vertexShader = R"(
attribute vec3 place;
attribute vec2 texturePoint, maskPoint;
attribute vec4 tint;
varying vec2 inTexture, inMask;
varying vec4 color;
void main() {
    gl_Position = vec4(place.xy, 0.0, place.z);
    inTexture = texturePoint;
    inMask = maskPoint;
    color = tint;
})";

// programFor() puts the definitions of TEXTURED and MASKING ahead of this. A circle's edge fades
// over one pixel: with a radius of 50, the clamped term is 1 at 0.99 of the radius, 0.5 at the
// radius and 0 at 1.01. Beyond a mask texture's box its alpha counts as 0, so an inverted mask
// hides nothing there.
constexpr auto fragmentShader = R"(
precision highp float;
uniform sampler2D picture, mask;
uniform float inverted, radius;
varying vec2 inTexture, inMask;
varying vec4 color;
void main() {
    vec4 result = color;
#if TEXTURED
    result *= texture2D(picture, inTexture);
#endif
#if MASKING == 1
    result *= abs(inverted - clamp((1.0 - length(2.0 * inMask - 1.0)) * radius + 0.5, 0.0, 1.0));
#elif MASKING == 2
    vec2 within = step(abs(inMask - 0.5), vec2(0.5));
    result *= abs(inverted - texture2D(mask, inMask).a * within.x * within.y);
#endif
    gl_FragColor = result;
})";

// `within` is in whole pixels.
void scissor(const Rect& pixels, const Rect& within) {
    const glm::ivec2 min = glm::max(glm::round(pixels.min), within.min);
    // The far corner is kept from falling below the near one, as glScissor refuses negative sizes.
    // A rectangle wholly outside `within` gets a size of 0 and draws nothing.
    const glm::ivec2 max = glm::max(glm::min(glm::round(pixels.max), within.max), Vec2(min));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

QuadDrawer::~QuadDrawer() {
    for (const auto& [kind, program] : programs_) glDeleteProgram(program);
}

unsigned QuadDrawer::programFor(const Quad::State& state) {
    GLuint& program = programs_[{state.texture != 0, state.masking}];
    if (program) return program;
    program =
        linkProgram(vertexShader,
                    fmt::format("#define TEXTURED {:d}\n#define MASKING {}\n{}", state.texture != 0,
                                static_cast<int>(state.masking), fragmentShader),
                    attributes, "our shaders");
    // A sampler's unit is stored in the program and can only be set while that is in use, so once
    // is enough. `picture` keeps unit 0, the default.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

void QuadDrawer::clear(const Rect& pixels, Color color) {
    scissor(pixels, pixels);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void QuadDrawer::draw(std::span<const Quad> quads, const Rect& viewport, const Rect& within) {
    const glm::ivec2 corner = viewport.min, size = viewport.size();
    glViewport(corner.x, corner.y, size.x, size.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint index = 0; index < attributes.size(); ++index) glEnableVertexAttribArray(index);

    for (std::size_t index = 0; index < quads.size(); ++index) {
        const Quad& quad = quads[index];
        for (const int which : {0, 1, 2, 0, 2, 3}) triangles_.push_back(quad.corners[which]);
        if (index + 1 == quads.size() || quads[index + 1].state != quad.state)
            flush(quad.state, viewport, within);
    }
}

void QuadDrawer::flush(const Quad::State& state, const Rect& viewport, const Rect& within) {
    const GLuint program = programFor(state);
    glUseProgram(program);
    state.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // The window's -1 to 1 becomes shares of the viewport: an edge at 0 lies halfway across.
    scissor(
        {viewport.at((state.window.min + 1.f) / 2.f), viewport.at((state.window.max + 1.f) / 2.f)},
        within);
    if (state.masking != Quad::Masking::none) {
        glUniform1f(glGetUniformLocation(program, "inverted"), state.maskInverted);
        glUniform1f(glGetUniformLocation(program, "radius"), state.maskRadiusInPixels);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.maskTexture);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    if (state.texture) {
        const GLint filter = state.nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }

    const Quad::Corner& first = triangles_.front();
    // These pointers lead straight into triangles_, which must stay as it is until glDrawArrays
    // has read it. A bound array buffer would turn them into offsets.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.place);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texturePoint);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.maskPoint);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.premultipliedTint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles_.size()));
    triangles_.clear();
}

}  // namespace Nimbrook
