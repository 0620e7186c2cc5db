/*
 * Wraps the JSON library so that bad input comes back as a value instead of an exception.
 * parseJson() first scans the raw text for excessive depth or width, then parses it and turns the
 * library's exceptions into short reasons.
 */
#include "platform/device/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace Nimbrook {
namespace {

// Copying, comparing and printing a value all recurse, so depth has to be bounded.
constexpr std::size_t deepestNesting = 64;

// Estimates the cost from colons outside strings: an object's fourth member adds 3, making 0+1+2+3
// = 6. A single object may thus have 6325 members (19,999,650 comparisons), but not 6326.
bool isAbsurd(std::string_view text) {
    std::vector<std::size_t> membersAtDepth;
    std::size_t comparisons = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            membersAtDepth.push_back(0);
        } else if (c == ':' && !membersAtDepth.empty()) {
            comparisons += membersAtDepth.back()++;
        } else if ((c == ']' || c == '}') && !membersAtDepth.empty()) {
            membersAtDepth.pop_back();
        }
        if (membersAtDepth.size() > deepestNesting || comparisons > mostMemberComparisons)
            return true;
    }
    return false;
}

}  // namespace

Json parseJson(std::string_view text, std::string* fault) {
    const auto refuse = [fault](std::string reason) {
        if (fault) *fault = std::move(reason);
        return Json(Json::value_t::discarded);
    };
    if (isAbsurd(text)) return refuse("it is nested too deeply or has too many members");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte), '\n');
        return refuse(fmt::format("it is not valid JSON at line {}", line));
    } catch (const Json::exception&) {
        return refuse("it holds a number that is out of range");
    }
}

std::optional<std::int64_t> integerOf(const Json& value) {
    // Checked first, because an unsigned value above the signed maximum also counts as an integer
    // and would wrap below.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
        return std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    return value.get<std::int64_t>();
}

std::string printJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Nimbrook
