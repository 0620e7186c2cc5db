// What an avatar looks like, and how many choices there are for each part of it.
#pragma once

#include <array>
#include <string>

namespace Nimbrook {

// The end of the slot names of each skin tone. Profiles store the index: append only.
inline const std::array<std::string, 3> charSkinColor{"", "_D", "_W"};

struct OptionCounts {
    int hair, eyes, mouth, top, bottom, outfit, shoes;
};

inline constexpr OptionCounts boyOptions{
    .hair = 5, .eyes = 7, .mouth = 5, .top = 7, .bottom = 8, .outfit = 1, .shoes = 6};
inline constexpr OptionCounts girlOptions{
    .hair = 5, .eyes = 8, .mouth = 5, .top = 5, .bottom = 6, .outfit = 5, .shoes = 6};

// The skin counts from 0 and the other options from 1.
struct AvatarLook {
    bool isGirl = false;
    int skin = 0;
    int hair = 4;
    int eyes = 4;
    int mouth = 1;
    int top = 4;
    int bottom = 2;
    int shoes = 3;
    // Unless it is 0, this is worn in place of the top and the bottom.
    int outfit = 0;

    // That of a profile which has not been dressed yet.
    static constexpr AvatarLook initial(bool isGirl) {
        if (!isGirl) return {};
        return {.isGirl = true, .skin = 2, .mouth = 3, .top = 3, .bottom = 1};
    }

    const OptionCounts& options() const { return isGirl ? girlOptions : boyOptions; }
    bool operator==(const AvatarLook&) const = default;
};

}  // namespace Nimbrook
