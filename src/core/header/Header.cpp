/*
 * Builds two canvases, one for the corner buttons with the speaker and one for the star bar. Each
 * builder makes its parts first and then hands them to the controller it adds to the canvas, which
 * moves them from then on. The positions and anchors chosen here are therefore the zero points
 * that the controllers' animations count from.
 */
#include "core/header/Header.h"

#include "core/Look.h"
#include "core/header/AudioIndecatorController.h"
#include "core/header/HeaderGameProgressController.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

// From the screen's edges to the middle of a corner button, and from there to its neighbour.
constexpr float inset = 95;
constexpr float spacing = 150;

// x counts from the given corner, so buttons on the right need it negative: settings sits at -95
// and the sticker book at -95 - 150 = -245.
Object& addButton(Object& header, std::string name, Picture picture, Vec2 corner, float x) {
    return header.child(std::move(name)).anchored(corner).at(x, -inset).image(picture).button();
}

Object& addSpeaker(Object& header) {
    auto& icon = header.child("audioIcon").anchored(Anchor::topLeft).at(inset + spacing, -inset);
    // Icon and container both start at scale 0 but are scaled separately: HeaderController scales
    // the icon, AudioIndecatorController the container inside it. The icon starts inactive, so
    // switching it on is what sets off the waves.
    icon.scaled(0).inactive();
    auto& container = icon.child("mainContainer").scaled(0).sprite("header/speaker");
    std::vector<Handle<Object>> waves;
    for (const std::string wave : {"wave1", "wave2", "wave3"}) {
        // The order in this list is the order in which the waves fade in.
        waves.emplace_back(container.child(wave).sprite("header/" + wave));
    }
    icon.add<AudioIndecatorController>(container, waves);
    return icon;
}

// Passed on uncalled as the bar's particle template, to be applied to a new object for each burst.
void describeStarBurst(Object& burst) {
    burst.add<Particles>({.pictures = {"ui/star-white", "ui/sparkle"},
                          .colors = {Palette::yellow, Palette::orange, Palette::white},
                          .burst = 14,
                          .speed = {160, 380},
                          .width = {24, 46},
                          .gravity = {0, -500},
                          .endScale = 0.4f});
}

}  // namespace

HeaderController& addHeader(Object& parent) {
    auto& header = parent.canvas("panelHeader", CanvasOrder::header);
    return header.add<HeaderController>({
        .btnSettings = addButton(header, "btnSettings", "ui/settings", Anchor::topRight, -inset),
        .btnStickersBook =
            addButton(header, "btnStickersBook", "ui/album", Anchor::topRight, -inset - spacing),
        .btnHome = addButton(header, "btnBack", "ui/back", Anchor::topLeft, inset),
        .audioIcon = addSpeaker(header),
    });
}

Object& addProgressBar(Object& parent) {
    const Vec2 track{600, 42};
    auto& bar = parent.canvas("progressBar", CanvasOrder::progressBar).inactive();
    auto& frame = bar.child("progressbarContainer").anchored(Anchor::top).at(0, -88);
    frame.child("track").sprite("header/bar-track");

    // The window stays still and masks the fill, which slides through it at full size instead of
    // being stretched.
    auto& window = frame.child("window").sized(track.x, track.y);
    window.add<Mask>();
    // With its left edge pinned to the window's right edge, the fill is out of sight at x = 0 and
    // covers the track at x = -600.
    auto& fill = window.child("progressbar").anchored(Anchor::right).sized(track.x, track.y);
    fill.image("header/bar-fill").pivoted(Anchor::left);
    // The rim hides the window's square corners.
    frame.child("rim").sprite("header/bar-rim");
    // The rail puts the star's zero at the track's right end, 300 from the middle, so star and
    // fill can share the same x.
    auto& star = frame.child("rail").at(track.x / 2, 4).child("star").sprite("header/bar-star");

    bar.add<HeaderGameProgressController>({.star = star,
                                           .progressbar = fill,
                                           .progressbarContainer = frame,
                                           .particlePref = describeStarBurst});
    return bar;
}

}  // namespace Nimbrook
