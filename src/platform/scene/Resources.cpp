#include "platform/scene/Resources.h"

#include <map>

#include "platform/scene/SceneManager.h"

namespace Nimbrook::Resources {
namespace {

// On the objects that outlive scenes, so that they end with the app that made them.
class Shelf : public Component {
public:
    std::map<std::string, Template, std::less<>> templates;
};

Shelf& shelf() {
    Object& root = SceneManager::persistentRoot();
    if (const auto found = root.get<Shelf>()) return *found;
    return root.add<Shelf>();
}

}  // namespace

void provide(const std::string& path, Template describe) {
    shelf().templates[path] = std::move(describe);
}

const Template* load(const std::string& path) {
    const auto& templates = shelf().templates;
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

}  // namespace Nimbrook::Resources
