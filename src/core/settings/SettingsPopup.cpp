#include "core/settings/SettingsPopup.h"

#include "core/Look.h"
#include "core/settings/MuteAppController.h"
#include "core/settings/RateAppController.h"
#include "core/settings/ResetProgressController.h"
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
        for (const auto& button : widget->getAllInChildren<Button>(Search::includeInactive)) {
            button->unusableOpacity = 0.3f;
            underMasterMute.push_back(button);
        }
    }
    addSwitch(panel, "mute", -340, "كُلُّ الْأَصْوَات").add<MuteAppController>(underMasterMute);
}

Object& addWideButton(Object& panel, std::string name, Picture picture, float x,
                      std::string label) {
    auto& button = panel.child(std::move(name)).at(x, -240).image(picture).button();
    button.child("label").at(-48, 0).text(std::move(label), 46, Palette::white);
    return button;
}

Object& addResetQuestion(Object& popup) {
    auto& question = addPanel(popup, "resetQuestion", "مَسْحُ التَّقَدُّم");
    question.child("tarlo").at(-340, -130).scaled(0.8f).sprite("cast/tarlo-worried");
    auto& text = question.child("text").at(170, 70).sized(720, 320);
    text.text("سَتُمْسَحُ كُلُّ الشَّخْصِيَّاتِ وَالتَّقَدُّم،\nثُمَّ يُغْلَقُ التَّطْبِيق.\nهَلْ نُتَابِع؟", 50, Palette::ink);
    // The safe answer is the green one, and lies where a second tap on the reset button lands.
    addWideButton(question, "btnCancelReset", "settings/keep", -255, "لَا، رُجُوع");
    auto& confirm = addWideButton(question, "btnConfirmReset", "settings/reset", 255, "نَعَمْ، امْسَحْ");
    confirm.button(popup, [&popup] { popup.setActive(false); }).add<ResetProgressController>();
    return question;
}

}  // namespace

SettingsController& addSettingsPopup(Object& parent) {
    auto& popup = parent.canvas("settingsScreen", CanvasOrder::settings).inactive();
    popup.child("shade").stretched().fill(Color::rgb(0x45207C, 0.8f)).touchable();

    auto& panel = addPanel(popup, "settingsPanel", "الْإِعْدَادَات");
    addSwitches(panel);
    addWideButton(panel, "btnRate", "settings/rate", 255, "قَيِّمِ التَّطْبِيق").add<RateAppController>();
    auto& reset = addWideButton(panel, "btnReset", "settings/reset", -255, "مَسْحُ التَّقَدُّم");
    auto& back = panel.child("btnCloseSettings").anchored(Anchor::topLeft).at(40, -40);
    back.scaled(1.1f).image("ui/back").button();
    auto& question = addResetQuestion(popup);

    auto& settings =
        popup.add<SettingsController>({.panel = panel, .btnBack = back, .resetQuestion = question});
    const auto showsQuestion = [&settings](Object& button, bool shown) {
        button.get<Button>()->onClick.add(settings, [&settings, shown] {
            appSounds().playButtonSmallPopupSfx();
            settings.showResetQuestion(shown);
        });
    };
    showsQuestion(reset, true);
    showsQuestion(*question.find("btnCancelReset"), false);
    return settings;
}

}  // namespace Nimbrook
