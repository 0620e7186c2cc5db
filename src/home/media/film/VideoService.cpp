/*
 * Gives the address and token of the video service. An endpoint in the settings wins; otherwise a
 * StandInHost is found or created, and its service finds files through a FilmShelf copied when it
 * starts.
 */
#include "home/media/film/VideoService.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>

#include "core/catalogue/ParentsSectionData.h"
#include "home/media/Films.h"
#include "platform/base/AssetFolder.h"
#include "platform/device/Device.h"
#include "platform/film/StandInVideoService.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {
namespace {

// What the service's threads may read, fixed when it starts.
struct FilmShelf {
    std::filesystem::path ownFilms;
    std::vector<std::string> songIds;

    // Looks for the device's own file first, then falls back to a sample: an id among songIds gets
    // the song, any other the episode. The error code keeps a failed file check from throwing; it
    // counts as no file.
    std::filesystem::path find(const std::string& id) const {
        auto own = ownFilms / (id + ".mp4");
        std::error_code error;
        if (std::filesystem::is_regular_file(own, error)) return own;
        const bool isSong = std::ranges::find(songIds, id) != songIds.end();
        return assetFolder() / (isSong ? "films/sample-song.mp4" : "films/sample-episode.mp4");
    }
};

FilmShelf shelfOfThisDevice() {
    FilmShelf shelf{.ownFilms = device().files().path() / "films"};
    for (const auto& episode : ParentsSectionData::episodes()) {
        // Asked through episodeMediaId, so song ids replaced in the settings are recognised as
        // songs too.
        shelf.songIds.push_back(episodeMediaId(episode.type, false));
    }
    return shelf;
}

class StandInHost : public Component {
public:
    // The lambda owns its copy of the shelf, so lookups do not reach back to device() or the
    // catalogue.
    StandInHost()
        : service_(std::make_unique<StandInVideoService>(
              [shelf = shelfOfThisDevice()](const std::string& id) { return shelf.find(id); })) {}

    const StandInVideoService& service() const { return *service_; }

private:
    std::unique_ptr<StandInVideoService> service_;
};

}  // namespace

VideoServiceAddress videoService() {
    const auto& settings = device().settings();
    if (!settings.videoEndpoint.empty()) return {settings.videoEndpoint, settings.videoToken};

    auto host = instanceOf<StandInHost>();
    // Placed under the persistent root so that it outlasts the scene that first asked, and later
    // calls find it again.
    if (!host) host = SceneManager::persistentRoot().child("videoService").add<StandInHost>();
    return {host->service().endpoint(), host->service().token()};
}

}  // namespace Nimbrook
