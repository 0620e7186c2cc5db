// How the avatar moves: "Idle", "yes", "No", "eating" (tasty), "eating2" (hot), "eating3" (yucky),
// "Jumping_1" (rising), "Jumping_2" (falling), and a run for each skin tone.
#pragma once

namespace Nimbrook {

class Rig;

// The rig must have its bones and slots already.
void addAvatarAnimations(Rig& rig);

}  // namespace Nimbrook
