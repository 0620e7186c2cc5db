// Where films are asked for: the video service that the installation names, or else a stand-in
// that the app runs itself on loopback, started on first use and ended with the app. The stand-in
// serves `films/<id>.mp4` from the data folder, and a sample song or episode for other ids.
#pragma once

#include <string>

namespace Nimbrook {

struct VideoServiceAddress {
    // Without a closing slash; empty when no service can be reached.
    std::string endpoint;
    // A secret: it goes to the endpoint alone and is never logged.
    std::string token;
};

VideoServiceAddress videoService();

}  // namespace Nimbrook
