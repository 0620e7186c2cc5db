/*
 * Compiles a vertex and a fragment source, links both into one program and hands its name to the
 * caller.
 */
#include "platform/render/Shaders.h"

#include <GLES2/gl2.h>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while the program holds it.
    glDeleteShader(shader);
}

}  // namespace

unsigned linkProgram(const std::string& vertices, const std::string& fragments,
                     std::span<const char* const> attributes, const char* what) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertices);
    attach(program, GL_FRAGMENT_SHADER, fragments);
    // Locations take effect at linking, so they must be bound before it.
    for (GLuint index = 0; index < attributes.size(); ++index)
        glBindAttribLocation(program, index, attributes[index]);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also fails the link, so this one check covers both.
    if (!linked) Log::defect("this graphics driver refuses {}", what);
    return program;
}

}  // namespace Nimbrook
