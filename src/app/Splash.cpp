#include "app/Splash.h"

#include "core/Look.h"
#include "core/motion/CastMember.h"
#include "core/sound/Effects.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

constexpr int splashOrder = CanvasOrder::overlay - 1;
constexpr float coveringDiameter = 2700;

void popIn(Object& object, float scale, float delay) {
    object.scaled(0).scaleTo(scale, 0.5f).ease(Ease::OutBack).delay(delay);
}

// The sun keeps to the top left corner of the sky, and the sign beside it narrows a little and
// moves right on screens that are too narrow for both.
void addSunAndTitle(Object& picture) {
    constexpr float sunWidth = 230, signWidth = 1280, gap = 10, starRoom = 60;
    const float halfWidth = Screen::aspect() * canvasHeight / 2;
    const float sunX = std::max(-820.f, -halfWidth + 20 + sunWidth / 2);
    picture.child("sun").at(sunX, 380).scaled(sunWidth / 100).sprite("prop/sun");
    const float left = sunX + sunWidth / 2 + gap, right = halfWidth - starRoom;
    const float width = std::min(signWidth, right - left);
    const float signX = std::clamp(0.f, left + width / 2, right - width / 2);
    auto& title = picture.child("title").at(signX, 290).sprite("splash/sign");
    title.child("name").at(0, 8).text("فِيسْكُو وَمِيرِيل", 150, Palette::white);
    auto& lettering = *title.find("name")->get<Text>();
    lettering.outline = 10;
    lettering.outlineColor = Color::rgb(0x542C8C);
    title.child("sparkles")
        .add<Particles>({.pictures = {"ui/sparkle"},
                         .colors = {Palette::white, Palette::yellow},
                         .rate = 9,
                         .speed = {10, 40},
                         .spin = {-60, 60},
                         .area = {1200, 330},
                         .endScale = 0.3f});
    popIn(title, width / signWidth, 0.1f);
}

}  // namespace

Object& addSplash(Object& scene) {
    auto& splash = scene.canvas("splash", splashOrder);
    auto& picture = splash.child("picture").sized(coveringDiameter, coveringDiameter).touchable();
    picture.add<Mask>(Mask::Shape::circle);
    picture.child("backdrop").sprite("splash/backdrop");
    addSunAndTitle(picture);
    popIn(addCastMember(picture, "vesko", "wave").object().at(230, -460), 1.05f, 0.35f);
    popIn(addCastMember(picture, "mirel", "cheer").object().at(-230, -460), 1.05f, 0.55f);
    picture.get<Mask>()->after(0.1f, [] { playEffect("fx/jingle"); });
    return splash;
}

void dismissSplash(Object& splash) {
    // The overlay's circle grows over it from the middle, and has covered the screen by then:
    // until it has, nothing of the screen beneath shows round the edges.
    constexpr float coveredAfter = 1;
    splash.keepAcrossScenes().destroyAfter(coveredAfter);
}

}  // namespace Nimbrook
