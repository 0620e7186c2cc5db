// A spoken line in the two forms that Arabic needs: one said to a boy, one to a girl.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace Nimbrook {

struct GenderedClip {
    GenderedClip() = default;
    // "jobs/intro" is the clips "jobs/intro-boy" and "jobs/intro-girl".
    GenderedClip(const std::string& name) : boy(name + "-boy"), girl(name + "-girl") {}
    GenderedClip(const char* name) : GenderedClip(std::string(name)) {}
    // For a line that is said to both alike.
    static GenderedClip neutral(const AudioClip& clip);

    // The one for the child who is playing now.
    const AudioClip& clip() const;
    explicit operator bool() const { return static_cast<bool>(boy); }

    AudioClip boy;
    AudioClip girl;
};

}  // namespace Nimbrook
