// Drawings turned into pixels, now or on worker threads. Internal to the runtime.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/render/Drawing.h"

namespace Nimbrook {

struct Raster {
    Bitmap bitmap;
    // The part of the drawing's box that the bitmap shows: its ink, and a clear rim for soft edges.
    Rect covers;
    bool opaque = false;
    // Pixels to a picture unit.
    float scale = 0;
    // A part of `covers`, in the same units, where the picture hides whatever lies under it: the
    // largest rectangle of wholly opaque pixels, less half a pixel all round, so that smoothing
    // reads no other. Empty if there is none.
    Rect solid;
    // Of a large picture that is mostly clear, as a ring or a scatter of shapes, a few parts of
    // `covers`, in the same units, that hold all its ink: what lies outside them draws nothing,
    // smoothing included. Empty if the picture is drawn whole.
    std::vector<Rect> inked;

    static Raster of(const Drawing& drawing, float scale);
    // Of the drawing whose pixels at that scale are `whole`.
    static Raster from(const Drawing& drawing, Bitmap whole, float scale);
    // The pixels of the drawing's box at that scale.
    static glm::ivec2 sizeOf(const Drawing& drawing, float scale);
};

class RasterWorkers {
public:
    struct Job {
        std::shared_ptr<const Drawing> drawing;
        int level = 0;
        float scale = 1;
        // Tells jobs for a screen that has since changed its size from the others.
        unsigned screen = 0;
        // Made at the size shown, to take the place of a texture of another size.
        bool exact = false;
        Raster result;
    };

    RasterWorkers();

    // Urgent jobs go ahead of the others.
    void add(Job job, bool urgent);
    // Takes back the jobs that have not begun.
    std::deque<Job> cancelWaiting();
    std::optional<Job> takeFinished();
    // No job waits, is being made or is still to be taken.
    bool isIdle();
    // Returns when no job is being made and none waits that a worker could begin.
    void finishBegun();
    // The workers begin no job that would make the pixels being made or waiting to be taken
    // more than this, unless there are none: large pictures side by side would hold their
    // pixels, and the rasteriser's own, all at once.
    void limitPixels(std::size_t pixels);

private:
    // A large picture is painted in bands side by side, one on each worker that is free, so that
    // it is ready sooner: the first job to wait does not wait for it alone.
    struct Banded {
        Job job;
        Bitmap bitmap;
        int bands = 0, begun = 0, unfinished = 0;
    };

    void work(std::stop_token stop);
    std::deque<Job>::iterator nextThatFits();
    // Paints the next band of the first picture in bands, and finishes the picture with its last.
    void paintBand(std::unique_lock<std::mutex>& lock);
    // With the lock held.
    void finish(Job job);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> waiting_, finished_;
    // The pictures with bands that no worker has begun.
    std::deque<std::shared_ptr<Banded>> banded_;
    std::size_t heldPixels_ = 0;
    int making_ = 0;
    std::size_t pixelLimit_ = SIZE_MAX;
    std::vector<std::jthread> threads_;
};

}  // namespace Nimbrook
