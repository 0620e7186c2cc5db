#include "platform/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

#include "platform/base/Memory.h"

namespace Nimbrook {
namespace {

// Level 0 shows a world of the usual ten units' height pixel for pixel; two levels double it.
constexpr float pictureUnitsPerScreen = 1000;
constexpr int smallestLevel = -8;
constexpr float largestSide = 4096;
// These areas are in squares of the screen's height, so that they suit any screen.
constexpr float largestTexture = 3;
constexpr float preparedAhead = 4;
constexpr float allTextures = 8;
constexpr float madeAtOnce = 3;
constexpr std::uint64_t framesBeforeUnused = 90;
// Stretching by a tenth does not show, and spares breathing things a second texture.
const float unseenStretch = std::exp2(0.15f);
// A texture this near the size shown reads texel for pixel.
constexpr float exactEnough = 1e-3f;
// Of a texture that would take a frame long to hand over, in squares of the screen's height.
constexpr float largeTexture = 0.25f;
// How much a growing picture's texture may be stretched before it is made again.
constexpr float movingStretch = 2;

}  // namespace

std::uint64_t Texture::newPicture() {
    static std::uint64_t last = 0;
    return ++last;
}

Texture::Texture(const Raster& raster)
    : covers(raster.covers),
      opaque(raster.opaque),
      solid(raster.solid),
      inked(raster.inked),
      scale(raster.scale),
      size(raster.bitmap.width, raster.bitmap.height),
      bytes(raster.bitmap.pixels.size()) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, raster.bitmap.width, raster.bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, raster.bitmap.pixels.data());
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::replacePixels(const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    picture = newPicture();
}

float TextureCache::scaleOf(int level) const {
    return screenHeight_ / pictureUnitsPerScreen * std::exp2(level / 2.f);
}

float TextureCache::shownScale(const Drawing& drawing, float scale) const {
    const Vec2 size = drawing.box.size();
    const float most = std::min(largestSide / std::max(size.x, size.y),
                                screenHeight_ * std::sqrt(largestTexture / (size.x * size.y)));
    return std::clamp(scale, scaleOf(smallestLevel), most);
}

int TextureCache::levelFor(const Drawing& drawing, float scale) const {
    const float exactLevel = 2 * std::log2(shownScale(drawing, scale) / scaleOf(0));
    return static_cast<int>(std::ceil(exactLevel - 2 * std::log2(unseenStretch)));
}

TextureCache::Entry& TextureCache::entryFor(const DrawingRef& drawing) {
    Entry& entry = entries_[drawing.get()];
    entry.drawing = drawing;
    entry.wanted = true;
    return entry;
}

bool TextureCache::changedInPlace(Entry& entry) {
    const Bitmap* const pixels = entry.drawing->pixels();
    if (!pixels || entry.levels.size() != 1 || entry.levels.begin()->first != 0) return false;
    Texture& texture = entry.levels.begin()->second;
    if (texture.size != glm::ivec2(pixels->width, pixels->height)) return false;
    texture.replacePixels(*pixels);
    return true;
}

void TextureCache::order(Entry& entry, int level, float scale, bool urgent, bool exact) {
    if (std::exchange(entry.ordered, true)) return;
    workers_.add({entry.drawing, level, scale, screen_, exact}, urgent);
}

void TextureCache::beginFrame(float screenHeight) {
    ++frame_;
    replaced_.clear();
    if (std::exchange(screenHeight_, screenHeight) != screenHeight) {
        workers_.cancelWaiting();
        entries_.clear();
        ++screen_;
        workers_.limitPixels(static_cast<std::size_t>(madeAtOnce * screenHeight * screenHeight));
    }
    // Handing over pixels takes time too, so a frame takes no more than about a screenful.
    for (std::size_t taken = 0; taken < 4 * screenHeight_ * screenHeight_;) {
        const auto job = workers_.takeFinished();
        if (!job) break;
        const auto found = entries_.find(job->drawing.get());
        if (found == entries_.end() || job->screen != screen_) continue;
        Entry& entry = found->second;
        entry.ordered = entry.awaited = false;
        const auto level = entry.levels.find(job->level);
        if (level != entry.levels.end() && level->second.scale >= job->scale && !job->exact)
            continue;
        if (level != entry.levels.end()) entry.levels.erase(level);
        entry.levels.try_emplace(job->level, job->result).first->second.lastUsed = frame_;
        leaveBehind(entry);
        taken += job->result.bitmap.pixels.size();
    }
    if (frame_ % 30 == 0) dropUnused();
    // The last scene's drawings and the workers' pictures of this one leave many small freed
    // blocks behind.
    if (scenePending_ && workers_.isIdle()) {
        scenePending_ = false;
        Memory::giveFreedBack();
    }
}

