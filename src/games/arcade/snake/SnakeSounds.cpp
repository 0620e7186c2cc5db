/*
 * Picks clips and sends them to two outlets: effects go to an audio source on the manager's own
 * object, lines go to the shared speech. An effect is drawn at random from its list. A spoken line
 * passes through playVo, which notes the player, chooses the list by that player's gender, keeps
 * the clip in clip_ and lets say speak it, at once or, for a ladder or a snake, after
 * obstacleDelay.
 */
#include "games/arcade/snake/SnakeSounds.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// Any clip of the list, the last one too.
AudioClip anyOf(const std::vector<AudioClip>& clips) {
    return clips.empty() ? AudioClip() : Random::pick(clips);
}

// The index counts from zero. With six clips, 5 gives the last, while 6 or -1 gives an empty clip
// instead of reading outside the list.
AudioClip byIndex(const std::vector<AudioClip>& clips, int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) return {};
    return clips[static_cast<std::size_t>(index)];
}

}  // namespace

void SnakeAndLadderSfxManager::OnCreated() {
    sfxAudioSource_ = object().get<AudioSource>();
    // A source already on the object is reused, and one is added otherwise, so play can
    // dereference the handle without a check.
    if (!sfxAudioSource_) sfxAudioSource_ = &object().add<AudioSource>();
}

void SnakeAndLadderSfxManager::play(const std::vector<AudioClip>& clips) {
    if (!clips.empty()) playEffect(*sfxAudioSource_, anyOf(clips));
}

Handle<SnakeAndLadderVoManager> SnakeAndLadderVoManager::Instance() {
    return instanceOf<SnakeAndLadderVoManager>();
}

void SnakeAndLadderVoManager::setPlayersGender(std::string player1Gender,
                                               std::string player2Gender) {
    player1Gender_ = std::move(player1Gender);
    player2Gender_ = std::move(player2Gender);
    Log::info("player1Gender = {}", player1Gender_);
    Log::info("player2Gender = {}", player2Gender_);
}

const std::vector<AudioClip>& SnakeAndLadderVoManager::getListBasedOnGender(
    const std::vector<AudioClip>& male, const std::vector<AudioClip>& female) const {
    // Player 1 has the first gender; every other index falls to player 2.
    const auto& gender = activePayer_ == 1 ? player1Gender_ : player2Gender_;
    // Only the exact text "male" picks the boy's list.
    return gender == "male" ? male : female;
}

void SnakeAndLadderVoManager::playVo(VoType voType, int activePlayerIndex, int indexInList) {
    // Must come before the switch, because getListBasedOnGender reads the player from this field.
    activePayer_ = activePlayerIndex;
    const auto& s = setup_;
    switch (voType) {
        case VoType::gameMode: {
            // This line follows the profile in the hub, not the players' genders; with no
            // AppManager it takes the boy's form.
            const bool girl = AppManager::instance && hub().isGirl();
            clip_ = anyOf(girl ? s.listVoGameModeFemale : s.listVoGameModeMale);
            break;
        }
        case VoType::thrawDice:
            clip_ = anyOf(getListBasedOnGender(s.listVoThrawDiceMale, s.listVoThrawDiceFemale));
            break;
        case VoType::moveSteps:
            clip_ = byIndex(getListBasedOnGender(s.listVoMoveStepsMale, s.listVoMoveStepsFemale),
                            indexInList);
            break;
        case VoType::stepName:
            clip_ = byIndex(s.listVoStepName, indexInList);
            break;
        case VoType::ladder:
            clip_ =
                anyOf(getListBasedOnGender(s.listVoLadderReachedMale, s.listVoLadderReachedFemale));
            startRoutine(playAfterDeley(obstacleDelay));
            return;
        case VoType::snake:
            clip_ =
                anyOf(getListBasedOnGender(s.listVoSnakeReachedMale, s.listVoSnakeReachedFemale));
            startRoutine(playAfterDeley(obstacleDelay));
            return;
        // Title, intro and win end here, before say, so the clip kept from the previous line is
        // not spoken again.
        default:
            return;
    }
    say();
}

Routine SnakeAndLadderVoManager::playAfterDeley(float delay) {
    co_await realSeconds(delay);
    say();
}

void SnakeAndLadderVoManager::say() {
    speech().say(clip_, Turn::interrupt, object());
}

}  // namespace Nimbrook
