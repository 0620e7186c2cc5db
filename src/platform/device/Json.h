// Reading and writing JSON that comes from, or goes to, the world outside. Neither throws.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbrook {

// Members keep their order.
using Json = nlohmann::ordered_json;

// Each new member of an object is compared with all before it. This many comparisons in one
// document take well under a second, and are far more than any sensible document needs.
inline constexpr std::size_t mostMemberComparisons = 20'000'000;

// Text that is not JSON, or is absurdly deep or wide, gives a value that `is_discarded()`, and the
// reason in `fault`. The reason never quotes the text, which may hold a secret.
Json parseJson(std::string_view text, std::string* fault = nullptr);

// A whole number that a signed 64-bit integer holds, or none; larger ones are not wrapped.
std::optional<std::int64_t> integerOf(const Json& value);

// On one line. Bytes that are not UTF-8 are replaced.
std::string printJson(const Json& value);

}  // namespace Nimbrook
