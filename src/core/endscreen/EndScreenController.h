// The screen that every game ends on: the child's avatar takes the result, and two buttons offer
// the next game or this one again. The hub opens it by switching its object on.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class EndScreenController : public Component {
public:
    struct Setup {
        // The button that is shown for the next game.
        Handle<Object> btnHome;
        Handle<Object> btnReplay;
        // These two are wired but never shown.
        Handle<Object> btnNext;
        Handle<Object> btnPrev;
        // The avatar goes in here, with its feet on the origin and about 660 canvas units tall.
        Handle<Object> character;
        // The panel behind the buttons.
        Handle<Object> rect;
        Handle<Object> mask;
    };

    explicit EndScreenController(Setup parts) : parts(parts) {}

    const Setup parts;
    // Draws the active profile's whole figure, idle, with or without the cooking hat.
    Callback<bool> loadAvatar;
    // Plays its "yes" or its "no", and goes back to idle.
    Callback<bool> playReaction;
    // At each opening, with whether the game was won.
    Event<bool> onOpened;

    // The ways out. The first to be taken is the only one.
    void onNextClicked();
    void onReplayClicked();
    void onPrevClicked();
    void onHomeClicked();

    void OnStarted() override;
    void OnEnabled() override;

private:
    void playResult(bool isWon);
    Routine playEndScreenMusicAfterDelay(bool isWon);
    Routine loadCharacter();
    void showButtons();

    bool beginLeaving();
    Tween hideCharacter();
    Routine goToNextGame();
    Routine replay();
    Routine goToPreviousGame();
    Routine leaveGame();
    Routine closeUnderOverlay();
    void hideEndScreen();
    void close();
    void yieldToOverlay();

    RunningRoutine entrance_;
    bool leaving_ = false;
    // Tells the screen changes that start here from those of others.
    bool ownsOverlay_ = false;
};

}  // namespace Nimbrook
