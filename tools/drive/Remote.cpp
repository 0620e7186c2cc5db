/*
 * Runs the engine frame by frame on simulated time and turns names, objects and points into finger
 * input. A press goes from a Spot through pixels(), which finds the object and a point that
 * reaches it, to send(), which feeds the engine and runs one frame. Positions here count from the
 * top, while input and hit tests count from the bottom, so flipped() stands at each crossing. The
 * finger's last position is kept between calls: up and back reuse it, and slide starts from it.
 */
#include "drive/Remote.h"

#include <fstream>
#include <thread>

#include "app/SceneTable.h"
#include "platform/Runtime.h"
#include "platform/base/Projection.h"
#include "platform/render/Bitmap.h"

namespace Nimbrook {
namespace {

using Kind = InputEvent::Kind;

// Between pixels from the top and pixels from the bottom.
Vec2 flipped(Vec2 pixels) {
    // Its own inverse, so it serves both directions.
    return {pixels.x, Screen::size().y - pixels.y};
}

// Visits parents before their children, first in the scene, then among the persistent objects. An
// inactive object hides its whole subtree, and the two roots themselves are not visited.
void forEachActive(const std::function<void(Object&)>& visit) {
    const auto walk = [&](const auto& self, const Object& parent) -> void {
        for (const auto& child : parent.children()) {
            if (!child->isActive()) continue;
            visit(*child);
            self(self, *child);
        }
    };
    walk(walk, SceneManager::root());
    walk(walk, SceneManager::persistentRoot());
}

// Only the centre counts: an object with a visible edge but its middle outside is off the screen.
bool isOnScreen(const Object& object) {
    return Rect{{}, Screen::size()}.contains(screenRect(object).centre());
}

}  // namespace

Rect screenRect(const Object& object) {
    Rect local;
    if (const auto area = object.get<TouchArea>()) local = area->bounds();
    if (const auto renderer = object.get<Renderer>(); renderer && local.empty())
        local = renderer->bounds();
    if (local.empty()) local = object.localBounds();
    const Rect seen = Projection(camera().viewProjection() * object.worldMatrix()).toScreen(local);
    // Projected coordinates run from -1 to 1, so 0 lands on half the screen size. Flipping
    // exchanges top and bottom, hence the sorting of the corners below.
    const Vec2 min = flipped((seen.min + 1.f) / 2.f * Screen::size());
    const Vec2 max = flipped((seen.max + 1.f) / 2.f * Screen::size());
    return {glm::min(min, max), glm::max(min, max)};
}

namespace {

// Where on an object to try a press, the middle first.
std::vector<Vec2> pressesToTry(const Object& object) {
    const auto area = object.get<TouchArea>();
    if (!area || !area->isRunning() || !area->takesTouches) return {};
    // Clipped first, so that an object partly off the screen is tried where it shows.
    const Rect rect = screenRect(object).intersected({{}, Screen::size()});
    if (rect.empty()) return {};
    std::vector<Vec2> points;
    // 25 points as fractions of the rectangle, beginning at (0.5, 0.5) and going along the middle
    // row.
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) points.push_back(rect.at({x, y}));
    }
    return points;
}

// For each object, the first of its points that reaches it.
std::vector<std::optional<Vec2>> touchPoints(std::span<const Object* const> objects) {
    std::vector<Vec2> tried, fromBelow;
    // Where each object's points begin in `tried`. With 25, 0 and 25 points it holds 0, 25, 25,
    // 50; the last entry closes the final range, and an empty range leaves its object without a
    // point.
    std::vector<std::size_t> firsts;
    for (const Object* object : objects) {
        firsts.push_back(tried.size());
        std::ranges::copy(pressesToTry(*object), std::back_inserter(tried));
    }
    firsts.push_back(tried.size());
    std::ranges::transform(tried, std::back_inserter(fromBelow), &flipped);
    const auto hits = touchAreasAt(fromBelow);
    std::vector<std::optional<Vec2>> points(objects.size());
    for (std::size_t index = 0; index < objects.size(); ++index) {
        for (auto point = firsts[index]; point < firsts[index + 1] && !points[index]; ++point) {
            // The hit must be this very object; a point covered by another one, even its own
            // child, does not count.
            if (hits[point] && &hits[point]->object() == objects[index])
                points[index] = tried[point];
        }
    }
    return points;
}

}  // namespace

std::optional<Vec2> touchPoint(const Object& object) {
    const Object* const one = &object;
    return touchPoints({&one, 1}).front();
}

std::vector<std::pair<Handle<Object>, Vec2>> touchables() {
    std::vector<Object*> withAreas;
    forEachActive([&](Object& object) {
        if (object.get<TouchArea>()) withAreas.push_back(&object);
    });
    const auto points = touchPoints(withAreas);
    std::vector<std::pair<Handle<Object>, Vec2>> found;
    for (std::size_t index = 0; index < withAreas.size(); ++index) {
        if (points[index]) found.emplace_back(withAreas[index], *points[index]);
    }
    return found;
}

