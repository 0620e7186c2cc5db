// A match for two at one target, the child against the computer or a second child: five throws
// each, the child first, one point a throw that lands in. More points win, and a draw counts as
// won.
//
// One match serves both places; `ThrowVariant` says what differs between them, above all how a
// throw's result is found:
// - at the hoop, every detector wakes when the ball first sinks: the ball must fall through the top
//   of the ring and then through its bottom to score, and a wide band below catches a miss;
// - at the bin, the detectors wake by height: the bin's walls and the area inside it once the
//   rubbish has risen above its mouth, the band along the lawn once it has risen past the ground
//   height and soon after every throw.
// A throw that finds no result 8 s after it left the hand is a miss, and the wait for a ball to
// land ends after 4 s.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "avatar/AvatarHeadController.h"
#include "core/sound/GenderedClip.h"
#include "core/sound/Speech.h"
#include "games/arcade/kit/PlayerCount.h"
#include "games/arcade/throwmatch/ThrowTracker.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/Particles.h"
#include "platform/physics/Collider.h"

namespace Nimbrook {

enum class MatchResult { undecided, won, lost, draw };

enum class Detection {
    // Woken when the ball first sinks; scored through the top and then the bottom of the ring.
    whenSinking,
    // Woken by height; scored by landing inside.
    byHeight,
};

struct ThrowVariant {
    // The only object that the detectors count.
    std::string thrownName;
    Detection detection = Detection::whenSinking;
    // Of a swipe's impulse: its squared length in world units times `throwForce`, held to these.
    float leastForce = 15;
    float mostForce = 60;
    float throwForce = 1;
    // Along the swipe, or straight up with a sideways part of at most this share of the force.
    bool alongSwipe = true;
    float mostSideways = 0.6f;
    // The computer's impulse is its drawn swipe over its duration times this.
    float computerScale = 0.45f;

    // The opening: the welcome (if any) after `welcomeAfter`, the choice's line `chooseAfter`
    // later, the cards rising at `cardsAt` and the first look at the choice at `firstCheck`, all
    // from the scene's start.
    GenderedClip welcome;
    float welcomeAfter = 1.5f;
    float chooseAfter = 3;
    float cardsAt = 0;
    float firstCheck = 4.5f;
    GenderedClip chooseLine;
    // Said as the players come in, or as the hand first shows.
    GenderedClip throwLine;
    bool throwLineWithHand = false;
    float playersSlide = 0.35f;
    bool panelsSlideIn = true;
    // The hand shows in every match, or only until the profile has seen it once.
    bool handEveryMatch = true;
    // The computer waits for the voice to finish before its turn.
    bool computerWaitsForVoice = false;
    // After a result: wait for the ball to land first, then pause this long.
    bool waitsForLanding = true;
    float pauseAfterResult = 3;
    // At the end: the crowd, then the end screen, then the closing line; or the music stops, the
    // closing line is said and then the end screen opens.
    bool crowdAtEnd = true;

    // Lines and sounds.
    std::vector<GenderedClip> hitLines;
    std::vector<GenderedClip> missLines;
    GenderedClip winLine, loseLine, drawLine;
    AudioClip cheer, groan, even;
    AudioClip throwSound, bounceSound, rimSound, netSound, boardSound, binSound;
};

class ThrowMatch;

// The thrown ball or rubbish: it takes the swipe, flies, sounds its contacts and goes back. The
// throw, the bounces, the rim and the bin sound on one source, the net and the board each on one
// of their own, so that a swish or a knock on the board never cuts the sound before it.
class ThrownObject : public Component {
public:
    struct Setup {
        Handle<ThrowMatch> match;
        float thrownScale = 0.6f;
    };
    explicit ThrownObject(Setup setup) : setup_(setup) {}

    // From a swipe in world units, start minus end; false if the swipe throws nothing.
    bool swipe(Vec2 direction, float seconds);
    // The computer's throw: half the time the fixed one, else a random one.
    void throwForComputer();
    void putBack();
    bool isThrown() const { return thrown_; }

    void OnCreated() override;
    void OnUpdate() override;
    void OnCollisionEntered(const Collision& collision) override;
    void OnAreaEntered(Collider& area) override;

private:
    void launch(Vec2 impulse);
    void sound(const Handle<AudioSource>& source, const AudioClip& clip);

    Setup setup_;
    Handle<AudioSource> main_, net_, board_;
    Vec2 home_;
    Vec2 homeScale_;
    Vec2 swipeStart_;
    float swipeStartTime_ = 0;
    bool thrown_ = false;
    float thrownAt_ = 0;
    float lastBounce_ = -10, lastNet_ = -10, lastBoard_ = -10, lastBin_ = -10, lastShake_ = -10;
};

// The areas that find results are on a layer of their own, which meets only the thrown object's.
inline constexpr std::string_view thrownLayer = "thrown";
inline constexpr std::string_view detectorLayer = "shotDetectors";

// One area that finds a throw's result.
class ShotDetector : public Component {
public:
    enum class Kind {
        // The top and the bottom of the ring: a falling ball through both scores.
        ringTop,
        ringBottom,
        // Inside the bin: scores at once.
        inside,
        // A miss on entry, or (at the bin) while the rubbish stays in it.
        miss,
    };
    struct Setup {
        Kind kind;
        Handle<ThrowMatch> match;
        // The ball's centre must be this far above the area to count, falling.
        float above = 0;
    };
    explicit ShotDetector(Setup setup) : setup_(setup) {}

