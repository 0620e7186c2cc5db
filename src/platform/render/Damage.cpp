#include "platform/render/Damage.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Nimbrook {
namespace {

// Of the frames drawn, as many as a driver is likely to keep back buffers.
constexpr std::size_t framesKept = 4;
// Another box costs about as much as drawing this many pixels more.
constexpr float pixelsPerBox = 48 * 48;
constexpr std::size_t mostBoxes = 32;
constexpr float mostDrawnInBoxes = 0.7f;
// Past this many differences, all between the ends that stayed is taken as changed.
constexpr int mostEdits = 128;

float area(const Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

// The quad as it would be with some fields of another: those that damage overlooks, for its proof,
// and where the mask lies, if `maskAnywhere`.
Quad seenAs(const Quad& quad, const Quad& other, bool maskAnywhere) {
    using Overlooked = DamageProof::Overlooked;
    const Overlooked overlooked = damageProof().overlooked;
    if (overlooked == Overlooked::nothing && !maskAnywhere) return quad;
    Quad seen = quad;
    // Follows from the rest.
    if (overlooked != Overlooked::nothing) seen.solid = other.solid;
    for (int index = 0; index < 4; ++index) {
        Quad::Corner& corner = seen.corners[index];
        if (overlooked == Overlooked::tint)
            corner.premultipliedTint = other.corners[index].premultipliedTint;
        if (overlooked == Overlooked::place) corner.place = other.corners[index].place;
        if (maskAnywhere) corner.maskPoint = other.corners[index].maskPoint;
    }
    if (maskAnywhere) {
        seen.state.maskTexture = other.state.maskTexture;
        seen.state.maskPicture = other.state.maskPicture;
        seen.state.maskRadiusInPixels = other.state.maskRadiusInPixels;
    }
    return seen;
}

bool same(const Quad& first, const Quad& second) {
    return first == second || first == seenAs(second, first, false);
}

// The same but, perhaps, for where their masks lie: they differ only within the masks.
bool alike(const Quad& first, const Quad& second) {
    return first == second || first == seenAs(second, first, true);
}

// Clears the marks of the quads that both lists hold alike in the same order, as few marks left as
// the greedy way of finding the shortest edit finds, and tells of each pair. False, with all marks
// left, past `mostEdits`.
bool markDifferences(std::span<const Quad> before, std::span<const Quad> after,
                     std::vector<bool>& lost, std::vector<bool>& added,
                     const std::function<void(const Quad&, const Quad&)>& matched) {
    const int n = static_cast<int>(before.size()), m = static_cast<int>(after.size());
    const int limit = std::min(mostEdits, n + m), offset = limit + 1;
    // The furthest point in `before` reached on each diagonal, for each number of edits.
    std::vector<int> furthest(2 * limit + 3, 0);
    std::vector<std::vector<int>> trace;
    const auto goesDown = [](const std::vector<int>& reach, int k, int d, int offset) {
        return k == -d || (k != d && reach[k - 1 + offset] < reach[k + 1 + offset]);
    };
    for (int d = 0; d <= limit; ++d) {
        trace.push_back(furthest);
        for (int k = -d; k <= d; k += 2) {
            int x = goesDown(furthest, k, d, offset) ? furthest[k + 1 + offset]
                                                     : furthest[k - 1 + offset] + 1;
            int y = x - k;
            while (x < n && y < m && alike(before[x], after[y])) ++x, ++y;
            furthest[k + offset] = x;
            if (x < n || y < m) continue;
            for (int back = d; back >= 0; --back) {
                const std::vector<int>& reach = trace[back];
                const int diagonal = x - y;
                const int previous =
                    goesDown(reach, diagonal, back, offset) ? diagonal + 1 : diagonal - 1;
                const int fromX = back == 0 ? 0 : reach[previous + offset];
                const int fromY = back == 0 ? 0 : fromX - previous;
                for (; x > fromX && y > fromY; --x, --y) {
                    lost[x - 1] = added[y - 1] = false;
                    matched(before[x - 1], after[y - 1]);
                }
                x = fromX;
                y = fromY;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

Rect Damage::pixelsOf(const Quad& quad, const Rect& viewport) {
    constexpr float far = std::numeric_limits<float>::max();
    Rect seen{Vec2(far), Vec2(-far)};
    for (const Quad::Corner& corner : quad.corners) {
        if (!(corner.place.z > 0)) return viewport;
        const Vec2 point = Vec2(corner.place) / corner.place.z;
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    seen = seen.intersected(quad.state.window);
    if (seen.empty()) return {};
    // A pixel more around it, for rounding.
    const Rect pixels{glm::floor(viewport.at((seen.min + 1.f) / 2.f)) - 1.f,
                      glm::ceil(viewport.at((seen.max + 1.f) / 2.f)) + 1.f};
    return pixels.intersected(viewport);
}

Rect Damage::maskPixelsOf(const Quad& quad, const Rect& viewport) {
    const Rect whole = pixelsOf(quad, viewport);
    const auto& corners = quad.corners;
    if (quad.state.masking == Quad::Masking::none) return whole;
    const auto isFlat = [&](const Quad::Corner& corner) {
        return corner.place.z == corners[0].place.z;
    };
    if (!std::ranges::all_of(corners, isFlat) || !(corners[0].place.z > 0)) return whole;
    const auto pixel = [&](int index) {
        return viewport.at((Vec2(corners[index].place) / corners[index].place.z + 1.f) / 2.f);
    };
    const glm::mat2 along{corners[1].maskPoint - corners[0].maskPoint,
                          corners[3].maskPoint - corners[0].maskPoint};
    if (std::abs(glm::determinant(along)) < 1e-9f) return whole;
    const glm::mat2 toPixels =
        glm::mat2(pixel(1) - pixel(0), pixel(3) - pixel(0)) * glm::inverse(along);
    // The mask must lie flat on the quad, as it does unless seen in perspective.
    const Vec2 fourth = pixel(0) + toPixels * (corners[2].maskPoint - corners[0].maskPoint);
    if (glm::length(fourth - pixel(2)) > 0.25f) return whole;
    constexpr float far = std::numeric_limits<float>::max();
    Rect mask{Vec2(far), Vec2(-far)};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = pixel(0) + toPixels * (corner - corners[0].maskPoint);
        mask = {glm::min(mask.min, point), glm::max(mask.max, point)};
    }
    // A circle's soft edge reaches half a pixel of its radius past it, along its narrower axis.
    float margin = 2;
    if (quad.state.masking == Quad::Masking::circle) {
        const Vec2 size = mask.size();
        margin += std::max(size.x, size.y) / std::max(quad.state.maskRadiusInPixels, 1e-3f);
    }
    return Rect{glm::floor(mask.min) - margin, glm::ceil(mask.max) + margin}.intersected(whole);
}

std::vector<Rect> Damage::changed(std::span<const Quad> quads, const Rect& viewport) const {
    std::vector<Rect> boxes;
    const auto note = [&](const Rect& box) {
        if (!box.empty()) boxes.push_back(box);
    };
    // Quads alike that are not the same differ only within their masks.
    const auto matched = [&](const Quad& before, const Quad& after) {
        if (same(before, after)) return;
        note(maskPixelsOf(before, viewport));
        note(maskPixelsOf(after, viewport));
    };
    std::span<const Quad> before = last_, after = quads;
    while (!before.empty() && !after.empty() && alike(before.front(), after.front())) {
        matched(before.front(), after.front());
        before = before.subspan(1);
        after = after.subspan(1);
    }
    while (!before.empty() && !after.empty() && alike(before.back(), after.back())) {
        matched(before.back(), after.back());
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<bool> lost(before.size(), true), added(after.size(), true);
    markDifferences(before, after, lost, added, matched);
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (lost[index]) note(pixelsOf(before[index], viewport));
    }
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (added[index]) note(pixelsOf(after[index], viewport));
    }
    return fewBoxes(std::move(boxes));
}

std::vector<Rect> Damage::next(std::span<const Quad> quads, Color background, const Rect& viewport,
                               int age) {
    const bool comparable = known_ && viewport == viewport_ && background.r == background_.r &&
                            background.g == background_.g && background.b == background_.b;
    std::vector<Rect> change = comparable ? changed(quads, viewport) : std::vector{viewport};
    if (change.empty()) return {};

    const bool whole = age <= 0 || static_cast<std::size_t>(age - 1) > history_.size();
    std::vector<Rect> redraw = change;
    for (int older = 0; !whole && older < age - 1; ++older)
        redraw.insert(redraw.end(), history_[older].begin(), history_[older].end());
    history_.push_front(std::move(change));
    if (history_.size() > framesKept) history_.pop_back();

    last_.assign(quads.begin(), quads.end());
    known_ = true;
    background_ = background;
    viewport_ = viewport;
    if (whole) return {viewport};
    redraw = fewBoxes(std::move(redraw));
    // Boxes that cover most of it cost more than the whole, which is drawn in one go.
    float covered = 0;
    for (const Rect& box : redraw) covered += area(box);
    return covered > mostDrawnInBoxes * area(viewport) ? std::vector{viewport} : redraw;
}

namespace {

// Adds the box to the others, joined with each that it overlaps or costs no more to draw together
// with, and then with those that the joined box so reaches: no two boxes overlap.
void join(std::vector<Rect>& few, Rect box) {
    for (auto other = few.begin(); other != few.end();) {
        const Rect both = box.united(*other);
        if (box.intersected(*other).empty() &&
            area(both) > area(box) + area(*other) + pixelsPerBox) {
            ++other;
            continue;
        }
        box = both;
        few.erase(other);
        other = few.begin();
    }
    few.push_back(box);
}

}  // namespace

std::vector<Rect> fewBoxes(std::vector<Rect> boxes) {
    std::vector<Rect> few;
    for (const Rect& box : boxes) {
        if (!box.empty()) join(few, box);
    }
    while (few.size() > mostBoxes) {
        std::pair<std::size_t, std::size_t> cheapest;
        float least = std::numeric_limits<float>::max();
        for (std::size_t first = 0; first < few.size(); ++first) {
            for (std::size_t second = first + 1; second < few.size(); ++second) {
                const float more =
                    area(few[first].united(few[second])) - area(few[first]) - area(few[second]);
                if (more >= least) continue;
                least = more;
                cheapest = {first, second};
            }
        }
        const Rect both = few[cheapest.first].united(few[cheapest.second]);
        few.erase(few.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
        few.erase(few.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
        join(few, both);
    }
    return few;
}

DamageProof& damageProof() {
    static DamageProof proof;
    return proof;
}

}  // namespace Nimbrook
