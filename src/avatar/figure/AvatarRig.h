// The one rig of every avatar: the skins "Boy" and "Girl", and a slot for each part of each option.
// Everything is hidden in the setup pose, so a figure shows only what its load shows.
#pragma once

#include <memory>
#include <string>

#include "platform/animation/Rig.h"

namespace Nimbrook {

// From the ground to the middle of the face, in picture units.
inline constexpr float avatarFaceHeight = 464;

// Shared for as long as anyone holds it.
std::shared_ptr<const Rig> avatarRig();

// It brings a body of its own in that skin tone, since runners are loaded as a head.
std::string runningAnimation(int skin);
// The slot of that body, seen only while its run plays, or this pose beside another animation.
std::string runningBody(int skin);
std::string runningBodyPose(int skin);

}  // namespace Nimbrook
