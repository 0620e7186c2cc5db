// The device's photo gallery: an album is a folder under the user's Pictures.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/device/Folder.h"

namespace Nimbrook {

class Gallery {
public:
    enum class Permission { Denied, Granted, ShouldAsk };

    explicit Gallery(std::filesystem::path picturesFolder) : pictures_(std::move(picturesFolder)) {}

    // A "{0}" in the file name becomes the smallest number from 1 that gives an unused name.
    // Nothing is stored unless the answer is Granted; a folder that cannot be written is Denied.
    Permission save(std::span<const std::uint8_t> png, std::string_view album,
                    std::string_view fileName) const;

private:
    std::filesystem::path pictures_;
};

}  // namespace Nimbrook
