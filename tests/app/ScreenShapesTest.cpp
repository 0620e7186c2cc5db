// Every scene of the table on every screen shape the app allows: filled to each edge, and nothing
// that can be touched cut off by an edge or lying under the header's buttons.
#include <map>

#include "support/OpenedScenes.h"
#include "support/ScreenBands.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

struct Shape {
    const char* name;
    Vec2 size;
};

const Shape shapes[] = {{"4by3", {1024, 768}},     {"16by10", {1152, 720}},
                        {"16by9", {1280, 720}},    {"2by1", {1440, 720}},
                        {"2point13", {1534, 720}}, {"19point5by9", {1560, 720}},
                        {"2point2", {1584, 720}}};

bool inHeader(const Object& object) {
    if (object.name == "panelHeader") return true;
    const auto parent = object.parent();
    return parent && inHeader(*parent);
}

bool overlaps(const Rect& one, const Rect& other) {
    return one.max.x > other.min.x && one.min.x < other.max.x && one.max.y > other.min.y &&
           one.min.y < other.max.y;
}

// What the child can touch, cut by an edge or under one of the header's buttons, with where it
// is. Walls and floors that are larger than half the screen are surfaces, not things to touch.
std::map<std::string, Rect> cutTargets(Vec2 size) {
    std::map<std::string, Rect> cut;
    std::vector<Rect> buttons;
    std::vector<std::pair<Handle<Object>, Rect>> targets;
    for (const auto& [object, point] : touchables()) {
        const Rect rect = screenRect(*object);
        if (inHeader(*object)) {
            buttons.push_back(rect);
        } else if (rect.size().x <= size.x / 2 && rect.size().y <= size.y / 2) {
            targets.emplace_back(object, rect);
        }
    }
    constexpr float slack = 1;
    for (const auto& [object, rect] : targets) {
        const bool onScreen = rect.min.x >= -slack && rect.min.y >= -slack &&
                              rect.max.x <= size.x + slack && rect.max.y <= size.y + slack;
        const bool underButtons = std::ranges::any_of(
            buttons, [&](const Rect& button) { return overlaps(rect, button); });
        if (!onScreen || underButtons) cut.emplace(object->path(), rect);
    }
    return cut;
}

// Of those, the ones that stay there, if only breathing: a thing that rides in past an edge is
// only passing.
std::vector<std::string> cutAndStill(Visit& visit, Vec2 size) {
    const auto before = cutTargets(size);
    visit.wait(0.5f);
    std::vector<std::string> still;
    for (const auto& [path, rect] : cutTargets(size)) {
        const auto earlier = before.find(path);
        const bool stays = earlier != before.end() &&
                           glm::distance(earlier->second.centre(), rect.centre()) < size.y / 20;
        if (!stays) continue;
        still.push_back(fmt::format("{} at {:.0f},{:.0f} to {:.0f},{:.0f}", path, rect.min.x,
                                    rect.min.y, rect.max.x, rect.max.y));
    }
    return still;
}

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class EveryShape : public testing::TestWithParam<Shape> {};

// Soon after it opens, and again once a game has landed from the globe and begun.
TEST_P(EveryShape, FillsEveryScreenAndCutsNothingToTouch) {
    const Vec2 size = GetParam().size;
    Visit visit({.size = size, .child = Child::girl});
    for (const auto& scene : openedScenes()) {
        visit.open(scene);
        for (const float seconds : {1.5f, 6.f}) {
            visit.wait(seconds);
            // A line of pixels at most, where a picture's edge meets the screen's.
            EXPECT_LE(barePixels(), size.y) << scene << " after " << seconds << " s";
            EXPECT_THAT(cutAndStill(visit, size), testing::IsEmpty())
                << scene << " after " << seconds;
            visit.snap(fmt::format("{}-{}", scene, seconds));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(App, EveryShape, testing::ValuesIn(shapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Nimbrook
