/*
 * Fades the spotlight layer and the sky and pairs up the narrator's clips. The calls start their
 * fades and return at once, so a step that must wait hangs on a fade's completion or a routine's
 * pause. Empty mask, fader and weather handles are passed over.
 */
#include "games/engines/MemoryStage.h"

#include <algorithm>

#include "core/AppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float dimmedAlpha = 0.6f;
constexpr float fadeSeconds = 0.5f;
constexpr float glideSeconds = 1;

}  // namespace

void MemoryTutorial::StartTutoirial(Vec2 target) {
    if (mask) {
        mask->setActive(true);
        mask->moveTo(target, glideSeconds);
    }
    if (faderSprite) faderSprite->fadeTo(dimmedAlpha, fadeSeconds);
}

void MemoryTutorial::HideTutorial() {
    if (!faderSprite) return;
    // The mask goes off only when the layer has cleared, so the hole does not vanish while the
    // scene is still dark.
    faderSprite->fadeTo(0, fadeSeconds).onComplete(this, [this] {
        if (mask) mask->setActive(false);
    });
}

namespace {

std::vector<GenderedClip> linesOf(const MemoryNarrationController::Setup& setup) {
    std::vector<GenderedClip> lines;
    // The longer list sets the count: three male clips and two female give three lines, the last
    // with no girl clip set.
    for (std::size_t index = 0;
         index < std::max(setup.maleNarration.size(), setup.femaleNarration.size()); ++index) {
        GenderedClip line;
        if (index < setup.maleNarration.size()) line.boy = setup.maleNarration[index];
        if (index < setup.femaleNarration.size()) line.girl = setup.femaleNarration[index];
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

MemoryNarrationController::MemoryNarrationController(Setup setup) : Narrator(linesOf(setup)) {}

void MemorySkyBackground::ChangeBackground(Picture sprite, float speed, int effectId) {
    for (const auto& effect : weatherEffects) {
        if (effect) effect->setActive(false);
    }
    startRoutine(BlindSprite(std::move(sprite), speed, effectId));
}

Routine MemorySkyBackground::BlindSprite(Picture targetSprite, float speed, int effectId) {
    const auto sky = object().get<Sprite>();
    if (!sky) co_return;
    sky->fadeTo(0, speed);
    co_await seconds(speed);
    // Swapped while the sky is faded out, so the cut is not seen; the whole change takes twice
    // `speed`.
    sky->picture = targetSprite;
    sky->fadeTo(1, speed);
    // A negative id becomes a huge index, which the bounds check rejects.
    const auto index = static_cast<std::size_t>(effectId);
    if (index < weatherEffects.size() && weatherEffects[index]) {
        weatherEffects[index]->setActive(true);
    }
}

}  // namespace Nimbrook
