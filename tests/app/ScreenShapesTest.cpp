// Every scene of the table on every screen shape the app allows: filled to each edge; nothing that
// can be touched cut off by an edge or lying under the header's buttons; and nothing that the
// child must see (whoever lives in the place, the child's own figure, an order, a goal, a hand
// that shows a move) cut off by an edge or lying under the header's buttons or its star bar. The
// same holds for a scene that was open when the window changed its shape. A scene at a shape is a
// test of its own, so that a busy machine stretches each alone.
#include <array>
#include <map>
#include <sstream>

#include "core/motion/CastMember.h"
#include "core/motion/MustBeSeen.h"
#include "core/motion/Resident.h"
#include "core/tutorial/Hint.h"
#include "games/cooking/kit/ShopCounter.h"
#include "games/support/OnScreen.h"
#include "platform/animation/Skeleton.h"
#include "platform/particles/Particles.h"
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

void forEachActive(const Object& parent, const std::function<void(const Object&)>& visit) {
    for (const auto& child : parent.children()) {
        if (!child->isActive()) continue;
        visit(*child);
        forEachActive(*child, visit);
    }
}

// Something the child must see, and the pictures by which it shows at all: a thing wholly past
// an edge is in another room of the place, or on its way in. Not so a hint: the whole of it
// shows on the screen, or it shows the child nothing.
struct Sight {
    Rect must;
    Rect shows;
    bool isHint = false;
};

// What the child must see, by what it is: a resident, one of the cast or any figure on a
// skeleton (the child's avatar among them), an order, whatever a scene marks, and the spot that a
// hint shows: a hand's fingertip, an arrow's point.
std::map<std::string, Sight> mustSee() {
    std::map<std::string, Sight> seen;
    const auto visit = [&](const Object& object) {
        if (object.get<Resident>() || object.get<CastMember>() || object.get<Skeleton>() ||
            object.get<OrderBubble>() || object.get<MustBeSeen>()) {
            const Rect rect = shownRect(object);
            if (!rect.empty()) seen.emplace(object.path(), Sight{rect, rect});
        }
        if (object.get<Hint>()) {
            const Rect picture = shownRect(object);
            const Vec2 tip = Spot::inWorld(object.position()).pixels();
            if (!picture.empty()) seen.emplace(object.path(), Sight{{tip, tip}, picture, true});
        }
    };
    forEachActive(SceneManager::root(), visit);
    forEachActive(SceneManager::persistentRoot(), visit);
    return seen;
}

// What covers the top of the screen: the header's buttons, and the star bar while it shows.
std::vector<Rect> headerRects(bool withBar) {
    std::vector<Rect> rects;
    for (const auto& [object, point] : touchables()) {
        if (inHeader(*object)) rects.push_back(screenRect(*object));
    }
    if (const auto bar = findActive("progressbarContainer"); withBar && bar) {
        rects.push_back(shownRect(*bar));
    }
    return rects;
}

constexpr float slack = 1;

bool wholeOnScreen(const Rect& rect, Vec2 size) {
    return rect.min.x >= -slack && rect.min.y >= -slack && rect.max.x <= size.x + slack &&
           rect.max.y <= size.y + slack;
}

// What the child can touch, cut by an edge or under one of the header's buttons, with where it
// is. Walls and floors that are larger than half the screen are surfaces, not things to touch.
std::map<std::string, Rect> cutTargets(Vec2 size) {
    std::map<std::string, Rect> cut;
    const auto buttons = headerRects(false);
    for (const auto& [object, point] : touchables()) {
        const Rect rect = screenRect(*object);
        if (inHeader(*object) || rect.size().x > size.x / 2 || rect.size().y > size.y / 2) continue;
        const bool underButtons =
            std::ranges::any_of(buttons, [&](const Rect& button) { return overlap(rect, button); });
        if (!wholeOnScreen(rect, size) || underButtons) cut.emplace(object->path(), rect);
    }
    return cut;
}

// What the child must see, cut by an edge or under the header.
std::map<std::string, Rect> cutSights(Vec2 size) {
    std::map<std::string, Rect> cut;
    const auto header = headerRects(true);
    const Rect screen{{}, size};
    for (const auto& [path, sight] : mustSee()) {
        if (!sight.isHint && !overlap(sight.shows, screen)) continue;
        const Rect& rect = sight.must;
        const bool underHeader =
            std::ranges::any_of(header, [&](const Rect& top) { return overlap(rect, top); });
        const bool shownWhole = !sight.isHint || wholeOnScreen(sight.shows, size);
        if (!wholeOnScreen(rect, size) || underHeader)
            cut.emplace(path, rect);
        else if (!shownWhole)
            cut.emplace(path, sight.shows);
    }
    return cut;
}

