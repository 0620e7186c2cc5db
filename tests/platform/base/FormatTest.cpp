/*
 * Checks that withTwoDecimals gives the same text under a global locale with other decimal and
 * grouping marks, and that inArabicDigits turns both numbers and ready-made text into Arabic-Indic
 * digits.
 */
#include <clocale>
#include <locale>

#include "platform/base/Format.h"

namespace Nimbrook {
namespace {

// A locale that writes 1.5 as "1,5" and groups thousands with dots.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Format, GivesTwoDecimalsWithAFullStopWhateverTheLocale) {
    const std::locale before = std::locale::global(std::locale(std::locale(), new CommaDecimals));
    // 2.675 is held as slightly less than that, so plain printf rounding gives 2.67; the function
    // must round the decimal as written, to 2.68. In the same way -0.004 must lose its sign with
    // its digits.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},       {3.5, "3.50"},    {12.345, "12.35"},   {2.675, "2.68"},
        {-1.255, "-1.26"}, {-0.004, "0.00"}, {1234.5, "1234.50"}, {99.999, "100.00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(withTwoDecimals(value), text) << value;
    std::locale::global(before);
}

TEST(Format, WritesWholeNumbersInArabicIndicDigits) {
    const std::pair<long long, const char*> cases[] = {
        {0, "٠"}, {7, "٧"}, {10, "١٠"}, {40, "٤٠"}, {1234567890, "١٢٣٤٥٦٧٨٩٠"}, {-12, "-١٢"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(inArabicDigits(value), text) << value;
    // Text keeps its leading and trailing zeros, and its full stop becomes the Arabic decimal
    // mark.
    EXPECT_EQ(inArabicDigits("03.70"), "٠٣٫٧٠");
    EXPECT_EQ(inArabicDigits("2025-03-01"), "٢٠٢٥-٠٣-٠١");
}

}  // namespace
}  // namespace Nimbrook
