// Keeps each drawing as textures of about the sizes at which it is shown. Internal to the runtime.
#pragma once

#include <map>
#include <unordered_map>

#include "platform/render/Raster.h"

namespace Nimbrook {

class Texture {
public:
    explicit Texture(const Raster& raster);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // What the texture holds: none other has the same, and it changes with what is drawn into it.
    static std::uint64_t newPicture();
    // Takes pixels of the same size in place of those it holds.
    void replacePixels(const Bitmap& bitmap);

    unsigned id = 0;
    std::uint64_t picture = newPicture();
    Rect covers;
    bool opaque;
    // See `Raster::solid` and `Raster::inked`.
    Rect solid;
    std::vector<Rect> inked;
    // Pixels to a picture unit.
    float scale;
    glm::ivec2 size;
    std::size_t bytes;
    std::uint64_t lastUsed = 0;
};

class TextureCache {
public:
    // A picture shown at one size for this many frames rests; one whose size has changed by more
    // than a stretch within them is moving.
    static constexpr std::uint64_t framesToRest = 30;
    // A picture shown this long at one size, with a texture of another size, is made again at its
    // own.
    static constexpr std::uint64_t framesToResize = 120;

    // What to do when the right size is not there yet.
    enum class Patience {
        // Use another size, or else draw nothing.
        none,
        // Use another size, or else wait.
        forAnySize,
        forExactSize,
        // As a picture that has stood still long: at its own size, made at once; but one shown
        // at several sizes of a level at once keeps the texture that it has.
        asAtRest,
    };
    using DrawingRef = std::shared_ptr<const Drawing>;

    // Takes in what the workers have finished and lets go of what is no longer used.
    void beginFrame(float screenHeight);
    // `scale` is pixels to a picture unit. The texture lasts until the next `beginFrame`.
    const Texture* get(const DrawingRef& drawing, float scale, Patience patience);

    // A new scene names its drawings between these calls; all others are let go. Those needed at
    // once are made largest first, so that the slowest is not left to the end; those that are
    // not, after them, in the order named as far as memory allows, counting those already held,
    // and they stay while the scene lasts.
    void beginScene(float screenHeight);
    void prepare(const DrawingRef& drawing, float scale, bool neededAtOnce);
    void endScene();
    bool isPreparing() const;
    // Until the workers have made what they could begin: the next frame takes it all in.
    void finishBegun() { workers_.finishBegun(); }

private:
    struct Entry {
        DrawingRef drawing;
        std::map<int, Texture> levels;
        unsigned revision = 0;
        bool ordered = false;
        bool awaited = false;
        bool wanted = true;
        // Of the scene being named: shown at once, or counted among the pictures made ahead.
        bool shown = false;
        bool countedAhead = false;
        // The size last asked for and when, since when it has been asked for at that size, when
        // it last changed by more than a stretch, and when it was last asked for at two sizes in
        // one frame; frames count from 1.
        float askedScale = 0, restingScale = 0;
        std::uint64_t askedAt = 0, steadySince = 0, movedAt = 0, severalAt = 0;
    };

    Entry& entryFor(const DrawingRef& drawing);
    // A picture with pixels of its own that has changed at the same size keeps its texture, with
    // the new pixels in it: no second texture of it is made, nor a copy of its pixels. False if it
    // needs a new one.
    bool changedInPlace(Entry& entry);
    // While a large picture grows, as in a zoom, it shows the texture that it has, if that is near
    // enough its size: a new one would take its frame long to make and hand over. It is made at
    // its size once it rests. None if it is not so.
    const Texture* heldInMotion(Entry& entry, float scale);
    // The scale at which to show a drawing that is wanted at `scale`: no more than a texture holds.
    float shownScale(const Drawing& drawing, float scale) const;
    // A level holds one texture for all the scales that round up to it.
    int levelFor(const Drawing& drawing, float scale) const;
    float scaleOf(int level) const;
    // An exact order takes the place of the level's texture, larger or not.
    void order(Entry& entry, int level, float scale, bool urgent, bool exact = false);
    // Lets go of the smaller sizes that a growing picture no longer shows.
    void leaveBehind(Entry& entry);
    void dropUnused();

    struct Order {
        DrawingRef drawing;
        int level;
        float scale;
    };

    std::unordered_map<const Drawing*, Entry> entries_;
    // What the scene being named needs at once, to be ordered when it has been named.
    std::vector<Order> neededAtOnce_;
    std::vector<std::map<int, Texture>::node_type> replaced_;
    float screenHeight_ = 0;
    unsigned screen_ = 0;
    std::uint64_t frame_ = 0;
    float bytesAhead_ = 0;
    // Set while the pictures of a new scene are being made.
    bool scenePending_ = false;
    RasterWorkers workers_;
};

}  // namespace Nimbrook