void TextureCache::leaveBehind(Entry& entry) {
    if (entry.levels.empty()) return;
    const int largest = entry.levels.rbegin()->first;
    for (auto level = entry.levels.begin(); level->first != largest;) {
        if (frame_ - level->second.lastUsed > 1)
            replaced_.push_back(entry.levels.extract(level++));
        else
            ++level;
    }
}

void TextureCache::dropUnused() {
    const auto isUnused = [this](const auto& level) {
        return frame_ - level.second.lastUsed > framesBeforeUnused;
    };
    std::erase_if(entries_,
                  [](const auto& entry) { return entry.second.drawing.use_count() == 1; });
    std::size_t bytes = 0;
    std::vector<std::pair<std::uint64_t, Entry*>> idle;
    for (auto& [drawing, entry] : entries_) {
        // The largest size stays, for when the picture is shown again, unless it shows at smaller
        // sizes meanwhile.
        const int largest = entry.levels.empty() ? 0 : entry.levels.rbegin()->first;
        const bool shows = !std::ranges::all_of(entry.levels, isUnused);
        std::erase_if(entry.levels, [&](const auto& level) {
            return isUnused(level) && (level.first != largest || shows);
        });
        for (const auto& level : entry.levels) bytes += level.second.bytes;
        // What the scene had made ahead stays while it lasts: it is limited on its own.
        if (!entry.levels.empty() && isUnused(*entry.levels.rbegin()) && !entry.countedAhead) {
            idle.emplace_back(entry.levels.rbegin()->second.lastUsed, &entry);
        }
    }
    std::ranges::sort(idle);
    for (const auto& [lastUsed, entry] : idle) {
        if (bytes <= 4 * allTextures * screenHeight_ * screenHeight_) break;
        const auto largest = std::prev(entry->levels.end());
        bytes -= largest->second.bytes;
        entry->levels.erase(largest);
    }
}

const Texture* TextureCache::heldInMotion(Entry& entry, float scale) {
    const Drawing& drawing = *entry.drawing;
    const float shown = shownScale(drawing, scale);
    // Beyond the largest texture too: a picture grown past it is still zooming.
    const float change = scale / entry.restingScale;
    if (!(change < unseenStretch && change * unseenStretch > 1)) {
        entry.restingScale = scale;
        entry.movedAt = frame_;
    }
    const auto recently = [this](std::uint64_t frame) {
        return frame != 0 && frame_ - frame < framesToRest;
    };
    const Vec2 pixels = drawing.box.size() * shown;
    if (!recently(entry.movedAt) || recently(entry.severalAt) ||
        pixels.x * pixels.y < largeTexture * screenHeight_ * screenHeight_)
        return nullptr;
    // A texture larger than shown is not held: read shrunk, it would cost more to draw and
    // flicker.
    Texture* held = nullptr;
    float heldStretch = movingStretch;
    for (auto& [level, texture] : entry.levels) {
        const float stretch = shown / texture.scale;
        if (texture.bytes > 0 && stretch * unseenStretch >= 1 && stretch <= heldStretch) {
            held = &texture;
            heldStretch = stretch;
        }
    }
    if (held) held->lastUsed = frame_;
    return held;
}

