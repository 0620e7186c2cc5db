/*
 * Plays the monkey's turn as one routine: rise, hold, throw, burst, sink. showMonkey moves it to
 * the basket and starts climbAndThrow, which waits on one tween per stage while others run beside
 * it. The same fruit and splash objects serve each turn, so the routine puts back the fruit's
 * place, scale, rotation and alpha before it calls the handler. OnCreated has to come first, since
 * it records the place and scale that are put back.
 */
#include "games/learning/sorting/MonkeyController.h"

#include "games/learning/sorting/SfxManager.h"
#include "games/learning/sorting/SortingGameContainerController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

namespace {

constexpr float riseDelay = 0.7f, riseTime = 0.35f, holdTime = 0.3f;
constexpr float throwTime = 0.6f, throwHeight = 3.5f;
constexpr Vec2 itemThrowScale{1.85f};
constexpr float spinTime = 1, spinTurn = 355;
constexpr float cameraBump = 1.2f, cameraBumpTime = 0.3f;
constexpr int thrownItemOrder = 5;
constexpr float splashGrowth = 1.3f, splashGrowTime = 0.13f, splashFadeTime = 0.25f;
constexpr float sinkDelay = 0.3f, sinkTime = 0.3f;
constexpr float itemRestRotation = 1;
// The fruit sits a little higher in the monkey's hands than where the scene put it.
constexpr Vec2 inHands{0, 0.2f};

}  // namespace

void MonkeyController::OnCreated() {
    itemDefaultPos_ = setup_.item->localPosition + inHands;
    itemDefaultScale_ = setup_.item->scale;
    setup_.monkeySpr->setActive(false);
    setup_.item->setActive(false);
    setup_.brokenGlass->setActive(false);
}

void MonkeyController::showMonkey(Object& basket, OnThrowCompleted onThrowCompleted,
                                  Picture itemSprite, int colorIndex) {
    // A call during a throw stops that throw's routine, and its handler, replaced here, is not
    // called.
    onThrowCompleted_ = std::move(onThrowCompleted);
    object().killTweens();
    stopRoutines();
    object().setPosition(basket.position());
    startRoutine(climbAndThrow(std::move(itemSprite), colorIndex));
}

Routine MonkeyController::climbAndThrow(Picture itemSprite, int colorIndex) {
    auto& monkey = object();
    auto& item = *setup_.item;
    auto& splash = *setup_.brokenGlass;
    auto& figure = *setup_.monkeySpr->get<Sprite>();
    auto& fruit = *item.get<Sprite>();
    auto& sfx = *setup_.sfxManager;

    fruit.picture = itemSprite;
    figure.picture = setup_.monkeyPick;
    // Flat at first, so that stretching the y scale looks like a climb. Delay, rise and hold add
    // up to 0.7 + 0.35 + 0.3, so the throw starts after 1.35 seconds.
    monkey.scale = {1, 0};
    item.localPosition = itemDefaultPos_;
    setup_.monkeySpr->setActive(true);
    item.setActive(true);
    sfx.playMonkey();
    sfx.playVoWrong(0.4f);
    co_await monkey.scaleYTo(1, riseTime).delay(riseDelay).ease(Ease::OutBack);
    co_await seconds(holdTime);

    figure.picture = setup_.monkeyStand;
    item.killTweens();
    sfx.playSwipe();
    bumpCamera(cameraBump, cameraBumpTime);
    after(0.1f, [this] { setup_.item->ordered(thrownItemOrder); });
    item.jumpTo(setup_.destination, throwHeight, 1, throwTime);
    const float spin = Random::range(-1, 1) == -1 ? -spinTurn : spinTurn;
    item.spinTo(spin, spinTime).ease(Ease::Linear).loops(2, Loop::incremental);
    // The jump takes the same 0.6 seconds, so this wait covers the landing too. The spin is set
    // for two loops of a second each; the killTweens below cuts it after about 355 * 0.6 = 213
    // degrees.
    co_await item.scaleTo(itemThrowScale, throwTime).ease(Ease::Linear);

    item.killTweens();
    const auto& colors = setup_.listColors;
    auto& splat = *splash.get<Sprite>();
    // With four colours, 0 to 3 pick one. An index of -1 or 4 gets the default colour and a log
    // entry, and the turn still runs on to its handler.
    splat.color = colorIndex >= 0 && colorIndex < static_cast<int>(colors.size())
                      ? colors[colorIndex].withAlpha(0)
                      : Color{}.withAlpha(0);
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colors.size())) {
        Log::defect("the monkey has no colour for category {}", colorIndex);
    }
    splash.scale = {};
    splash.setActive(true);
    splat.fadeTo(1, 0.05f);
    fruit.fadeTo(0, 0.05f).delay(0.05f);
    sfx.playFruitSmash();
    co_await splash.scaleTo(splashGrowth, splashGrowTime).ease(Ease::OutBack);
    co_await splat.fadeTo(0, splashFadeTime).delay(splashGrowTime);

    splash.setActive(false);
    item.scale = itemDefaultScale_;
    item.rotation = itemRestRotation;
    item.localPosition = itemDefaultPos_;
    co_await monkey.scaleYTo(0, sinkTime).delay(sinkDelay).ease(Ease::InBack);

    setup_.monkeySpr->setActive(false);
    // Left until the monkey is flat: the fruit is already back in its hands and would show there
    // while it sinks.
    fruit.color = fruit.color.withAlpha(1);
    item.setActive(false);
    onThrowCompleted_();
}

}  // namespace Nimbrook
