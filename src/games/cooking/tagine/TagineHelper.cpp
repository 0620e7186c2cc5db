/*
 * Counts the child's idle time frame by frame and, when patience runs out or the cook is tapped,
 * repeats the current command and brings back a fitting hand. The level controller's
 * currentCommand is the state it follows: a change there starts a new step, resets the count and
 * forgets which hints were seen. Both ways in pass through remind, which starts the count afresh
 * before anything else.
 */
#include "games/cooking/tagine/TagineHelper.h"

#include "avatar/AvatarHeadController.h"
#include "core/sound/Speech.h"
#include "games/cooking/kit/CookingClock.h"
#include "games/cooking/tagine/TagineParts.h"
#include "games/cooking/tagine/TaginePot.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

// Takes the first direct child whose name contains "hand" in lower case, so "Hand" alone doesn't
// match. With no match the handle is empty, and callers test for that.
Handle<Object> handOf(Object& button) {
    for (const auto& child : button.children()) {
        if (child->name.find("hand") != std::string::npos) return child;
    }
    return {};
}

}  // namespace

void TagineHelper::OnUpdate() {
    auto level = TagineLevelController::Instance();
    if (!level) return;
    // The flags start out empty and must match the hints before they are indexed below. At an
    // unchanged size this keeps what was recorded.
    shownForStep_.resize(setup_.hints.size());
    if (level->currentCommand != command_) {
        command_ = level->currentCommand;
        idle_ = 0;
        shownForStep_.assign(setup_.hints.size(), false);
    }
    for (std::size_t index = 0; index < setup_.hints.size(); ++index) {
        if (setup_.hints[index] && setup_.hints[index]->isActiveSelf()) shownForStep_[index] = true;
    }
    for (const auto& button : setup_.doneButtons) {
        if (button && !button->isActive()) {
            if (auto hand = handOf(*button)) hand->setActive(false);
        }
    }
    // A finger that drags is busy cooking; one that only taps may be lost.
    if (pointer().held && pointer().position != pointer().pressPosition) idle_ = 0;
    // Waiting has to be unbroken: with a patience of 9, eight idle seconds followed by speech
    // count for nothing, and the nine start again.
    if (!isWaitingOnTheChild()) {
        idle_ = 0;
        return;
    }
    idle_ += Time::delta();
    if (idle_ < setup_.patienceSeconds) return;
    remind(true);
}

void TagineHelper::OnTapped() {
    // The cook itself answers the tap with a nod.
    if (isWaitingOnTheChild()) remind(false);
}

void TagineHelper::remind(bool nod) {
    idle_ = 0;
    auto level = TagineLevelController::Instance();
    if (!level || level->currentCommand < 0) return;
    if (!speech().isSpeaking()) level->setup.commands->PlayAudio(level->currentCommand);
    if (nod && setup_.cook) setup_.cook->playYesAnimation(true);
    showNextMove();
}

bool TagineHelper::isWaitingOnTheChild() const {
    auto level = TagineLevelController::Instance();
    if (!level || level->currentCommand < 0 || speech().isSpeaking()) return false;
    // The cooking goes on by itself while the clock ticks and while the board tips.
    if (level->setup.timerClock && level->setup.timerClock->isTicking()) return false;
    // Once Food is on show, the child is waited for only while it can be dragged.
    return !level->setup.Food || !level->setup.Food->object().isActiveSelf() ||
           level->setup.Food->canDrag;
}

// An active done button comes first, then the knob, and either one ends the search. Only when
// neither applies are the hints and the cover tried, and those two can show together.
void TagineHelper::showNextMove() {
    for (const auto& button : setup_.doneButtons) {
        if (!button || !button->isActive()) continue;
        if (auto hand = handOf(*button)) hand->setActive(true);
        return;
    }
    auto level = TagineLevelController::Instance();
    auto key = level->setup.ovenKey->getInChildren<OvenKey>(Search::includeInactive);
    if (level->doneCooking && key && key->ovenOn && setup_.knobHand) {
        setup_.knobHand->setActive(true);
        return;
    }
    for (std::size_t index = 0; index < setup_.hints.size(); ++index) {
        if (shownForStep_[index] && setup_.hints[index]) setup_.hints[index]->setActive(true);
    }
    // A cover that may be moved says so itself.
    auto& cover = *level->setup.tagineCover;
    const auto collider = cover.object().get<Collider>();
    if (cover.setup.coverHandTut && collider && collider->isEnabled()) {
        cover.setup.coverHandTut->setActive(true);
    }
}

}  // namespace Nimbrook
