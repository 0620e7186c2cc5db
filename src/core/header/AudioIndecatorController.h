// A speaker whose waves fade in one after another, once each time it is switched on.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace Nimbrook {

class AudioIndecatorController : public Component {
public:
    AudioIndecatorController(Object& mainContainer, std::vector<Handle<Object>> listWaves)
        : mainContainer_(mainContainer), listWaves_(std::move(listWaves)) {}

    void init();
    void showSpeakerIndecator();
    void hideSpeakerIndecator();

    void OnEnabled() override;
    void OnDisabled() override { hideSpeakerIndecator(); }

private:
    Handle<Object> mainContainer_;
    std::vector<Handle<Object>> listWaves_;
};

}  // namespace Nimbrook
