/*
 * Collects the time that named sections take during a frame, then folds it into their statistics
 * in the late update and redraws the overlay. A section measured several times in one frame counts
 * as a single sample, the sum of its runs.
 */
#include "core/developer/ProfilingSamplers.h"

#include <algorithm>
#include <limits>

#include "platform/Runtime.h"

namespace Nimbrook {

ProfilingSamplers& ProfilingSamplers::Instance() {
    if (const auto existing = instanceOf<ProfilingSamplers>()) return *existing;
    auto& canvas = SceneManager::persistentRoot().canvas("<ProfilingSamplers : Singleton>",
                                                         std::numeric_limits<int>::max());
    auto& samplers = canvas.add<ProfilingSamplers>();
    samplers.overlay_ =
        canvas.child("timings").anchored(Anchor::bottom).text("", 28, {}).get<Text>();
    samplers.overlay_->outline = 3;
    samplers.overlay_->outlineColor = Color::rgb(0x000000);
    return samplers;
}

void ProfilingSamplers::measure(const std::string& name, const std::function<void()>& section) {
    const auto start = std::chrono::steady_clock::now();
    section();
    record(name, std::chrono::steady_clock::now() - start);
}

void ProfilingSamplers::record(const std::string& name, std::chrono::nanoseconds elapsed) {
    // An unknown name gets a new section at the end, so the report lists sections in the order of
    // their first measurement.
    const auto known = std::ranges::find(sections_, name, &Section::name);
    (known == sections_.end() ? sections_.emplace_back(Section{name}) : *known).thisFrame +=
        elapsed;
}

std::string ProfilingSamplers::report() const {
    using Milliseconds = std::chrono::duration<float, std::milli>;
    std::string lines;
    for (const auto& section : sections_) {
        lines += fmt::format("{0}\t: Average\t=\t{1} ms\n{0}\t: Longuest\t=\t{2} ms\n\n",
                             section.name, Milliseconds(section.average).count(),
                             Milliseconds(section.longest).count());
    }
    return lines;
}

void ProfilingSamplers::OnLateUpdate() {
    for (auto& section : sections_) {
        const auto elapsed = std::exchange(section.thisFrame, {});
        // A section that did not run this frame is skipped, so idle frames do not lower its
        // average. The count starts at -1: with frames of 10, 2 and 4 ms the first only brings it
        // to 0, leaving a longest of 4 and an average of 6 / 2 = 3 ms.
        if (elapsed.count() <= 0 || ++section.frames == 0) continue;
        section.longest = std::max(section.longest, elapsed);
        section.total += elapsed;
        section.average = section.total / section.frames;
    }
    if (!overlay_) return;
    overlay_->text = report();
    // Measured after the new text is set, because the height grows with the number of sections.
    overlay_->object().localPosition.y = overlay_->bounds().size().y / 2;
}

}  // namespace Nimbrook
