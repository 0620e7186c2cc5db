// Numbers as the app shows them: Western digits and a full stop, whatever the machine's locale.
#pragma once

#include <string>

namespace Nimbrook {

// "3.50", "0.00", "-1.25": always two decimals, rounded half away from zero.
std::string withTwoDecimals(double value);

}  // namespace Nimbrook
