// The strip of small game pictures at the foot of the games wheel. A picture jumps the wheel to
// its game; a toggle slides the strip down, leaving only its line, and up again.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Controls.h"

namespace Nimbrook {

class GameSectionRotator;

class QuickNavigationController : public Component {
public:
    struct Setup {
        Handle<GameSectionRotator> gameSectionRotator;
        // Lays the pictures out.
        Handle<Object> container;
        // Around the container, if it scrolls: it starts at the first picture, on the right.
        Handle<ScrollView> scroll;
        // A button with a QuickNavigationLoadImageController.
        Template btnGamePref;
        // One for each game, in the order in which the wheel is built.
        std::vector<Picture> listGamesSpr;
        // The toggle's picture while the strip is shown, and while it is hidden.
        Picture showSpr, hideSpr;
        Handle<Object> btnShowHideNavigation;
        // The strip's ground, and the line that stays in sight when it is hidden.
        Handle<Object> bg, line;
    };

    static constexpr float slideSeconds = 0.55f;

    explicit QuickNavigationController(Setup setup) : setup_(std::move(setup)) {}

    // A press began on the toggle: the release must not open the centred game.
    void onQuickNavShowHidePress();
    // Kills any slide under way, or waiting, and slides from where the strip stands.
    void showHideButtonsState(bool show, bool animate, float delay);

    bool getIsNavigationShow() const { return isShowing; }
    bool getIsOnQuickNavigation() const { return isOnQuickNavigation; }
    void setIsOnQuickNavigation(bool on) { isOnQuickNavigation = on; }
    bool getIsClickOnShowHideButton() const { return isClickOnShowHideButton; }
    // The strip's share of the screen's height.
    float height() const;

    std::vector<Handle<Object>> listButtons;
    // For picture k, the wheel's index of its game.
    std::vector<int> listIndexesTmp;
    // The wheel keeps this up to date: the pointer was last seen over the strip.
    bool isOnQuickNavigation = false;
    float showPosY = 0, hidePosY = 0;
    bool isShowing = false;
    bool isAnimating = false;
    bool isClickOnShowHideButton = false;

    void OnStarted() override;

private:
    Routine addButton(int index);
    void onShowHideBtnClicked();
    void onButtonClicked(int index);

    Setup setup_;
};

// On the toggle: tells the strip of a press.
class QuickNavigationButtonController : public Component {
public:
    Handle<QuickNavigationController> navigationController;

    void OnStarted() override;
    void OnPressed() override;
};

// On each picture button: its picture and the wheel's index of its game.
class QuickNavigationLoadImageController : public Component {
public:
    void loadImage(Picture picture);
    void setButtonIndex(int index) { buttonIndex = index; }
    int getButtonIndex() const { return buttonIndex; }

    int buttonIndex = 0;
    Handle<Image> img;

    void OnCreated() override { img = object().get<Image>(); }
};

// The wheel's order of templates k: 0, then from the last back to 1.
std::vector<int> wheelOrder(int count);

}  // namespace Nimbrook
