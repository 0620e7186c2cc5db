// One film being fetched and decoded. It plays its own sound and keeps its own, real, time; its
// owner polls it on every frame and shows its pictures.
#pragma once

#include <string>

#include "platform/render/Bitmap.h"

struct mpv_event_property;
struct mpv_handle;
struct mpv_render_context;

namespace Nimbrook {

struct MpvLibrary;

class Film {
public:
    // Only http and https links are opened. Whatever goes wrong is logged and ends the film.
    Film(const std::string& link, bool useSoundCard);
    ~Film();
    Film(const Film&) = delete;
    Film& operator=(const Film&) = delete;

    // Draws the next picture into `frame` if one is due, in the film's own shape and no larger than
    // `room` pixels, and says whether it did. The frame keeps its memory while its size stays.
    bool poll(Vec2 room, Bitmap& frame);

    bool hasEnded() const { return ended_; }
    // In seconds. The length is 0 until it is known.
    double position() const { return position_; }
    double length() const { return length_; }

    bool isPaused() const { return paused_; }
    void setPaused(bool paused);
    void seek(double seconds);

private:
    bool open(const std::string& link, bool useSoundCard);
    bool succeeded(int status) const;
    bool command(const char* name, const std::string& first, const char* second);
    void readEvents();
    void readProperty(const mpv_event_property& property);
    void render(Vec2 room, Bitmap& frame);

    // What the warnings call it.
    std::string shownLink_;
    const MpvLibrary* library_ = nullptr;
    mpv_handle* player_ = nullptr;
    mpv_render_context* renderer_ = nullptr;
    bool ended_ = false;
    bool paused_ = false;
    bool frameDue_ = false;
    // Since its first picture.
    bool playing_ = false;
    double position_ = 0;
    double length_ = 0;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace Nimbrook
