/*
 * Washes the wall with a timed rain and stamps hand prints on it. A rain is one long routine that
 * moves the clouds, the dimming, the drops and the wet paper in step, with thunder and the guide's
 * line running as routines beside it. The rain holds the hub paused until that line has ended.
 * Both components work on the same DecorationTable: the rain washes it and sets isRainedBefore,
 * which a later print reads to report itself as made after the water.
 */
#include "games/creative/decoration/Wall.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "games/creative/decoration/DrawOnWallAnalyticsTracker.h"

namespace Nimbrook::Decoration {
namespace {

// Above the sky, out of sight on every screen.
constexpr float cloudsAway = 4.5f;
constexpr Color cloudLight = Color::rgb(0xFFFFFF), cloudDark = Color::rgb(0x8C93A8);

}  // namespace

// --- Rain

void RainController::OnStarted() {
    if (!setup_.table) setup_.table = DecorationTable::find();
    setup_.wetPaper->setActive(false);
    setup_.fader->faded(0).setActive(false);
    if (setup_.lightning) setup_.lightning->faded(0).setActive(false);
    // The homes are read before the clouds are first sent away, because every later move is
    // measured from them.
    frontHome_ = setup_.cloudFront->object().localPosition;
    backHome_ = setup_.cloudBack->object().localPosition;
    sendCloudsAway(0);
    for (const auto& rain : setup_.rains) rain->object().setActive(false);
    setup_.rainSound->stop();
}

void RainController::sendCloudsAway(float seconds) {
    for (const auto& [cloud, home] :
         {std::pair(setup_.cloudFront, frontHome_), std::pair(setup_.cloudBack, backHome_)}) {
        Object& object = cloud->object();
        if (seconds <= 0) {
            object.localPosition = home + Vec2(0, cloudsAway);
            cloud->color = cloudLight;
        } else {
            object.moveLocalYTo(home.y + cloudsAway, seconds).ease(Ease::InQuad);
        }
    }
}

void RainController::startRain() {
    if (isRaining_) return;
    startRoutine(rain());
}

// Counted from the start, the drops fall at 0.4 s, the wall is washed at 3.15 s, the drops stop at
// 6.9 s and are hidden at 8.4 s, the clouds leave at 8.6 s and all is over at 9.15 s.
Routine RainController::rain() {
    setup_.table->isRainedBefore = false;
    if (const auto tracker = DrawOnWallAnalyticsTracker::Instance()) tracker->setTotalWaterfalls();
    isRaining_ = true;
    // Lifted again by paintAgain, when the guide has finished speaking, and not at the end of this
    // routine.
    hub().setPaused(true);
    // The clouds roll in and darken, and the yard dims under them.
    sendCloudsAway(0);
    for (const auto& [cloud, home] :
         {std::pair(setup_.cloudFront, frontHome_), std::pair(setup_.cloudBack, backHome_)}) {
        cloud->object().setActive(true);
        cloud->object().moveLocalTo(home, 0.75f).ease(Ease::OutQuad);
        cloud->colorTo(cloudDark, 1.5f);
    }
    setup_.fader->faded(0).setActive(true);
    setup_.fader->fadeTo(setup_.fade, 1.5f);
    co_await seconds(0.4f);

    for (const auto& rain : setup_.rains) {
        rain->object().setActive(true);
        rain->play();
    }
    setup_.wetPaper->faded(0).setActive(true);
    // The delay and the fade add up to 2.75 s, the same as the wait below, so the wet paper is
    // fully opaque when the paint under it is washed off. Change them together.
    setup_.wetPaper->fadeTo(1, 2).delay(0.75f);
    startEffect(*setup_.rainSound);
    startRoutine(thunder());
    co_await seconds(2.75f);

    // The water has soaked the wall: the paint is gone when it runs off.
    setup_.table->wash();
    setup_.wetPaper->fadeTo(0, 1.2f);
    startRoutine(paintAgain());
    co_await seconds(3.75f);

    // Ends the thunder, which looks at this flag only every 4 s: it claps at 0.4 s and 4.4 s, and
    // at 8.4 s it finds the flag down.
    isRaining_ = false;
    for (const auto& rain : setup_.rains) rain->stop();
    co_await seconds(1.5f);
    for (const auto& rain : setup_.rains) rain->object().setActive(false);
    setup_.rainSound->stop();
    co_await seconds(0.2f);

    if (setup_.cloudFront->object().isActiveSelf()) {
        sendCloudsAway(0.55f);
        for (const auto& cloud : {setup_.cloudFront, setup_.cloudBack})
            cloud->colorTo(cloudLight, 0.55f);
        setup_.fader->fadeTo(0, 0.55f);
        co_await seconds(0.55f);
    }
    setup_.wetPaper->setActive(false);
    setup_.fader->setActive(false);
    setup_.table->isRainedBefore = true;
}

Routine RainController::thunder() {
    while (isRaining_) {
        playEffect(setup_.thunder);
        if (setup_.lightning) {
            Object& flash = *setup_.lightning;
            flash.faded(0.7f).setActive(true);
            flash.fadeTo(0, 0.35f).ease(Ease::OutQuad);
        }
        co_await seconds(4);
    }
}

Routine RainController::paintAgain() {
    co_await speech().end(speech().say(setup_.afterRain, Turn::interrupt, *setup_.guide));
    hub().setPaused(false);
}

// --- Prints

std::vector<Handle<Object>> HandPrints::getPrints() const {
    return listHandsAdded_;
}

void HandPrints::clear() {
    for (const auto& print : listHandsAdded_) {
        // A print may have been destroyed elsewhere, which leaves its handle empty.
        if (print) print->destroy();
    }
    listHandsAdded_.clear();
}

void HandPrints::OnUpdate() {
    const Pointer& finger = worldPointer();
    // The index is -1 until arm is called, so a press before that does nothing.
    if (!finger.pressed || activeIndex_ < 0) return;
    if (!setup_.table) setup_.table = DecorationTable::find();
    stamp(finger.world());
    // Told only after the print stands on the wall and in the list.
    setup_.table->printStamped();
}

void HandPrints::stamp(Vec2 at) {
    DecorationTable& table = *setup_.table;
    auto& print = setup_.container->child(fmt::format("print{}", made_++));
    print.setPosition(at);
    // Raising the table's highest order first puts each new print above what is already there. The
    // at() throws if the armed index has no picture.
    print.sprite(setup_.prints.at(activeIndex_), ++table.maxSortIndex)
        .tinted(table.selectedColor().withAlpha(0.7f))
        .turned(float(Random::range(-60, 60)));
    // Pressed on, it spreads a little.
    print.scale = {1.3f, 1.3f};
    print.scaleTo(1.5f, 0.12f).ease(Ease::OutBack);
    if (!setup_.sounds.empty()) playEffect(Random::pick(setup_.sounds));
    listHandsAdded_.emplace_back(print);
    if (const auto tracker = DrawOnWallAnalyticsTracker::Instance()) {
        // Every print adds to the hand count; one made after a finished rain is reported as an
        // action after water as well.
        if (table.isRainedBefore)
            tracker->setActionAfterWater(DrawOnWallAnalyticsTracker::ActionAfterWater::Hand);
        tracker->setHandUseCount();
    }
}

}  // namespace Nimbrook::Decoration
