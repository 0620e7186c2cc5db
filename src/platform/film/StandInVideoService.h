// A video service inside the app, for installations that name no real one. It listens on 127.0.0.1
// alone, and speaks the same request and reply: `GET /videos/<id>` with its bearer token.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Nimbrook {

class StandInVideoService {
public:
    // The file for an id, which is always digits. Called on the service's own threads.
    using FindFilm = std::function<std::filesystem::path(const std::string& id)>;

    explicit StandInVideoService(FindFilm findFilm);
    ~StandInVideoService();

    // Empty if it could not start.
    const std::string& endpoint() const { return endpoint_; }
    // Random, and new for every service.
    const std::string& token() const { return token_; }

private:
    struct Server;

    std::string endpoint_;
    std::string token_;
    std::unique_ptr<Server> server_;
};

}  // namespace Nimbrook
