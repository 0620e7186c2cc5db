// Picks, from the film service's reply, the file to play. The reply is whatever the network gave.
#pragma once

#include <string>

namespace Nimbrook {

// The link of the tallest file that is not a stream, or the reason why there is none.
struct FilmChoice {
    std::string link;
    std::string fault;
};

FilmChoice chooseFilm(const std::string& body);

}  // namespace Nimbrook
