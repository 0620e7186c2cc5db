#include "platform/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace Nimbrook {
namespace {

// Level 0 shows a world of the usual ten units' height pixel for pixel; two levels double it.
constexpr float pictureUnitsPerScreen = 1000;
constexpr int smallestLevel = -8;
constexpr float largestSide = 4096;
// These areas are in squares of the screen's height, so that they suit any screen.
constexpr float largestTexture = 8;
constexpr float preparedAhead = 8;
constexpr float allTextures = 20;
constexpr std::uint64_t framesBeforeUnused = 90;

}  // namespace

std::uint64_t Texture::newPicture() {
    static std::uint64_t last = 0;
    return ++last;
}

Texture::Texture(const Raster& raster)
    : covers(raster.covers), opaque(raster.opaque), bytes(raster.bitmap.pixels.size()) {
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

float TextureCache::scaleOf(int level) const {
    return screenHeight_ / pictureUnitsPerScreen * std::exp2(level / 2.f);
}

int TextureCache::levelFor(const Drawing& drawing, float scale) const {
    const Vec2 size = drawing.box.size();
    const float most = std::min(largestSide / std::max(size.x, size.y),
                                screenHeight_ * std::sqrt(largestTexture / (size.x * size.y)));
    const auto exactLevel = [this](float of) {
        return 2 * std::log2(std::max(of, 1e-6f) / scaleOf(0));
    };
    // Stretching by a tenth does not show, and spares breathing things a second texture.
    const float sharp = std::max(std::ceil(exactLevel(scale) - 0.3f), float{smallestLevel});
    return static_cast<int>(std::min(sharp, std::floor(exactLevel(most))));
}

TextureCache::Entry& TextureCache::entryFor(const DrawingRef& drawing) {
    Entry& entry = entries_[drawing.get()];
    entry.drawing = drawing;
    entry.wanted = true;
    return entry;
}

void TextureCache::order(Entry& entry, int level, bool urgent) {
    if (std::exchange(entry.ordered, true)) return;
    workers_.add({entry.drawing, level, scaleOf(level)}, urgent);
}

void TextureCache::beginFrame(float screenHeight) {
    ++frame_;
    if (std::exchange(screenHeight_, screenHeight) != screenHeight) {
        workers_.cancelWaiting();
        entries_.clear();
    }
    // Handing over pixels takes time too, so a frame takes no more than about a screenful.
    for (std::size_t taken = 0; taken < 4 * screenHeight_ * screenHeight_;) {
        const auto job = workers_.takeFinished();
        if (!job) break;
        const auto found = entries_.find(job->drawing.get());
        if (found == entries_.end() || job->scale != scaleOf(job->level)) continue;
        Entry& entry = found->second;
        entry.ordered = entry.awaited = false;
        entry.levels.try_emplace(job->level, job->result).first->second.lastUsed = frame_;
        taken += job->result.bitmap.pixels.size();
    }
    if (frame_ % 30 == 0) dropUnused();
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
        // The largest size stays, for when the picture is shown again.
        const int largest = entry.levels.empty() ? 0 : entry.levels.rbegin()->first;
        std::erase_if(entry.levels,
                      [&](const auto& level) { return level.first != largest && isUnused(level); });
        for (const auto& level : entry.levels) bytes += level.second.bytes;
        if (!entry.levels.empty() && isUnused(*entry.levels.rbegin())) {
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

const Texture* TextureCache::get(const DrawingRef& drawing, float scale, Patience patience) {
    Entry& entry = entryFor(drawing);
    const bool live = drawing->revision() > 0;
    if (std::exchange(entry.revision, drawing->revision()) != drawing->revision())
        entry.levels.clear();
    const int level = live ? 0 : levelFor(*drawing, scale);

    auto best = entry.levels.lower_bound(level);
    if (best == entry.levels.end() || best->first != level) {
        if (live || patience == Patience::forExactSize ||
            (patience == Patience::forAnySize && entry.levels.empty())) {
            best = entry.levels.try_emplace(level, Raster::of(*drawing, scaleOf(level))).first;
        } else if (best == entry.levels.end() || best->first > level + 1) {
            order(entry, level, true);
            if (entry.levels.empty()) return nullptr;
            if (best == entry.levels.end()) --best;
        }
    }
    best->second.lastUsed = frame_;
    return best->second.bytes > 0 ? &best->second : nullptr;
}

void TextureCache::beginScene(float screenHeight) {
    beginFrame(screenHeight);
    for (const auto& job : workers_.cancelWaiting()) {
        if (const auto found = entries_.find(job.drawing.get()); found != entries_.end()) {
            found->second.ordered = found->second.awaited = false;
        }
    }
    for (auto& [drawing, entry] : entries_) entry.wanted = false;
    bytesAhead_ = 0;
}

void TextureCache::prepare(const DrawingRef& drawing, float scale, bool neededAtOnce) {
    Entry& entry = entryFor(drawing);
    if (!entry.levels.empty() || entry.ordered || drawing->revision() > 0) return;
    const int level = levelFor(*drawing, scale);
    if (!neededAtOnce) {
        const Vec2 size = drawing->box.size() * scaleOf(level);
        if (bytesAhead_ + 4 * size.x * size.y > 4 * preparedAhead * screenHeight_ * screenHeight_)
            return;
        bytesAhead_ += 4 * size.x * size.y;
    }
    entry.awaited = neededAtOnce;
    order(entry, level, false);
}

void TextureCache::endScene() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.wanted; });
}

bool TextureCache::isPreparing() const {
    return std::ranges::any_of(entries_, [](const auto& entry) { return entry.second.awaited; });
}

}  // namespace Nimbrook