Handle<Object> findActive(std::string_view name) {
    const std::string ending = "/" + std::string(name);
    std::vector<Object*> matches;
    forEachActive([&](Object& object) {
        // The cheap test on the last name spares building most paths. The slash in front keeps
        // "hammer" from matching "sledgehammer".
        if (name.ends_with(object.name) && ("/" + object.path()).ends_with(ending))
            matches.push_back(&object);
    });
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
    // Touchable ranks 2, merely on the screen 1, the rest 0; among equals the first one visited
    // wins.
    return *std::ranges::max_element(matches, {}, [](const Object* object) {
        return touchPoint(*object) ? 2 : int{isOnScreen(*object)};
    });
}

Spot Spot::inWorld(Vec2 world) {
    return flipped(camera().worldToScreen(world));
}

// Looked up afresh at each call, so a Spot made from a name follows an object that moves or is
// replaced.
Vec2 Spot::pixels() const {
    if (pixels_) return *pixels_;
    const auto object = name_.empty() ? object_ : findActive(name_);
    if (!object)
        throw std::runtime_error(
            fmt::format("no active object '{}' in {}", name_, SceneManager::activeScene()));
    // Comes before the test of the centre, as an object whose middle is off the screen may still
    // have a point that can be touched.
    if (const auto point = touchPoint(*object)) return *point;
    if (!isOnScreen(*object))
        throw std::runtime_error(fmt::format("'{}' is off the screen", object->path()));
    return screenRect(*object).centre();
}

Remote::Remote(EngineOptions options) : options_(std::move(options)) {
    if (options_.scenes.empty()) options_.scenes = sceneTable();
    options_.device.simulated = true;
    restart();
}

void Remote::restart() {
    // The old engine must be gone before the new one is built; the assignment alone would destroy
    // it only afterwards.
    quit();
    engine_ = std::make_unique<Engine>(options_);
}

Engine& Remote::engine() {
    if (!engine_) throw std::runtime_error("the app has quit");
    return *engine_;
}

void Remote::frame() {
    engine().update(frameSeconds);
    engine().draw();
    // Replies, pictures and writes to the disk take no simulated time, so that a run does not
    // depend on the machine's speed: what a frame asked of the writer is done before the next, as
    // the app's frames are slower than its disk.
    engine().finishPictures();
    device().writer().drain();
    for (; device().http().busy(); device().http().poll()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Here real time has to pass too, one frame's worth for each simulated frame.
    if (engine().waitsForTheWorld())
        std::this_thread::sleep_for(std::chrono::duration<float>(frameSeconds));
}

void Remote::wait(float seconds) {
    // Rounded to whole frames: 0.5 seconds gives 30, and less than half a frame gives none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) frame();
}

bool Remote::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time.
    for (long frames = std::lround(seconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

void Remote::settle() {
    if (!waitUntil([] { return !isChangingScene(); })) {
        throw std::runtime_error("the loading overlay never opened on " + scene());
    }
}

void Remote::open(const std::string& name) {
    if (!SceneManager::hasScene(name)) throw std::runtime_error("no scene '" + name + "'");
    settle();
    openScene(name);
    frame();
    settle();
}

void Remote::send(Kind kind, Vec2 pixels) {
    finger_ = pixels;
    // One frame follows each input, so a press and its release never share an update.
    engine().feed({kind, flipped(pixels)});
    frame();
}

void Remote::down(const Spot& spot) {
    send(Kind::down, spot.pixels());
}

void Remote::move(const Spot& spot) {
    send(Kind::move, spot.pixels());
}

void Remote::up() {
    send(Kind::up, finger_);
}

void Remote::back() {
    send(Kind::back, finger_);
}

void Remote::slide(const Spot& spot, float seconds) {
    const Vec2 from = finger_, to = spot.pixels();
    // At least one move, even for zero seconds; 0.3 seconds gives 18, the last exactly on the
    // target.
    const long frames = std::max(std::lround(seconds / frameSeconds), 1l);
    for (long done = 1; done <= frames; ++done) move(glm::mix(from, to, float(done) / frames));
}

void Remote::tap(const Spot& spot) {
    down(spot);
    // The finger stays down for two frames beyond the one that the press itself runs.
    wait(2 * frameSeconds);
    up();
}

void Remote::blow(float amplitude, float seconds) {
    device().microphone().hear(amplitude, seconds);
    wait(seconds);
}

void Remote::resize(Vec2 windowSize) {
    // Kept in the options because restart builds the next engine from them.
    options_.size = windowSize;
    engine().resize(windowSize);
    frame();
}

void Remote::drag(const Spot& from, const Spot& to, float seconds) {
    // The target is resolved before the press, which may itself move or cover it.
    const Vec2 end = to.pixels();
    down(from);
    slide(end, seconds);
    up();
}

std::string Remote::tree() const {
    std::string lines;
    forEachActive([&](const Object& object) {
        const Rect rect = screenRect(object);
        const auto whole = [](float pixels) {
            // Clamped because rounding a value too large for a long has no defined result.
            return std::lround(std::clamp(pixels, -1e6f, 1e6f));
        };
        lines += fmt::format("{} {} {} {} {}{}\n", object.path(), whole(rect.min.x),
                             whole(rect.min.y), whole(rect.size().x), whole(rect.size().y),
                             touchPoint(object) ? " touchable" : "");
    });
    return lines;
}

void Remote::shot(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Flushed before the test so that a failed write shows here; a file that did not open fails
    // the same test.
    if (!(out << Screen::capture().encodePng() << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Nimbrook
