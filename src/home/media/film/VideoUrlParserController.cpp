/*
 * Turns a video's id into a link that can be played. After a short wait, request() asks the
 * service for the video's description, chooseFilm picks a file from it, and finish() calls one of
 * the two callbacks given to retrieveURLs.
 */
#include <nlohmann/json.hpp>

#include "home/media/Films.h"
#include "home/media/film/FilmChoice.h"
#include "home/media/film/VideoService.h"
#include "platform/device/Device.h"
#include "platform/device/Json.h"
#include "platform/device/Url.h"

namespace Nimbrook {
namespace {

constexpr float waitBeforeRequest = 2;
constexpr float requestTimeout = 10;
// 1 << 20 is 1,048,576 bytes, the most that is accepted for a description.
constexpr std::size_t largestDescription = 1 << 20;

}  // namespace

// Ids in the settings replace the catalogue's by position. With two song ids there, episodes 0 and
// 1 use them and episode 2 falls back to its catalogue entry.
std::string episodeMediaId(ParentsSectionData::ButtonType episode, bool isVideo) {
    const auto& settings = device().settings();
    const auto& own = isVideo ? settings.videoIds : settings.songIds;
    const auto number = static_cast<std::size_t>(episode);
    if (number < own.size()) return own[number];
    const auto& entry = ParentsSectionData::episode(episode);
    return isVideo ? entry.videoId : entry.songId;
}

// Neither callback runs before this returns, since request() waits first.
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
    // The request carries the token, so plain http is accepted only on loopback.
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
    // The routine ends once the request is sent, so the reply handler keeps its own copy of the id
    // for the log.
    device().http().send(*this, std::move(ask), [this, videoID](const HttpReply& reply) {
        if (!reply.ok()) {
            Log::warning("the video {} cannot be looked up: {}", videoID, reply.error);
            finish("");
            return;
        }
        const auto choice = chooseFilm(reply.body);
        if (!choice.fault.empty()) Log::warning("the video {}: {}", videoID, choice.fault);
        // When there is a fault the link is empty, and finish() takes that as failure.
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
