/*
 * Converts between image files, which hold straight colour, and pixels in memory, which are
 * premultiplied: decode multiplies by alpha and encodePng divides by it again.
 */
#include "platform/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace Nimbrook {

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(std::size_t{4} * width * height) {}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    constexpr int largestSide = 4096;
    // The decoder reads other formats too, so the leading bytes limit it to PNG and JPEG.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so that a picture too large is refused before its pixels are
    // unpacked.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels) ||
        std::max(width, height) > largestSide) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> straight(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), &stbi_image_free);
    if (!straight) return std::nullopt;

    Bitmap bitmap(width, height);
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) {
        // Setting the two lowest bits of an index gives the alpha byte of the same pixel: 5
        // becomes 7. A value of 200 under alpha 128 is stored as 100.
        const int value = straight.get()[index], alpha = straight.get()[index | 3];
        bitmap.pixels[index] = index % 4 == 3 ? alpha : value * alpha / 255;
    }
    return bitmap;
}

std::string Bitmap::encodePng() const {
    std::vector<std::uint8_t> straight = pixels;
    for (std::size_t index = 0; index < straight.size(); index += 4) {
        const int alpha = straight[index + 3];
        // Alpha 0 cannot be divided by, and 255 changes nothing. In between, rounding shows: the
        // 100 stored under alpha 128 comes back as 199. The cap holds a colour greater than its
        // alpha at 255.
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t at = index; at < index + 3; ++at)
            straight[at] = std::min(straight[at] * 255 / alpha, 255);
    }
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    // An empty bitmap gives an empty string.
    if (!pixels.empty())
        stbi_write_png_to_func(append, &png, width, height, 4, straight.data(), 4 * width);
    return png;
}

Color Bitmap::at(int x, int y) const {
    // Outside the bitmap all is transparent; inside, the colour returned is still premultiplied.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* pixel = &pixels[4 * (std::size_t(y) * width + x)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

}  // namespace Nimbrook
