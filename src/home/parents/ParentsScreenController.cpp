/*
 * Names the analytics session, lifts the loading overlay at once and sends the panel of episodes
 * in from the right. The slide reads its target from where the panel stands, so the panel must be
 * in its final place when slideFromRight is called.
 */
#include "home/parents/ParentsScreenController.h"

#include "analytics/Tracker.h"
#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "home/parents/ParentsTrackers.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {
constexpr float slideDelay = 1.2f;
constexpr float slideSeconds = 0.9f;
// Where the panel waits, in panel widths to the right of its place.
constexpr float widthsAway = 2;
// With 18 buttons the first starts at 1.1 s and the last at 1.1 + 17 * 0.15 = 3.65 s.
constexpr float firstPopDelay = 1.1f;
constexpr float popInterval = 0.15f;
constexpr float popSeconds = 0.25f;
}  // namespace

void ParentsScreenController::OnStarted() {
    if (const auto tracker = trackerOf<ParentsSectionAnalyticsTracker>()) {
        tracker->setScreenName("Parents Section");
    }
    hub().hideLoadingScreen(0, true);
    slideFromRight();
}

void ParentsScreenController::slideFromRight() {
    auto& panel = *buttonsContainer;
    const Vec2 place = panel.localPosition;
    // Moved away now, not when the tween starts, or the panel would show in place during the 1.2 s
    // delay. A panel 1320 wide waits 2640 units to the right.
    panel.localPosition = place + Vec2(widthsAway * panel.rect().size().x, 0);
    panel.moveLocalTo(place, slideSeconds).delay(slideDelay).ease(Ease::OutBack).onStart(this, [] {
        hub().sfxAppManager->playSwipeCategorySfx();
    });
}

void ParentsScreenController::popUpButtons() {
    for (std::size_t index = 0; index < listMainButtons.size(); ++index) {
        listMainButtons[index]
            ->scaleTo(1, popSeconds)
            .delay(firstPopDelay + popInterval * static_cast<float>(index))
            .ease(Ease::OutBack)
            .onStart(this, [] { hub().sfxAppManager->playButtonSmallPopupSfx(); });
    }
}

}  // namespace Nimbrook
