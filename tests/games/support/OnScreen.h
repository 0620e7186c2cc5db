// What the play-throughs of the games ask of the screen: that a thing the child must touch lies in
// reach, and how far the header's star bar has come.
#pragma once

#include "core/AppManager.h"
#include "core/Look.h"
#include "core/header/HeaderGameProgressController.h"
#include "platform/base/Projection.h"
#include "platform/input/Pointer.h"
#include "platform/render/Renderer.h"
#include "support/Visit.h"

namespace Nimbrook {

struct Reach {
    // Large enough for a finger; what is only looked at may be smaller.
    bool fingerSized = true;
    // An object of the scene that the thing must not overlap either, such as a strip.
    const char* clearOf = nullptr;
};

inline bool overlap(const Rect& one, const Rect& other) {
    return one.max.x > other.min.x && one.min.x < other.max.x && one.max.y > other.min.y &&
           one.min.y < other.max.y;
}

// Whether the screen rectangle lies wholly on a screen of that size, clear of the header's
// buttons, and of its bar while the bar shows.
inline bool clearOfTheHeader(const Rect& rect, Vec2 size) {
    const float unit = size.y / canvasHeight;
    const float buttonsDepth = HeaderArea::buttonsDepth * unit;
    const float buttonsReach = HeaderArea::buttonsReach * unit;
    const bool onScreen =
        rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= size.x && rect.max.y <= size.y;
    const bool underButtons = rect.min.y < buttonsDepth &&
                              (rect.min.x < buttonsReach || rect.max.x > size.x - buttonsReach);
    const float barHalf = HeaderArea::barWidth / 2 * unit;
    const bool underBar = findActive("progressbarContainer") &&
                          rect.min.y < HeaderArea::barDepth * unit &&
                          rect.max.x > size.x / 2 - barHalf && rect.min.x < size.x / 2 + barHalf;
    return onScreen && !underButtons && !underBar;
}

// In pixels from the top left: a rectangle of the screen from -1 to 1, y up.
inline Rect inPixels(const Rect& clip) {
    const Vec2 size = Screen::size();
    const auto pixels = [&](Vec2 at) {
        const Vec2 up = (at + 1.f) / 2.f * size;
        return Vec2(up.x, size.y - up.y);
    };
    const Vec2 one = pixels(clip.min), other = pixels(clip.max);
    return {glm::min(one, other), glm::max(one, other)};
}

// In pixels from the top left, where a rectangle in those units lies on the screen.
inline Rect pixelsOf(const glm::mat4& toWorld, const Rect& local) {
    return inPixels(Projection(camera().viewProjection() * toWorld).toScreen(local));
}

// In pixels from the top left: where the object's own renderer lies, if it has one that is on.
inline Rect pictureRect(const Object& object) {
    const auto renderer = object.get<Renderer>();
    if (!renderer || !renderer->isEnabled() || renderer->color.a <= 0) return {};
    return pixelsOf(object.worldMatrix(), renderer->bounds());
}

// In pixels from the top left: what the object and those below it show now, whatever their touch
// areas are.
inline Rect shownRect(const Object& object) {
    if (!object.isActive() || object.opacity <= 0) return {};
    Rect rect = pictureRect(object);
    for (const auto& child : object.children()) rect = rect.united(shownRect(*child));
    return rect;
}

// The opacity that the object and its ancestors leave its pictures.
inline float opacityOf(const Object& object) {
    float opacity = object.opacity;
    for (auto parent = object.parent(); parent; parent = parent->parent()) {
        opacity *= parent->opacity;
    }
    return opacity;
}

// The texts on the screen that show a Western digit, as "path: text": the child reads numbers in
// Arabic-Indic digits (`inArabicDigits`). The developer's own tools are left out.
inline std::vector<std::string> westernDigitsShown() {
    std::vector<std::string> found;
    const Rect screen{{}, Screen::size()};
    const std::function<void(const Object&)> visit = [&](const Object& object) {
        for (const auto& child : object.children()) {
            if (!child->isActive() || child->order() >= CanvasOrder::developer) continue;
            const auto text = child->get<Text>();
            if (text &&
                std::ranges::any_of(text->text, [](char c) { return c >= '0' && c <= '9'; }) &&
                opacityOf(*child) > 0.02f && overlap(pictureRect(*child), screen))
                found.push_back(fmt::format("{}: \"{}\"", child->path(), text->text));
            visit(*child);
        }
    };
    visit(SceneManager::root());
    visit(SceneManager::persistentRoot());
    return found;
}

// Whether all that the object shows lies on screen, clear of the header: someone the child must
// see whole, or a basket the child fills.
inline ::testing::AssertionResult wholeInView(const Visit& visit, const std::string& name,
                                              Vec2 size) {
    const Rect rect = shownRect(visit[name]);
    if (clearOfTheHeader(rect, size)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " shows at " << rect.min.x << "," << rect.min.y
                                         << " to " << rect.max.x << "," << rect.max.y;
}

// Whether the object lies wholly on screen, clear of the header, and is large enough for a finger.
inline ::testing::AssertionResult withinReach(const Visit& visit, const std::string& name,
                                              Vec2 size, Reach reach = {}) {
    const Rect rect = screenRect(visit[name]);
    const float finger = fingerSize * size.y / canvasHeight;
    const bool bigEnough =
        !reach.fingerSized || (rect.size().x >= finger && rect.size().y >= finger);
    const bool overlaps = reach.clearOf && overlap(rect, screenRect(visit[reach.clearOf]));
    if (clearOfTheHeader(rect, size) && bigEnough && !overlaps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name << " at " << rect.min.x << "," << rect.min.y
                                         << " to " << rect.max.x << "," << rect.max.y;
}

// Where a child puts a finger to take the object: the middle of what it takes touches on. Throws
// unless a press there reaches it, as when a bubble, a card or a hint lies over it.
inline Vec2 middleOf(const Visit& visit, const std::string& name) {
    const Vec2 middle = screenRect(visit[name]).centre();
    const auto hit = touchAreaAt({middle.x, Screen::size().y - middle.y});
    if (!hit || &hit->object() != &visit[name]) {
        throw std::runtime_error(fmt::format("a press on the middle of {} at {},{} reaches {}",
                                             name, middle.x, middle.y,
                                             hit ? hit->object().path() : "nothing"));
    }
    return middle;
}

// The steps that the header's star bar has come, or -1 without a bar.
inline int barSteps() {
    const auto bar = hub().progressBar;
    if (!bar) return -1;
    const auto controller = bar->get<HeaderGameProgressController>();
    return controller ? controller->currStep() : -1;
}

// From 0 to 1. The bar fills from the right.
inline float starShare(const Visit& visit) {
    return -visit["rail/star"].localPosition.x / visit["window"].size.x;
}

}  // namespace Nimbrook