// Of those, the ones that stay there, if only breathing: a thing that rides in past an edge is
// only passing.
std::vector<std::string> cutAndStill(Visit& visit, Vec2 size,
                                     const std::function<std::map<std::string, Rect>(Vec2)>& cut) {
    const auto before = cut(size);
    visit.wait(0.5f);
    std::vector<std::string> still;
    for (const auto& [path, rect] : cut(size)) {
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

// A scene on a screen of that size, soon after it opens, and again once a game has landed from
// the globe and begun; the checks are told the moment, as "after 6 s".
void atScene(Vec2 size, const std::string& scene,
             const std::function<void(Visit&, const std::string& when)>& check) {
    Visit visit({.size = size, .child = Child::girl});
    visit.open(scene);
    for (const float seconds : {1.5f, 6.f}) {
        visit.wait(seconds);
        check(visit, fmt::format("after {} s", seconds));
        visit.snap(fmt::format("{}-{}", scene, seconds));
    }
}

void expectInView(Visit& visit, Vec2 size, const std::string& when) {
    // A line of pixels at most, where a picture's edge meets the screen's.
    EXPECT_LE(barePixels(), size.y) << when;
    EXPECT_THAT(cutAndStill(visit, size, cutTargets), testing::IsEmpty()) << when << ": to touch";
    EXPECT_THAT(cutAndStill(visit, size, cutSights), testing::IsEmpty()) << when << ": to see";
}

// A test's name: the shape's, then the scene's.
template <typename Info>
std::string shapeAndScene(const Info& info) {
    const auto& [shape, scene] = info.param;
    return fmt::format("{}_{}", shape.name, sceneTestName(scene));
}

class EveryShape : public testing::TestWithParam<std::tuple<Shape, std::string>> {};

TEST_P(EveryShape, FillsEveryScreenAndKeepsInViewWhatTheChildTouchesAndSees) {
    const auto& [shape, scene] = GetParam();
    atScene(shape.size, scene,
            [&](Visit& visit, const std::string& when) { expectInView(visit, shape.size, when); });
}

INSTANTIATE_TEST_SUITE_P(App, EveryShape,
                         testing::Combine(testing::ValuesIn(shapes),
                                          testing::ValuesIn(openedScenes())),
                         [](const auto& info) { return shapeAndScene(info); });

// --- What lies under the header, the digits the child reads, and what takes a press unseen

// A picture of the scene that shows, smaller than a surface (a backdrop, a floor, a wall) in one
// way at least, with its rectangle on the screen: a garland across the room is a prop. The sky
// that the camera carries is its backdrop.
std::vector<std::pair<const Object*, Rect>> props(Vec2 size) {
    std::vector<std::pair<const Object*, Rect>> found;
    forEachActive(SceneManager::root(), [&](const Object& object) {
        if (object.get<Particles>() || opacityOf(object) <= 0.02f ||
            object.isWithin(camera().object()))
            return;
        const Rect rect = pictureRect(object);
        if (rect.empty() || (rect.size().x > size.x / 2 && rect.size().y > size.y / 2)) return;
        found.emplace_back(&object, rect);
    });
    return found;
}

// Props of the scene lying under the header's buttons, or in the band below them at either side
// of the top.
std::map<std::string, Rect> propsUnderTheHeader(Vec2 size) {
    const float unit = size.y / canvasHeight;
    const float depth = HeaderArea::buttonsDepth * unit, reach = HeaderArea::buttonsReach * unit;
    auto bands = headerRects(false);
    bands.push_back({{0, 0}, {reach, depth}});
    bands.push_back({{size.x - reach, 0}, {size.x, depth}});
    std::map<std::string, Rect> under;
    for (const auto& [object, rect] : props(size)) {
        if (std::ranges::any_of(bands, [&](const Rect& band) { return overlap(rect, band); }))
            under.emplace(object->path(), rect);
    }
    return under;
}

// A panel that holds things to touch, such as a rail of buttons at a side of the screen, cut by
// an edge: the nearest ancestor of each thing to touch that has a picture of its own.
std::map<std::string, Rect> panelsCut(Vec2 size) {
    std::map<std::string, Rect> cut;
    for (const auto& [object, point] : touchables()) {
        if (inHeader(*object)) continue;
        for (auto holder = object->parent(); holder; holder = holder->parent()) {
            const Rect rect = pictureRect(*holder);
            if (rect.empty()) continue;
            const bool surface = rect.size().x > size.x * 0.9f || rect.size().y > size.y * 0.9f;
            if (!surface && !wholeOnScreen(rect, size)) cut.emplace(holder->path(), rect);
            break;
        }
    }
    return cut;
}

// A zone that draws nothing and takes presses for a picture beneath it, once that picture has
// faded away: the child presses on nothing they can see.
std::vector<std::string> zonesOverUnseenPictures(Vec2 size) {
    std::vector<std::string> found;
    for (const auto& [object, point] : touchables()) {
        const Rect rect = screenRect(*object);
        if (rect.size().x > size.x / 2 || rect.size().y > size.y / 2) continue;
        const auto parent = object->parent();
        if (!parent || drawnBelow(*object, opacityOf(*object)) != Drawn::nothing) continue;
        if (drawnBelow(*parent, opacityOf(*parent)) == Drawn::unseen)
            found.push_back(fmt::format("{} at {:.0f},{:.0f}", object->path(), point.x, point.y));
    }
    return found;
}

const Shape threeShapes[] = {shapes[0], shapes[2], shapes[5]};

class ThreeShapes : public testing::TestWithParam<std::tuple<Shape, std::string>> {};

// Soon after it opens, and once a game has begun: a band under the header's buttons free of the
// scene's props, the panels of things to touch whole on the screen, no Western digit for the child
// to read, and nothing that takes a press where nothing can be seen.
TEST_P(ThreeShapes, KeepsTheHeaderBandClearWritesArabicDigitsAndTakesNoPressUnseen) {
    const auto& [shape, scene] = GetParam();
    const Vec2 size = shape.size;
    atScene(size, scene, [&](Visit& visit, const std::string& when) {
        EXPECT_THAT(cutAndStill(visit, size, propsUnderTheHeader), testing::IsEmpty())
            << when << ": props under the header";
        EXPECT_THAT(cutAndStill(visit, size, panelsCut), testing::IsEmpty()) << when << ": panels";
        EXPECT_THAT(westernDigitsShown(), testing::IsEmpty()) << when;
        EXPECT_THAT(zonesOverUnseenPictures(size), testing::IsEmpty()) << when;
    });
}

INSTANTIATE_TEST_SUITE_P(App, ThreeShapes,
                         testing::Combine(testing::ValuesIn(threeShapes),
                                          testing::ValuesIn(openedScenes())),
                         [](const auto& info) { return shapeAndScene(info); });

struct ShapeChange {
    Shape from, to;
};

void PrintTo(const ShapeChange& change, std::ostream* out) {
    *out << change.from.name << "to" << change.to.name;
}

// A window maximised, tiled or made full screen on another kind of monitor, and back.
const ShapeChange shapeChanges[] = {{shapes[2], shapes[0]}, {shapes[0], shapes[5]},
                                    {shapes[2], shapes[1]}, {shapes[5], shapes[2]},
                                    {shapes[0], shapes[2]}, {shapes[1], shapes[2]}};

// A test's name: the shapes', then the scene's.
template <typename Info>
std::string changeAndScene(const Info& info) {
    const auto& [change, scene] = info.param;
    return fmt::format("{}to{}_{}", change.from.name, change.to.name, sceneTestName(scene));
}

class EveryShapeChange : public testing::TestWithParam<std::tuple<ShapeChange, std::string>> {};

// The shape changes soon after the scene opens, while a lesson may be showing; then the scene
// goes on at the new shape until the game has begun.
TEST_P(EveryShapeChange, LaysTheOpenSceneOutForTheNewShape) {
    const auto& [change, scene] = GetParam();
    Visit visit({.size = change.from.size, .child = Child::girl});
    visit.open(scene);
    visit.wait(1.5f);
    visit.resize(change.to.size);
    for (const float seconds : {0.5f, 4.f}) {
        visit.wait(seconds);
        expectInView(visit, change.to.size, fmt::format("{} s after the change", seconds));
        visit.snap(fmt::format("{}-{}", scene, seconds));
    }
}

INSTANTIATE_TEST_SUITE_P(App, EveryShapeChange,
                         testing::Combine(testing::ValuesIn(shapeChanges),
                                          testing::ValuesIn(openedScenes())),
                         [](const auto& info) { return changeAndScene(info); });

// Each active object by its path, the second of a name with "#2", and where it shows.
std::map<std::string, Rect> places(const std::string& tree) {
    std::map<std::string, Rect> found;
    std::map<std::string, int> seen;
    std::istringstream lines(tree);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with(" touchable"))
            line.resize(line.size() - std::string(" touchable").size());
        std::array<float, 4> numbers{};
        for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
            const auto space = line.rfind(' ');
            *number = std::stof(line.substr(space + 1));
            line.resize(space);
        }
        const int count = ++seen[line];
        const Vec2 at{numbers[0], numbers[1]};
        found.emplace(count == 1 ? line : fmt::format("{}#{}", line, count),
                      Rect{at, at + Vec2(numbers[2], numbers[3])});
    }
    return found;
}

