// The names of the avatar rig's slots. Both genders share one rig; the names tell them apart.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "avatar/AvatarLook.h"

namespace Nimbrook {

class Skeleton;

// The parts of the body that come in each skin tone; the head first, as it is all a head shows.
inline const std::array<std::string, 14> bodyParts{
    "_Head",    "_Arm_R_2", "_Arm_R_1", "_Hand_R",  "_Arm_L_2", "_Arm_L_1", "_Hand_L",
    "_Leg_R_1", "_Leg_R_2", "_Foot_R",  "_Leg_L_1", "_Leg_L_2", "_Foot_L",  "_Body"};

// The faces and thumbs of the reactions; the hands go by skin tone.
inline const std::array<std::string, 5> expressionSlots{"Yes", "Sad", "Food_Sad", "Mouth_eating3",
                                                        "Yuck"};
inline const std::array<std::string, 3> yesHands{"Hand_R4", "Hand_R5", "Hand_R6"};
inline const std::string cookingHatSlot = "Cooking_Hat";

// Those of one gender. The parts of an option come in the order that each comment gives.
class AvatarSlots {
public:
    using Names = std::vector<std::string>;

    explicit AvatarSlots(bool isGirl) : isGirl_(isGirl), prefix_(isGirl ? "G_" : "B_") {}
    static AvatarSlots of(const std::string& gender) { return AvatarSlots(gender == "girl"); }

    bool isGirl() const { return isGirl_; }
    const char* skinName() const { return isGirl_ ? "Girl" : "Boy"; }
    const OptionCounts& options() const { return isGirl_ ? girlOptions : boyOptions; }
    AvatarSlots other() const { return AvatarSlots(!isGirl_); }

    // Front; and for a girl, back.
    Names hair(int option) const;
    // Eyeballs, lids, brows.
    Names eyes(int option) const;
    std::string mouth(int option) const { return numbered("Mouth", option); }
    // Body, left sleeve, right sleeve.
    Names top(int option) const { return withSleeves(numbered("Up", option)); }
    Names outfit(int option) const { return withSleeves(numbered("Full", option)); }
    std::string bottom(int option) const { return numbered("Down", option); }
    // Left, right.
    Names shoes(int option) const {
        return {numbered("Shoe_L", option), numbered("Shoe_R", option)};
    }

    std::string blink() const { return prefix_ + "Blink"; }
    std::string bodyPart(const std::string& part, int skin) const;
    // The skin-toned creases above the eyes. The mask without a tone is that of tone 0.
    std::string eyeMask(int eyes, int skin) const;

private:
    std::string numbered(const char* part, int option) const;
    static Names withSleeves(const std::string& body) { return {body, body + "_L", body + "_R"}; }

    bool isGirl_;
    std::string prefix_;
};

}  // namespace Nimbrook
