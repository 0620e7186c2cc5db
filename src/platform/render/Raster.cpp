/*
 * Renders drawings to pixels, crops them to their ink and finds the rectangles that hide what is
 * under them or hold the ink, at once or on worker threads. Raster::from measures and crops,
 * whether the pixels come from one rendering or from bands painted side by side. A job passes from
 * waiting_ to a worker, by way of banded_ if it is large, and then to finished_. One mutex guards
 * the queues and counters, and is let go while a drawing is rendered.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Nimbrook {
namespace {

// findInk starts first past the far corner and last at -1, so the first inked pixel replaces both.
// If nothing has ink, last stays at -1.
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
        // Alpha from 250 up passes for opaque here, while largestSolid asks for 255.
        ink.opaque &= least >= 250;
        if (first < 0) continue;
        ink.first = glm::min(ink.first, {first, y});
        ink.last = glm::max(ink.last, {last, y});
    }
    return ink;
}

// The largest rectangle of pixels whose alpha is full, in pixels from the top left: for each row,
// the tallest columns of such pixels ending there, and the widest span each height allows.
std::pair<glm::ivec2, glm::ivec2> largestSolid(const Bitmap& bitmap) {
    // The extra column stays at height 0, which closes the columns still open when x reaches the
    // width.
    std::vector<int> heights(bitmap.width + 1, 0), rising;
    std::pair<glm::ivec2, glm::ivec2> best{};
    long bestArea = 0;
    const std::uint8_t* alpha = bitmap.pixels.data() + 3;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, alpha += 4)
            heights[x] = *alpha == 255 ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= bitmap.width; ++x) {
            // rising holds columns of growing height, so a popped one reaches from just after the
            // column below it up to x. With heights 2, 3, 1 at x = 2, the 3 gives an area of 3,
            // then the 2 reaches back to column 0 and gives 4. Of equal heights, the last to be
            // popped spans them all.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                if (long area = long(height) * (x - from); area > bestArea) {
                    bestArea = area;
                    best = {{from, y + 1 - height}, {x, y + 1}};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

// A picture is cut into parts on a grid of about this many cells a side, none under a few pixels.
constexpr int cellsAcross = 32;
constexpr int smallestCell = 24;
// Worth cutting into parts: at least this many pixels a side, with at most this share of its
// cells inked, in at most so many parts.
constexpr int partedSide = 192;
constexpr float partedInk = 0.7f;
constexpr std::size_t mostParts = 128;

// The parts of a picture that hold its ink, in pixels from the top left, or none if it is better
// drawn whole: each row of cells gives its runs of cells with ink, and a run that continues one of
// the row above, cell for cell, joins it. A cell counts as inked if a pixel next to it has ink, for
// smoothing reads across its edge.
std::vector<std::pair<glm::ivec2, glm::ivec2>> inkedParts(const Bitmap& bitmap) {
    const glm::ivec2 size(bitmap.width, bitmap.height);
    if (std::min(size.x, size.y) < partedSide) return {};
    const int cell =
        std::max(smallestCell, (std::max(size.x, size.y) + cellsAcross - 1) / cellsAcross);
    // Rounded up, so the last cells may stick out of the picture: 1000 by 400 pixels make cells of
    // 32, 32 by 13 of them.
    const glm::ivec2 cells = (size + cell - 1) / cell;
    std::vector<bool> rowInk(std::size_t(size.x)), inked(std::size_t(cells.x) * cells.y);
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* alpha = bitmap.pixels.data() + 4 * std::size_t(y) * size.x + 3;
        for (int x = 0; x < size.x; ++x) rowInk[x] = alpha[4 * x] != 0;
        for (int x = 0; x < size.x; ++x) {
            if (!rowInk[x]) continue;
            // The cells whose pixels lie within one of this one.
            for (int cy = std::max(0, y - 1) / cell; cy <= std::min(size.y - 1, y + 1) / cell;
                 ++cy) {
                for (int cx = std::max(0, x - 1) / cell; cx <= std::min(size.x - 1, x + 1) / cell;
                     ++cx)
                    inked[std::size_t(cy) * cells.x + cx] = true;
            }
        }
    }
    if (float(std::ranges::count(inked, true)) > partedInk * float(inked.size())) return {};
    std::vector<std::pair<glm::ivec2, glm::ivec2>> parts, above;
    for (int cy = 0; cy < cells.y; ++cy) {
        std::vector<std::pair<glm::ivec2, glm::ivec2>> row;
        for (int cx = 0; cx < cells.x;) {
            if (!inked[std::size_t(cy) * cells.x + cx]) {
                ++cx;
                continue;
            }
            const int from = cx;
            while (cx < cells.x && inked[std::size_t(cy) * cells.x + cx]) ++cx;
            row.push_back({{from, cy}, {cx, cy + 1}});
        }
        for (auto& run : row) {
            // Runs of one row do not overlap, so at most one continues a given part. It takes over
            // the part's top, and a bottom of -1 keeps the old part from being stored as well.
            const auto continued = std::ranges::find_if(above, [&](const auto& part) {
                return part.first.x == run.first.x && part.second.x == run.second.x;
            });
            if (continued != above.end()) {
                run.first.y = continued->first.y;
                continued->second.y = -1;
            }
        }
        for (const auto& part : above) {
            if (part.second.y >= 0) parts.push_back(part);
        }
        above = std::move(row);
    }
    parts.insert(parts.end(), above.begin(), above.end());
    if (parts.size() > mostParts) return {};
    for (auto& [from, to] : parts) {
        from *= cell;
        to = glm::min(to * cell, size);
    }
    return parts;
}

}  // namespace

glm::ivec2 Raster::sizeOf(const Drawing& drawing, float scale) {
    return glm::max(glm::round(drawing.box.size() * scale), 1.f);
}

Raster Raster::of(const Drawing& drawing, float scale) {
    const glm::ivec2 size = sizeOf(drawing, scale);
    return from(drawing, drawing.render(size.x, size.y), scale);
}

Raster Raster::from(const Drawing& drawing, Bitmap whole, float scale) {
    const glm::ivec2 size(whole.width, whole.height);
    // Above revision 0 the picture is neither searched nor cropped, and nothing of it is claimed
    // to be opaque or solid.
    if (drawing.revision() > 0) return {std::move(whole), drawing.box, false, scale};
    const Ink ink = findInk(whole);
    if (ink.opaque) return {std::move(whole), drawing.box, true, scale, drawing.box};
    if (ink.last.x < 0) return {.scale = scale};
    const auto inDrawing = [&](Vec2 pixel) {
        return drawing.box.at(Vec2(pixel.x, float(size.y) - pixel.y) / Vec2(size));
    };
    const auto [solidFrom, solidTo] = largestSolid(whole);
    // A single pixel would leave nothing once half a pixel is taken off each side. Pixels 10 up to
    // 12 give 10.5 to 11.5, the middles of the outermost two.
    const Rect solid = solidTo.x - solidFrom.x > 1 && solidTo.y - solidFrom.y > 1
                           ? Rect{inDrawing({solidFrom.x + 0.5f, solidTo.y - 0.5f}),
                                  inDrawing({solidTo.x - 0.5f, solidFrom.y + 0.5f})}
                           : Rect{};

    // The ink with a clear rim. It is cut out within the same pixels where no row lands on
    // one that is still to be read: a second bitmap of a large picture on each worker would
    // double what the workers hold.
    const glm::ivec2 inked = ink.last - ink.first + 1, kept = inked + 2;
    // The target row before this one ends where this one starts, so writing it must not reach the
    // source of this one. Both sides grow evenly with the row, so testing the first and last rows
    // covers those between. Ink in the top left corner has its source at 0, fails at row 1 and
    // gets a second bitmap.
    const auto landsBefore = [&](int row) {
        return std::size_t(row) * kept.x <=
               std::size_t(ink.first.y - 1 + row) * size.x + ink.first.x;
    };
    const bool inPlace = landsBefore(1) && landsBefore(inked.y) &&
                         std::size_t(kept.x) * kept.y <= std::size_t(size.x) * size.y;
    Bitmap cut = inPlace ? std::move(whole) : Bitmap(kept.x, kept.y);
    const std::uint8_t* const source = inPlace ? cut.pixels.data() : whole.pixels.data();
    std::uint8_t* const target = cut.pixels.data();
    const std::size_t rowBytes = 4 * std::size_t(kept.x);
    std::memset(target, 0, rowBytes);
    for (int row = 1; row <= inked.y; ++row) {
        std::uint8_t* const to = target + row * rowBytes;
        // Source and target may overlap in place, hence memmove. The side pixels are cleared after
        // it, since the left one may lie on the first pixel it reads.
        std::memmove(to + 4,
                     source + 4 * (std::size_t(ink.first.y + row - 1) * size.x + ink.first.x),
                     4 * std::size_t(inked.x));
        std::memset(to, 0, 4);
        std::memset(to + rowBytes - 4, 0, 4);
    }
    std::memset(target + (kept.y - 1) * rowBytes, 0, rowBytes);
    cut.width = kept.x;
    cut.height = kept.y;
    cut.pixels.resize(rowBytes * kept.y);
    const auto inBox = [&](int x, int y) {
        return drawing.box.at(Vec2(x, size.y - y) / Vec2(size));
    };
    Raster raster{std::move(cut),
                  {inBox(ink.first.x - 1, ink.last.y + 2), inBox(ink.last.x + 2, ink.first.y - 1)},
                  false,
                  scale,
                  solid};
    const Rect& covers = raster.covers;
    const Vec2 pixel = covers.size() / Vec2(kept);
    // Parts count rows from the top of the cropped bitmap, so a part's first row gives max.y.
    for (const auto& [from, to] : inkedParts(raster.bitmap)) {
        raster.inked.push_back(
            {{covers.min.x + float(from.x) * pixel.x, covers.max.y - float(to.y) * pixel.y},
             {covers.min.x + float(to.x) * pixel.x, covers.max.y - float(from.y) * pixel.y}});
    }
    return raster;
}

RasterWorkers::RasterWorkers() {
    // Half the hardware threads, within 1 to 3: 4 give 2, 16 give 3, and an unknown number,
    // reported as 0, gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
    for (unsigned index = 0; index < count; ++index) {
        threads_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
}

namespace {

// Smaller pictures are made whole: a band costs the reading of the picture once more.
constexpr std::size_t pixelsInABand = 1 << 18;

// Added to heldPixels_ when a job begins and taken off in takeFinished, so the job's box and scale
// must not change in between.
std::size_t pixelsOf(const RasterWorkers::Job& job) {
    const glm::vec2 size = glm::round(job.drawing->box.size() * job.scale);
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

}  // namespace

// Each urgent job goes to the very front, so the latest is begun first. Workers and finishBegun
// wait on the same condition, so all are woken.
void RasterWorkers::add(Job job, bool urgent) {
    const std::lock_guard lock(mutex_);
    waiting_.insert(urgent ? waiting_.begin() : waiting_.end(), std::move(job));
    wake_.notify_all();
}

void RasterWorkers::limitPixels(std::size_t pixels) {
    const std::lock_guard lock(mutex_);
    if (std::exchange(pixelLimit_, pixels) < pixels) wake_.notify_all();
}

// Needs the lock. A job that does not fit is passed over: with 600000 pixels held and a limit of
// 1000000, one of 500000 waits while one of 300000 behind it begins. With nothing held any job
// fits, or one above the limit would wait for ever.
std::deque<RasterWorkers::Job>::iterator RasterWorkers::nextThatFits() {
    return std::ranges::find_if(waiting_, [this](const Job& job) {
        return heldPixels_ == 0 || heldPixels_ + pixelsOf(job) <= pixelLimit_;
    });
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
    // Given back here and not in finish, because a finished bitmap still takes memory. Results
    // left untaken can keep the workers from beginning more.
    heldPixels_ -= pixelsOf(job);
    wake_.notify_all();
    return job;
}

bool RasterWorkers::isIdle() {
    const std::lock_guard lock(mutex_);
    return waiting_.empty() && finished_.empty() && heldPixels_ == 0;
}

// Jobs may still wait on return, held back by finished ones. To empty the queue, take those and
// call this again.
void RasterWorkers::finishBegun() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] {
        return making_ == 0 && banded_.empty() && nextThatFits() == waiting_.end();
    });
}

void RasterWorkers::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    const auto hasWork = [this] { return !banded_.empty() || nextThatFits() != waiting_.end(); };
    // A stop ends the wait, which still returns true if there is work, hence the second test.
    while (wake_.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        if (!banded_.empty()) {
            paintBand(lock);
            continue;
        }
        const auto next = nextThatFits();
        Job job = std::move(*next);
        waiting_.erase(next);
        ++making_;
        const std::size_t pixels = pixelsOf(job);
        heldPixels_ += pixels;
        // With three workers, 1024 by 768 pixels give 786432 / 262144 = 3 bands, while 600 by 600
        // give 1 and are painted whole.
        const auto bands = static_cast<int>(std::min(pixels / pixelsInABand, threads_.size()));
        if (job.drawing->paintsInBands() && bands > 1) {
            const glm::ivec2 size = Raster::sizeOf(*job.drawing, job.scale);
            banded_.push_back(std::make_shared<Banded>(
                Banded{std::move(job), Bitmap(size.x, size.y), bands, 0, bands}));
            wake_.notify_all();
            paintBand(lock);
            continue;
        }
        lock.unlock();
        job.result = Raster::of(*job.drawing, job.scale);
        lock.lock();
        finish(std::move(job));
    }
}

// Entered and left with the lock held. The copied pointer keeps the picture alive once its last
// band is handed out and it leaves banded_.
void RasterWorkers::paintBand(std::unique_lock<std::mutex>& lock) {
    const std::shared_ptr<Banded> picture = banded_.front();
    const int band = picture->begun++;
    if (picture->begun == picture->bands) banded_.pop_front();
    const int height = picture->bitmap.height;
    // Each band ends where the next begins, so no row is missed or shared: 1000 rows in 3 bands
    // split at 333 and 666.
    const int top = height * band / picture->bands;
    const int bottom = height * (band + 1) / picture->bands;
    lock.unlock();
    picture->job.drawing->renderRows(picture->bitmap, top, bottom - top);
    lock.lock();
    // The worker that ends last makes the raster, when no other is still painting the bitmap.
    if (--picture->unfinished > 0) return;
    lock.unlock();
    Job& job = picture->job;
    job.result = Raster::from(*job.drawing, std::move(picture->bitmap), job.scale);
    lock.lock();
    finish(std::move(job));
}

void RasterWorkers::finish(Job job) {
    finished_.push_back(std::move(job));
    --making_;
    wake_.notify_all();
}

}  // namespace Nimbrook
