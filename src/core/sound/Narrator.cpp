/*
 * Settles on one form of each line at the start, so until then PlayAudio() returns 0 for every id;
 * stopping goes by speaker, which is this narrator's object.
 */
#include "core/sound/Narrator.h"

#include "core/AppManager.h"

namespace Nimbrook {

void Narrator::OnStarted() {
    const bool girl = !AppManager::instance || hub().isGirl();
    chosen_.clear();
    for (const auto& line : lines_) chosen_.push_back(girl ? line.girl : line.boy);
    lines_.clear();
}

Speech::Ticket Narrator::PlayAudio(int id) {
    if (!AppManager::instance || id < 0 || id >= static_cast<int>(chosen_.size())) return 0;
    last_ = chosen_[static_cast<std::size_t>(id)];
    return speech().say(last_, turn_, object());
}

void Narrator::StopAudio() {
    speech().hush(object());
}

}  // namespace Nimbrook