    void OnEnabled() override { reported_ = false; }
    void OnAreaEntered(Collider& other) override;
    void OnAreaStay(Collider& other) override;

private:
    bool isFallingThrough(const Object& thrown) const;

    Setup setup_;
    bool reported_ = false;
};

// The row of five slots of one player.
class ShotPanel : public Component {
public:
    struct Setup {
        std::vector<Handle<Object>> slots;
        Picture empty, active, scored, missed;
    };
    explicit ShotPanel(Setup setup) : setup_(std::move(setup)) {}

    void showActive();
    void showResult(bool scored);
    int shot() const { return shot_; }

private:
    void show(const Picture& picture);

    Setup setup_;
    int shot_ = 0;
};

// The match: the opening, the choice, ten turns, and the end.
class ThrowMatch : public Component {
public:
    struct Setup {
        ThrowVariant variant;
        Handle<PlayerCountPanel> players;
        Handle<Object> thrown;
        // The child's character on the right, the other on the left.
        Handle<AvatarHeadController> player1, player2;
        Vec2 player1At, player2At;
        float offstageX = 13;
        std::vector<Handle<ShotPanel>> panels;
        std::vector<Handle<Object>> panelObjects;
        float panelShownY = -40;
        Handle<Object> arrow;
        Handle<Object> hand;
        Handle<Particles> confetti;
        // The net or the bin, drawn behind the ball while it rises and in front as it falls.
        Handle<Object> front;
        int backOrder = 1, frontOrder = 3;
        // Switched on above `armedAbove` and off below `disarmedBelow`.
        std::vector<Handle<Collider>> targetColliders;
        float armedAbove = 3, disarmedBelow = 2;
        // Every detector; at the bin, the inside and the band along the lawn.
        std::vector<Handle<Collider>> detectors;
        Handle<Collider> inside;
        Handle<Collider> failBand;
        float failArmedAbove = -1;
        float failArmedAfterThrow = 0.8f;
        // Solid under the flight only once the result is in (or, at the bin, once armed).
        Handle<Collider> ground;
        Handle<AudioSource> crowd;
        Handle<Object> music;
    };
    explicit ThrowMatch(Setup setup) : setup_(std::move(setup)) {}

    const ThrowVariant& variant() const { return setup_.variant; }
    bool canThrow() const { return canControl_; }
    int activePlayer() const { return activePlayer_; }
    int points(int player) const { return player == 1 ? player1Points_ : player2Points_; }
    bool isTwoPlayers() const { return twoPlayers_; }
    MatchResult result() const { return final_; }

    // From the thrown object and the detectors.
    void thrown();
    void sinking();
    void submit(bool scored);
    void passedRingTop() { passedTop_ = true; }
    bool hasPassedRingTop() const { return passedTop_; }
    void landed() { landed_ = true; }
    bool takesResults() const { return !resultTaken_; }

    // The detectors report to the match, so they are made after it.
    void attachDetectors(std::vector<Handle<Collider>> detectors, Handle<Collider> inside,
                         Handle<Collider> failBand);

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    Routine play();
    Routine opening();
    Routine turn();
    Routine finish();
    void bringPlayersIn();
    void showHand();
    void hideHand();
    // After a while of no throw, the hand swipes again and the instruction is said again.
    Routine remindToThrow();
    void fadeHandIn();
    void showArrow();
    void hideArrow();
    void applyResult(bool scored);
    void resetShot();
    void switchDetectors(bool on);
    void setTargetArmed(bool on);
    void sayFor(const GenderedClip& line, const std::string& gender, bool feedback,
                Turn turn = Turn::interrupt);
    Handle<ThrownObject> ball() const;
    Handle<ThrowTracker> tracker() const { return ThrowTracker::Instance(); }

    Setup setup_;
    bool twoPlayers_ = false;
    int activePlayer_ = 1;
    int round_ = 0;
    int player1Points_ = 0, player2Points_ = 0;
    bool canControl_ = false;
    bool resultTaken_ = false;
    // What the detectors found since the last look: a hit beats a miss.
    bool hitSeen_ = false, missSeen_ = false;
    bool passedTop_ = false;
    bool landed_ = true;
    bool targetArmed_ = false;
    bool failArmed_ = false;
    bool handShown_ = false;
    bool hintShown_ = false;
    float lastY_ = 0;
    double thrownAt_ = 0;
    MatchResult final_ = MatchResult::undecided;
};

}  // namespace Nimbrook