// The objects that are not where they are on the screen opened at that shape, or not there.
std::vector<std::string> misplaced(const std::map<std::string, Rect>& changed,
                                   const std::map<std::string, Rect>& opened) {
    constexpr float near = 3;
    std::vector<std::string> off;
    for (const auto& [path, rect] : opened) {
        const auto other = changed.find(path);
        if (other == changed.end()) {
            off.push_back(path + " is missing");
        } else if (glm::distance(other->second.centre(), rect.centre()) > near ||
                   glm::distance(other->second.size(), rect.size()) > near) {
            const Vec2 from = other->second.centre(), to = rect.centre();
            off.push_back(fmt::format("{} at {:.0f},{:.0f}, not {:.0f},{:.0f}", path, from.x,
                                      from.y, to.x, to.y));
        }
    }
    for (const auto& [path, rect] : changed) {
        if (!opened.contains(path)) off.push_back(path + " is extra");
    }
    return off;
}

struct Comparison {
    std::string scene;
    ShapeChange change;
    // How long it has been open at the change: the postcard is in its lesson by then.
    float open;
};

const Comparison comparisons[] = {{Scenes::HOME_SCREEN, {shapes[2], shapes[0]}, 13},
                                  {Scenes::HOME_SCREEN, {shapes[0], shapes[5]}, 13},
                                  {Scenes::DECORATION_CARD_GAME, {shapes[2], shapes[0]}, 12},
                                  {Scenes::DECORATION_CARD_GAME, {shapes[0], shapes[5]}, 12},
                                  {Scenes::THANKYOU_CARD_GAME, {shapes[2], shapes[1]}, 12},
                                  {Scenes::COOKING_GAME_SALAD, {shapes[2], shapes[0]}, 6},
                                  {Scenes::COOKING_GAME_SALAD, {shapes[0], shapes[5]}, 6}};

