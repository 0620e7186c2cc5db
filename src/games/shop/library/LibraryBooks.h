// The names of the library's rooms, of its narrator's lines and of its books. Each room is a stand
// of nine books, whose copy follows the finger while the shared basket rises into view.
#pragma once

#include <string>

#include "games/shop/common/ShopStand.h"

namespace Nimbrook {

namespace LibraryGameScenesNames {
enum Value { Animals, Plants, Jobs };
}

// The kinds of line of the library's narrator.
namespace LibraryVoType {
enum Value {
    title,
    introAnimals,
    introPlants,
    introJobs,
    letsFindBooks,
    whereIsToy,
    letUsFindTheToy,
    letUsPay,
    measureWeight,
    onGameDone,
    onListCompleted,
    putCandiesInBag,
    putLabel,
    choseVegetable,
    correct,
    wrong,
    stampBooks,
    count
};
}

// "animalBook3" for the third book of the animals' room.
std::string libraryBookName(LibraryGameScenesNames::Value room, int book);

}  // namespace Nimbrook
