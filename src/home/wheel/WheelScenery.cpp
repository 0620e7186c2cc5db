#include "home/wheel/WheelScenery.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/Look.h"
#include "core/motion/Liveliness.h"
#include "platform/scene/ShapeLayout.h"

namespace Nimbrook {
namespace {

// A game's camera shows ten units' height.
constexpr float gameCameraSize = 5;
// From the wheel's circle down to the globe's grass, in world units.
constexpr float globeSink = 1.5f * wheelArtScale;
// The globe's picture, from its middle to its grass.
constexpr float globePictureRadius = 6.f;
// Within the ribbon's ends.
const Vec2 plateTextSpace{6, 1};
constexpr float arrowSize = 170;
constexpr float arrowInset = 150;
constexpr float arrowDrop = -40;

Picture skyPicture(WheelSky sky) {
    switch (sky) {
        case WheelSky::morning:
            return "wheel/sky-morning";
        case WheelSky::sunset:
            return "wheel/sky-sunset";
        case WheelSky::night:
            return "wheel/sky-night";
        case WheelSky::day:
            break;
    }
    return "wheel/sky-day";
}

// Keeps a place of the sky as far from the nearer side as it is on a 16:9 screen, so that what
// stands near the sides is seen on narrower screens too.
float fromTheSide(float x) {
    constexpr float halfWidthAt16by9 = gameCameraSize * 16 / 9;
    const float closer = gameCameraSize * Screen::aspect() - halfWidthAt16by9;
    return x + (x < 0 ? -closer : closer);
}

// A place of the sky near a side, which follows the screen's shape; what lives there moves
// within it.
Object& nearTheSide(Object& sky, std::string name, Vec2 at) {
    auto& place = sky.child(std::move(name)).at(at);
    layOutByShape(place, [&place, x = at.x] { place.localPosition.x = fromTheSide(x); });
    return place;
}

void addSkyLife(Object& sky, WheelSky kind) {
    // Positions in the units of a game's screen, which the sky is scaled up from.
    auto& light = nearTheSide(sky, "light", {-7.6f, 3.1f}).ordered(-90);
    if (kind == WheelSky::night) {
        Liveliness::bob(light.sprite("wheel/moon"), 0.12f, 5);
    } else {
        Liveliness::spin(light.child("rays").sprite("wheel/sun-rays"), 24);
        Liveliness::breathe(light.child("face").sprite("wheel/sun"), 3);
    }
    struct Drifter {
        Vec2 at;
        float scale, width, seconds;
    };
    constexpr std::array clouds{Drifter{{-3.5f, 3.6f}, 0.8f, 0.6f, 17},
                                Drifter{{4.2f, 2.9f}, 1.f, 0.8f, 23},
                                Drifter{{8.6f, 3.9f}, 0.6f, 0.5f, 13}};
    for (const auto& cloud : clouds) {
        auto& puff = sky.child("cloud").at(cloud.at).scaled(cloud.scale).ordered(-95);
        Liveliness::drift(puff.sprite("wheel/cloud").faded(0.9f), cloud.width, cloud.seconds);
    }
    auto& balloon = nearTheSide(sky, "balloon", {7.4f, 1.2f}).scaled(0.6f).ordered(-92);
    Liveliness::sway(Liveliness::bob(balloon.sprite("wheel/balloon"), 0.25f, 6), 4, 7);
    auto& bird = nearTheSide(sky, "bird", {-8.8f, 1.4f}).ordered(-92).child("flyer").scaled(0.7f);
    Liveliness::drift(Liveliness::bob(bird.sprite("wheel/bird"), 0.15f, 1.2f), 0.9f, 9);
}

void addGlobe(Object& wheel, int places, float radius) {
    const float globeRadius = radius - globeSink;
    const float scale = globeRadius / globePictureRadius;
    wheel.child("globe").scaled(scale).sprite("wheel/globe", -60);
    static const std::array<Picture, 6> landmarks{"wheel/village", "wheel/oasis",
                                                  "wheel/orchard", "wheel/mountains",
                                                  "wheel/camp",    "wheel/lighthouse"};
    const float step = 360.f / static_cast<float>(places);
    for (int place = 0; place < places; ++place) {
        const float degrees = step * (static_cast<float>(place) + 0.5f);
        const float theta = glm::radians(degrees);
        wheel.child("landmark")
            .at(globeRadius * Vec2(std::sin(theta), std::cos(theta)))
            .turned(-degrees)
            .scaled(wheelArtScale * 0.9f)
            .sprite(landmarks[place % landmarks.size()], -50);
    }
}

Object& addArrow(Object& canvas, const char* name, Vec2 anchor, float x, Picture picture) {
    return canvas.child(name)
        .anchored(anchor)
        .at(x, arrowDrop)
        .sized(arrowSize, arrowSize * 196 / 188)
        .image(picture)
        .button();
}

}  // namespace

WheelParts buildWheelScenery(Object& scene, WheelSky sky, int places, float radius) {
    camera().size = gameCameraSize * wheelArtScale;
    camera().object().localPosition = {0, radius};
    // On the plane of the wheel, wherever the camera goes.
    auto& backdrop = camera().object().child("sky").scaled(wheelArtScale);
    backdrop.z = -camera().object().z;
    backdrop.child("picture").sprite(skyPicture(sky), -100);
    addSkyLife(backdrop, sky);

    auto& wheel = scene.child("wheel");
    addGlobe(wheel, places, radius);

    auto& arrows = scene.canvas("arrows");
    auto& next = addArrow(arrows, "btnNext", Anchor::left, arrowInset, "wheel/arrow-left");
    auto& prev = addArrow(arrows, "btnPrev", Anchor::right, -arrowInset, "wheel/arrow-right");
    return {.wheel = wheel, .btnNext = next, .btnPrev = prev};
}

Object& addWheelArt(Object& button) {
    return button.child("art").scaled(wheelArtScale);
}

Object& addTitlePlate(Object& parent, const std::string& title) {
    auto& plate = parent.child("plate").sprite("wheel/plate", 20);
    auto& words = plate.child("title")
                      .at(0, 0.06f)
                      .sized(plateTextSpace.x, plateTextSpace.y)
                      .text(title, 52, Palette::ink)
                      .ordered(21);
    words.get<Text>()->shrinkToFit = true;
    return plate;
}

Object& addWheelCard(Object& button, Picture card, const std::string& title) {
    auto& art = addWheelArt(button);
    art.child("easel").at(0, -1.3f).sprite("wheel/easel", 5);
    art.child("card").at(0, 0.75f).sprite(std::move(card), 10);
    addTitlePlate(art, title).at(0, -2.35f);
    return art;
}

}  // namespace Nimbrook
