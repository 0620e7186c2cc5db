/*
 * Runs the first visit's lesson and the spoken hints of later visits as routines that wait on one
 * another through shared lists. OnStarted settles which of the two applies. StartTutorial draws
 * the steps in random order, starts StartStep for each and waits until SubmitTutorialFinish has
 * put that step's type into finished_. SubmitPlayerChoice feeds choices_, which keeps a chosen
 * need out of the hints and holds them back for a while.
 */
#include "games/care/babycare/BabyCareTutorial.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/sound/Speech.h"
#include "games/care/babycare/BabyCareParts.h"
#include "platform/Runtime.h"

namespace Nimbrook::BabyCare {

// --- The voice

float BabyCareVoiceController::PlayEndScreenVoice() {
    // The goodbye has to be started first, since the length is read from the last line.
    PlayAudio(end);
    return lastLine().length();
}

// --- The tutorial and the hints

Handle<BabyTutorialController> BabyTutorialController::Instance() {
    return instanceOf<BabyTutorialController>();
}

void BabyTutorialController::OnStarted() {
    // Read once here. Finishing the lesson sets the hub's flag but leaves canPlayTutorial_ true,
    // so hints stay off for the rest of that visit.
    canPlayTutorial_ = AppManager::instance && !hub().getTutorialSeen();
    after(setup_.startDelay, "StartTutorialWithDelay", [this] {
        Log::info("Can play tutorial {}", canPlayTutorial_);
        if (canPlayTutorial_) startRoutine(StartTutorial());
    });
}

bool BabyTutorialController::IsStepDone(TutorialStepType type) const {
    return std::ranges::count(finished_, type) > 0;
}

Routine BabyTutorialController::StartTutorial() {
    Log::info("<b>Starting the Random tutorial</b>");
    // Each pass adds one type to history_, so the loop ends when the two sizes meet. The types in
    // setup_.steps must differ: with a repeated type the redraw below would run out of picks and
    // never end.
    while (history_.size() < setup_.steps.size()) {
        // The next hand waits for the next round: a button shown while the last need's end still
        // plays would take a press that the round never sees.
        co_await until([] {
            const auto manager = ScenarioManager::Instance();
            return manager && manager->isWaitingForFirstAnswer();
        });
        std::size_t index = 0;
        do {
            index =
                static_cast<std::size_t>(Random::range(0, static_cast<int>(setup_.steps.size())));
        } while (std::ranges::count(history_, setup_.steps[index].type) > 0);
        const TutorialStepType type = setup_.steps[index].type;
        history_.push_back(type);
        Log::info("Selected step is {}", static_cast<int>(type));
        startRoutine(StartStep(index));
        // Waits for the need to be reported done, not for StartStep to return, so a last
        // transition delay may still be running when the next step is drawn.
        co_await until([this, type] { return IsStepDone(type); });
    }
    // Reached after the last step is done, so leaving halfway does not mark the lesson as seen
    // here.
    if (AppManager::instance) hub().setTutorialSeen(true);
}

Routine BabyTutorialController::StartStep(std::size_t index) {
    Log::info("<b>Starting the step</b>");
    const auto& actions = setup_.steps[index].actions;
    for (std::size_t step = 0; step < actions.size(); ++step) {
        const TutorialAction& action = actions[step];
        Log::info("running tutorial action at index {}", step);
        if (action.run) action.run();
        co_await seconds(action.duration);
        if (action.input != InputType::None) {
            // The wanted button is opened after the action's duration has passed, so the child
            // first sees and hears what to do.
            if (auto chains = NeedChains::Instance()) chains->ActivateInputByType(action.input);
            const InputType wanted = action.input;
            co_await until([wanted] {
                auto manager = ScenarioManager::Instance();
                return manager && manager->submittedInput() == wanted;
            });
            Log::info("Valid player reseponse detected");
        }
        co_await seconds(action.transitionDelay);
    }
}

void BabyTutorialController::SubmitTutorialFinish(TutorialStepType type) {
    if (!IsStepDone(type)) finished_.push_back(type);
}

void BabyTutorialController::PlayRandomHint() {
    Log::info("<b>trying to play random hit, is tutorial active {} , Ignore hint by click {} </b>",
              canPlayTutorial_, ignoreHintByClick_);
    // With five needs chosen the draw below, which gives 1 to 5, would find nothing left and loop
    // for ever.
    if (canPlayTutorial_ || choices_.size() >= 5 || ignoreHintByClick_) return;
    int hint = 0;
    do {
        hint = Random::range(1, 6);
    } while (std::ranges::count(choices_, static_cast<ScenarioType>(hint)) > 0);
    hint_ = startRoutine(PlayHintSound(hint));
}

Routine BabyTutorialController::PlayHintSound(int hintIndex) {
    co_await seconds(setup_.hintDelay);
    if (ignoreHintByClick_) co_return;
    // Hints count from 1 and the list from 0: hint 5 reads entry 4. A list too short for the hint
    // leaves it unsaid.
    const auto index = static_cast<std::size_t>(hintIndex - 1);
    if (index < setup_.hints.size()) speech().say(setup_.hints[index], Turn::interrupt, object());
}

void BabyTutorialController::SubmitPlayerChoice(ScenarioType need) {
    // A need chosen before returns here, so it neither cuts off a hint nor starts another six
    // seconds of quiet.
    if (std::ranges::count(choices_, need) > 0) return;
    choices_.push_back(need);
    ignoreHintByClick_ = true;
    // A hint that waits or is being said is cut off.
    hint_.stop();
    speech().hush(object());
    after(6, "ResetIgnoreHint", [this] { ignoreHintByClick_ = false; });
}

}  // namespace Nimbrook::BabyCare
