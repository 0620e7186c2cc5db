/*
 * Switches an item's whole object on and off, hiding it at creation if asked.
 */
#include "games/engines/ItemViewBase.h"

namespace Nimbrook {

void ItemViewBase::OnCreated() {
    if (hideOnAwake) DisableItem();
}

void ItemViewBase::DisableItem() {
    object().setActive(false);
}

void ItemViewBase::EnableItem() {
    object().setActive(true);
}

}  // namespace Nimbrook
