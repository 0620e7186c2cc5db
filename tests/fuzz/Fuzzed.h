// What every fuzzer shares: a folder of its own to leave files in, a log that says nothing, and a
// way to stop on a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device/Folder.h"

namespace Nimbrook::Fuzzed {

// Made on first use, in the temporary folder.
const Folder& scratch();
std::string text(const std::uint8_t* data, std::size_t size);
// Aborts, so that libFuzzer keeps the input.
[[noreturn]] void broken(const char* promise);

}  // namespace Nimbrook::Fuzzed
