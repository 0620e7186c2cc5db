// A scene's narrator of numbered lines, each in a boy's and a girl's form. The form is chosen once,
// when the narrator starts, for the child who plays then, and the other forms are let go: a profile
// that changes in mid-game does not change the voice. Without the shell it says nothing.
//
// The games' narration players are this, under their own names:
//
//     class SaladNarrationController : public Narrator { using Narrator::Narrator; };
#pragma once

#include <vector>

#include "core/sound/Speech.h"

namespace Nimbrook {

class Narrator : public Component {
public:
    explicit Narrator(std::vector<GenderedClip> lines, Turn turn = Turn::interrupt)
        : lines_(std::move(lines)), turn_(turn) {}

    // Through `speech()`, taking its turn as the narrator was told. A number that it has no line
    // for says nothing.
    Speech::Ticket PlayAudio(int id);
    // Stops its own line, and drops those of its lines that wait.
    void StopAudio();
    // The line it said last, whose length is what a game waits for.
    const AudioClip& lastLine() const { return last_; }

    void OnStarted() override;

private:
    std::vector<GenderedClip> lines_;
    std::vector<AudioClip> chosen_;
    Turn turn_;
    AudioClip last_;
};

}  // namespace Nimbrook
