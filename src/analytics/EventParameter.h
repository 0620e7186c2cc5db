// One named value of an analytics event: a text, an integer or a double.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Nimbrook {

struct EventParameter {
    EventParameter(std::string name, std::string_view text)
        : name(std::move(name)), value(std::string(text)) {}
    // A bool goes as 0 or 1.
    EventParameter(std::string name, std::integral auto integer)
        : name(std::move(name)), value(static_cast<std::int64_t>(integer)) {}
    EventParameter(std::string name, double number) : name(std::move(name)), value(number) {}

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// In the order in which they are sent. A name may occur twice.
using EventParameters = std::vector<EventParameter>;

}  // namespace Nimbrook
