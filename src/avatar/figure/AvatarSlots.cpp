/*
 * Builds the rig's slot names from gender prefix, part and number: a girl's hair 3 gives
 * "G_Hair_3_F" and "G_Hair_3_B".
 */
#include "avatar/figure/AvatarSlots.h"

#include <fmt/format.h>

namespace Nimbrook {

AvatarSlots::Names AvatarSlots::hair(int option) const {
    if (!isGirl_) return {numbered("Hair", option)};
    const auto cut = numbered("Hair", option);
    return {cut + "_F", cut + "_B"};
}

AvatarSlots::Names AvatarSlots::eyes(int option) const {
    return {numbered("Eyeballs", option), numbered("Eyes", option), numbered("Eyebrows", option)};
}

std::string AvatarSlots::bodyPart(const std::string& part, int skin) const {
    // "G_" is cut to "G", because a part such as "_Head" brings its own underscore; a tone outside
    // the list makes `at` throw.
    return prefix_.substr(0, 1) + part + charSkinColor.at(skin);
}

std::string AvatarSlots::eyeMask(int eyes, int skin) const {
    return numbered("Eyes", eyes) + "_Mask" + charSkinColor.at(skin);
}

std::string AvatarSlots::numbered(const char* part, int option) const {
    return fmt::format("{}{}_{}", prefix_, part, option);
}

}  // namespace Nimbrook
