#include "platform/render/TextureCache.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/render/Picture.h"
#include "support/DamageProof.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

// A backdrop for camera size 5 that remembers the sizes at which it was made.
class CountedBackdrop : public Drawing {
public:
    explicit CountedBackdrop(Vec2 size = {2200, 1000}) { box = Rect::around({}, size); }

    Bitmap render(int width, int height) const override {
        {
            const std::lock_guard lock(mutex_);
            made_.emplace_back(width, height);
        }
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, 0xFF);
        finished_ = true;
        return bitmap;
    }

    std::vector<glm::ivec2> takeMade() const {
        const std::lock_guard lock(mutex_);
        return std::exchange(made_, {});
    }

    bool finished() const { return finished_; }

private:
    mutable std::mutex mutex_;
    mutable std::vector<glm::ivec2> made_;
    mutable std::atomic<bool> finished_ = false;
};

// A picture of one pixel to a unit that is clear but for a block of ink.
class InkBlock : public Drawing {
public:
    InkBlock(glm::ivec2 size, glm::ivec2 from, glm::ivec2 to) : from_(from), to_(to) {
        box = {{}, Vec2(size)};
    }

    Bitmap render(int width, int height) const override {
        Bitmap bitmap(width, height);
        for (int y = from_.y; y < to_.y; ++y) {
            for (int x = from_.x; x < to_.x; ++x) {
                for (int channel = 0; channel < 4; ++channel)
                    bitmap.pixels[4 * (y * width + x) + channel] = 10 * channel + x % 7 + y % 5;
            }
        }
        return bitmap;
    }

private:
    glm::ivec2 from_, to_;
};

TEST(TextureCache, KeepsTheInkOfAPictureWithAClearRim) {
    // Rows from the top. The ink touches the edges or lies within, and the cut-out lands on
    // pixels that are still to be read or not.
    const std::pair<glm::ivec2, glm::ivec2> blocks[] = {{{0, 0}, {40, 30}},
                                                        {{10, 5}, {30, 20}},
                                                        {{1, 1}, {39, 29}},
                                                        {{25, 0}, {40, 3}},
                                                        {{1, 1}, {39, 30}}};
    for (const auto& [from, to] : blocks) {
        const InkBlock drawing({40, 30}, from, to);
        const Raster raster = Raster::of(drawing, 1);
        const Bitmap whole = drawing.render(40, 30);
        ASSERT_EQ(raster.bitmap.width, to.x - from.x + 2) << from.x << ", " << from.y;
        ASSERT_EQ(raster.bitmap.height, to.y - from.y + 2);
        for (int y = 0; y < raster.bitmap.height; ++y) {
            for (int x = 0; x < raster.bitmap.width; ++x) {
                ASSERT_EQ(raster.bitmap.at(x, y), whole.at(from.x + x - 1, from.y + y - 1))
                    << from.x << ", " << from.y << " at " << x << ", " << y;
            }
        }
        const Vec2 lowLeft(from.x - 1, 30 - to.y - 1);
        EXPECT_EQ(raster.covers,
                  Rect(lowLeft, lowLeft + Vec2(raster.bitmap.width, raster.bitmap.height)));
    }
}

// A picture of 40 by 30 units, clear outside its ink, faint within it but wholly opaque in a block,
// less the pixels of a notch. Drawn at any size, as the units fall on its pixels.
class Panel : public Drawing {
public:
    struct Parts {
        Rect ink, solid;
        std::vector<glm::ivec2> notches;
    };
    explicit Panel(Parts parts) : parts_(std::move(parts)) { box = {{}, {40, 30}}; }

    Bitmap render(int width, int height) const override {
        Bitmap bitmap(width, height);
        const Vec2 scale = Vec2(width, height) / box.size();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows from the top, in units.
                const Vec2 unit = (Vec2(x, y) + 0.5f) / scale;
                const bool notched = std::ranges::any_of(parts_.notches, [&](glm::ivec2 notch) {
                    return glm::ivec2(glm::floor(unit)) == notch;
                });
                const std::uint8_t alpha = parts_.solid.contains(unit) && !notched ? 255
                                           : parts_.ink.contains(unit)             ? 120
                                                                                   : 0;
                std::uint8_t* pixel = &bitmap.pixels[4 * (std::size_t(y) * width + x)];
                for (int channel = 0; channel < 3; ++channel) pixel[channel] = alpha / 2;
                pixel[3] = alpha;
            }
        }
        return bitmap;
    }

