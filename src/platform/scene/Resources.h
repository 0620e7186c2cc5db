// Templates kept under a path, as prefabs in a resource folder are: a game loads one by its path
// to make copies. They live as long as the running app.
#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace Nimbrook::Resources {

void provide(const std::string& path, Template describe);
// None if nothing was provided under that path.
const Template* load(const std::string& path);

}  // namespace Nimbrook::Resources
