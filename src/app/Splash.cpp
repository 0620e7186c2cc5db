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

void addTitle(Object& picture) {
    auto& title = picture.child("title").at(0, 290).sprite("splash/sign");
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
    popIn(title, 1, 0.1f);
}

}  // namespace

Object& addSplash(Object& scene) {
    auto& splash = scene.canvas("splash", splashOrder);
    auto& picture = splash.child("picture").sized(coveringDiameter, coveringDiameter).touchable();
    picture.add<Mask>(Mask::Shape::circle);
    picture.child("backdrop").sprite("splash/backdrop");
    addTitle(picture);
    popIn(addCastMember(picture, "vesko", "wave").object().at(230, -460), 1.05f, 0.35f);
    popIn(addCastMember(picture, "mirel", "cheer").object().at(-230, -460), 1.05f, 0.55f);
    picture.get<Mask>()->after(0.1f, [] { playEffect("fx/jingle"); });
    return splash;
}

void dismissSplash(Object& splash) {
    constexpr float seconds = 0.6f;
    splash.keepAcrossScenes().destroyAfter(seconds);
    splash.find("picture")->resizeTo({}, seconds).ease(Ease::InOutCubic);
}

}  // namespace Nimbrook
