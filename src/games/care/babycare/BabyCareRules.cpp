/*
 * Runs the rounds as one coroutine that sleeps until an answer arrives. SubmitPlayerInput stores
 * each answer twice: the handler's copy wakes GameLoop and is cleared once the answer is judged,
 * while the validator's copy is the one compared with the round's need. A round starts on the
 * scenario of type Any, and the first answer swaps it for the scenario of the need that the child
 * chose, so the second answer must carry that same need. ShowEndScreen follows the last round.
 */
#include "games/care/babycare/BabyCareRules.h"

#include "core/AppManager.h"
#include "games/care/babycare/BabyAnalyticsTracker.h"
#include "platform/Runtime.h"

namespace Nimbrook::BabyCare {

Handle<ScenarioManager> ScenarioManager::Instance() {
    return instanceOf<ScenarioManager>();
}

void ScenarioManager::SubmitPlayerInput(InputType input) {
    handlerInput_ = input;
    validatorInput_ = input;
}

ScenarioType ScenarioManager::GetCorrectScenarioType() const {
    return selected_ ? selected_->type : ScenarioType::None;
}

void ScenarioManager::OnStarted() {
    if (AppManager::instance) hub().showProgressBar(5, false, false);
    startRoutine(GameLoop());
}

const Scenario* ScenarioManager::firstOfType(ScenarioType type) const {
    for (const auto& scenario : setup_.scenarios) {
        if (scenario.type == type) return &scenario;
    }
    return nullptr;
}

// selected_ points into setup_.scenarios, so that list must not change while rounds run. It needs
// an entry of type Any, because GameLoop reads selected_ right after this call.
void ScenarioManager::SelectScenario() {
    ++scenarioCounter_;
    if (const auto* scenario = firstOfType(ScenarioType::Any)) selected_ = scenario;
}

void ScenarioManager::InitializeSelectedScenarioOnAnyState() {
    if (GetCorrectScenarioType() != ScenarioType::Any) return;
    if (const auto* scenario = firstOfType(needOf(handlerInput_))) selected_ = scenario;
}

void ScenarioManager::ValidatePlayerAnswer() {
    const ScenarioType expected = GetCorrectScenarioType();
    isAnswerCorrect_ = expected != ScenarioType::None && expected != ScenarioType::Any &&
                       expected == needOf(validatorInput_);
}

void ScenarioManager::ResetValidator() {
    validatorInput_ = InputType::None;
    isAnswerCorrect_ = false;
}

Routine ScenarioManager::GameLoop() {
    co_await seconds(Random::between(setup_.firstWaitMin, setup_.firstWaitMax));
    if (auto tracker = BabyAnalyticsTracker::Instance()) tracker->isStarted = 1;
    // With totalSelectionCount 4 the counter passes this check at 0, 1, 2, 3 and 4, which gives
    // five rounds, as many as the progress bar has steps.
    while (CanLoopScenarios()) {
        SelectScenario();
        runAll(selected_->startActions);

        awaitingFirst_ = true;
        do {
            co_await until([this] { return handlerInput_ != InputType::None; });
            // Has to come before the judging, since Any itself never counts as right.
            InitializeSelectedScenarioOnAnyState();
            ValidatePlayerAnswer();
            runAll(isAnswerCorrect_ ? selected_->correctFirst : selected_->wrongFirst);
            // Cleared after the effects, so an answer that one of them submits is dropped.
            handlerInput_ = InputType::None;
        } while (!isAnswerCorrect_);
        awaitingFirst_ = false;
        co_await seconds(0.1f);
        ResetValidator();

        do {
            co_await until([this] { return handlerInput_ != InputType::None; });
            ValidatePlayerAnswer();
            Log::info("{}", isAnswerCorrect_ ? "Showing Second Correct FeedBack"
                                             : "Showing Second wrong FeedBack");
            runAll(isAnswerCorrect_ ? selected_->correctSecond : selected_->wrongSecond);
            handlerInput_ = InputType::None;
        } while (!isAnswerCorrect_);
        co_await seconds(0.1f);
        ResetValidator();
        if (AppManager::instance) hub().addStepProgressbar(true);

        co_await seconds(selected_->endWait);
        Log::info("Running end actions");
        runAll(selected_->endActions);
        co_await seconds(selected_->switchDelay);
    }
    if (auto tracker = BabyAnalyticsTracker::Instance()) tracker->isCompleted = 1;
    startRoutine(ShowEndScreen());
}

Routine ScenarioManager::ShowEndScreen() {
    const float length = setup_.endVoice ? setup_.endVoice() : 0;
    co_await seconds(length);
    if (AppManager::instance) hub().endGame(true, 1);
}

}  // namespace Nimbrook::BabyCare
