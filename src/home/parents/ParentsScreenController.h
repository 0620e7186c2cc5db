// The parents' screen as it opens: its session begins, the overlay lifts, and the panel of
// episodes slides in from the right.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class ParentsScreenController : public Component {
public:
    struct Setup {
        Handle<Object> buttonsContainer;
        std::vector<Handle<Object>> listMainButtons;
    };

    explicit ParentsScreenController(Setup setup)
        : buttonsContainer(setup.buttonsContainer),
          listMainButtons(std::move(setup.listMainButtons)) {}

    void slideFromRight();
    // Pops the buttons in one after another.
    void popUpButtons();

    Handle<Object> buttonsContainer;
    std::vector<Handle<Object>> listMainButtons;

    void OnStarted() override;
};

}  // namespace Nimbrook