private:
    Parts parts_;
};

// Rows from the top, in units, to the picture's own rectangle from the bottom left.
Rect fromBottom(const Rect& rows) {
    return {{rows.min.x, 30 - rows.max.y}, {rows.max.x, 30 - rows.min.y}};
}

TEST(TextureCache, FindsTheLargestPartOfAPictureThatHidesWhatLiesUnder) {
    const Rect whole{{0, 0}, {40, 30}}, middle{{10, 5}, {30, 20}}, within{{2, 2}, {38, 28}};
    // Half a pixel in from the solid pixels, where smoothing reads no other.
    const auto lessHalf = [](const Rect& rows) {
        return fromBottom({rows.min + 0.5f, rows.max - 0.5f});
    };
    const struct {
        const char* picture;
        Panel::Parts parts;
        Rect solid;
    } cases[] = {
        {"a block in faint ink", {whole, middle}, lessHalf(middle)},
        {"a block with a notch in a corner, in ink with a clear rim",
         {within, within, {{2, 2}}},
         lessHalf({{3, 2}, {38, 28}})},
        {"a notch in each row of the block",
         {whole, middle, {{12, 5}, {20, 6}, {14, 7}}},
         lessHalf({{10, 8}, {30, 20}})},
        {"no solid pixel", {whole, {}}, {}},
        {"a single column", {whole, {{10, 5}, {11, 20}}}, {}},
    };
    for (const auto& [picture, parts, solid] : cases) {
        const Raster raster = Raster::of(Panel(parts), 1);
        EXPECT_EQ(raster.solid, solid) << picture;
        EXPECT_TRUE(solid.empty() || raster.covers.intersected(solid) == solid) << picture;
    }
    const CountedBackdrop opaque;
    EXPECT_EQ(Raster::of(opaque, 0.1f).solid, opaque.box);
}

// A square that passes under a panel's solid top and out past its faint foot and its clear rim,
// and another that passes over it, are drawn where they changed to the pixels of a whole frame.
TEST(TextureCache, APictureHidesWhatLiesUnderOnlyWhereItIsSolid) {
    const Proving proving;
    Visit visit({.size = {320, 180},
                 .scenes = {{"Test",
                             [](Object& scene) {
                                 camera().background = Color::rgb(0x0000FF);
                                 const auto panel = std::make_shared<Panel>(Panel::Parts{
                                     .ink = {{2, 2}, {38, 28}}, .solid = {{4, 3}, {36, 16}}});
                                 scene.child("under")
                                     .at(-4, 2)
                                     .sized(1, 1)
                                     .fill(Color::rgb(0x00FF00))
                                     .moveTo({4, -3}, 1);
                                 scene.child("panel").at(-4, -3).scaled(20).sprite(Picture(panel),
                                                                                   1);
                                 scene.child("over")
                                     .at(-4, 0)
                                     .sized(1, 1)
                                     .fill(Color::rgb(0xFF0000))
                                     .ordered(2)
                                     .moveTo({4, 1}, 1);
                             }}},
                 .bare = true,
                 .draws = true});
    visit.wait(1.2f);
    EXPECT_GT(damageProof().frames, 60);
    EXPECT_EQ(damageProof().differing, 0) << damageProof().firstDifference;
}

