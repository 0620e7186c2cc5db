/*
 * Builds a curtain with two cards on a canvas and remembers which card was tapped first. The cards
 * start at waitingY, slide to shownY and leave towards goneY. Choosing only stores the answer and
 * plays a click, so the panel's user has to call slideIn and hide.
 */
#include "games/arcade/kit/PlayerCount.h"

#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float cardX = 330;
constexpr Vec2 cardSize{464, 398};

}  // namespace

void PlayerCountPanel::OnCreated() {
    for (const auto& card : {setup_.one, setup_.two}) card->localPosition.y = setup_.waitingY;
}

void PlayerCountPanel::slideIn(float firstDelay, float secondDelay) {
    setup_.one->moveLocalYTo(setup_.shownY, 0.5f).ease(Ease::OutCubic).delay(firstDelay);
    setup_.two->moveLocalYTo(setup_.shownY, 0.5f).ease(Ease::OutCubic).delay(secondDelay);
}

void PlayerCountPanel::hide() {
    setup_.one->moveLocalYTo(setup_.goneY, 0.5f).ease(Ease::InCubic);
    setup_.two->moveLocalYTo(setup_.goneY, 0.5f).ease(Ease::InCubic).delay(0.2f);
    Handle<Object> curtain = setup_.curtain;
    // The fade runs from 0.5 to 0.65 seconds, once the first card has left. The curtain is then
    // switched off, because it is touchable even when transparent.
    curtain->fadeTo(0, 0.15f).ease(Ease::InCubic).delay(0.5f).onComplete(*curtain, [curtain] {
        curtain->setActive(false);
    });
}

void PlayerCountPanel::choose(bool twoPlayers) {
    // Only the first tap counts, so a tap on the other card while both slide away changes nothing.
    if (chosen_) return;
    chosen_ = true;
    twoPlayers_ = twoPlayers;
    playEffect(AudioClip("fx/click"));
}

PlayerCountPanel& addPlayerCountPanel(Object& canvas) {
    auto& panel = canvas.child("players").stretched();
    auto& curtain = panel.child("curtain").stretched().image("versus/curtain");
    curtain.touchable();
    const auto card = [&](const char* name, const char* picture, float x) -> Object& {
        return panel.child(name).at(x, 0).sized(cardSize.x, cardSize.y).image(picture);
    };
    auto& one = card("btnOnePlayer", "versus/one", -cardX);
    auto& two = card("btnTwoPlayers", "versus/two", cardX);
    auto& chooser = panel.add<PlayerCountPanel>({.curtain = curtain, .one = one, .two = two});
    one.button(one, [&chooser] { chooser.choose(false); });
    two.button(two, [&chooser] { chooser.choose(true); });
    return chooser;
}

}  // namespace Nimbrook
