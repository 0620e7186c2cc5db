// The gate before the parents' section: three numbers written as words, which a grown-up types on
// a keypad of digits. Three right presses open the section; a wrong answer shakes the panel and
// closes the gate, and so does the close button. Every showing asks a new question.
//
// The gate's object has to be active when its scene is built, for it registers itself with the hub
// as it starts, and then switches itself off. `openParentsGate` shows it again.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class Button;
class Text;

class PinCodeParentsController : public Component {
public:
    using OnHidePincodeScreen = Callback<>;

    struct Setup {
        Handle<Button> btnClose;
        // The key at position j enters the word at position j.
        std::vector<Handle<Button>> listBtnsNumbers;
        Handle<Text> txtNumbers;
        // One for each press that the answer takes.
        std::vector<Handle<Text>> listUserInputTxt;
        // What grows in and shrinks away.
        Handle<Object> popup;
        Handle<Object> mask;
        // What shakes at a wrong answer.
        Handle<Object> container;
        // What a right answer does in place of opening the parents' section.
        std::function<void()> onRight;
        // Registers with the hub as the parents' gate, and hides itself once it has started, as
        // the parents' gate does; another gate starts hidden.
        bool isParentsGate = true;
    };

    static constexpr int wordsAsked = 3;

    explicit PinCodeParentsController(Setup setup) : setup_(std::move(setup)) {}

    // Called when the gate closes without opening the section.
    void onHidePincodeScreenHandler(OnHidePincodeScreen handler) {
        onHidePincode = std::move(handler);
    }
    void onNumberClicked(int number);
    void onCloseClicked();
    // The word for a drawn index; those past the last word give the last.
    const std::string& getNumber(int index) const;

    OnHidePincodeScreen onHidePincode;
    std::vector<std::string> listNumbers;
    std::string fullNum;
    std::string num;
    int keypressedCount = 0;
    bool canInteract = false;

    void OnEnabled() override;
    void OnStarted() override;

private:
    void prepare();
    void checkCode();
    void onCorrect();
    void onInCorrect();
    void hideScreen();
    void shrink(std::function<void()> then);

    Setup setup_;
};

// Shows the gate of the current scene, if it has one; `onHidden` runs if it closes without
// opening the section.
void openParentsGate(Owner owner, std::function<void()> onHidden);

}  // namespace Nimbrook
