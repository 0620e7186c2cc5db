/*
 * Plays the home screen's music and speaks the welcome and the section names. playVO matches a
 * button's name to a clip, lets TitleVoice read it, and times the caller's callback by the clip's
 * length.
 */
#include "home/carousel/VoSfxHomeManager.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

constexpr float musicVolume = 0.35f;
constexpr auto callbackCall = "applyCallback";

}  // namespace

void VoSfxHomeManager::OnCreated() {
    audioSourceMusic = object().child("music").add<AudioSource>(
        AudioSource::Setup{.clip = clips_.music, .loop = true, .volume = musicVolume});
}

void VoSfxHomeManager::OnStarted() {
    // A new visit reads its first name even if the last visit ended on the same one.
    titles_.forget();
    onMusicChangeState();
}

void VoSfxHomeManager::onMusicChangeState() {
    applyMusicSwitch(*audioSourceMusic, true);
}

void VoSfxHomeManager::playWelcomeVO() {
    speech().say(clips_.welcome, Turn::interrupt, object());
}

const AudioClip* VoSfxHomeManager::clipOf(const std::string& buttonName) const {
    if (buttonName == "categoryAvatarsButton") return &clips_.avatar;
    if (buttonName == "categoryParentsButton") return &clips_.parents;
    if (buttonName == "categoryGamesButton") return &clips_.games;
    if (buttonName == "categorySongsButton") return &clips_.songs;
    if (buttonName == "categoryVideosButton") return &clips_.videos;
    return nullptr;
}

bool VoSfxHomeManager::playVO(const std::string& buttonName, OnAudioCompleted completed) {
    // A repeated name returns before anything is touched, so a callback still waiting from its
    // first reading stays due.
    if (buttonName == titles_.lastName()) return false;
    cancelCalls(callbackCall);
    onAudioCompleted = std::move(completed);
    const auto* clip = clipOf(buttonName);
    // An unknown name passes an empty clip, which read must refuse, because the next line uses
    // clip.
    if (!titles_.read(*this, buttonName, clip ? *clip : AudioClip())) return false;
    if (onAudioCompleted) after(clip->length(), callbackCall, [this] { onAudioCompleted(); });
    return true;
}

}  // namespace Nimbrook
