// Tests for an empty pointer or handle.
#pragma once

namespace Nimbrook::SafetyChecks {

bool IsNull(const auto& reference) {
    return !reference;
}
bool IsNotNull(const auto& reference) {
    return !IsNull(reference);
}

}  // namespace Nimbrook::SafetyChecks
