// Ready-made popups. Each is a canvas of its own, switched off until `popUpButtons` opens it.
#pragma once

#include "core/popups/PopUpController.h"

namespace Nimbrook {

// Above the scene's own interface, below the header, so that back stays within reach.
inline constexpr int scenePopupOrder = sceneCanvasOrder + 100;
// On the lower edge of a card.
inline constexpr Vec2 cardButtonPosition{0, -420};

struct Popup {
    PopUpController& controller;
    // Fills the screen and is revealed by the growing circle. Build the popup's looks in here.
    Object& content;

    // A round button that pops in after those added before it.
    Object& addButton(std::string name, Picture picture, Vec2 position) const;
    // One of the sheet `notice`, with a text on its lower half. Gives the text's object.
    Object& addCard(Picture card, std::string text) const;
};

// An empty one, with a plain backdrop.
Popup addPopup(Object& parent, std::string name, int order = scenePopupOrder);
// Its button loads the current screen again.
PopUpController& addConnectionLostPopup(Object& parent, int order = scenePopupOrder);
// Opens by itself when the returned object is switched on.
Object& addOneHourUsePopup(Object& parent, int order = scenePopupOrder);

}  // namespace Nimbrook
