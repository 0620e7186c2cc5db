// A popup with one OK button that asks the child to rest. It opens when its object is first on.
#pragma once

#include "platform/ui/Controls.h"

namespace Nimbrook {

class OneHourUseController : public Component {
public:
    explicit OneHourUseController(Handle<Button> btnOk) : btnOk_(btnOk) {}

    void OnStarted() override;

private:
    void onClick();

    Handle<Button> btnOk_;
};

}  // namespace Nimbrook
