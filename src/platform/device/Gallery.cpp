/*
 * Writes a picture into the album's folder, turning a numbered name pattern into one that is free
 * there.
 */
#include "platform/device/Gallery.h"

namespace Nimbrook {

Gallery::Permission Gallery::save(std::span<const std::uint8_t> png, std::string_view album,
                                  std::string_view fileName) const {
    constexpr std::string_view placeholder = "{0}";
    const Folder folder(pictures_ / album);
    const auto place = fileName.find(placeholder);
    std::string name(fileName);
    // Number 1 goes in before the first look-up; with 1 and 2 taken, the loop ends at 3.
    for (int number = 1; place != fileName.npos && (number == 1 || folder.exists(name)); ++number) {
        name = std::string(fileName).replace(place, placeholder.size(), std::to_string(number));
    }
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    return folder.write(name, bytes) ? Permission::Granted : Permission::Denied;
}

}  // namespace Nimbrook