// A picture zoomed so far that its solid block holds the whole screen, its clear rim outside it,
// leaves what lies under it undrawn in frames drawn whole, and the screen shows only the block.
TEST(TextureCache, AFrameDrawnWholeLeavesOutWhatASolidPictureHides) {
    const Proving proving;
    Visit visit({.size = {320, 180},
                 .scenes = {{"Test",
                             [](Object& scene) {
                                 scene.child("under").sized(20, 12).fill(
                                     Color::rgb(0x00FF00).withAlpha(0.5f));
                                 const auto panel = std::make_shared<Panel>(Panel::Parts{
                                     .ink = {{0, 0}, {40, 30}}, .solid = {{10, 5}, {30, 20}}});
                                 // Its solid block's middle at the screen's.
                                 scene.child("panel")
                                     .at(-20, -17.5f)
                                     .scaled(100)
                                     .sprite(Picture(panel), 1)
                                     .scaleTo(Vec2(105), 1);
                             }}},
                 .bare = true,
                 .draws = true});
    visit.wait(0.5f);
    EXPECT_EQ(lastDrawnFrame().share, 1);
    EXPECT_LT(lastDrawnFrame().filled, 1.1f);
    const Bitmap screen = Screen::capture();
    for (const glm::ivec2 pixel : {glm::ivec2(0, 0), {160, 90}, {319, 179}})
        EXPECT_EQ(screen.at(pixel.x, pixel.y), Color::rgb(0x7F7F7F)) << pixel.x << ", " << pixel.y;
    EXPECT_EQ(damageProof().differing, 0) << damageProof().firstDifference;
}

// A picture of `side` units a side, one pixel to a unit at scale 1: a red ring round its middle,
// and a red dot near its top left corner, or, filled, a red disc.
class Ring : public Drawing {
public:
    Ring(int side, bool filled) : filled_(filled) { box = Rect::around({}, Vec2(float(side))); }

    Bitmap render(int width, int height) const override {
        Bitmap bitmap(width, height);
        const Vec2 size(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows from the top, in shares of the side.
                const Vec2 at = (Vec2(x, y) + 0.5f) / size;
                const float out = glm::length(at - 0.5f);
                const bool inked = (out < 0.45f && (filled_ || out > 0.35f)) ||
                                   glm::length(at - Vec2(0.1f, 0.1f)) < 0.03f;
                if (!inked) continue;
                std::uint8_t* pixel = &bitmap.pixels[4 * (std::size_t(y) * width + x)];
                pixel[0] = pixel[3] = 255;
            }
        }
        return bitmap;
    }

private:
    bool filled_;
};

TEST(TextureCache, DrawsOnlyThePartsOfAMostlyClearPictureThatHoldInk) {
    const struct {
        const char* picture;
        int side;
        bool filled, parted;
    } cases[] = {
        {"a large ring", 400, false, true},
        {"a small ring, drawn whole", 100, false, false},
        {"a large disc, mostly ink", 400, true, false},
    };
    for (const auto& [picture, side, filled, parted] : cases) {
        const Raster raster = Raster::of(Ring(side, filled), 1);
        ASSERT_EQ(!raster.inked.empty(), parted) << picture;
        if (!parted) continue;
        const Rect& covers = raster.covers;
        float partsArea = 0;
        for (const Rect& part : raster.inked) partsArea += part.size().x * part.size().y;
        EXPECT_LT(partsArea, 0.6f * covers.size().x * covers.size().y) << picture;
        const auto inAPart = [&](Vec2 point) {
            return std::ranges::any_of(raster.inked,
                                       [&](const Rect& part) { return part.contains(point); });
        };
        // The dot at the top left is in a part; the middle and the other corners are not.
        const float unit = float(side);
        EXPECT_TRUE(inAPart(Vec2(-0.4f, 0.4f) * unit)) << picture;
        for (const Vec2 clear : {Vec2(0, 0), Vec2(0.4f, 0.4f), Vec2(0.4f, -0.4f)})
            EXPECT_FALSE(inAPart(clear * unit)) << picture << " at " << clear.x << ", " << clear.y;
        // Each pixel with ink, and those next to it that smoothing reads with it, is in a part.
        const Bitmap& bitmap = raster.bitmap;
        for (int y = 1; y + 1 < bitmap.height; ++y) {
            for (int x = 1; x + 1 < bitmap.width; ++x) {
                if (bitmap.pixels[4 * (std::size_t(y) * bitmap.width + x) + 3] == 0) continue;
                for (const Vec2 next : {Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1)}) {
                    const Vec2 pixel = Vec2(x, y) + next + 0.5f;
                    ASSERT_TRUE(inAPart({covers.min.x + pixel.x, covers.max.y - pixel.y}))
                        << picture << " at " << x << ", " << y;
                }
            }
        }
    }

    // On the screen, the ring shows whole while the rasteriser fills only its parts.
    const Proving proving;
    Visit visit({.size = {320, 180},
                 .scenes = {{"Test",
                             [](Object& scene) {
                                 camera().background = Color::rgb(0x0000FF);
                                 scene.child("ring")
                                     .sprite(Picture(std::make_shared<Ring>(400, false)))
                                     .scaleTo(1.1f, 1);
                             }}},
                 .bare = true,
                 .draws = true});
    visit.wait(0.5f);
    const Bitmap screen = Screen::capture();
    // The ring is 72 pixels across at first and grows by a tenth, and lies from 0.35 to 0.45 of
    // that from its middle.
    const Vec2 middle(160, 90);
    EXPECT_EQ(screen.at(160, 90), Color::rgb(0x0000FF));
    for (const Vec2 along : {Vec2(1, 0), Vec2(0, 1), Vec2(-0.6f, 0.8f)}) {
        const glm::ivec2 pixel = middle + along * 30.f;
        EXPECT_EQ(screen.at(pixel.x, pixel.y), Color::rgb(0xFF0000)) << pixel.x << ", " << pixel.y;
    }
    // Less than the ring's square, in the frames that draw it again.
    EXPECT_LT(lastDrawnFrame().filled, 0.6f * 80 * 80 / (320 * 180));
    EXPECT_EQ(damageProof().differing, 0) << damageProof().firstDifference;
}

