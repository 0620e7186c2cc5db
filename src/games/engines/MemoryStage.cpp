#include "games/engines/MemoryStage.h"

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
    faderSprite->fadeTo(0, fadeSeconds).onComplete(this, [this] {
        if (mask) mask->setActive(false);
    });
}

void MemoryNarrationController::OnCreated() {
    audioSource = object().get<AudioSource>();
    if (!audioSource) audioSource = object().add<AudioSource>();
}

void MemoryNarrationController::OnStarted() {
    if (!AppManager::instance || hub().getUserGender() == AppManager::Genders::female) {
        maleNarration.clear();
        keptFemale_ = true;
    } else {
        femaleNarration.clear();
        keptFemale_ = false;
    }
}

void MemoryNarrationController::PlayAudio(int id) {
    if (!audioSource) return;
    if (AppManager::instance) {
        const auto& clips = keptFemale_ ? femaleNarration : maleNarration;
        audioSource->clip = clips.at(static_cast<std::size_t>(id));
    }
    if (audioSource->clip) audioSource->play();
}

void MemoryNarrationController::StopAudio() {
    if (audioSource) audioSource->stop();
}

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
    sky->picture = targetSprite;
    sky->fadeTo(1, speed);
    const auto index = static_cast<std::size_t>(effectId);
    if (index < weatherEffects.size() && weatherEffects[index]) {
        weatherEffects[index]->setActive(true);
    }
}

}  // namespace Nimbrook
