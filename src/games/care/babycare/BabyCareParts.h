// The things in the baby's home that the child answers with: the five need buttons hanging from
// the ceiling, the light switch, the rattle that is shaken, the bottle that is shaken and given,
// the diaper pile that a clean diaper is dragged from, and the soap that is rubbed on the baby.
// Each hands its answer to the rounds (BabyCareRules.h) and runs its own effects.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "games/care/babycare/BabyCareRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"

namespace Nimbrook {
class Body;
class Collider;
}  // namespace Nimbrook

namespace Nimbrook::BabyCare {

class DragItem;

// The base of every answer: its type, handed over with its feedbacks.
class InputBase : public Component {
public:
    explicit InputBase(InputType type, Effects feedbacks = {})
        : inputType(type), feedbacks(std::move(feedbacks)) {}

    InputType inputType;
    Effects feedbacks;

    void SubmitInput();
    void RunFeedback() { runAll(feedbacks); }
};

// A rope of links on hinges from the ceiling with a need button at its end. It hangs and swings,
// or is held still in its rest pose; once its need is done it is left alone.
class NeedChain : public Component {
public:
    struct Setup {
        InputType type = InputType::None;
        // The links from the top, the button last.
        std::vector<Handle<Body>> links;
        Handle<Collider> button;
    };
    explicit NeedChain(Setup setup) : setup_(std::move(setup)) {}

    bool actionCompleted = false;
    InputType type() const { return setup_.type; }
    Handle<Collider> button() const { return setup_.button; }

    // Back to the rest pose, held still; freed again after `enableDelay` unless it must hold.
    void ResetChain(float resetDelay, std::optional<float> enableDelay);
    // Lets it swing, and makes the button touchable once the child has had the tutorial.
    void ActivateChainByActivator();
    // A push, so that it swings.
    void nudge(float speed);

    void OnCreated() override;

private:
    void setHeld(bool held);
    Setup setup_;
    std::vector<Vec2> restPositions_;
    std::vector<float> restRotations_;
};

// Every need chain of the scene: marking a need as done, and letting the tutorial make one button
// alone touchable.
class NeedChains : public Component {
public:
    explicit NeedChains(std::vector<Handle<NeedChain>> chains) : chains_(std::move(chains)) {}

    static Handle<NeedChains> Instance();

    // The first chain of that need.
    void markDone(InputType type);
    // That need's button alone, or none of them for None.
    void ActivateInputByType(InputType type);
    const std::vector<Handle<NeedChain>>& chains() const { return chains_; }

private:
    std::vector<Handle<NeedChain>> chains_;
};

void markNeedDone(InputType type);

// A button tapped: a need on a chain, or the light switch, which also marks sleep as done.
class NeedButton : public InputBase {
public:
    NeedButton(InputType type, Effects feedbacks, bool isInnerSleepBtn = false)
        : InputBase(type, std::move(feedbacks)), isInnerSleepBtn_(isInnerSleepBtn) {}

    void OnCreated() override;
    void OnTapped() override;

private:
    bool isInnerSleepBtn_;
};

enum class DragDirection { None, Right, Left, Up, Down };

// The shaking of a held thing: it counts the way from one turn of the finger to the next.
struct ShakeGesture {
    bool vertical = false;
    DragDirection direction = DragDirection::None;
    DragDirection lastDirection = DragDirection::None;
    std::optional<Vec2> lastPos;
    float total = 0;

    // The distance from the last turning point, in a frame where the finger turns back.
    std::optional<float> follow(Vec2 pointer);
    void reset();
};

// The rattle, shaken from side to side until the baby laughs.
class Rattle : public InputBase {
public:
    struct Setup {
        float inputThreshold = 6;
        // At each press and release while it can still be shaken.
        Effects onShake;
        // At the first press of the visit.
        Effects oneTime;
        Effects feedbacks;
    };
    explicit Rattle(Setup setup);

