/*
 * Builds the end screen's objects and hands the parts that move to EndScreenController. Backdrop,
 * confetti and banner lie inside a circular mask, so they appear as the controller widens it,
 * while the buttons and the character stand outside and are scaled in separately. The controller
 * announces each opening through onOpened, and the headline, the banner's entrance and the
 * confetti hang on that.
 */
#include "core/endscreen/EndScreen.h"

#include "core/AppManager.h"
#include "core/Look.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

const char* headline(bool isWon) {
    // Arabic addresses a girl and a boy differently, so both "well done" and "try again" come in
    // two forms.
    if (isWon) return hub().isGirl() ? "أَحْسَنْتِ!" : "أَحْسَنْتَ!";
    return hub().isGirl() ? "حَاوِلِي ثَانِيَةً" : "حَاوِلْ ثَانِيَةً";
}

Object& addBanner(Object& stage) {
    auto& banner = stage.child("banner").at(0, 400);
    // The sign mirrors the pair: the left star sits at -322 and swings from -14 to 14 degrees, the
    // right one at 322 the opposite way.
    for (const float side : {-1.f, 1.f}) {
        auto& star = banner.child("star").at(side * 322, 0).scaled(1.15f).sprite("ui/star");
        star.turned(side * 14)
            .turnTo(side * -14, 0.8f)
            .ease(Ease::InOutSine)
            .loops(Tween::forever, Loop::yoyo);
    }
    banner.child("board").sized(570, 190).image("ui/banner");
    // Empty for now, because the result is known only when the screen opens.
    banner.child("headline").at(0, -6).text("", 90, Palette::ink);
    return banner;
}

Particles& addConfetti(Object& stage) {
    return stage.child("confetti")
        .at(0, 580)
        .add<Particles>({.pictures = {"ui/confetti", "ui/confetti", "ui/star-white"},
                         .colors = {Palette::yellow, Palette::coral, Palette::blue, Palette::green,
                                    Palette::white},
                         .burst = 30,
                         .rate = 24,
                         .lifetime = {2.5f, 3.8f},
                         .speed = {120, 380},
                         .angle = {245, 295},
                         .width = {24, 36},
                         .spin = {-300, 300},
                         .area = {2300, 40},
                         .gravity = {0, -30},
                         .playOnEnable = false});
}

Object& addButton(Object& screen, std::string name, Picture picture, Vec2 place, Vec2 size) {
    return screen.child(std::move(name)).at(place).sized(size.x, size.y).image(picture).button();
}

}  // namespace

EndScreenController& addEndScreen(Object& parent) {
    auto& screen = parent.canvas("endScreen", CanvasOrder::endScreen).inactive();
    // Covers the whole screen and takes touches, to keep them from the game beneath.
    screen.child("shield").stretched().touchable();

    auto& mask = screen.child("mask");
    mask.add<Mask>(Mask::Shape::circle);
    mask.child("backdrop").sprite("end/backdrop");
    auto& confetti = addConfetti(mask);
    auto& banner = addBanner(mask);

    constexpr float buttonsY = -270;
    // Each button brings its place with it, so the panel behind them draws nothing of its own.
    constexpr Vec2 seated{376, 376}, arrow{238, 252};
    auto& panel = screen.child("rect").at(0, buttonsY);
    auto& character = screen.child("character").at(0, -410);
    // btnHome is the object named btnNextGame, with the picture for next: the controller makes it
    // go to the next game.
    auto& controller = screen.add<EndScreenController>({
        .btnHome = addButton(screen, "btnNextGame", "end/next-button", {520, buttonsY}, seated),
        .btnReplay = addButton(screen, "btnReplay", "end/replay-button", {-520, buttonsY}, seated),
        .btnNext = addButton(screen, "btnNext", "ui/arrow-right", {520, 0}, arrow),
        .btnPrev = addButton(screen, "btnPrev", "ui/arrow-left", {-520, 0}, arrow),
        .character = character,
        .rect = panel,
        .mask = mask,
    });
    controller.onOpened.add(screen, [&banner, &confetti](bool isWon) {
        banner.find("headline")->get<Text>()->text = headline(isWon);
        // Scaled to nothing first, since the same banner is used again each time the screen opens.
        // The delay lets the circle widen before it pops in.
        banner.scaled(0).scaleTo(1, 0.5f).ease(Ease::OutBack).delay(0.45f);
        if (isWon) confetti.play();
    });
    return controller;
}

}  // namespace Nimbrook
