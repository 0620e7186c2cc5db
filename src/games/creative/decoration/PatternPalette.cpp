/*
 * Lays a chosen pattern over a picture and gives the picture a short bounce. The palette's buttons
 * lead to setTexture, which turns a choice away while the lesson has it locked and otherwise
 * passes it to applyPattern. The resting scale is read once at the start, and every bounce ends
 * there.
 */
#include "games/creative/decoration/PatternPalette.h"

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "games/creative/decoration/DecorationAnalyticsTracker.h"

namespace Nimbrook::Decoration {

void applyPattern(Handle<Object> bouncing, Vec2 rest, Sprite& layer, const Picture& pattern) {
    if (const auto tracker = DecorationAnalyticsTracker::Instance())
        tracker->setCounter(DecorationAnalyticsTracker::CounterTypes::coverUseCount);
    appSounds().playButtonCategorySfx();
    // On the picture itself, so that it settles even when the palette goes out of view.
    bouncing->scaleTo(rest + Vec2(0.05f), 0.1f).onComplete(bouncing, [bouncing, rest] {
        // Runs once the first tween has ended, so the handle is checked again.
        if (bouncing) bouncing->scaleTo(rest, 0.05f);
    });
    layer.object().setActive(true);
    layer.picture = pattern;
}

void TShirtPalette::OnStarted() {
    disableForTutorial_ = !hub().getTutorialSeen();
    // Read before any bounce, so quick repeated choices cannot make the shirt creep larger.
    rest_ = setup_.shirt->scale;
    for (int index = 0; index < int(setup_.buttons.size()); ++index) {
        setup_.buttons[index]->get<Button>()->onClick.add(
            this, [this, index] { setTexture(index, false); });
    }
}

void TShirtPalette::OnEnabled() {
    for (int index = 0; index < int(setup_.buttons.size()); ++index) {
        Object& button = *setup_.buttons[index];
        button.killTweens();
        // Starts from nothing, each button 0.1 seconds after the last: button 3 waits 0.3 seconds.
        button.scale = {0, 0};
        button.scaleTo(1, 0.3f).delay(0.1f * float(index)).ease(Ease::OutBack);
    }
}

void TShirtPalette::OnDisabled() {
    for (const auto& button : setup_.buttons) {
        if (!button) continue;
        button->killTweens();
        button->scale = {0, 0};
    }
}

void TShirtPalette::onShowTutorialPart(std::function<void()> next) {
    showTutorial_ = std::move(next);
    disableForTutorial_ = false;
}

void TShirtPalette::setTexture(int index, bool /*isBackEvent*/) {
    const bool seen = hub().getTutorialSeen();
    if (!seen && disableForTutorial_) return;
    applyPattern(setup_.shirt, rest_, *setup_.pattern, setup_.patterns.at(index));
    if (!seen && showTutorial_) {
        // Locked before the call, so that a callback asking for another choice can unlock it
        // again.
        disableForTutorial_ = true;
        showTutorial_();
    }
}

}  // namespace Nimbrook::Decoration
