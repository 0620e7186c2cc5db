/*
 * Reads the film service's reply and keeps the link of its tallest playable file. The result holds
 * either a link or a fault, not both, so a caller can test either one.
 */
#include "home/media/film/FilmChoice.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/device/Json.h"
#include "platform/device/Url.h"

namespace Nimbrook {
namespace {

// Streams are played in pieces from a list, which the player is not allowed to follow.
constexpr const char* streamQuality = "hls";

}  // namespace

FilmChoice chooseFilm(const std::string& body) {
    std::string fault;
    const auto reply = parseJson(body, &fault);
    if (reply.is_discarded()) return {.fault = "the reply is not JSON: " + fault};
    if (!reply.is_object()) return {.fault = "the reply is not an object"};
    const auto files = reply.find("files");
    if (files == reply.end() || files->is_null()) return {.fault = "the reply lists no files"};
    if (!files->is_array()) return {.fault = "the reply's files are not a list"};

    FilmChoice best;
    // Starting at 0 means a file with a height of zero or less is never chosen.
    std::int64_t bestHeight = 0;
    for (const auto& file : *files) {
        if (!file.is_object()) return {.fault = "a file of the reply is not an object"};
        const auto quality = file.find("quality");
        if (quality == file.end() || quality->is_null()) continue;
        // Streams are skipped before the height is looked at, so one without a height does not
        // fail the whole reply.
        if (quality->is_string() && quality->get<std::string>() == streamQuality) continue;
        const auto height = file.find("height");
        const auto pixels = height == file.end() ? std::nullopt : integerOf(*height);
        // A missing or fractional height gives up on the whole reply, even if a good file came
        // earlier. An unusable link below costs only its own file.
        if (!pixels) return {.fault = "a file of the reply has no whole height"};
        const auto link = file.find("link");
        if (link == file.end() || !link->is_string() || !Url::isWeb(link->get<std::string>())) {
            Log::info("a file whose link is not an http or https address is passed over");
            continue;
        }
        // Strictly taller, so the first of equal heights stays. Heights of 360, 1080 and 720 leave
        // the link of the 1080 file.
        if (*pixels > bestHeight) {
            bestHeight = *pixels;
            best.link = link->get<std::string>();
        }
    }
    if (best.link.empty()) best.fault = "the reply has no file that can be played";
    return best;
}

}  // namespace Nimbrook
