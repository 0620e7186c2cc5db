/*
 * Builds the gate's popup as a tree of scene objects and hands the parts to a
 * PinCodeParentsController. addGate does all the building for both public functions, which differ
 * in the Setup they pass and in that the grown-ups' gate is switched off once built. addGate fills
 * in only the Setup's object handles, so onRight and isParentsGate reach the controller as the
 * caller gave them.
 */
#include "home/parents/ParentsGate.h"

#include "core/Look.h"
#include "platform/Runtime.h"
#include "platform/base/Format.h"

namespace Nimbrook {

namespace {

constexpr Color dimming = Color::rgb(0x4B2A82, 0.86f);
constexpr Vec2 cardSize{1320, 800};
constexpr float cardY = -40;
// The question, the answer's fields and the hint stand on the right, where reading starts.
constexpr float questionX = 330;
constexpr float keypadX = -300;
constexpr float keySize = 160;
// A key is 160 wide and about 171 tall, so this pitch leaves 18 units between columns but only
// about 7 between rows.
constexpr float keyPitch = 178;
constexpr float fieldSize = 124;
constexpr float fieldPitch = 150;
constexpr int keypadColumns = 3;
// One colour for each row. Nine keys in three columns use rows 0 to 2; a tenth key would need a
// fourth colour here.
constexpr Color keyRows[] = {Palette::purple, Palette::blue, Palette::teal};

// The index runs from 0 and the digit is one more. Index 5 gives row 1 and column 2: the blue key
// 6, at x 178 and y 0 within the keypad.
Object& addKey(Object& keypad, int index) {
    const int row = index / keypadColumns, column = index % keypadColumns;
    auto& key = keypad.child("btnNumber" + std::to_string(index + 1))
                    .at((column - 1) * keyPitch, (1 - row) * keyPitch)
                    .sized(keySize, keySize * 160 / 150)
                    .image("parents-room/key")
                    .tinted(keyRows[row])
                    .button();
    key.child("digit").at(0, 4).text(inArabicDigits(index + 1), 84, Palette::white);
    return key;
}

PinCodeParentsController& addGate(Object& parent, std::string name,
                                  PinCodeParentsController::Setup use) {
    auto& gate = parent.canvas(std::move(name), CanvasOrder::gate);
    // Stretched over the whole canvas to take the touches that miss the card.
    gate.child("shield").stretched().touchable();
    auto& mask = gate.child("mask");
    auto& circle = mask.add<Mask>(Mask::Shape::circle);
    gate.child("dimming").stretched().maskedBy(circle).fill(dimming);

    auto& popup = gate.child("popup").at(0, cardY);
    auto& card = popup.child("card").sized(cardSize.x, cardSize.y).image("ui/panel");

    auto& question = card.child("question").at(questionX, 0);
    question.child("lock").at(0, 250).scaled(0.9f).sprite("sections/lock");
    question.child("heading").at(0, 140).text("لِلْأَهْلِ فَقَطْ", 58, Palette::purple);
    auto& words = question.child("txtNumbers").at(0, 30).sized(580, 110).text("", 64, Palette::ink);
    // The words are filled in later and vary in length, so they shrink rather than leave their
    // box.
    words.get<Text>()->shrinkToFit = true;
    question.child("hint").at(0, -80).text("اِضْغَطُوا الْأَرْقَامَ بِالتَّرْتِيبِ", 36,
                                           Palette::ink.withAlpha(0.7f));
    std::vector<Handle<Text>> fields;
    for (int place = 0; place < PinCodeParentsController::wordsAsked; ++place) {
        // The first field stands at x 150 and the next at 0, so the answer fills from right to
        // left, as Arabic is read.
        auto& field = question.child("field" + std::to_string(place + 1))
                          .at((1 - place) * fieldPitch, -210)
                          .sized(fieldSize, fieldSize)
                          .image("parents-room/field");
        fields.push_back(field.child("star").at(0, 2).text("", 110, Palette::purple).get<Text>());
    }

    auto& keypad = card.child("keypad").at(keypadX, -10);
    // Kept in the order of the digits: position 0 holds key 1 and position 8 holds key 9.
    std::vector<Handle<Button>> keys;
    for (int index = 0; index < 9; ++index) keys.push_back(addKey(keypad, index).get<Button>());

    auto& close = card.child("btnClose").at(560, 300).sized(130, 137).image("ui/close").button();

    use.btnClose = close.get<Button>();
    use.listBtnsNumbers = keys;
    use.txtNumbers = words.get<Text>();
    use.listUserInputTxt = fields;
    use.popup = popup;
    use.mask = mask;
    use.container = card;
    return gate.add<PinCodeParentsController>(std::move(use));
}

}  // namespace

PinCodeParentsController& addParentsGate(Object& scene) {
    return addGate(scene, "pincode", {});
}

PinCodeParentsController& addGrownUpsGate(Object& parent, std::string name,
                                          std::function<void()> onRight) {
    auto& gate =
        addGate(parent, std::move(name), {.onRight = std::move(onRight), .isParentsGate = false});
    gate.object().setActive(false);
    return gate;
}

}  // namespace Nimbrook
