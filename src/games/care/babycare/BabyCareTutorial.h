// The first visit's walk through every need, in random order: a hand shows what to do, a voice
// says it, only that need's button can be touched, and the step ends when the need is done. On
// later visits a hint may name a need that the child has not chosen yet.
#pragma once

#include "core/sound/Narrator.h"
#include "games/care/babycare/BabyCareRules.h"

namespace Nimbrook::BabyCare {

enum class TutorialStepType { Sleeping, MilkDrinking, DiperChange, Playing, BathTaking };

struct TutorialAction {
    // None for one that waits for nothing.
    InputType input = InputType::None;
    float duration = 0;
    float transitionDelay = 0;
    std::function<void()> run;
};

struct TutorialStep {
    TutorialStepType type;
    std::vector<TutorialAction> actions;
};

using Care::GestureHand;

// The tutorial's lines and the goodbye, in the boy's or the girl's form.
class BabyCareVoiceController : public Narrator {
public:
    enum Line { end, sleep, play, eat, diaper, bath };
    using Narrator::Narrator;

    // Starts the goodbye and gives its length.
    float PlayEndScreenVoice();
};

class BabyTutorialController : public Component {
public:
    struct Setup {
        float hintDelay = 1;
        float startDelay = 6.5f;
        // Sleep, play, eat, diaper and bath.
        std::vector<AudioClip> hints;
        std::vector<TutorialStep> steps;
    };
    explicit BabyTutorialController(Setup setup) : setup_(std::move(setup)) {}

    static Handle<BabyTutorialController> Instance();
    // Decided when the scene starts, for the whole visit.
    bool GetIsTutorialActive() const { return canPlayTutorial_; }
    void PlayRandomHint();
    void SubmitPlayerChoice(ScenarioType need);
    void SubmitTutorialFinish(TutorialStepType type);

    void OnStarted() override;

private:
    Routine StartTutorial();
    Routine StartStep(std::size_t index);
    Routine PlayHintSound(int hintIndex);
    bool IsStepDone(TutorialStepType type) const;

    Setup setup_;
    bool canPlayTutorial_ = false;
    bool ignoreHintByClick_ = false;
    std::vector<TutorialStepType> history_;
    std::vector<TutorialStepType> finished_;
    std::vector<ScenarioType> choices_;
    RunningRoutine hint_;
};

}  // namespace Nimbrook::BabyCare