void PrintTo(const Comparison& comparison, std::ostream* out) {
    *out << comparison.scene << " from " << comparison.change.from.name << " to "
         << comparison.change.to.name;
}

class ScreenShapeChange : public testing::TestWithParam<Comparison> {};

// Some screens with things laid out by the edges, compared whole: after the change every object
// shows where it shows on the same screen opened at the new shape, at the same moment.
TEST_P(ScreenShapeChange, AnOpenScreenShowsAsOneOpenedAtTheNewShapeWould) {
    const auto& [scene, change, open] = GetParam();
    const auto& [from, to] = change;
    const auto look = [&](const Shape& opensAt) {
        Visit visit({.size = opensAt.size, .child = Child::girl});
        visit.open(scene);
        visit.wait(open);
        visit.resize(to.size);
        visit.wait(2);
        visit.snap(fmt::format("{}-{}to{}-{}", scene, from.name, to.name, opensAt.name));
        return places(visit.tree());
    };
    EXPECT_THAT(misplaced(look(from), look(to)), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(App, ScreenShapeChange, testing::ValuesIn(comparisons),
                         [](const auto& info) {
                             const Comparison& compared = info.param;
                             return fmt::format("{}_{}to{}", sceneTestName(compared.scene),
                                                compared.change.from.name, compared.change.to.name);
                         });

}  // namespace
}  // namespace Nimbrook
