// The rounds of the baby's day. In each round the baby shows a need, the child first chooses the
// matching need button and then carries it out with the need's item, and the baby answers. What a
// round shows is the scene's: lists of effects that the round runs at its start and end and when it
// judges an answer. The rules below only decide when each list runs.
#pragma once

#include <vector>

#include "games/care/kit/CareKit.h"

namespace Nimbrook::BabyCare {

enum class ScenarioType { None, Sleep, Play, Eat, Diper, Bath, Any };
// What the child answered; 1 to 5 are the needs of the same name.
enum class InputType { None, Sleep, Play, Eat, Diper, Bath };

constexpr ScenarioType needOf(InputType input) {
    return static_cast<ScenarioType>(input);
}

using Care::Effects;
using Care::runAll;

struct Scenario {
    ScenarioType type = ScenarioType::None;
    // From the last right answer (and its short pause) to the end actions.
    float endWait = 1;
    // From the end actions to the next round.
    float switchDelay = 1;
    Effects startActions, endActions;
    Effects correctFirst, wrongFirst, correctSecond, wrongSecond;
};

class ScenarioManager : public Component {
public:
    struct Setup {
        std::vector<Scenario> scenarios;
        // The rounds handed out: one more than this are played, for the check runs first.
        int totalSelectionCount = 4;
        // Starts the goodbye line and gives its length.
        std::function<float()> endVoice;
        float firstWaitMin = 5, firstWaitMax = 7;
    };

    explicit ScenarioManager(Setup setup) : setup_(std::move(setup)) {}

    static Handle<ScenarioManager> Instance();

    // Every input hands its answer over here. The newest one that is not yet judged wins.
    void SubmitPlayerInput(InputType input);
    // The validator's copy of the last answer, cleared a moment after each right one.
    InputType submittedInput() const { return validatorInput_; }
    ScenarioType GetCorrectScenarioType() const;
    bool isWaitingForFirstAnswer() const { return awaitingFirst_; }
    int roundsPlayed() const { return scenarioCounter_; }

    void OnStarted() override;

private:
    Routine GameLoop();
    Routine ShowEndScreen();
    bool CanLoopScenarios() const { return setup_.totalSelectionCount >= scenarioCounter_; }
    void SelectScenario();
    void InitializeSelectedScenarioOnAnyState();
    void ValidatePlayerAnswer();
    void ResetValidator();
    const Scenario* firstOfType(ScenarioType type) const;

    Setup setup_;
    const Scenario* selected_ = nullptr;
    int scenarioCounter_ = 0;
    InputType handlerInput_ = InputType::None;
    InputType validatorInput_ = InputType::None;
    bool isAnswerCorrect_ = false;
    bool awaitingFirst_ = false;
};

}  // namespace Nimbrook::BabyCare
