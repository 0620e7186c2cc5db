// Marks a thing that the child must see whole on every shape of screen, such as a goal, that is
// not found by what it is: residents, the cast, figures on a skeleton, orders and the tutorial's
// hands need no mark. The check of every screen shape fails on a marked thing cut by an edge, gone
// past one, or lying under the header's buttons or its star bar.
//
//     flag.add<MustBeSeen>();
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class MustBeSeen : public Component {};

}  // namespace Nimbrook
