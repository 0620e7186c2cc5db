/*
 * Builds the props of the swipe lesson in one go and hands them to a TutorialController on the
 * hand. Shade, glow, ring and arrows are children of one lesson object, while the hand is added
 * through the scene. The arrows start out inactive and clear, so that none shows before it is
 * turned on.
 */
#include "games/learning/sorting/SortingLesson.h"

#include <cmath>
#include <numbers>

#include "core/Look.h"
#include "core/tutorial/TutorialProps.h"
#include "games/learning/sorting/TutorialController.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

namespace {

// The arrow picture's length, from its foot to its tip.
constexpr float arrowLength = 3.3f;
constexpr Vec2 shadeSize{40, 20};
constexpr float shadeAlpha = 0.12f;
constexpr float glowScale = 0.95f, ringScale = 0.65f;

Object& addArrow(Object& lesson, std::string name, Vec2 from, Vec2 to, int order) {
    const Vec2 way = to - from;
    const float degrees = std::atan2(-way.x, way.y) * 180 / std::numbers::pi_v<float>;
    auto& arrow = lesson.child(std::move(name)).at(from).turned(degrees);
    arrow.scale = {1, glm::length(way) / arrowLength};
    arrow.sprite("orchard/guide", order).tinted(Palette::white.withAlpha(0));
    return arrow.inactive();
}

}  // namespace

Object& addSortingLesson(Object& scene, Handle<SfxManager> sounds,
                         const SortingLessonLayout& layout) {
    auto& lesson = scene.child("lesson");
    auto& shade = lesson.child("shade")
                      .sized(shadeSize.x, shadeSize.y)
                      .fill(Palette::ink.withAlpha(shadeAlpha))
                      .ordered(layout.shadeOrder);
    auto& glow = lesson.child("glow")
                     .at(layout.itemSpot)
                     .scaled(glowScale)
                     .sprite("orchard/glow", layout.glowOrder);
    auto& ring = lesson.child("ring")
                     .at(layout.itemSpot)
                     .scaled(ringScale)
                     .sprite("orchard/glow", layout.glowOrder);
    const Vec2 from = layout.itemSpot + Vec2(0, layout.arrowsFrom);
    // Left, centre, right: the order is that of layout.ends, and the two must stay in step.
    std::vector<Handle<Object>> arrows = {
        addArrow(lesson, "guideLeft", from, layout.ends[0], layout.arrowOrder),
        addArrow(lesson, "guideCenter", from, layout.ends[1], layout.arrowOrder),
        addArrow(lesson, "guideRight", from, layout.ends[2], layout.arrowOrder)};
    auto& hand = addHand(scene).at(layout.handAt).faded(0);
    hand.add<TutorialController>({.maskHand = ring,
                                  .mask = glow,
                                  .fade = shade,
                                  .sfxManager = sounds,
                                  .listOfDashedLines = std::move(arrows),
                                  .containerNumberShift = layout.containerNumberShift,
                                  .yourTurnDelay = layout.yourTurnDelay,
                                  .centreBand = layout.centreBand});
    return hand;
}

}  // namespace Nimbrook
