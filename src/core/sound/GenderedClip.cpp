/*
 * Picks the form at each call, so it follows the hub; without an app manager it is the boy's.
 */
#include "core/sound/GenderedClip.h"

#include "core/AppManager.h"

namespace Nimbrook {

GenderedClip GenderedClip::neutral(const AudioClip& clip) {
    GenderedClip line;
    line.boy = line.girl = clip;
    return line;
}

const AudioClip& GenderedClip::clip() const {
    return AppManager::instance && hub().isGirl() ? girl : boy;
}

}  // namespace Nimbrook