TEST(TextureCache, MakesPicturesAtTheSizeShownAndAgainOnlyWhenTheyGrowPastAStretch) {
    auto visit = bareVisit([](Object&) {});
    const auto backdrop = std::make_shared<CountedBackdrop>();
    TextureCache cache;
    struct Step {
        float screenHeight, scale;
        std::vector<glm::ivec2> made;
    };
    const Step steps[] = {
        {720, 0.6f, {{1320, 600}}},
        // A breath, and shrinking a little, are stretches that do not show.
        {720, 0.65f, {}},
        {720, 0.58f, {}},
        // Growing further makes the texture once more, as large as anything that rounds to it.
        {720, 0.75f, {{1584, 720}}},
        {720, 0.79f, {}},
        {1080, 0.9f, {{1980, 900}}},
    };
    for (const auto& [screenHeight, scale, made] : steps) {
        cache.beginFrame(screenHeight);
        const Texture* texture = cache.get(backdrop, scale, TextureCache::Patience::forExactSize);
        ASSERT_TRUE(texture);
        EXPECT_TRUE(texture->opaque);
        EXPECT_EQ(backdrop->takeMade(), made) << screenHeight << " at " << scale;
    }

    // No texture is larger than a few squares of the screen's height.
    const Texture* largest = cache.get(backdrop, 4, TextureCache::Patience::forExactSize);
    ASSERT_TRUE(largest);
    // Its sides are whole pixels, rounded.
    EXPECT_LE(static_cast<double>(largest->bytes), 4 * 3 * 1080 * 1080 * 1.001);
    backdrop->takeMade();

    // A scene's pictures are prepared on the workers at the size at which they are shown.
    cache.beginScene(720);
    cache.endScene();
    cache.beginScene(720);
    cache.prepare(backdrop, 0.667f, true);
    cache.endScene();
    const auto started = std::chrono::steady_clock::now();
    while (cache.isPreparing() &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.beginFrame(720);
    }
    EXPECT_EQ(backdrop->takeMade(), std::vector{glm::ivec2(1467, 667)});
    const Texture* texture = cache.get(backdrop, 0.667f, TextureCache::Patience::none);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->bytes, 4u * 1467 * 667);
}

