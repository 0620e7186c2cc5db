// The first lesson of a swipe-sorting game, on the hand that shows it. For each of the first three
// items a dashed line pulses toward the item's container and the hand flicks that way, after a
// narration before the first one. At the fourth item the lesson is over: it says "your turn",
// counts as seen, and goes, taking its lines and overlays with it. The child makes every throw.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class SfxManager;

class TutorialController : public Component {
public:
    struct Setup {
        // Shown while the hand demonstrates, hidden with the lines.
        Handle<Object> maskHand;
        Handle<Object> mask;
        Handle<Object> fade;
        Handle<SfxManager> sfxManager;
        // Toward the left, centre and right.
        std::vector<Handle<Object>> listOfDashedLines;
        // Added to the number that the game gives, to name the container to point at.
        int containerNumberShift = 0;
        // From the end of the lesson to its "your turn".
        float yourTurnDelay = 0.7f;
        // How far from x = 0 a container still takes the centre line; none but 0 itself if 0.
        float centreBand = 0;
    };

    explicit TutorialController(Setup setup) : setup_(std::move(setup)) {}

    // For the item just shown: the number of its container, whose name is "container" and that
    // number once shifted.
    void initTutorial(std::vector<Handle<Object>> listContainers, int itemNumber);
    void showHand();
    void hideHand();
    void hideDashedlines();
    // Puts the game's containers away and ends the lesson at once.
    void startGame_();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void startTutorial();
    void showDashedLine();
    void startSwipe();

    Setup setup_;
    std::vector<Handle<Object>> listContainers_;
    Vec2 handDefPos_;
    Handle<Object> activeContainer_;
    Handle<Object> activeDashedLine_;
    int itemNumber_ = 0;
    int tutorialsShowed_ = 0;
    bool isMusicStarted_ = false;
};

}  // namespace Nimbrook
