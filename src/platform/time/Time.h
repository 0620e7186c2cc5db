// The clock. Game time is scaled; real time is not.
#pragma once

namespace Nimbrook::Time {

inline constexpr float fixedStep = 0.02f;

// Game seconds since the app started, and those of this frame.
double now();
float delta();
double realNow();
float realDelta();

// At 0, delayed calls, timed waits, tweens and physics stand still; frames go on.
void setScale(float scale);
float scale();
// Stops game time whatever the scale, as while a film plays.
void setHeld(bool held);

// Whether slow, endless motions, a breath or a drifting cloud, take their next step in this frame:
// twenty times a second of game time, and never while it stands still. Between their steps they
// hold, so that a screen on which nothing else moves is drawn a third as often.
bool ambientStep();
// How many ambient steps game time has taken.
long ambientSteps();

// Says that this frame waits for something outside the app, so that a simulated clock must not run
// ahead of the wall's. Changes nothing in a real window.
void keepPace();

}  // namespace Nimbrook::Time
