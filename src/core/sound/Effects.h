// Effects: every sound that is neither a spoken line nor a tune. They follow the effects switch,
// read as each one starts, so no game reads the switch itself. An effect never plays on the voice
// of `speech()`, so it never cuts a line.
#pragma once

#include "platform/audio/AudioSource.h"

namespace Nimbrook {

// To its end, whatever happens to the scene.
void playEffect(const AudioClip& clip, float volume = 1);
// Over whatever the source plays, and stopped with it.
void playEffect(AudioSource& source, const AudioClip& clip, float volume = 1);
// Cuts whatever the source still plays, also while effects are off, and plays the clip once.
void replaceEffect(AudioSource& source, const AudioClip& clip);
// The source's own clip from the start, as it is set up (a hum, a loop).
void startEffect(AudioSource& source);

// The music switch, applied to a scene's tune by the scene's music handler. While music is off a
// tune that `restarts` is stopped and starts afresh when it comes back; any other keeps playing
// unheard. Without the shell, music is off.
void applyMusicSwitch(AudioSource& tune, bool restarts);

}  // namespace Nimbrook
