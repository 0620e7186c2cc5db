// How every wheel reads the name of the button that comes to its middle: through the app's one
// voice, in the wheel's own name, and never the same name twice in a row, so that a wheel that
// turns back and forth over one button, or springs back to it, does not say it again.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace Nimbrook {

class Component;

struct TitleReading {
    // Before the title, what the wheel was saying fades out over this time; 0 cuts it.
    float fadeSeconds = 0;
    // The title waits this long, after the fade; a reading asked for meanwhile replaces it.
    // With neither, it is said at once.
    float delay = 0;
};

class TitleVoice {
public:
    // Whether it reads the title: not for the name read last, nor for an empty title. A new
    // name, even one without a title, becomes the last one, and ends what the reader was saying.
    bool read(Component& reader, const std::string& name, const AudioClip& title,
              TitleReading reading = {});
    // Ends the title being read or waiting; the name stays the last one.
    void stop(Component& reader);
    // The next name is read whatever it is.
    void forget() { lastName_.clear(); }
    const std::string& lastName() const { return lastName_; }

private:
    std::string lastName_;
};

}  // namespace Nimbrook
