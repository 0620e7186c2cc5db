// The names of the avatar rig's slots, and dressing by showing and hiding them.
#pragma once

#include <string>
#include <vector>

#include "avatar/AvatarLook.h"

namespace Nimbrook {

class Skeleton;

// Those of one gender. The parts of an option come in the order that each comment gives.
class AvatarSlots {
public:
    using Names = std::vector<std::string>;

    explicit AvatarSlots(bool isGirl) : isGirl_(isGirl), prefix_(isGirl ? "G_" : "B_") {}

    const char* skinName() const { return isGirl_ ? "Girl" : "Boy"; }

    // Front; and for a girl, back.
    Names hair(int option) const;
    // Eyeballs, lids, brows.
    Names eyes(int option) const;
    Names mouth(int option) const { return {numbered("Mouth", option)}; }
    // Body, left sleeve, right sleeve.
    Names top(int option) const { return withSleeves(numbered("Up", option)); }
    Names outfit(int option) const { return withSleeves(numbered("Full", option)); }
    Names bottom(int option) const { return {numbered("Down", option)}; }
    // Left, right.
    Names shoes(int option) const {
        return {numbered("Shoe_L", option), numbered("Shoe_R", option)};
    }

    std::string blink() const { return prefix_ + "Blink"; }
    std::string bodyPart(const std::string& part, int skin) const;
    std::string eyeMask(int eyes, int skin) const;
    static std::string yesHand(int skin);

private:
    std::string numbered(const char* part, int option) const;
    static Names withSleeves(const std::string& body) { return {body, body + "_L", body + "_R"}; }

    bool isGirl_;
    std::string prefix_;
};

// Shows the look's options and hides the others of its gender; the skin hides the other gender's.
// Eye masks are all hidden, and the hat and the expressions are left as they are.
void dress(Skeleton& skeleton, const AvatarLook& look, bool withBody);

}  // namespace Nimbrook
