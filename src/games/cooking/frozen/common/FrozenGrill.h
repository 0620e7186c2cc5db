// The grill that both frozen-yogurt scenes keep for the bowl. A scene that has no use for it keeps
// it out of sight.
#pragma once

#include "games/cooking/kit/CookingGrill.h"

namespace Nimbrook {

class FrozenGrill : public CookingGrill {
public:
    using CookingGrill::CookingGrill;
};

}  // namespace Nimbrook
