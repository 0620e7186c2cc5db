/*
 * Builds a book's name from its room and zero-based number: `Plants` and 0 give "plantBook1".
 */
#include "games/shop/library/LibraryBooks.h"

#include "platform/Runtime.h"

namespace Nimbrook {

std::string libraryBookName(LibraryGameScenesNames::Value room, int book) {
    // Indexed by the room's enum value, so the order must stay that of `LibraryGameScenesNames`.
    static constexpr const char* prefixes[] = {"animalBook", "plantBook", "jobBook"};
    return fmt::format("{}{}", prefixes[room], book + 1);
}

}  // namespace Nimbrook