// Frames until the cache has taken in the pictures of a scene that its workers were to make, if
// they made them; those shown are asked for at each frame, as a scene draws them.
void takeInWorkersPictures(TextureCache& cache,
                           const std::vector<std::shared_ptr<CountedBackdrop>>& made,
                           const std::vector<std::shared_ptr<CountedBackdrop>>& shown) {
    const auto started = std::chrono::steady_clock::now();
    const auto framesUntil = [&](const auto& done) {
        while (!done() && std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            cache.beginFrame(720);
            for (const auto& drawing : shown) cache.get(drawing, 1, TextureCache::Patience::none);
        }
        return done();
    };
    // Asking for one that the cache did not have made would have it made.
    if (!framesUntil([&] {
            return std::ranges::all_of(made,
                                       [](const auto& drawing) { return drawing->finished(); });
        }))
        return;
    framesUntil([&] {
        return std::ranges::all_of(made, [&](const auto& drawing) {
            return cache.get(drawing, 1, TextureCache::Patience::none) != nullptr;
        });
    });
}

TEST(TextureCache, HoldsTheSamePicturesAheadOfASceneWhereverItWasReachedFrom) {
    auto visit = bareVisit([](Object&) {});
    using enum TextureCache::Patience;
    // In squares of the screen's height, on a screen of 720.
    const auto picture = [](float squares) {
        return std::make_shared<CountedBackdrop>(Vec2(720 * squares, 720));
    };
    {
        // Shown at once, and named again with what the scene hides: it takes none of the room
        // of the pictures made ahead.
        const auto shown = picture(2.5f), hidden = picture(2);
        TextureCache cache;
        cache.beginScene(720);
        cache.prepare(shown, 1, true);
        cache.prepare(shown, 1, false);
        cache.prepare(hidden, 1, false);
        cache.endScene();
        takeInWorkersPictures(cache, {shown, hidden}, {shown});
        EXPECT_TRUE(cache.get(shown, 1, none));
        EXPECT_TRUE(cache.get(hidden, 1, none));
    }
    {
        // Kept from the last scene, a picture counts as one made ahead, and past the room it is
        // let go of as it would not have been made.
        const auto first = picture(2.5f), kept = picture(2);
        TextureCache cache;
        cache.beginFrame(720);
        ASSERT_TRUE(cache.get(kept, 1, forExactSize));
        cache.beginScene(720);
        cache.prepare(first, 1, false);
        cache.prepare(kept, 1, false);
        cache.endScene();
        takeInWorkersPictures(cache, {first}, {});
        EXPECT_TRUE(cache.get(first, 1, none));
        EXPECT_FALSE(cache.get(kept, 1, none));
    }
    {
        // Unused while the scene lasts, a picture made ahead stays, though the pictures shown
        // are more than the cache keeps of those unused.
        const std::vector shown = {picture(2.9f), picture(2.9f), picture(2.9f)};
        const auto hidden = picture(2);
        TextureCache cache;
        cache.beginScene(720);
        for (const auto& drawing : shown) cache.prepare(drawing, 1, true);
        cache.prepare(hidden, 1, false);
        cache.endScene();
        takeInWorkersPictures(cache, {shown[0], shown[1], shown[2], hidden}, shown);
        for (int frame = 0; frame < 200; ++frame) {
            cache.beginFrame(720);
            for (const auto& drawing : shown) ASSERT_TRUE(cache.get(drawing, 1, none));
        }
        EXPECT_TRUE(cache.get(hidden, 1, none));
    }
}

// Frames at 720 pixels, each showing what `show` gives, until it is at least `least` pixels to a
// unit, as the workers make it; the last one shown.
const Texture* shownOnceMade(TextureCache& cache, const std::function<const Texture*()>& show,
                             float least) {
    const Texture* texture = nullptr;
    const auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        cache.beginFrame(720);
        texture = show();
        if (texture && texture->scale >= least) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return texture;
}