    void OnCreated() override;
    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override;

private:
    void ResetToDefault();
    Setup setup_;
    ShakeGesture gesture_;
    Vec2 originalPos_;
    bool canShake_ = true;
    bool canSubmitInput_ = true;
    bool oneTimeAvailable_ = true;
};

// A spawner that a drag item hands back to when its drag ends.
class DragSpawner {
public:
    virtual ~DragSpawner() = default;
    virtual void ResetButton() = 0;
};

// What a drag item may be given to carries this tag.
inline constexpr std::string_view receiverTag = "InputReciver";

// The one thing that follows the finger onto the baby: the milk, a clean diaper.
class DragItem : public Component {
public:
    struct Setup {
        // Run when a drag of that need ends away from the baby.
        std::map<InputType, Effects> notSubmitted;
    };
    explicit DragItem(Setup setup) : setup_(std::move(setup)) {}

    void InitDragable(Picture picture, InputType input, DragSpawner* spawner, Owner owner,
                      bool canRunNotSubmit);
    bool isDragging() const { return canTrackPos_; }

    void OnCreated() override;
    void OnUpdate() override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;

private:
    void endDrag();
    Setup setup_;
    InputType inputType_ = InputType::None;
    DragSpawner* spawner_ = nullptr;
    Owner spawnerOwner_;
    Vec2 originalPos_;
    bool canTrackPos_ = false;
    bool canSubmitInput_ = false;
    bool canRunNotSubmit_ = false;
};

// The pile of clean diapers: a press takes one as the drag item.
class DiaperPile : public Component, public DragSpawner {
public:
    struct Setup {
        Picture picture;
        InputType inputType = InputType::Diper;
        Handle<DragItem> dragItem;
        Effects feedbacks;
    };
    explicit DiaperPile(Setup setup) : setup_(std::move(setup)) {}

    void OnPressed() override;
    void ResetButton() override;

private:
    Setup setup_;
};

// The bottle, shaken up and down until the milk is ready, and then given to the baby.
class Bottle : public Component, public DragSpawner {
public:
    struct Setup {
        float shakeThreshold = 0.3f;
        float inputThreshold = 5;
        // Shown while shaking, and on the drag item.
        Picture shaken;
        InputType inputType = InputType::Eat;
        Handle<DragItem> dragItem;
        Handle<Object> sparkle;
        Effects ready, onClick, onShake, onStop;
    };
    explicit Bottle(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override;
    void ResetButton() override;

private:
    void ShowBottleInput();
    Setup setup_;
    ShakeGesture gesture_;
    Vec2 originalPos_;
    Picture originalPicture_;
    bool isShakePlaying_ = false;
    bool wasBottleReady_ = false;
};

// The soap, rubbed on the baby until the bath is done. It cannot be taken in its first seconds.
class Soap : public InputBase {
public:
    struct Setup {
        float bathIncrement = 1;
        float inputThreshold = 60;
        float distanceThreshold = 2.5f;
        Handle<Object> baby;
        // Every frame of rubbing near the baby.
        Effects bubbles;
        Effects onPress;
        Effects feedbacks;
    };
    explicit Soap(Setup setup);

    void OnCreated() override;
    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override;

private:
    void ResetToDefault();
    Setup setup_;
    Vec2 originalPos_;
    float total_ = 0;
    bool canMove_ = true;
    bool optionCompleted_ = false;
};

// A loop of the source on its object that plays for the whole visit, heard only while effects are
// on.
class EffectLoop : public Component {
public:
    void OnStarted() override;
};

// The baby: breathes, and giggles when touched while it is content.
class Baby : public Component {
public:
    struct Setup {
        AudioClip giggle;
    };
    explicit Baby(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void OnUpdate() override;
    void OnTapped() override;

private:
    Setup setup_;
    Vec2 restScale_{1};
    float breath_ = 0;
    // Where the breath last showed the baby.
    std::vector<Vec2> shown_;
};

}  // namespace Nimbrook::BabyCare
