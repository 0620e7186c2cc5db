/*
 * Steps through the pictures of one named sequence at a time, by the time elapsed since it began.
 * The picture is worked out afresh from that time at each update, so a long frame skips pictures
 * instead of slowing the sequence.
 */
#include "platform/animation/FlipBook.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace Nimbrook {

void FlipBook::play(const std::string& name) {
    if (!setup_.sequences.contains(name)) return;
    // Set before show, which looks the sequence up by this name and would throw for an unknown
    // one.
    playing_ = name;
    elapsed_ = 0;
    show(0);
}

void FlipBook::OnCreated() {
    if (!setup_.first.empty()) play(setup_.first);
}

void FlipBook::OnUpdate() {
    const auto found = setup_.sequences.find(playing_);
    if (found == setup_.sequences.end()) return;
    const Sequence& sequence = found->second;
    if (sequence.pictures.empty() || sequence.secondsEach <= 0) return;
    elapsed_ += Time::delta();
    const auto step = static_cast<std::size_t>(elapsed_ / sequence.secondsEach);
    const std::size_t count = sequence.pictures.size();
    // Two pictures of 0.2 seconds with 3 rounds are done at step 6, after 1.2 seconds. A sequence
    // that names itself as next stays on its last picture.
    if (sequence.rounds > 0 && step >= count * static_cast<std::size_t>(sequence.rounds)) {
        if (!sequence.next.empty() && sequence.next != playing_) {
            play(sequence.next);
        } else {
            show(count - 1);
        }
        return;
    }
    show(step % count);
}

void FlipBook::show(std::size_t index) {
    const Sequence& sequence = setup_.sequences.at(playing_);
    if (index >= sequence.pictures.size()) return;
    shown_ = index;
    if (auto sprite = object().get<Sprite>()) sprite->picture = sequence.pictures[index];
}

}  // namespace Nimbrook
