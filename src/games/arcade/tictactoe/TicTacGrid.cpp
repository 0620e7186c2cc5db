/*
 * Moves what lies on the board: grid lines uncovered by growing masks, the line through three
 * marks, the winner's mark and the start panel, and plays the sounds. TicTackToeGameController
 * decides when; for a win it calls DrawGridWinLine and then PlayWinAnimation, whose routine waits
 * before it fades the grid. The lines and the winner's mark grow from a scale of 0, so the resets
 * first stop the running tweens and then put the start values back.
 */
#include "games/arcade/tictactoe/TicTacGrid.h"

#include "core/sound/Effects.h"
#include "games/arcade/tictactoe/TicTacRules.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float maskStep = 0.15f;
// Counted from the winning move: the win line takes 0.5 seconds by default, so it stands complete
// for about 1.5 before the grid fades.
constexpr float finalDelay = 2;
constexpr float gridFadeSeconds = 0.65f;
constexpr float finalFadeSeconds = 0.75f;
constexpr float finalMoveSeconds = 0.5f;
constexpr float finalMoveDelay = 0.05f;
constexpr float finalScale = 2;
constexpr float captionDelay = 0.2f;
constexpr float panelDelay = 1.5f;
constexpr float panelSeconds = 0.35f;
constexpr float panelAway = 900;
// The masks' orders wrap before this.
constexpr int orderLimit = 1000;

}  // namespace

// Hands out orders in pairs from a counter that the masks share: the first after resetRanges gets
// back 1 and front 2, the next 3 and 4.
TicTacGridLineMask::Range TicTacGridLineMask::takeRange() {
    const Range range{.back = index + 1, .front = index + 2};
    index += 2;
    if (index >= orderLimit) index = 0;
    return range;
}

void TicTacGridLineMask::OnCreated() {
    range_ = takeRange();
    for (const auto& target : setup_.targets) {
        if (target) target->ordered(range_.front);
    }
}

void TicTacLineCell::MakeLineConnectionAnimation(int index) {
    Log::info("make line connection animation at index : {}", index);
    if (index < 0 || index >= static_cast<int>(setup_.arrLineCells.size())) return;
    const auto& cell = setup_.arrLineCells[index];
    auto& line = *setup_.transLine;
    line.localPosition = cell.point;
    line.rotation = cell.rotation;
    // Place and turn are set at once and only the length is animated, from whatever it is now;
    // ResetLineConnection must have left it at 0 for the line to grow out of its middle.
    line.scaleYTo(cell.lineYScale, setup_.animDuration).ease(Ease::InOutQuart);
}

void TicTacLineCell::ResetLineConnection() {
    auto& line = *setup_.transLine;
    line.killTweens();
    line.localPosition = {};
    line.rotation = 0;
    line.scale.y = 0;
}

void TickTacGridAnimator::OnCreated() {
    InitInnerSprites();
}

// Gathers the sprites once, inactive ones too; one added under the grid later neither fades nor
// returns unless this runs again. Clearing first keeps a second run from listing a sprite twice.
void TickTacGridAnimator::InitInnerSprites() {
    m_arrChiledSprite.clear();
    for (const auto& sprite : object().getAllInChildren<Sprite>(Search::includeInactive)) {
        m_arrChiledSprite.emplace_back(&sprite->object());
    }
}

void TickTacGridAnimator::MakeStartGridAnimation() {
    for (std::size_t index = 0; index < setup_.arrTransGridMask.size(); ++index) {
        setup_.arrTransGridMask[index]
            ->scaleYTo(fullMaskScale, maskStep)
            .delay(maskStep * static_cast<float>(index))
            .ease(Ease::InOutCubic);
    }
}

void TickTacGridAnimator::ResetGridAnimation() {
    for (const auto& mask : setup_.arrTransGridMask) {
        mask->killTweens();
        mask->scale.y = 0;
    }
    MakeStartGridAnimation();
}

void TickTacGridAnimator::DrawGridWinLine(int index) {
    setup_.lineCell->MakeLineConnectionAnimation(index);
}

void TickTacGridAnimator::ResetGridWinLine() {
    setup_.lineCell->ResetLineConnection();
}

void TickTacGridAnimator::PlayWinAnimation(bool isPlayerWin, Vec2 position) {
    startRoutine(MakeFinalAnimation(isPlayerWin, position));
}

Routine TickTacGridAnimator::MakeFinalAnimation(bool isPlayerWin, Vec2 position) {
    Log::info("Make final animation");
    co_await seconds(finalDelay);
    SetFinalImage(isPlayerWin, position);
    HideAllGridElements();
    MakeFinalImageAnimation();
}

void TickTacGridAnimator::SetFinalImage(bool isPlayerWin, Vec2 position) {
    setup_.spFinalItem->picture = isPlayerWin ? setup_.spXImage : setup_.spOImage;
    setup_.transFinalItem->setPosition(position);
}

void TickTacGridAnimator::HideAllGridElements() {
    for (const auto& sprite : m_arrChiledSprite) {
        if (sprite) sprite->fadeTo(0, gridFadeSeconds);
    }
}

void TickTacGridAnimator::MakeFinalImageAnimation() {
    auto& mark = *setup_.transFinalItem;
    mark.fadeTo(1, finalFadeSeconds);
    mark.moveTo({}, finalMoveSeconds).delay(finalMoveDelay);
    mark.scaleTo(finalScale, finalMoveSeconds).delay(finalMoveDelay);
    setup_.txtWinner->fadeTo(1, finalMoveSeconds).delay(captionDelay);
}

void TickTacGridAnimator::HideWinAnimation() {
    // Before all else: a routine still in its two-second wait would otherwise go on to fade the
    // new round's grid.
    stopRoutines();
    for (const auto& sprite : m_arrChiledSprite) {
        if (!sprite) continue;
        sprite->killTweens();
        sprite->opacity = 1;
    }
    auto& mark = *setup_.transFinalItem;
    mark.killTweens();
    mark.opacity = 0;
    mark.setPosition({});
    mark.scale = Vec2(0);
    setup_.txtWinner->killTweens();
    setup_.txtWinner->opacity = 0;
}

void TicTacStartScreen::ShowStartScreen() {
    object().moveLocalYTo(0, panelSeconds).delay(panelDelay).ease(Ease::OutBack);
}

void TicTacStartScreen::HideStartScreen() {
    object().moveLocalYTo(panelAway, panelSeconds).ease(Ease::InBack);
}

void TicTacStartScreen::choose(int players) {
    // A second tap while the panel slides away for 0.35 seconds must not start the slide again.
    if (chosen_) return;
    chosen_ = true;
    HideStartScreen();
    ticTacController->SetPlayerCount(players);
}

void TicTacAudio::OnCreated() {
    m_audioSource = object().get<AudioSource>();
    if (!m_audioSource) m_audioSource = &object().add<AudioSource>();
}

void TicTacAudio::PlayTakenSound() {
    replaceEffect(*m_audioSource, setup_.clpTaken);
}

void TicTacAudio::play(const AudioClip& clip, std::string_view line) {
    Log::info("{}", line);
    m_audioSource->play(clip);
}

}  // namespace Nimbrook
