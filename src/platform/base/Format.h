// Numbers as the app writes them, whatever the machine's locale: for a child to read, in the
// Arabic-Indic digits of the rest of the Arabic text; for sums, Western digits and a full stop.
#pragma once

#include <string>
#include <string_view>

namespace Nimbrook {

// "3.50", "0.00", "-1.25": always two decimals, rounded half away from zero.
std::string withTwoDecimals(double value);

// "٣", "٤٠", "-١٢": a whole number in the digits that an Arabic reader of three learns.
std::string inArabicDigits(long long value);
// "٣٫٥٠" for "3.50": each digit of a numeral so, and its decimal stop as the Arabic separator.
std::string inArabicDigits(std::string_view numeral);

}  // namespace Nimbrook
