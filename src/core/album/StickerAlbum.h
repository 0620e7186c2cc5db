// The looks of the sticker album.
#pragma once

#include "platform/scene/Object.h"

namespace Nimbrook {

// A canvas of its own, which opens when it is switched on.
Object& addStickerAlbum(Object& parent);

}  // namespace Nimbrook
