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

    // `scale` is pixels to a picture unit.
    static Raster of(const Drawing& drawing, float scale);
};

class RasterWorkers {
public:
    struct Job {
        std::shared_ptr<const Drawing> drawing;
        int level = 0;
        float scale = 1;
        Raster result;
    };

    RasterWorkers();

    // Urgent jobs go ahead of the others.
    void add(Job job, bool urgent);
    // Takes back the jobs that have not begun.
    std::deque<Job> cancelWaiting();
    std::optional<Job> takeFinished();

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> waiting_, finished_;
    std::vector<std::jthread> threads_;
};

}  // namespace Nimbrook
