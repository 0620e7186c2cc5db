// How the avatar moves: "Idle" (breathing and blinking), "yes", "No", "eating" (tasty), "eating2"
// (hot), "eating3" (yucky), "Jumping_1" (rising), "Jumping_2" (falling), and a run for each skin
// tone. None of them touches a slot's colour, so they never undo what dressing showed or hid.
#pragma once

namespace Nimbrook {

class Rig;

// The rig must have its bones and slots already.
void addAvatarAnimations(Rig& rig);

// The yes pose of the right arm, which the thumb's bone is turned to match.
inline constexpr float yesArmLift = 62, yesElbowBend = 96;

}  // namespace Nimbrook
