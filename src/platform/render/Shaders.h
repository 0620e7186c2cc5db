// Shader programs for OpenGL ES 2. Internal to the runtime.
#pragma once

#include <span>
#include <string>

namespace Nimbrook {

// Each attribute is bound to its place in the list. A driver that refuses the program is a defect
// that names `what`.
unsigned linkProgram(const std::string& vertices, const std::string& fragments,
                     std::span<const char* const> attributes, const char* what);

}  // namespace Nimbrook
