/*
 * Assembles popups from shared pieces. addPopup builds the switched-off canvas with its shield,
 * mask and content, and the Popup it returns adds buttons and a card to that content. The two
 * ready-made popups put a controller of their own on the same object as the PopUpController.
 */
#include "core/popups/Popups.h"

#include "core/Look.h"
#include "core/loading/PopupConnectionLost.h"
#include "core/popups/OneHourUseController.h"
#include "platform/Runtime.h"

namespace Nimbrook {
namespace {
constexpr Color backdrop = Color::rgb(0x4B2A82, 0.88f);
constexpr Vec2 buttonSize{196, 207};
}  // namespace

Object& Popup::addButton(std::string name, Picture picture, Vec2 position) const {
    auto& button = content.child(std::move(name)).at(position).sized(buttonSize.x, buttonSize.y);
    button.image(std::move(picture)).button();
    // The order of adding is the order of popping in. A button missing from this list would get no
    // entrance: it would neither start at scale 0 nor make its sound.
    controller.listButtons.push_back(button);
    return button;
}

Object& Popup::addCard(Picture card, std::string text) const {
    auto& panel = content.child("card").at(0, -90).sprite(std::move(card));
    auto& label =
        panel.child("text").at(0, -66).sized(900, 280).text(std::move(text), 66, Palette::ink);
    // Size 66 is thus an upper limit: a text too long for the box of 900 by 280 is set smaller.
    label.get<Text>()->shrinkToFit = true;
    return label;
}

Popup addPopup(Object& parent, std::string name, int order) {
    auto& popup = parent.canvas(std::move(name), order).inactive();
    auto& shield = popup.child("shield").stretched().touchable();
    auto& mask = popup.child("mask");
    auto& circle = mask.add<Mask>(Mask::Shape::circle);
    // Not a child of the mask, so that it has the screen's rectangle to anchor things to.
    auto& content = popup.child("content").stretched().maskedBy(circle).fill(backdrop);
    // Both members are references to parts of the scene, so the Popup itself may be a short-lived
    // local.
    return {popup.add<PopUpController>({.mask = mask, .shield = shield}), content};
}

PopUpController& addConnectionLostPopup(Object& parent, int order) {
    const Popup popup = addPopup(parent, "connectionError", order);
    popup.addCard("notice/offline", "لَا يُوجَدُ اتِّصَالٌ بِالْإِنْتَرْنِتِ\nحَاوِلُوا مَرَّةً أُخْرَى");
    auto& ok = popup.addButton("btnOk", "ui/ok", cardButtonPosition);
    popup.controller.object().add<PopupConnectionLost>(ok.get<Button>());
    return popup.controller;
}

Object& addOneHourUsePopup(Object& parent, int order) {
    const Popup popup = addPopup(parent, "oneHourUse", order);
    popup.addCard("notice/rest", "لَعِبْنَا كَثِيرًا!\nهَيَّا نَسْتَرِحْ قَلِيلًا");
    auto& ok = popup.addButton("btnOk", "ui/ok", cardButtonPosition);
    // OnStarted waits until the object is switched on and then calls popUpButtons itself, so the
    // caller gets the object here and not the controller.
    return popup.controller.object().add<OneHourUseController>(ok.get<Button>()).object();
}

}  // namespace Nimbrook
