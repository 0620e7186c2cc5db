/*
 * Keeps the time of all voices itself and passes changes on to the card, if there is one, without
 * asking it anything back. A voice goes from play, perhaps through a delay, to begin, which
 * records it and starts it on the card; advance then moves its position until it reaches the
 * length. voices_ holds it for just that time, so a number not found there has ended and is
 * ignored.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/SoundCard.h"
#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

// Bounds started_ and events_ each, as nothing here makes sure that they are ever taken.
constexpr std::size_t startedNamesKept = 1000;
// Keeps a pitch of 0 or below moving forwards, so that a voice still reaches its end.
constexpr float lowestPitch = 0.01f;

}  // namespace

Mixer::Mixer(bool useSoundCard) : card_(useSoundCard ? std::make_unique<SoundCard>() : nullptr) {}

// Stands here because the header only declares SoundCard, and unique_ptr needs the whole type to
// delete it.
Mixer::~Mixer() = default;

void Mixer::unplugCard() {
    card_.reset();
    Log::warning("the sound card is gone: the app plays on without sound");
}

Mixer::Voice Mixer::play(const AudioClip& clip, PlayOptions options) {
    const float length = clip.length();
    if (length <= 0) return 0;
    // Counting up before use keeps 0 free for none and gives no number twice.
    auto& playing = voices_[++lastVoice_] = {
        .clip = clip, .options = options, .length = length, .everLooped = options.loop};
    if (options.delay <= 0) begin(lastVoice_, playing);
    return lastVoice_;
}

void Mixer::begin(Voice voice, Playing& playing) {
    // Must be set first: note and tellCard pass over voices that have not begun.
    playing.begun = true;
    if (started_.size() == startedNamesKept) started_.erase(started_.begin());
    started_.push_back(playing.clip.name());
    note(playing, false);
    tellCard(voice, playing, true);
}

void Mixer::note(const Playing& playing, bool ended) {
    if (!playing.begun) return;
    if (events_.size() == startedNamesKept) events_.erase(events_.begin());
    events_.push_back({.clip = playing.clip.name(), .ended = ended});
}

void Mixer::tellCard(Voice voice, const Playing& playing, bool starting) {
    if (!card_ || !playing.begun) return;
    const SoundCard::Controls controls{.volume = std::clamp(playing.options.volume, 0.0f, 1.0f),
                                       .pitch = std::max(playing.options.pitch, lowestPitch),
                                       .loop = playing.options.loop,
                                       .paused = playing.paused || allPaused_};
    if (starting) {
        card_->start(voice, playing.clip.file(), controls);
    } else {
        card_->adjust(voice, controls);
    }
}

void Mixer::stop(Voice voice) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    note(found->second, true);
    voices_.erase(found);
    if (card_) card_->stop(voice);
}

template <class Change>
void Mixer::change(Voice voice, Change apply) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    apply(found->second);
    // For a delayed voice this tells the card nothing; begin later sends the options as they are
    // by then.
    tellCard(voice, found->second);
}

void Mixer::setVolume(Voice voice, float volume) {
    change(voice, [&](Playing& playing) { playing.options.volume = volume; });
}

void Mixer::setPitch(Voice voice, float pitch) {
    change(voice, [&](Playing& playing) { playing.options.pitch = pitch; });
}

void Mixer::setLoop(Voice voice, bool loop) {
    change(voice, [&](Playing& playing) {
        playing.options.loop = loop;
        // Stays true after the loop is switched off, as the card may still hold samples of another
        // round.
        playing.everLooped |= loop;
    });
}

void Mixer::setPaused(Voice voice, bool paused) {
    change(voice, [&](Playing& playing) { playing.paused = paused; });
}

bool Mixer::isPlaying(Voice voice) const {
    return voices_.contains(voice);
}

float Mixer::position(Voice voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? 0 : static_cast<float>(found->second.position);
}

void Mixer::setAllPaused(bool paused) {
    allPaused_ = paused;
    for (const auto& [voice, playing] : voices_) tellCard(voice, playing);
}

void Mixer::setMasterVolume(float volume) {
    if (card_) card_->setMasterVolume(std::clamp(volume, 0.0f, 1.0f));
}

void Mixer::advance(float realSeconds) {
    if (allPaused_) return;
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        const bool goesOn = advance(entry->first, entry->second, realSeconds);
        entry = goesOn ? std::next(entry) : voices_.erase(entry);
    }
}

bool Mixer::advance(Voice voice, Playing& playing, double seconds) {
    if (playing.paused) return true;
    if (!playing.begun) {
        playing.options.delay -= static_cast<float>(seconds);
        if (playing.options.delay > 0) return true;
        // A delay of 0.1 and a step of 0.25 leave -0.15, so the clip begins 0.15 seconds in and
        // loses no time.
        seconds = -playing.options.delay;
        begin(voice, playing);
    }
    playing.position += seconds * std::max(playing.options.pitch, lowestPitch);
    // Kept below the length, so a looping voice does not end by itself: 2.5 in a clip of 2 becomes
    // 0.5.
    if (playing.options.loop) playing.position = std::fmod(playing.position, playing.length);
    if (playing.position < playing.length) return true;
    note(playing, true);
    // The card runs a little behind, so it is left to finish the last syllable. A loop is cut, as
    // the card may already have read into its next round.
    if (card_ && playing.everLooped) card_->stop(voice);
    return false;
}

std::vector<std::string> Mixer::takeStarted() {
    return std::exchange(started_, {});
}

std::vector<ClipEvent> Mixer::takeEvents() {
    return std::exchange(events_, {});
}

std::vector<std::string> Mixer::sounding() const {
    std::vector<std::string> names;
    if (allPaused_) return names;
    for (const auto& [voice, playing] : voices_) {
        // The master volume is not counted here.
        if (playing.begun && !playing.paused && playing.options.volume > 0) {
            names.push_back(playing.clip.name());
        }
    }
    return names;
}

}  // namespace Nimbrook
