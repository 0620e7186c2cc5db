// A section button of the home screen: it plays its exit and opens its section through the
// overlay. Every section but the avatars' needs a profile, so it makes the default one first.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Nimbrook {

class CategoryController : public Component {
public:
    // Pop-out sound and exit animation now, the section after `delay`.
    void onClick(float delay);

    // Profile 1, a boy with the default look, when no profile exists; else nothing.
    static void setNewPlayer();

    // The scene that the last click chose; empty for Parents, whose gate opens it.
    std::string sceneName;

private:
    void applyClick();
};

}  // namespace Nimbrook
