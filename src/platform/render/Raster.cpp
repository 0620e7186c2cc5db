#include "platform/render/Raster.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Nimbrook {
namespace {

struct Ink {
    glm::ivec2 first, last{-1};
    bool opaque = true;
};

Ink findInk(const Bitmap& bitmap) {
    Ink ink{{bitmap.width, bitmap.height}};
    const std::uint8_t* alpha = bitmap.pixels.data() + 3;
    for (int y = 0; y < bitmap.height; ++y) {
        int first = -1, last = -1, least = 255;
        for (int x = 0; x < bitmap.width; ++x, alpha += 4) {
            if (*alpha < least) least = *alpha;
            if (*alpha == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        ink.opaque &= least >= 250;
        if (first < 0) continue;
        ink.first = glm::min(ink.first, {first, y});
        ink.last = glm::max(ink.last, {last, y});
    }
    return ink;
}

}  // namespace

Raster Raster::of(const Drawing& drawing, float scale) {
    const glm::ivec2 size = glm::max(glm::round(drawing.box.size() * scale), 1.f);
    Bitmap whole = drawing.render(size.x, size.y);
    if (drawing.revision() > 0) return {std::move(whole), drawing.box};
    const Ink ink = findInk(whole);
    if (ink.opaque) return {std::move(whole), drawing.box, true};
    if (ink.last.x < 0) return {};

    const glm::ivec2 inked = ink.last - ink.first + 1;
    Raster raster{Bitmap(inked.x + 2, inked.y + 2)};
    for (int row = 0; row < inked.y; ++row) {
        std::memcpy(&raster.bitmap.pixels[4 * ((row + 1) * raster.bitmap.width + 1)],
                    &whole.pixels[4 * ((ink.first.y + row) * whole.width + ink.first.x)],
                    4 * inked.x);
    }
    const auto inBox = [&](int x, int y) {
        return drawing.box.at(Vec2(x, size.y - y) / Vec2(size));
    };
    raster.covers = {inBox(ink.first.x - 1, ink.last.y + 2),
                     inBox(ink.last.x + 2, ink.first.y - 1)};
    return raster;
}

RasterWorkers::RasterWorkers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
    for (unsigned index = 0; index < count; ++index) {
        threads_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
}

void RasterWorkers::add(Job job, bool urgent) {
    const std::lock_guard lock(mutex_);
    waiting_.insert(urgent ? waiting_.begin() : waiting_.end(), std::move(job));
    wake_.notify_one();
}

std::deque<RasterWorkers::Job> RasterWorkers::cancelWaiting() {
    const std::lock_guard lock(mutex_);
    return std::exchange(waiting_, {});
}

std::optional<RasterWorkers::Job> RasterWorkers::takeFinished() {
    const std::lock_guard lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    Job job = std::move(finished_.front());
    finished_.pop_front();
    return job;
}

void RasterWorkers::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        job.result = Raster::of(*job.drawing, job.scale);
        lock.lock();
        finished_.push_back(std::move(job));
    }
}

}  // namespace Nimbrook