const Texture* TextureCache::get(const DrawingRef& drawing, float scale, Patience patience) {
    Entry& entry = entryFor(drawing);
    const bool live = drawing->revision() > 0;
    if (std::exchange(entry.revision, drawing->revision()) != drawing->revision() &&
        !changedInPlace(entry))
        entry.levels.clear();
    const int level = live ? 0 : levelFor(*drawing, scale);
    // A picture shown at several sizes at once, as along a road in perspective, is not zooming.
    if (entry.askedAt == frame_ && entry.askedScale != scale) entry.severalAt = frame_;
    if (entry.askedScale != scale) entry.steadySince = frame_;
    entry.askedAt = frame_;
    entry.askedScale = scale;
    const bool atSeveralSizes = entry.severalAt != 0 && frame_ - entry.severalAt < framesToRest;
    const auto steadyFor = [&](std::uint64_t frames) {
        return frame_ - entry.steadySince >= frames && !atSeveralSizes;
    };
    const bool atRest = patience == Patience::asAtRest;
    const bool waits = patience == Patience::forExactSize || atRest;
    const bool steady = atRest || steadyFor(framesToRest);

    if (!live && !waits) {
        if (const Texture* held = heldInMotion(entry, scale)) return held;
    }
    // A level is first made at the size shown, and made again at its largest if that grows. A
    // picture that has grown past its largest level, as in a zoom, gets the new level's largest at
    // once, so that it is not made twice on its way through; one that has come to rest, its size.
    auto best = entry.levels.lower_bound(level);
    const bool found = best != entry.levels.end() && best->first == level;
    const bool grown = best == entry.levels.end() && !entry.levels.empty();
    if (!found || (!live && best->second.scale * unseenStretch < shownScale(*drawing, scale))) {
        const float making =
            shownScale(*drawing, (found || grown) && !steady ? scaleOf(level) : scale);
        if (live || waits || (patience == Patience::forAnySize && entry.levels.empty())) {
            // What this frame has drawn already may be showing the old one.
            if (found) replaced_.push_back(entry.levels.extract(level));
            best = entry.levels.try_emplace(level, Raster::of(*drawing, making)).first;
            best->second.lastUsed = frame_;
            leaveBehind(entry);
        } else if (best == entry.levels.end() || best->first != level + 1) {
            order(entry, level, making, true);
            if (entry.levels.empty()) return nullptr;
            if (best == entry.levels.end()) --best;
        }
    }
    // A picture is made at the size it is shown: one that has come to rest at another size than
    // its texture's, as after an entrance, is made again at its own, so that it reads as sharp as
    // it was drawn. What rests only between two pulses, as a hand showing a press, keeps one; and
    // so does one shown at two near sizes at once, as a tab's icon beside its palette's swatch,
    // even standing still: made again for each, it would never rest.
    const float exact = shownScale(*drawing, scale);
    if (!live && (atRest ? !atSeveralSizes : steadyFor(framesToResize)) &&
        std::abs(best->second.scale / exact - 1) > exactEnough) {
        if (waits) {
            replaced_.push_back(entry.levels.extract(best));
            best = entry.levels.try_emplace(level, Raster::of(*drawing, exact)).first;
        } else {
            order(entry, level, exact, false, true);
        }
    }
    best->second.lastUsed = frame_;
    // A size that the workers made in its place arrives while the smaller one still shows.
    if (std::next(best) == entry.levels.end()) leaveBehind(entry);
    return best->second.bytes > 0 ? &best->second : nullptr;
}

void TextureCache::beginScene(float screenHeight) {
    beginFrame(screenHeight);
    for (const auto& job : workers_.cancelWaiting()) {
        if (const auto found = entries_.find(job.drawing.get()); found != entries_.end()) {
            found->second.ordered = found->second.awaited = false;
        }
    }
    for (auto& [drawing, entry] : entries_) entry.wanted = entry.shown = entry.countedAhead = false;
    bytesAhead_ = 0;
}

void TextureCache::prepare(const DrawingRef& drawing, float scale, bool neededAtOnce) {
    Entry& entry = entries_[drawing.get()];
    entry.drawing = drawing;
    if (drawing->revision() > 0) {
        entry.wanted = true;
        return;
    }
    const float making = shownScale(*drawing, scale);
    if (neededAtOnce) {
        entry.wanted = entry.shown = true;
        if (!entry.levels.empty() || entry.ordered) return;
        entry.awaited = true;
        neededAtOnce_.push_back({drawing, levelFor(*drawing, scale), making});
        return;
    }
    if (entry.shown || std::exchange(entry.countedAhead, true)) return;
    // Those kept from the last scene count as well, and are let go of past the limit, so that a
    // scene holds the same pictures ahead wherever the child came from.
    const Vec2 size = drawing->box.size() * making;
    entry.wanted =
        bytesAhead_ + 4 * size.x * size.y <= 4 * preparedAhead * screenHeight_ * screenHeight_;
    if (!entry.wanted) return;
    bytesAhead_ += 4 * size.x * size.y;
    if (entry.levels.empty()) order(entry, levelFor(*drawing, scale), making, false);
}

void TextureCache::endScene() {
    const auto pixels = [](const Order& order) {
        const Vec2 size = order.drawing->box.size() * order.scale;
        return size.x * size.y;
    };
    std::ranges::stable_sort(neededAtOnce_, std::greater(), pixels);
    // Ahead of those that the scene may need later.
    for (auto& [drawing, level, scale] : std::views::reverse(neededAtOnce_))
        order(entries_.at(drawing.get()), level, scale, true);
    neededAtOnce_.clear();
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.wanted; });
    scenePending_ = true;
}

bool TextureCache::isPreparing() const {
    return std::ranges::any_of(entries_, [](const auto& entry) { return entry.second.awaited; });
}

}  // namespace Nimbrook