TEST(TextureCache, AZoomingPictureKeepsItsTextureUntilItRestsAndIsThenMadeSharpOnce) {
    auto visit = bareVisit([](Object&) {});
    using enum TextureCache::Patience;
    const auto backdrop = std::make_shared<CountedBackdrop>();
    TextureCache cache;
    cache.beginFrame(720);
    const Texture* first = cache.get(backdrop, 0.3f, forAnySize);
    ASSERT_TRUE(first);
    EXPECT_EQ(backdrop->takeMade(), std::vector{glm::ivec2(660, 300)});
    // Growing by nearly twice in two thirds of a second, with time for the workers meanwhile.
    for (int frame = 1; frame <= 40; ++frame) {
        cache.beginFrame(720);
        const Texture* shown = cache.get(backdrop, 0.3f * std::pow(1.8f, frame / 40.f), forAnySize);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->scale, 0.3f) << frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_EQ(backdrop->takeMade(), std::vector<glm::ivec2>{});
    // At the size that it shows, once it has come to rest there.
    const Texture* rested = shownOnceMade(
        cache, [&] { return cache.get(backdrop, 0.54f, forAnySize); }, 0.5f);
    ASSERT_TRUE(rested);
    EXPECT_EQ(backdrop->takeMade(), std::vector{glm::ivec2(1188, 540)});
    for (std::uint64_t frame = 0; frame < 2 * TextureCache::framesToRest; ++frame) {
        cache.beginFrame(720);
        EXPECT_EQ(cache.get(backdrop, 0.54f, forAnySize), rested);
    }
    EXPECT_EQ(backdrop->takeMade(), std::vector<glm::ivec2>{});

    // A picture shown at two sizes in each frame, as along a road that runs away, is no zoom: each
    // gets a texture of its size.
    const auto road = std::make_shared<CountedBackdrop>();
    cache.beginFrame(720);
    ASSERT_TRUE(cache.get(road, 0.3f, forAnySize));
    const Texture* far = shownOnceMade(
        cache,
        [&] {
            cache.get(road, 0.3f, forAnySize);
            return cache.get(road, 0.5f, forAnySize);
        },
        0.5f);
    ASSERT_TRUE(far);
    EXPECT_GE(far->scale, 0.5f);
}

