/*
 * Says one line at a time on a single voice, with a deque of lines waiting behind it. say() first
 * lets advance() clear away a finished or orphaned line, then refuses the new one, returns the
 * ticket it already has, queues it or begins it. OnLateUpdate() repeats advance(), which is how
 * the queue moves on. The waits poll the current line, the voice and the deque, so cutting or
 * dropping a line needs no signal. A current_ with ticket 0 means that there is no line.
 */
#include "core/sound/Speech.h"

#include <algorithm>

#include "core/sound/MuteController.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook {

Speech& speech() {
    if (const auto found = instanceOf<Speech>()) return *found;
    return SceneManager::persistentRoot().child("speech").add<Speech>();
}

void Speech::OnCreated() {
    // begin() calls this too, so the voice is made only when it is missing.
    if (!voice_) voice_ = object().child("voice").add<AudioSource>();
}

Speech::Ticket Speech::say(const GenderedClip& line, Turn turn, Object& speaker,
                           LineOptions options) {
    return line ? say(line.clip(), turn, speaker, options) : 0;
}

Speech::Ticket Speech::say(const AudioClip& line, Turn turn, Object& speaker, LineOptions options) {
    if (!line || (options.isFeedback && MuteController::IsSfxMuted())) return 0;
    advance();
    // Asked for again while it is being said or waits, a line is not begun a second time: two
    // starts in quick succession are heard as two voices.
    if (const Ticket same = ticketOf(line, speaker)) return same;
    // Tickets count up from 1, which keeps 0 free for a line that is not said. A number is used up
    // even if the line is then refused by canSpeak() or ifQuiet.
    Line next{.ticket = ++lastTicket_,
              .clip = line,
              .speaker = speaker,
              .scene = SceneManager::root(),
              .outlivesScene = options.outlivesScene};
    if (!canSpeak(next)) return 0;
    switch (turn) {
        case Turn::ifQuiet:
            if (isSpeaking()) return 0;
            break;
        case Turn::queue:
            if (isSpeaking()) {
                // With ticket 7 sounding and 8 waiting, this line gets 9 and is said after 8.
                waiting_.push_back(std::move(next));
                return lastTicket_;
            }
            break;
        case Turn::interrupt:
            hush();
            break;
    }
    begin(std::move(next));
    return lastTicket_;
}

bool Speech::canSpeak(const Line& line) {
    return line.speaker && line.speaker->isActive() && (line.outlivesScene || line.scene);
}

void Speech::begin(Line line) {
    current_ = std::move(line);
    OnCreated();
    // A fade still under way would go on lowering the new line, and a finished one has left the
    // volume at 0.
    voice_->killTweens();
    voice_->volume = 1;
    voice_->play(current_.clip);
}

void Speech::hush() {
    waiting_.clear();
    current_ = {};
    if (voice_) voice_->stop();
}

void Speech::hush(const Object& speaker) {
    std::erase_if(waiting_, [&](const Line& line) { return line.speaker.get() == &speaker; });
    if (current_.speaker.get() == &speaker) {
        current_ = {};
        if (voice_) voice_->stop();
    }
    // Lines of other speakers may still wait, so the next one begins now and not at the next late
    // update.
    advance();
}

void Speech::fadeOut(const Object& speaker, float seconds) {
    if (isSounding() && current_.speaker.get() == &speaker) {
        voice_->killTweens();
        voice_->fadeTo(0, seconds);
    }
}

// Ends a line that has been said or whose speaker has gone, and starts the next one that can be.
void Speech::advance() {
    // isSounding() is already false for a line whose speaker or scene has gone, but the voice may
    // still be playing it, so it is stopped here.
    if (current_.ticket && !canSpeak(current_)) {
        current_ = {};
        if (voice_) voice_->stop();
    }
    if (isSounding()) return;
    current_ = {};
    while (!waiting_.empty()) {
        Line next = std::move(waiting_.front());
        waiting_.pop_front();
        if (!canSpeak(next)) continue;
        begin(std::move(next));
        return;
    }
}

void Speech::OnLateUpdate() {
    advance();
}

bool Speech::isSpeaking() const {
    return isSounding() || !waiting_.empty();
}

bool Speech::isSounding() const {
    return current_.ticket && canSpeak(current_) && voice_ && voice_->isPlaying();
}

AudioClip Speech::saying() const {
    return isSounding() ? current_.clip : AudioClip{};
}

Speech::Ticket Speech::ticketOf(const AudioClip& clip, const Object& speaker) const {
    const auto same = [&](const Line& line) {
        return line.clip == clip && line.speaker.get() == &speaker;
    };
    if (isSounding() && same(current_)) return current_.ticket;
    const auto waiting = std::ranges::find_if(waiting_, same);
    return waiting == waiting_.end() ? 0 : waiting->ticket;
}

bool Speech::isPending(Ticket ticket) const {
    return ticket != 0 && ((current_.ticket == ticket && isSounding()) ||
                           std::ranges::any_of(waiting_, [ticket](const Line& line) {
                               return line.ticket == ticket;
                           }));
}

Wait Speech::end(Ticket ticket) const {
    // The condition may outlive this component, so it holds a handle, and the wait ends if the
    // component is gone.
    const Handle<const Speech> self(this);
    return until([self, ticket] { return !self || !self->isPending(ticket); });
}

Wait Speech::quiet() const {
    const Handle<const Speech> self(this);
    return until([self] { return !self || !self->isSpeaking(); });
}

}  // namespace Nimbrook
