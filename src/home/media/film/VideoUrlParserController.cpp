#include <nlohmann/json.hpp>

#include "home/media/Films.h"
#include "home/media/film/VideoService.h"
#include "platform/device/Device.h"
#include "platform/device/Json.h"
#include "platform/device/Url.h"

namespace Nimbrook {
namespace {

constexpr float waitBeforeRequest = 2;
constexpr float requestTimeout = 10;
constexpr std::size_t largestDescription = 1 << 20;
// Streams are played in pieces from a list, which the player is not allowed to follow.
constexpr const char* streamQuality = "hls";

// The link of the tallest file that is not a stream, or the reason why there is none.
struct Choice {
    std::string link;
    std::string fault;
};

Choice chooseFile(const std::string& body) {
    std::string fault;
    const auto reply = parseJson(body, &fault);
    if (reply.is_discarded()) return {.fault = "the reply is not JSON: " + fault};
    if (!reply.is_object()) return {.fault = "the reply is not an object"};
    const auto files = reply.find("files");
    if (files == reply.end() || files->is_null()) return {.fault = "the reply lists no files"};
    if (!files->is_array()) return {.fault = "the reply's files are not a list"};

    Choice best;
    std::int64_t bestHeight = 0;
    for (const auto& file : *files) {
        if (!file.is_object()) return {.fault = "a file of the reply is not an object"};
        const auto quality = file.find("quality");
        if (quality == file.end() || quality->is_null()) continue;
        if (quality->is_string() && quality->get<std::string>() == streamQuality) continue;
        const auto height = file.find("height");
        const auto pixels = height == file.end() ? std::nullopt : integerOf(*height);
        if (!pixels) return {.fault = "a file of the reply has no whole height"};
        const auto link = file.find("link");
        if (link == file.end() || !link->is_string() || !Url::isWeb(link->get<std::string>())) {
            Log::info("a file whose link is not an http or https address is passed over");
            continue;
        }
        if (*pixels > bestHeight) {
            bestHeight = *pixels;
            best.link = link->get<std::string>();
        }
    }
    if (best.link.empty()) best.fault = "the reply has no file that can be played";
    return best;
}

}  // namespace

std::string episodeMediaId(ParentsSectionData::ButtonType episode, bool isVideo) {
    const auto& settings = device().settings();
    const auto& own = isVideo ? settings.videoIds : settings.songIds;
    const auto number = static_cast<std::size_t>(episode);
    if (number < own.size()) return own[number];
    const auto& entry = ParentsSectionData::episode(episode);
    return isVideo ? entry.videoId : entry.songId;
}

void VideoUrlParserController::retrieveURLs(std::string videoID,
                                            OnRetrieveSuccess onSuccessCallback,
                                            OnRetrieveFailed onFailedCallback) {
    listURLs_.clear();
    onSuccess_ = std::move(onSuccessCallback);
    onFailed_ = std::move(onFailedCallback);
    startRoutine(request(std::move(videoID)));
}

Routine VideoUrlParserController::request(std::string videoID) {
    co_await seconds(waitBeforeRequest);

    const auto service = videoService();
    if (service.endpoint.empty() ||
        !(Url::isHttps(service.endpoint) || Url::isLoopback(service.endpoint))) {
        Log::error("no video service can be reached");
        finish("");
        co_return;
    }
    // The id goes into the path, so it must be nothing but digits.
    if (videoID.find_first_not_of("0123456789") != std::string::npos) {
        Log::error("a video's id must be digits alone");
        finish("");
        co_return;
    }
    HttpRequest ask{.url = service.endpoint + "/videos/" + videoID,
                    .headers = {{"Authorization", "bearer " + service.token}},
                    .timeoutSeconds = requestTimeout,
                    .maxReplyBytes = largestDescription};
    device().http().send(*this, std::move(ask), [this, videoID](const HttpReply& reply) {
        if (!reply.ok()) {
            Log::error("the video {} cannot be looked up: {}", videoID, reply.error);
            finish("");
            return;
        }
        const auto choice = chooseFile(reply.body);
        if (!choice.fault.empty()) Log::error("the video {}: {}", videoID, choice.fault);
        finish(choice.link);
    });
}

void VideoUrlParserController::finish(const std::string& link) {
    if (link.empty()) {
        onFailed_();
        return;
    }
    listURLs_.push_back(link);
    onSuccess_(listURLs_);
}

}  // namespace Nimbrook