// The pictures that the workers made of these, whole or in bands as they saw fit.
std::vector<Raster> madeByWorkers(const std::vector<std::shared_ptr<const Drawing>>& drawings,
                                  float scale) {
    RasterWorkers workers;
    for (const auto& drawing : drawings) workers.add({drawing, 0, scale}, false);
    std::map<const Drawing*, Raster> made;
    const auto started = std::chrono::steady_clock::now();
    while (made.size() < drawings.size() &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
        if (auto job = workers.takeFinished())
            made.emplace(job->drawing.get(), std::move(job->result));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::vector<Raster> rasters;
    for (const auto& drawing : drawings) rasters.push_back(std::move(made.at(drawing.get())));
    return rasters;
}

TEST(TextureCache, APictureThatComesToRestAtAnotherSizeIsMadeAgainAtItsOwn) {
    auto visit = bareVisit([](Object&) {});
    using enum TextureCache::Patience;
    const auto entering = std::make_shared<CountedBackdrop>(),
               breathing = std::make_shared<CountedBackdrop>();
    TextureCache cache;
    cache.beginFrame(720);
    ASSERT_TRUE(cache.get(entering, 0.6f, forAnySize));
    ASSERT_TRUE(cache.get(breathing, 0.6f, forAnySize));
    EXPECT_EQ(entering->takeMade(), std::vector{glm::ivec2(1320, 600)});
    breathing->takeMade();
    // One shrinks a little and stays so, the other breathes: the first reads its old texture
    // shrunk until its own size is made, on the workers.
    int frame = 0;
    const Texture* settled = shownOnceMade(
        cache,
        [&] {
            EXPECT_TRUE(cache.get(breathing, ++frame % 2 ? 0.6f : 0.61f, forAnySize));
            const Texture* shown = cache.get(entering, 0.58f, forAnySize);
            return shown && shown->scale < 0.59f ? shown : nullptr;
        },
        0);
    EXPECT_GE(frame, static_cast<int>(TextureCache::framesToResize));
    ASSERT_TRUE(settled);
    EXPECT_FLOAT_EQ(settled->scale, 0.58f);
    EXPECT_EQ(entering->takeMade(), std::vector{glm::ivec2(1276, 580)});
    EXPECT_EQ(breathing->takeMade(), std::vector<glm::ivec2>{});
    // Drawn once more at once, as for a picture of the screen, it is at its size already; and a
    // picture of the moment as it would stand makes the breathing one at its size at once.
    cache.beginFrame(720);
    EXPECT_EQ(cache.get(entering, 0.58f, forExactSize), settled);
    const Texture* still = cache.get(breathing, 0.61f, asAtRest);
    ASSERT_TRUE(still);
    EXPECT_FLOAT_EQ(still->scale, 0.61f);
    EXPECT_EQ(breathing->takeMade(), std::vector{glm::ivec2(1342, 610)});
}

TEST(TextureCache, APictureShownAtTwoNearSizesAtOnceKeepsOneTextureStandingStill) {
    auto visit = bareVisit([](Object&) {});
    using enum TextureCache::Patience;
    // As an icon on a tab and the same picture a tenth larger in the palette beside it: a window
    // that stands still keeps one texture for both, and so does a picture of the moment, frame
    // after frame, so that they may rest.
    const auto swatch = std::make_shared<CountedBackdrop>();
    TextureCache cache;
    std::vector<const Texture*> shown;
    for (int frame = 0; frame < 4; ++frame) {
        cache.beginFrame(720);
        const Texture* icon = cache.get(swatch, 0.6f, asAtRest);
        const Texture* palette = cache.get(swatch, 0.65f, asAtRest);
        ASSERT_TRUE(icon && palette);
        EXPECT_EQ(icon, palette) << frame;
        shown.push_back(icon);
    }
    EXPECT_EQ(swatch->takeMade(), std::vector{glm::ivec2(1320, 600)});
    EXPECT_EQ(shown.front()->picture, shown.back()->picture);
}

TEST(TextureCache, WorkersMakeLargePicturesInBandsThatJoinWithoutASeam) {
    auto visit = bareVisit([](Object&) {});
    // Gradients, translucent shapes, tiles and props, each larger than a screen of 720.
    const std::vector<std::shared_ptr<const Drawing>> pictures = {
        Picture("globe/space").drawing(), Picture("soap/workshop").drawing(),
        Picture("hoops/yard").drawing()};
    const std::vector<Raster> made = madeByWorkers(pictures, 1);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Raster whole = Raster::of(*pictures[index], 1);
        EXPECT_EQ(made[index].covers, whole.covers) << pictures[index]->name;
        // Gradients may round a colour the other way where they start from a band's edge.
        ASSERT_EQ(made[index].bitmap.pixels.size(), whole.bitmap.pixels.size());
        int most = 0;
        for (std::size_t byte = 0; byte < whole.bitmap.pixels.size(); ++byte)
            most = std::max(most,
                            std::abs(made[index].bitmap.pixels[byte] - whole.bitmap.pixels[byte]));
        EXPECT_LE(most, 1) << pictures[index]->name;
    }

    // Each row is painted once, by one band or another.
    class Rows : public Drawing {
    public:
        Rows() { box = Rect::around({}, {2000, 1000}); }
        Bitmap render(int width, int height) const override {
            Bitmap bitmap(width, height);
            renderRows(bitmap, 0, height);
            return bitmap;
        }
        bool paintsInBands() const override { return true; }
        void renderRows(Bitmap& bitmap, int top, int rows) const override {
            for (int row = top; row < top + rows; ++row) {
                for (int x = 0; x < bitmap.width; ++x) {
                    std::uint8_t* pixel = &bitmap.pixels[4 * (std::size_t(row) * bitmap.width + x)];
                    pixel[0] += row % 251;
                    pixel[3] += 255;
                }
            }
        }
    };
    const auto rows = std::make_shared<Rows>();
    const Raster banded = std::move(madeByWorkers({rows}, 1).front());
    ASSERT_EQ(banded.bitmap.height, 1000);
    for (int row = 0; row < 1000; ++row) {
        const std::uint8_t* pixel = &banded.bitmap.pixels[4 * (std::size_t(row) * 2000 + 7)];
        ASSERT_EQ(pixel[0], row % 251) << row;
        ASSERT_EQ(pixel[3], 255) << row;
    }
}

