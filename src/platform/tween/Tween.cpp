/*
 * Gives callers handles to the tweens that the player owns. Each setter writes into the player's
 * record through the handle and returns the handle again, so calls can be chained, and the
 * functions by id look the records up in the player. Nothing moves here: the settings take effect
 * when the player next advances the tween.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Services.h"

namespace Nimbrook {
namespace {

using Playing = TweenPlayer::Playing;

Playing* playing(const Handle<Tracked>& record) {
    // Null once the record is gone, so callers test the handle or the result first.
    return static_cast<Playing*>(record.get());
}

template <class Value>
void set(const Handle<Tracked>& record, Value Playing::*member, Value value) {
    // Without a record the value is dropped, which lets a chain run on a tween that has ended or
    // never was.
    if (auto* tween = playing(record)) tween->*member = std::move(value);
}

}  // namespace

Tween Tween::ease(Ease ease) const {
    set(record_, &Playing::ease, ease);
    return *this;
}

Tween Tween::delay(float seconds) const {
    set(record_, &Playing::delay, std::max(seconds, 0.f));
    return *this;
}

Tween Tween::loops(int legs, Loop kind) const {
    set(record_, &Playing::legs, legs);
    set(record_, &Playing::loop, kind);
    return *this;
}

Tween Tween::rests(float seconds) const {
    set(record_, &Playing::rest, std::max(seconds, 0.f));
    return *this;
}

Tween Tween::id(std::string id) const {
    set(record_, &Playing::id, std::move(id));
    return *this;
}

Tween Tween::realTime() const {
    set(record_, &Playing::realTime, true);
    return *this;
}

Tween Tween::ambient() const {
    set(record_, &Playing::ambient, true);
    return *this;
}

Tween Tween::onStart(Owner owner, std::function<void()> handler) const {
    set(record_, &Playing::onStart, {owner, std::move(handler)});
    return *this;
}

Tween Tween::onUpdate(Owner owner, std::function<void()> handler) const {
    set(record_, &Playing::onUpdate, {owner, std::move(handler)});
    return *this;
}

Tween Tween::onComplete(Owner owner, std::function<void()> handler) const {
    set(record_, &Playing::onComplete, {owner, std::move(handler)});
    return *this;
}

bool Tween::isRunning() const {
    // The record can outlast the tween until the player's next sweep, so its state is asked too.
    return record_ && playing(record_)->isRunning();
}

void Tween::kill() const {
    if (record_) playing(record_)->kill();
}

// A paused tween gathers no time, so it later goes on from where it stood, delay included.
void Tween::setPaused(bool paused) const {
    set(record_, &Playing::paused, paused);
}

Tween::operator Wait() const {
    // With no record left there is nothing to watch, so the routine just goes on in the next
    // frame, however the tween ended.
    if (!record_) return nextFrame();
    // The state is shared, not reached through the record, because the player erases a finished
    // tween before a waiting routine may have looked. Completion is still seen then; a tween that
    // was killed or lost its target gives abandon.
    return {[tween = *this, state = playing(record_)->state] {
        if (*state == Playing::State::completed) return Wait::Verdict::resume;
        return tween.isRunning() ? Wait::Verdict::keepWaiting : Wait::Verdict::abandon;
    }};
}

Tween Tweens::value(Owner owner, float from, float to, float seconds,
                    std::function<void(float)> apply) {
    // No property bits, so it neither takes over from other tweens of the owner nor is taken over
    // by them.
    return services().tweens.start(owner, 0, seconds, [from, to, apply = std::move(apply)] {
        return [=](float progress, unsigned) { apply(glm::mix(from, to, progress)); };
    });
}

void Tweens::kill(std::string_view id) {
    for (auto* tween : services().tweens.withId(id)) tween->kill();
}

void Tweens::setPaused(std::string_view id, bool paused) {
    for (auto* tween : services().tweens.withId(id)) tween->paused = paused;
}

bool Tweens::isRunning(std::string_view id) {
    // Paused tweens count as running.
    return !services().tweens.withId(id).empty();
}

}  // namespace Nimbrook
