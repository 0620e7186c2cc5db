/*
 * Builds number text without the locale: sums are rounded to whole hundredths and split by integer
 * division, and numerals are translated character by character.
 */
#include "platform/base/Format.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Nimbrook {

std::string withTwoDecimals(double value) {
    // In whole hundredths first, so that 2.675 (stored a little below) still gives 2.68.
    const long long hundredths = std::llround(value * 100 + (value >= 0 ? 1e-9 : -1e-9));
    const long long whole = std::llabs(hundredths);
    // The sign comes from the rounded hundredths: -0.5 gives -50 and keeps its minus though -50 /
    // 100 is 0, while -0.004 rounds to 0 and prints "0.00".
    return fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", whole / 100, whole % 100);
}

std::string inArabicDigits(std::string_view numeral) {
    static constexpr const char* digits[] = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
    std::string text;
    for (const char character : numeral) {
        if (character >= '0' && character <= '9') {
            text += digits[character - '0'];
        } else if (character == '.') {
            text += "٫";
        } else {
            // A minus, or a byte of a longer UTF-8 character, passes through unchanged.
            text += character;
        }
    }
    return text;
}

std::string inArabicDigits(long long value) {
    return inArabicDigits(std::to_string(value));
}

}  // namespace Nimbrook