TEST(TextureCache, LetsGoOfALargeSizeOnlyWhileThePictureShowsSmaller) {
    auto visit = bareVisit([](Object&) {});
    using enum TextureCache::Patience;
    for (const bool showsSmaller : {true, false}) {
        const auto backdrop = std::make_shared<CountedBackdrop>();
        TextureCache cache;
        cache.beginFrame(720);
        ASSERT_TRUE(cache.get(backdrop, 0.6f, forExactSize));
        ASSERT_TRUE(cache.get(backdrop, 0.3f, forExactSize));
        backdrop->takeMade();
        // Long enough for a size to count as unused.
        for (int frame = 0; frame < 200; ++frame) {
            cache.beginFrame(720);
            if (showsSmaller) cache.get(backdrop, 0.3f, forExactSize);
        }
        ASSERT_TRUE(cache.get(backdrop, 0.6f, forExactSize));
        // Grown past what it kept, it is made again at the largest of the size's level.
        const auto madeAgain =
            showsSmaller ? std::vector{glm::ivec2(1584, 720)} : std::vector<glm::ivec2>{};
        EXPECT_EQ(backdrop->takeMade(), madeAgain) << showsSmaller;
    }
}

// Paints a picture with pixels of its own one colour, over the pixels that it has if their size
// is the same.
void paint(LivePicture& live, glm::ivec2 size, std::uint32_t rgb) {
    Bitmap& pixels = live.pixels();
    if (pixels.width != size.x || pixels.height != size.y) pixels = Bitmap(size.x, size.y);
    for (std::size_t at = 0; at < pixels.pixels.size(); at += 4) {
        pixels.pixels[at] = rgb >> 16;
        pixels.pixels[at + 1] = (rgb >> 8) & 0xFF;
        pixels.pixels[at + 2] = rgb & 0xFF;
        pixels.pixels[at + 3] = 255;
    }
    live.show();
}

TEST(TextureCache, APictureWithPixelsOfItsOwnTakesNewOnesOfItsSizeIntoTheSameTexture) {
    auto visit = bareVisit([](Object&) {});
    LivePicture live;
    const auto drawing = live.picture().drawing();
    TextureCache cache;
    const auto texture = [&] {
        cache.beginFrame(720);
        return cache.get(drawing, 1, TextureCache::Patience::none);
    };

    paint(live, {64, 36}, 0xFF0000);
    const Texture* red = texture();
    ASSERT_TRUE(red);
    const unsigned id = red->id;
    const std::uint64_t redPicture = red->picture;
    paint(live, {64, 36}, 0x0000FF);
    const Texture* blue = texture();
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->id, id);
    // What showed the red pixels is drawn again.
    EXPECT_NE(blue->picture, redPicture);
    paint(live, {32, 18}, 0x00FF00);
    const Texture* smaller = texture();
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->size, glm::ivec2(32, 18));
}

TEST(TextureCache, APictureDrawnOverWhereItsPixelsLieShowsTheNewOnes) {
    const Proving proving;
    LivePicture live;
    paint(live, {32, 18}, 0xFF0000);
    Visit visit({.size = {320, 180},
                 .scenes = {{"Test",
                             [&](Object& scene) {
                                 // Over the whole screen.
                                 scene.child("live").scaled(1000.f / 18).sprite(live.picture(), 1);
                             }}},
                 .bare = true,
                 .draws = true});
    for (const std::uint32_t rgb : {0xFF0000u, 0x0000FFu, 0x00FF00u}) {
        paint(live, {32, 18}, rgb);
        visit.wait(0.1f);
        EXPECT_EQ(Screen::capture().at(160, 90), Color::rgb(rgb)) << std::hex << rgb;
    }
    EXPECT_EQ(damageProof().differing, 0) << damageProof().firstDifference;
}

}  // namespace
}  // namespace Nimbrook
