#include "platform/film/Film.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Memory.h"
#include "platform/device/Url.h"
#include "platform/film/MpvLibrary.h"

namespace Nimbrook {
namespace {

// The link comes from a remote service: the player reads no configuration, runs no scripts and
// follows nothing that a file refers to.
constexpr std::pair<const char*, const char*> playerOptions[] = {
    {"vo", "libmpv"},
    {"profile", "sw-fast"},
    {"config", "no"},
    {"load-scripts", "no"},
    {"input-default-bindings", "no"},
    {"terminal", "no"},
    {"osd-level", "0"},
    {"tls-verify", "yes"},
    {"access-references", "no"},
    {"autoload-files", "no"},
    {"demuxer", "lavf"},
    {"demuxer-lavf-o", "protocol_whitelist=[http,https,tcp,tls]"},
    {"stream-lavf-o", "protocol_whitelist=[http,https,tcp,tls],reconnect_delay_max=1"},
    {"network-timeout", "15"},
    {"audio-fallback-to-null", "yes"},
    // Frames are shown as soon as they are handed over, so they must not come early.
    {"video-timing-offset", "0"},
    // A film plays within the memory of any scene: the player reads a few seconds ahead, not a
    // cache of hundreds of megabytes, and a single decoder and scaler thread, not one for each
    // core with pictures of their own, keep up with the size shown.
    {"cache", "no"},
    {"demuxer-max-bytes", "4MiB"},
    {"demuxer-max-back-bytes", "1MiB"},
    {"vd-lavc-threads", "1"},
    {"zimg-threads", "1"},
};

// These exist only in builds of the library that can run scripts.
constexpr const char* builtInScripts[] = {"ytdl", "osc", "load-stats-overlay", "load-osd-console",
                                          "load-auto-profiles"};

}  // namespace

Film::Film(const std::string& link, bool useSoundCard) : shownLink_(Url::shown(link)) {
    ended_ = !open(link, useSoundCard);
}

Film::~Film() {
    if (renderer_) library_->freeRenderer(renderer_);
    if (player_) library_->destroy(player_);
    // The decoder's threads freed their buffers in heaps of their own, and the app goes on
    // without its code until the next film.
    if (!library_) return;
    Memory::giveFreedBack();
    library_->code.handBack();
}

bool Film::open(const std::string& link, bool useSoundCard) {
    if (!Url::isWeb(link)) {
        Log::error("a film's link must be an http or https address");
        return false;
    }
    library_ = MpvLibrary::get();
    if (!library_) return false;
    player_ = library_->create();
    if (!player_) return succeeded(MPV_ERROR_GENERIC);

    for (const auto& [name, value] : playerOptions) {
        if (!succeeded(library_->setOption(player_, name, value))) return false;
    }
    for (const char* script : builtInScripts) library_->setOption(player_, script, "no");
    // The player's own terminal is off: what it has to say comes as events, for the debug log.
    library_->requestLog(player_, "warn");
    if (!useSoundCard) library_->setOption(player_, "ao", "null");
    // Any value that is not an address keeps the user's proxy out of a loopback link.
    if (Url::isLoopback(link)) library_->setOption(player_, "http-proxy", "none");
    if (!succeeded(library_->initialize(player_))) return false;

    char api[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param setup[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {}};
    if (!succeeded(library_->createRenderer(&renderer_, player_, setup))) return false;

    // The thread that renders must never wait for the player, so values arrive as events.
    for (const char* property : {"time-pos", "duration", "dwidth", "dheight"}) {
        library_->observe(player_, 0, property, MPV_FORMAT_DOUBLE);
    }
    return command("loadfile", link, "replace");
}

bool Film::succeeded(int status) const {
    if (status < 0) {
        // Said with the address that was asked for, so that a parent can tell which film it is.
        Log::warning("the film {} cannot be played: {}", shownLink_, library_->errorText(status));
    }
    return status >= 0;
}

bool Film::command(const char* name, const std::string& first, const char* second) {
    const char* words[] = {name, first.c_str(), second, nullptr};
    return !ended_ && succeeded(library_->command(player_, 0, words));
}

void Film::setPaused(bool paused) {
    if (command("set", "pause", paused ? "yes" : "no")) paused_ = paused;
}

void Film::seek(double seconds) {
    if (length_ <= 0) return;
    position_ = std::clamp(seconds, 0.0, length_);
    command("seek", fmt::format("{:.3f}", position_), "absolute+exact");
}

bool Film::poll(Vec2 room, Bitmap& frame) {
    if (!ended_) readEvents();
    if (ended_) return false;
    if (library_->updateRenderer(renderer_) & MPV_RENDER_UPDATE_FRAME) frameDue_ = true;
    if (!frameDue_ || width_ <= 0 || height_ <= 0) return false;
    frameDue_ = false;
    // Finding the film's format, reading its header and setting up its decoders ran code of the
    // library's that does not run again while it plays, and left blocks behind: they are handed
    // back before the first picture takes memory of its own.
    if (!std::exchange(playing_, true)) {
        Memory::giveFreedBack();
        library_->code.handBack();
    }
    render(room, frame);
    return !ended_;
}

void Film::readEvents() {
    while (true) {
        const mpv_event& event = *library_->waitEvent(player_, 0);
        if (event.event_id == MPV_EVENT_NONE) return;
        if (event.event_id == MPV_EVENT_PROPERTY_CHANGE) {
            readProperty(*static_cast<const mpv_event_property*>(event.data));
        } else if (event.event_id == MPV_EVENT_LOG_MESSAGE) {
            const auto& message = *static_cast<const mpv_event_log_message*>(event.data);
            std::string_view text = message.text;
            while (text.ends_with('\n')) text.remove_suffix(1);
            Log::info("film player: {}: {}", message.prefix, text);
        } else if (event.event_id == MPV_EVENT_END_FILE) {
            succeeded(static_cast<const mpv_event_end_file*>(event.data)->error);
            ended_ = true;
        }
    }
}

void Film::readProperty(const mpv_event_property& property) {
    if (property.format != MPV_FORMAT_DOUBLE) return;
    const double value = *static_cast<const double*>(property.data);
    const std::string_view name = property.name;
    if (name == "time-pos") position_ = value;
    if (name == "duration") length_ = value;
    if (name == "dwidth") width_ = value;
    if (name == "dheight") height_ = value;
}

void Film::render(Vec2 room, Bitmap& frame) {
    const double scale = std::min({1.0, room.x / width_, room.y / height_});
    int size[] = {std::max(1, static_cast<int>(std::lround(width_ * scale))),
                  std::max(1, static_cast<int>(std::lround(height_ * scale)))};
    if (frame.width != size[0] || frame.height != size[1]) frame = Bitmap(size[0], size[1]);
    char format[] = "rgb0";
    std::size_t stride = static_cast<std::size_t>(frame.width) * 4;
    int waitUntilDue = 0;
    mpv_render_param target[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, frame.pixels.data()},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &waitUntilDue},
                                 {}};
    ended_ = !succeeded(library_->render(renderer_, target));

    // The library leaves each pixel's fourth byte undefined.
    std::uint8_t* const bytes = frame.pixels.data();
    for (std::size_t alpha = 3, end = frame.pixels.size(); alpha < end; alpha += 4) {
        bytes[alpha] = 255;
    }
}

}  // namespace Nimbrook
