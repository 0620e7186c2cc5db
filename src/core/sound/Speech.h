// The one voice of the app. Every spoken line, a game's or the shell's, is said through it, so two
// lines never sound at once, and no effect can cut one: effects play elsewhere.
//
//     speech().say(setup_.intro, Turn::interrupt, object());
//     co_await speech().end(speech().say(setup_.praise, Turn::ifQuiet, object()));
//
// A line belongs to the object that asks for it, and to the scene that is active then: it stops,
// or is dropped while it waits, when that object goes inactive or is destroyed, and when that
// scene ends, even if the speaker lives on (the shell's own objects do). Lines play on real
// time, like every sound, and obey only the master mute, except feedback (below).
#pragma once

#include <cstdint>
#include <deque>

#include "core/sound/GenderedClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/time/Routine.h"

namespace Nimbrook {

// How a line takes its turn.
enum class Turn {
    // After what is being said and every line that waits before it.
    queue,
    // At once, cutting what is being said and dropping what waits.
    interrupt,
    // At once if nothing is being said or waits; otherwise not at all.
    ifQuiet,
};

struct LineOptions {
    // Praise and refusal that a game's rules treat as feedback follow the effects switch: while
    // effects are off, such a line is not said.
    bool isFeedback = false;
    // A line of a speaker that outlives the scene, such as the answer that leads to the next
    // screen, may go on while the next scene opens.
    bool outlivesScene = false;
};

class Speech : public Component {
public:
    // A line that was said or queued; 0 for one that was not.
    using Ticket = std::uint64_t;

    // In the form for the child who plays now. An empty line is not said, and a line that its
    // speaker is already saying, or that waits, is not said again: its own ticket is returned.
    Ticket say(const GenderedClip& line, Turn turn, Object& speaker, LineOptions options = {});
    Ticket say(const AudioClip& line, Turn turn, Object& speaker, LineOptions options = {});

    // Stops the line that is being said and drops those that wait.
    void hush();
    // The same, for the lines of one speaker only.
    void hush(const Object& speaker);
    // Lowers the speaker's line to silence over that time, if it is the one being said; the next
    // line is heard in full.
    void fadeOut(const Object& speaker, float seconds);

    // A line is being said, or waits.
    bool isSpeaking() const;
    // The line that is being said, if any.
    AudioClip saying() const;

    // Resumes once that line has been said, cut or dropped; at once for ticket 0.
    Wait end(Ticket ticket) const;
    // Resumes once nothing is being said and nothing waits.
    Wait quiet() const;

    void OnCreated() override;
    void OnLateUpdate() override;

private:
    struct Line {
        Ticket ticket = 0;
        AudioClip clip;
        Handle<Object> speaker;
        // The scene that was active when it was asked for.
        Handle<Object> scene;
        bool outlivesScene = false;
    };
    static bool canSpeak(const Line& line);
    bool isSounding() const;
    void begin(Line line);
    void advance();
    bool isPending(Ticket ticket) const;
    // The speaker's line of that clip that is being said or waits, or 0.
    Ticket ticketOf(const AudioClip& clip, const Object& speaker) const;

    Handle<AudioSource> voice_;
    Line current_;
    std::deque<Line> waiting_;
    Ticket lastTicket_ = 0;
};

// The app's voice. There is one for the whole run; a bare scene without the shell gets one too.
Speech& speech();

}  // namespace Nimbrook
