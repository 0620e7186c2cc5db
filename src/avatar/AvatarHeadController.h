// Draws an avatar on the Skeleton at or below its object, and plays its reactions.
//
//     auto& cook = addAvatar(kitchen, "cook");
//     cook.object().at(-4, -3.5f);
//     cook.loadAvatar(true, false, true);
#pragma once

#include <string>

#include "avatar/AvatarLook.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class AvatarHeadController : public Component {
public:
    // The active profile's avatar, or a random one. In the running games it starts to run.
    void loadAvatar(bool isFullCharacter, bool generateRandom, bool showCookingHat);
    // Changes into any look, without disturbing a reaction.
    void wear(const AvatarLook& look, bool isFullCharacter = true);
    const AvatarLook& look() const { return look_; }

    // Each does nothing while its animation is the current one. Without `backToIdle` the last pose
    // and face stay.
    void playIdleAnimation();
    void playYesAnimation(bool backToIdle);
    void playNoAnimation(bool backToIdle);
    void playEatingNormalAnimation(bool backToIdle);
    void playEatingHotAnimation(bool backToIdle);
    // Always goes back to idle.
    void playEatingYukkyAnimation(bool backToIdle);
    void playRunningAnimation();

    void hideYesNoMouths();
    void setCookingHat(bool visible);
    // An entry of `charSkinColor`.
    const std::string& getActiveSkinColor() const { return charSkinColor[look_.skin]; }
    // Of the last random avatar, to choose its voice: "male" or "female".
    std::string getGender() const { return randomIsBoy_ ? "male" : "female"; }

    void DisableComponentByTeethBrushing() { skeleton().paused = true; }
    void EnableComponentByTeethBrushing() { skeleton().paused = false; }

    Skeleton& skeleton() const;

private:
    // False if it is playing already.
    bool react(const std::string& animation, bool backToIdle);
    void returnToIdle();
    void showYesHand(bool shown);

    AvatarLook look_;
    bool randomIsBoy_ = false;
};

// A child that holds an idling avatar, in the world or on a canvas; it shows nothing until it is
// loaded. Its feet are on the origin, and it is about 660 picture units tall and 400 wide, or 750
// tall in the cooking hat. It casts no shadow.
AvatarHeadController& addAvatar(Object& parent, std::string name = "avatar");
// The same with the middle of the face on the origin, for a head alone: about 400 units each way.
AvatarHeadController& addAvatarHead(Object& parent, std::string name = "avatar");

}  // namespace Nimbrook
