// What nearly every scene and component needs of the runtime. Particles, animation and the device
// have headers of their own.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Pointer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Backdrop.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Label.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Controls.h"
