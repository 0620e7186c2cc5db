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
    enum class Animations {
        Idle,
        Jumping_1,
        Jumping_2,
        No,
        yes,
        eating,
        eating2,
        eating3,
        running
    };

    // The profile that the avatars point at, or a random child for opponents and customers; the
    // whole figure or the head. In the running games the load starts the run.
    void loadAvatar(bool isFullCharacter, bool generateRandom, bool showCookingHat);
    // Draws a look of the screen's own choosing, as a load would.
    void wear(const AvatarLook& look, bool isFullCharacter, bool showCookingHat = false);
    // What was drawn last.
    const AvatarLook& look() const { return look_; }

    // Each does nothing while its animation is the current one. Without `backToIdle` the last
    // pose and face stay. After a no that goes back to idle the sad face stays for
    // `sadFaceLingers` seconds, or until the next reaction or idle.
    static constexpr float sadFaceLingers = 6;

    void playIdleAnimation();
    void playYesAnimation(bool backToIdle);
    void playNoAnimation(bool backToIdle);
    void playEatingNormalAnimation(bool backToIdle);
    void playEatingHotAnimation(bool backToIdle);
    // Always goes back to idle.
    void playEatingYukkyAnimation(bool backToIdle);
    void playRunningAnimation();
    // A runner between runs: it breathes in its running clothes.
    void playRunnerStandingAnimation();

    void hideYesNoMouths();
    void setCookingHat(bool visible);
    // The skin suffix of the figure drawn: "", "_D" or "_W".
    const std::string& getActiveSkinColor() const { return charSkinColor.at(skinLastIndex_); }
    // Of the last random avatar, to choose its voice: "male" or "female".
    std::string getGender() const { return randomAvatarGender_ == "boy" ? "male" : "female"; }

    void DisableComponentByTeethBrushing();
    void EnableComponentByTeethBrushing();

    Skeleton& skeleton() const;

private:
    // Null when it is already playing.
    Skeleton::TrackEntry* react(const std::string& animation);
    void backToIdle();
    void cheerUp();
    static constexpr const char* sadSlot = "Sad";
    static constexpr const char* cheerUpCall = "cheer up";
    void showSlotIfThere(const std::string& slot, bool shown);
    AvatarLook randomLook(bool isGirl, bool isFullCharacter) const;
    static AvatarLook profileLook();

    Handle<Skeleton> skeleton_;
    AvatarLook look_;
    int skinLastIndex_ = 0;
    std::string gender_;
    std::string randomAvatarGender_;
    bool isRunningGame_ = false;
};

// Shows the look's options and hides the others of its gender, as a load does, after the skin
// has been chosen and the slots reset. With `blink`, the eyes shut now and then.
void dressAvatar(Skeleton& skeleton, const AvatarLook& look, bool isFullCharacter, bool blink);

// A child that holds an avatar, in the world or on a canvas; it shows nothing until it is loaded.
// Its feet are on the origin, and it is about 620 picture units tall and 420 wide, or 750 tall in
// the cooking hat. It casts no shadow.
AvatarHeadController& addAvatar(Object& parent, std::string name = "avatar");
// The same with the middle of the face on the origin, for a head alone: about 330 units each way.
AvatarHeadController& addAvatarHead(Object& parent, std::string name = "avatar");

}  // namespace Nimbrook
