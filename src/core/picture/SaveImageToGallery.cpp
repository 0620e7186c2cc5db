/*
 * Waits for the end of the frame, encodes the bitmap as PNG, hands it to the device's gallery
 * under a time-stamped name and reports success through the callback.
 */
#include "core/picture/SaveImageToGallery.h"

#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace Nimbrook {
namespace {

// Part of both the file name and the album name, so a change sends later pictures to another
// album.
constexpr std::string_view productName = "Nimbrook";

std::string_view nameOf(Gallery::Permission permission) {
    if (permission == Gallery::Permission::Granted) return "Granted";
    return permission == Gallery::Permission::Denied ? "Denied" : "ShouldAsk";
}

}  // namespace

// The parameters are taken by value because the routine outlives the call that starts it: a
// reference could dangle after the wait.
Routine SaveImageToGallery::save(Bitmap img, Callback<> stored) {
    co_await endOfFrame();
    // The gallery turns the "{0}" into a number that keeps the name apart from others.
    const auto fileName = fmt::format("{}_Capture{{0}}_{}.png", productName,
                                      device().formatDate("%Y-%m-%d_%H-%M-%S"));
    const std::string png = img.encodePng();
    const auto permission =
        device().gallery().save(std::vector<std::uint8_t>(png.begin(), png.end()),
                                fmt::format("{} V&M", productName), fileName);
    Log::info("Permission result: {}", nameOf(permission));
    if (permission == Gallery::Permission::Granted) stored();
}

}  // namespace Nimbrook
