/*
 * Builds the settings popup, switched off, as a shade over the whole screen with a panel on top.
 * The panel holds the switches and the buttons for rating, reset and back, put together by small
 * helpers. Behaviour comes from the components added along the way, with SettingsController on the
 * canvas itself, so that switching the canvas on or off opens or closes the settings.
 */
#include "core/settings/SettingsPopup.h"

#include "core/Look.h"
#include "core/settings/MuteAppController.h"
#include "core/settings/RateAppController.h"
#include "core/settings/ToggleComponentController.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

Object& addPanel(Object& popup, std::string name, std::string title) {
    auto& panel = popup.child(std::move(name)).at(0, -30).sized(1180, 760).image("ui/panel");
    auto& banner = panel.child("banner").anchored(Anchor::top).sized(560, 160).image("ui/banner");
    banner.child("title").at(0, 2).text(std::move(title), 72, Palette::ink);
    return panel;
}

// The kind names the object and its pictures: "sound" gives soundComponent, settings/sound-on and
// settings/sound-off.
Object& addSwitch(Object& panel, const std::string& kind, float x, std::string label) {
    auto& widget = panel.child(kind + "Component").at(x, 110);
    auto& on = widget.child("btnOn").image("settings/" + kind + "-on").button();
    auto& off = widget.child("btnOff").image("settings/" + kind + "-off").button().inactive();
    widget.child("label").at(0, -175).text(std::move(label), 46, Palette::ink);
    widget.add<ToggleComponentController>(on, off);
    return widget;
}

void addSwitches(Object& panel) {
    std::vector<Handle<Button>> underMasterMute;
    for (auto* widget :
         {&addSwitch(panel, "sound", 340, "الْمُؤَثِّرَات"), &addSwitch(panel, "music", 0, "الْمُوسِيقَى")}) {
        // btnOff is built inactive, so the search has to include inactive objects; the two
        // switches then give four buttons. Otherwise the off buttons would stay usable under the
        // master mute.
        for (const auto& button : widget->getAllInChildren<Button>(Search::includeInactive)) {
            button->unusableOpacity = 0.3f;
            underMasterMute.push_back(button);
        }
    }
    // Built after the other two because it needs their buttons. Its own are left out of the list,
    // so the mute can still be lifted.
    addSwitch(panel, "mute", -340, "كُلُّ الْأَصْوَات").add<MuteAppController>(underMasterMute);
}

Object& addWideButton(Object& panel, std::string name, Picture picture, float x,
                      std::string label) {
    auto& button = panel.child(std::move(name)).at(x, -240).image(picture).button();
    button.child("label").at(-48, 0).text(std::move(label), 46, Palette::white);
    return button;
}

}  // namespace

SettingsController& addSettingsPopup(Object& parent) {
    auto& popup = parent.canvas("settingsScreen", CanvasOrder::settings).inactive();
    // Touchable, so that presses beside the panel end here and do not reach the screen beneath.
    popup.child("shade").stretched().fill(Color::rgb(0x45207C, 0.8f)).touchable();

    auto& panel = addPanel(popup, "settingsPanel", "الْإِعْدَادَات");
    addSwitches(panel);
    addWideButton(panel, "btnRate", "settings/rate", 255, "قَيِّمِ التَّطْبِيق").add<RateAppController>();
    auto& reset = addWideButton(panel, "btnReset", "settings/reset", -255, "مَسْحُ التَّقَدُّم");
    auto& back = panel.child("btnCloseSettings").anchored(Anchor::topLeft).at(40, -40);
    back.scaled(1.1f).image("ui/back").button();

    auto& settings = popup.add<SettingsController>({.btnBack = back});
    // The captured reference relies on the button and the settings living on the same canvas. The
    // tap does nothing until resetGate has been set on the returned controller.
    reset.get<Button>()->onClick.add(settings, [&settings] { settings.askBeforeReset(); });
    return settings;
}

}  // namespace Nimbrook
