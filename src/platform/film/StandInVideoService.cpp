#include "platform/film/StandInVideoService.h"

#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

constexpr const char* host = "127.0.0.1";
constexpr std::size_t chunkBytes = 64 << 10;
// There is only ever one file to choose from, so its real height does not matter.
constexpr int nominalHeight = 720;

std::string randomToken() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string description(const std::string& link) {
    const nlohmann::json file{{"quality", "hd"}, {"height", nominalHeight}, {"link", link}};
    return nlohmann::json{{"files", nlohmann::json::array({file})}}.dump();
}

// In pieces, as the player asks for them: a film may be far larger than the memory to spare.
void sendFile(const std::filesystem::path& path, httplib::Response& response) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (error || size == 0 || !*file) {
        Log::warning("cannot read the film {}", path.string());
        response.status = 404;
        return;
    }
    response.set_header("Accept-Ranges", "bytes");
    response.set_content_provider(
        size, "video/mp4", [file](std::size_t offset, std::size_t wanted, httplib::DataSink& sink) {
            std::string chunk(std::min(wanted, chunkBytes), '\0');
            file->seekg(static_cast<std::streamoff>(offset));
            file->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            return file->gcount() > 0 && sink.write(chunk.data(), file->gcount());
        });
}

}  // namespace

struct StandInVideoService::Server {
    httplib::Server http;
    std::thread thread;
};

StandInVideoService::StandInVideoService(FindFilm findFilm)
    : token_(randomToken()), server_(std::make_unique<Server>()) {
    auto& http = server_->http;
    // An idle connection that was kept alive would hold up the end of the app.
    http.set_keep_alive_max_count(1);
    http.set_payload_max_length(0);
    http.Get(R"(/videos/(\d{1,20}))", [this](const auto& request, auto& response) {
        if (request.get_header_value("Authorization") != "bearer " + token_) {
            response.status = 401;
            return;
        }
        const auto link = fmt::format("{}/films/{}.mp4", endpoint_, request.matches[1].str());
        response.set_content(description(link), "application/json");
    });
    http.Get(R"(/films/(\d{1,20})\.mp4)", [findFilm](const auto& request, auto& response) {
        sendFile(findFilm(request.matches[1].str()), response);
    });

    const int port = http.bind_to_any_port(host);
    if (port <= 0) {
        Log::warning("the app cannot serve its films: it cannot listen on {}", host);
        return;
    }
    endpoint_ = fmt::format("http://{}:{}", host, port);
    server_->thread = std::thread([&http] { http.listen_after_bind(); });
    // A server that is not running yet would not hear the call to stop.
    while (!http.is_running()) std::this_thread::yield();
}

StandInVideoService::~StandInVideoService() {
    server_->http.stop();
    if (server_->thread.joinable()) server_->thread.join();
}

}  // namespace Nimbrook
