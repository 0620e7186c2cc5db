/*
 * Runs a throwing match from the choice of players to the end screen. One routine, play, drives it
 * turn by turn, while the thrown object turns a swipe or the computer's draw into an impulse and
 * reports the throw. As the object flies, the match's update switches colliders on and off by its
 * height or its sinking, and the detectors submit hits and misses. These only set flags, which the
 * waiting turn reads, scores and clears through resetShot before the next player throws.
 */
#include "games/arcade/throwmatch/ThrowMatch.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"

namespace Nimbrook {

namespace {

constexpr float noResultAfter = 8;
constexpr float landingAtMost = 4;
constexpr float computerDelay = 0.5f;
// A child's turn that long without a throw brings the hand and the instruction again.
constexpr float throwReminder = 9;
// From the match's last moment to the end screen.
constexpr float endScreenOpens = 1;
// Contact sounds are spaced so.
constexpr float bounceSpacing = 0.25f;
constexpr float netSpacing = 1.5f;
constexpr float paperAfterThrow = 0.5f;
constexpr float shakeSpacing = 1.5f;

bool isNamed(const Collider& collider, std::string_view name) {
    return collider.object().name == name;
}

}  // namespace

// --- The thrown object

void ThrownObject::OnCreated() {
    main_ = object().get<AudioSource>();
    if (!main_) main_ = &object().add<AudioSource>();
    net_ = &object().add<AudioSource>();
    board_ = &object().add<AudioSource>();
    // The resting place and size must be read before putBack, which restores both from these
    // fields.
    home_ = object().position();
    homeScale_ = object().scale;
    putBack();
}

void ThrownObject::OnUpdate() {
    const ThrowMatch& match = *setup_.match;
    // The match withdraws control as soon as a throw leaves, so a second swipe in flight does
    // nothing.
    if (!match.canThrow()) return;
    const auto& finger = worldPointer();
    const Vec2 world = camera().screenToWorld(finger.position);
    // A press made before the turn opened leaves the start of the last swipe in place; one that
    // the header or a popup took throws nothing.
    if (finger.pressed) {
        swipeStart_ = world;
        swipeStartTime_ = static_cast<float>(Time::now());
    }
    // The swipe is passed as start minus end, so an upward one has a negative y.
    if (finger.released && !pointer().isOnInterface()) {
        swipe(swipeStart_ - world, static_cast<float>(Time::now()) - swipeStartTime_);
    }
}

bool ThrownObject::swipe(Vec2 direction, float seconds) {
    const ThrowVariant& variant = setup_.match->variant();
    const float squared = glm::dot(direction, direction);
    if (squared < 1e-10f) return false;
    // Rejects short swipes, those that rise 1.5 units or less, and those without a positive
    // duration. The duration serves only for this check: a fast swipe throws no harder than a slow
    // one of the same length.
    if (squared <= 1.2f || direction.y >= -1.5f || seconds <= 0) return false;
    const float force =
        std::clamp(squared * variant.throwForce, variant.leastForce, variant.mostForce);
    const float length = std::sqrt(squared);
    const Vec2 unit = length > 1e-5f ? direction / length : Vec2();
    // A swipe from (0, -3) to (1, 1) gives the direction (-1, -4) and a squared length of 17. With
    // a throwForce of 1 and limits of 15 and 60 the force stays 17, and the impulse is about (4.1,
    // 16.5).
    if (variant.alongSwipe) {
        launch(-force * unit);
    } else {
        // A swipe at 45 degrees up and right gives -unit.x of about 0.71, which is held to
        // mostSideways. With 0.6 and a force of 60 the impulse is (36, 60): the upward part is the
        // full force whatever the slant.
        const float sideways = std::clamp(-unit.x, -variant.mostSideways, variant.mostSideways);
        launch({force * sideways, force});
    }
    return true;
}

void ThrownObject::throwForComputer() {
    Log::info("AI is Shooting");
    // The fixed throw goes straight up: 8 / 0.15 times a computerScale of 0.45 gives an impulse of
    // (0, 24).
    Vec2 direction{0, -8};
    float seconds = 0.15f;
    if (Random::range(0, 2) == 1) {
        // At the same scale a drawn throw rises with between 11.25 and 40.5 and drifts by at most
        // 6.75 to either side. The computer's impulse goes straight to launch, so the limits on a
        // swipe's force do not apply to it.
        direction = {Random::between(-1.5f, 1.5f), Random::between(-9, -5)};
        seconds = Random::between(0.1f, 0.2f);
    }
    launch(-direction / seconds * setup_.match->variant().computerScale);
}

void ThrownObject::launch(Vec2 impulse) {
    auto& body = *object().get<Body>();
    // The body is held kinematic between throws. It is freed and its motion cleared before the
    // impulse, so that each throw starts from rest.
    body.isKinematic = false;
    body.velocity = {};
    body.angularVelocity = 0;
    body.addImpulse(impulse);
    object().scaleTo(homeScale_ * setup_.thrownScale, 0.3f).ease(Ease::OutCubic);
    sound(main_, setup_.match->variant().throwSound);
    thrown_ = true;
    thrownAt_ = static_cast<float>(Time::now());
    // Comes after thrown_ is set, since the match's update looks at isThrown to follow the flight.
    setup_.match->thrown();
}

// A sound starts its source afresh, cutting only what that source still played.
void ThrownObject::sound(const Handle<AudioSource>& source, const AudioClip& clip) {
    if (source && clip) replaceEffect(*source, clip);
}

void ThrownObject::putBack() {
    // The shrinking begun by launch may still be running and would go on changing the scale that
    // is restored below.
    object().killTweens();
    auto& body = *object().get<Body>();
    // Kinematic again, so the object stays at its place until the next launch.
    body.isKinematic = true;
    body.velocity = {};
    body.angularVelocity = 0;
    object().setPosition(home_);
    object().scale = homeScale_;
    object().rotation = 0;
    thrown_ = false;
}

void ThrownObject::OnCollisionEntered(const Collision& collision) {
    const ThrowVariant& variant = setup_.match->variant();
    const float now = static_cast<float>(Time::now());
    const Collider& other = *collision.other;
    const Vec2 velocity = object().get<Body>()->velocity;
    const auto play = [&](const Handle<AudioSource>& source, const AudioClip& clip, float& last,
                          float spacing) {
        // The last time is passed by reference, so each kind of contact keeps its own spacing. A
        // missing clip leaves that time untouched.
        if (!clip || now - last <= spacing) return;
        last = now;
        sound(source, clip);
    };
    if (isNamed(other, "rimCollider")) {
        // A fresh time for every hit means that the rim sounds at each contact, however close
        // together.
        float never = -10;
        play(main_, variant.rimSound, never, 0);
    } else if (isNamed(other, "netCollider")) {
        play(net_, variant.netSound, lastNet_, netSpacing);
    } else if (isNamed(other, "BinCollider")) {
        play(main_, variant.binSound, lastBin_, bounceSpacing);
        // The parent is shaken, so the whole bin moves and not just the collider that was hit.
        // Hits less than 1.5 s after the last shake start no new one.
        if (const auto bin = other.object().parent(); bin && now - lastShake_ >= shakeSpacing) {
            lastShake_ = now;
            bin->shakeRotation({.seconds = 0.5f,
                                .strength = 10,
                                .vibrato = 10,
                                .randomness = 10,
                                .fadeOut = false});
        }
    } else if (glm::dot(velocity, velocity) > 5 &&
               (variant.detection == Detection::whenSinking || now - thrownAt_ > paperAfterThrow)) {
        // Reached only above a squared speed of 5, about 2.2 units a second, so a ball rolling to
        // rest makes no sound. With detection by height, contacts in the first half second after
        // the throw are silent too.
        play(main_, variant.bounceSound, lastBounce_, bounceSpacing);
    }
    // Bouncing off the ground: the solve has already turned the ball upwards.
    if (isNamed(other, "GroundDetector") && velocity.y > 0) setup_.match->landed();
}

void ThrownObject::OnAreaEntered(Collider& area) {
    if (!isNamed(area, "BoardSoundTrigger")) return;
    const float now = static_cast<float>(Time::now());
    // The board borrows the net's spacing of 1.5 s but keeps its own last time.
    if (now - lastBoard_ <= netSpacing) return;
    lastBoard_ = now;
    sound(board_, setup_.match->variant().boardSound);
}

// --- Detectors

bool ShotDetector::isFallingThrough(const Object& thrown) const {
    const auto body = thrown.get<Body>();
    // A velocity of zero has no direction, and normalising it below would divide by zero.
    if (!body || body->velocity == Vec2()) return false;
    // Falling is judged against the detector's own upward axis: unrotated it is (0, 1), and turned
    // by 90 degrees it is (-1, 0). The height check after it uses world y.
    const float turn = glm::radians(object().worldRotation());
    const Vec2 up{-std::sin(turn), std::cos(turn)};
    return glm::dot(glm::normalize(body->velocity), up) < 0 &&
           thrown.position().y > object().position().y + setup_.above;
}

void ShotDetector::OnAreaEntered(Collider& other) {
    ThrowMatch& match = *setup_.match;
    const Object& thrown = other.object();
    // After a result is taken, entries are ignored until resetShot opens the next shot.
    if (!match.takesResults()) return;
    switch (setup_.kind) {
        case Kind::miss:
            // With detection by height, a miss comes from OnAreaStay instead.
            if (match.variant().detection == Detection::whenSinking) match.submit(false);
            break;
        case Kind::inside:
            match.submit(true);
            break;
        case Kind::ringTop:
            if (isFallingThrough(thrown)) {
                Log::info("Top Collider Passed");
                match.passedRingTop();
            }
            break;
        case Kind::ringBottom:
            // The top must have been passed earlier in the same shot, so a ball that reaches only
            // the lower area does not score. The note of the top lasts until resetShot.
            if (isFallingThrough(thrown) && match.hasPassedRingTop()) {
                Log::info("Bottom Collider Passed, Score");
                match.submit(true);
            }
            break;
    }
}

void ShotDetector::OnAreaStay(Collider&) {
    ThrowMatch& match = *setup_.match;
    if (setup_.kind != Kind::miss || match.variant().detection != Detection::byHeight || reported_)
        return;
    // A stay can be reported again and again while the object lies in the band; the flag lets one
    // report through until OnEnabled clears it.
    reported_ = true;
    match.submit(false);
}

// --- Panels

void ShotPanel::show(const Picture& picture) {
    if (setup_.slots.empty()) return;
    if (const auto image = setup_.slots[shot_]->get<Image>()) image->picture = picture;
}

void ShotPanel::showActive() {
    show(setup_.active);
    setup_.slots[shot_]->punch(0.2f, 0.4f);
}

void ShotPanel::showResult(bool scored) {
    show(scored ? setup_.scored : setup_.missed);
    setup_.slots[shot_]->punch(0.3f, 0.4f);
    // Moves on only after the result is drawn, so showActive and showResult of one turn touch the
    // same slot. With five slots the index goes from 0 to 4 and then stays at 4.
    shot_ = std::clamp(shot_ + 1, 0, static_cast<int>(setup_.slots.size()) - 1);
}

// --- The match

void ThrowMatch::OnCreated() {
    Physics::setGravity({0, -9.8f});
    switchDetectors(false);
    setTargetArmed(false);
    if (setup_.ground) setup_.ground->setEnabled(false);
    if (setup_.arrow) setup_.arrow->scale = {};
    if (setup_.hand) setup_.hand->setActive(false);
    if (setup_.variant.panelsSlideIn) {
        // Parked out of their shown place until bringPlayersIn slides them to panelShownY.
        for (const auto& panel : setup_.panelObjects) panel->localPosition.y = 400;
    }
}

void ThrowMatch::OnStarted() {
    startRoutine(play());
}

Handle<ThrownObject> ThrowMatch::ball() const {
    return setup_.thrown->get<ThrownObject>();
}

void ThrowMatch::attachDetectors(std::vector<Handle<Collider>> detectors, Handle<Collider> inside,
                                 Handle<Collider> failBand) {
    // These may arrive after OnCreated has run: each turn switches the detectors and the band off
    // before its throw.
    setup_.detectors = std::move(detectors);
    setup_.inside = inside;
    setup_.failBand = failBand;
}

void ThrowMatch::switchDetectors(bool on) {
    for (const auto& detector : setup_.detectors) detector->setEnabled(on);
}

void ThrowMatch::setTargetArmed(bool on) {
    targetArmed_ = on;
    for (const auto& collider : setup_.targetColliders) collider->setEnabled(on);
}

void ThrowMatch::OnUpdate() {
    // Heights count only in flight, so an object resting at its place arms nothing.
    if (!ball() || !ball()->isThrown()) return;
    const float y = setup_.thrown->position().y;
    if (setup_.variant.detection == Detection::whenSinking) {
        // Runs in every frame in which the ball is lower than in the one before; sinking itself
        // leaves detectors that are already on alone.
        if (y < lastY_) sinking();
        // The gap between the two heights keeps the target from flickering. With 3 and 2, a ball
        // rising past 3 arms it, one at 2.5 on the way down leaves it armed, and one below 2
        // disarms it.
        if (y >= setup_.armedAbove && !targetArmed_) {
            setTargetArmed(true);
        } else if (y < setup_.disarmedBelow && targetArmed_) {
            setTargetArmed(false);
        }
    } else {
        if (y >= setup_.armedAbove && !targetArmed_) {
            setTargetArmed(true);
            if (setup_.front) setup_.front->ordered(setup_.frontOrder);
            // Falling below disarmedBelow switches off the walls but not this area, so rubbish
            // deep in the bin can still be found.
            if (setup_.inside) setup_.inside->setEnabled(true);
        } else if (y < setup_.disarmedBelow && targetArmed_) {
            setTargetArmed(false);
        }
        if (y >= setup_.failArmedAbove && !failArmed_) {
            // Arms the band and the ground once per throw; resetShot clears the flag.
            failArmed_ = true;
            // Shares the name "arm" with the call made in thrown, so resetShot cancels both
            // together.
            after(0.4f, "arm", [this] {
                if (setup_.failBand) setup_.failBand->setEnabled(true);
            });
            if (setup_.ground) setup_.ground->setEnabled(true);
        }
    }
    lastY_ = y;
}

void ThrowMatch::thrown() {
    // Closes the throw to further swipes and also ends remindToThrow, which watches this flag.
    canControl_ = false;
    thrownAt_ = Time::now();
    landed_ = false;
    // Starts the comparison from this throw's own height; the last height of the previous flight
    // could otherwise pass for a ball that sinks.
    lastY_ = setup_.thrown->position().y;
    if (setup_.front) setup_.front->ordered(setup_.backOrder);
    if (setup_.variant.detection == Detection::byHeight) {
        speech().hush(object());
        after(setup_.failArmedAfterThrow, "arm", [this] {
            if (setup_.failBand) setup_.failBand->setEnabled(true);
        });
    }
}

void ThrowMatch::sinking() {
    if (setup_.front) setup_.front->ordered(setup_.frontOrder);
    for (const auto& detector : setup_.detectors) {
        if (!detector->isEnabled()) detector->setEnabled(true);
    }
}

void ThrowMatch::submit(bool scored) {
    // A result is only noted here. If a miss and a hit both arrive before the turn looks, both
    // flags are set and the hit wins.
    if (resultTaken_) return;
    (scored ? hitSeen_ : missSeen_) = true;
}

void ThrowMatch::sayFor(const GenderedClip& line, const std::string& gender, bool feedback,
                        Turn turn) {
    if (!line) return;
    const LineOptions options{.isFeedback = feedback};
    // With no gender the speech receives the line in both forms. With one, the form is chosen
    // here, and anything but "male" takes the girl's.
    if (gender.empty()) {
        speech().say(line, turn, object(), options);
    } else {
        speech().say(gender == "male" ? line.boy : line.girl, turn, object(), options);
    }
}

Routine ThrowMatch::play() {
    // Each step waits for the one before: the players come in after the choice, and the hand shows
    // 1.5 s after the cards are hidden. Each round takes two turns, one per player, so five rounds
    // make ten throws.
    co_await opening();
    bringPlayersIn();
    setup_.players->hide();
    co_await seconds(1.5f);
    showHand();
    Log::info("GameStart");
    while (round_ < 5) co_await turn();
    co_await finish();
}

Routine ThrowMatch::opening() {
    const ThrowVariant& variant = setup_.variant;
    PlayerCountPanel& players = *setup_.players;
    if (variant.cardsAt <= 0) players.slideIn(0.75f, 0.9f);
    // The lines and the cards each keep their own time from the start.
    after(variant.welcomeAfter, [this] {
        sayFor(setup_.variant.welcome, "", false);
        after(setup_.variant.chooseAfter, [this] {
            // A child who has already chosen is not asked to choose.
            if (!setup_.players->isChosen()) sayFor(setup_.variant.chooseLine, "", false);
        });
    });
    if (variant.cardsAt > 0) {
        after(variant.cardsAt, [this] { setup_.players->slideIn(0.75f, 0.9f); });
    }
    // Even an early choice waits for this moment, so the opening never ends before firstCheck.
    co_await seconds(variant.firstCheck);
    co_await until([&players] { return players.isChosen(); });
    twoPlayers_ = players.twoPlayers();
    if (const auto record = tracker()) record->UserPlaysAgainstComputer = twoPlayers_ ? 0 : 1;
}

void ThrowMatch::bringPlayersIn() {
    const ThrowVariant& variant = setup_.variant;
    const auto enter = [&](AvatarHeadController& player, Vec2 at, bool random, float delay) {
        // A head that has a parent is moved by it, so that the whole character slides in.
        Object& body = player.object().parent() ? *player.object().parent() : player.object();
        body.setActive(true);
        player.loadAvatar(true, random, false);
        body.moveXTo(at.x, variant.playersSlide).ease(Ease::OutCubic).delay(delay);
    };
    if (!AppManager::instance) return;
    enter(*setup_.player1, setup_.player1At, false, 0);
    if (variant.panelsSlideIn) {
        for (const auto& panel : setup_.panelObjects) {
            panel->moveLocalYTo(setup_.panelShownY, 0.35f).ease(Ease::OutCubic);
        }
    }
    // When no panels slide in, the second player starts 0.05 s after the first.
    enter(*setup_.player2, setup_.player2At, true, variant.panelsSlideIn ? 0 : 0.05f);
    if (!variant.throwLineWithHand) sayFor(variant.throwLine, "", false);
}

void ThrowMatch::showHand() {
    const bool shows =
        setup_.variant.handEveryMatch || (AppManager::instance && !hub().getTutorialSeen());
    if (!shows || !setup_.hand) return;
    handShown_ = true;
    // Must come before the fade below, because it kills the hand's tweens and would take the fade
    // that carries the spoken line with them.
    fadeHandIn();
    setup_.hand->fadeTo(1, 0.25f).ease(Ease::InCubic).onComplete(*this, [this] {
        if (setup_.variant.throwLineWithHand) sayFor(setup_.variant.throwLine, "", false);
    });
}

void ThrowMatch::fadeHandIn() {
    Object& hand = *setup_.hand;
    hand.killTweens();
    hand.setActive(true);
    hand.opacity = 0;
    // The swipe starts only when the hand is fully visible.
    hand.fadeTo(1, 0.25f).ease(Ease::InCubic).onComplete(hand, [&hand] {
        if (const auto animator = hand.get<Animator>()) animator->setTrigger("Swipe");
    });
}

Routine ThrowMatch::remindToThrow() {
    for (;;) {
        // The count starts afresh on each pass, so the reminder repeats after every further 9 s
        // without a throw.
        const double since = Time::now();
        co_await until(
            [this, since] { return !canControl_ || Time::now() - since > throwReminder; });
        if (!canControl_) break;
        // The hand of the match's start may still be showing. This routine brings and hides only
        // its own, marked by hintShown_, and leaves the other to hideHand.
        if (setup_.hand && !handShown_ && !hintShown_) {
            hintShown_ = true;
            fadeHandIn();
        }
        // Player 1 is given no gender; the second child is addressed by the gender of that child's
        // character.
        const std::string gender = activePlayer_ == 1 || !AppManager::instance
                                       ? std::string()
                                       : setup_.player2->getGender();
        sayFor(setup_.variant.throwLine, gender, false, Turn::ifQuiet);
    }
    if (!hintShown_) co_return;
    hintShown_ = false;
    Handle<Object> hand = setup_.hand;
    // Stops a fade-in that may still be running when the throw comes, so that it does not pull
    // against the fade-out.
    hand->killTweens();
    hand->fadeTo(0, 0.2f).onComplete(*hand, [hand] { hand->setActive(false); });
}

void ThrowMatch::hideHand() {
    // Called after every result, but only the first call after showHand gets past this, so the
    // tutorial and the record are marked once.
    if (!handShown_) return;
    handShown_ = false;
    Handle<Object> hand = setup_.hand;
    hand->fadeTo(0, 0.35f).ease(Ease::InCubic).onComplete(*hand, [hand] {
        hand->setActive(false);
    });
    if (!setup_.variant.handEveryMatch && AppManager::instance) hub().setTutorialSeen(true);
    if (const auto record = tracker()) {
        record->demoCompleted = 1;
        record->isStarted = 1;
    }
}

void ThrowMatch::showArrow() {
    Object& arrow = *setup_.arrow;
    arrow.killTweens();
    const Vec2 over = activePlayer_ == 1 ? setup_.player1At : setup_.player2At;
    // Only x follows the player; the arrow keeps its own height.
    arrow.setPosition({over.x, arrow.position().y});
    arrow.scale = {};
    arrow.opacity = 0;
    arrow.fadeTo(1, 0.15f).ease(Ease::InCubic);
    arrow.scaleTo(1, 0.5f).ease(Ease::OutBack).delay(Time::fixedStep);
}

void ThrowMatch::hideArrow() {
    Handle<Object> arrow = setup_.arrow;
    arrow->fadeTo(0, 0.15f).ease(Ease::OutCubic).onComplete(*arrow, [arrow] {
        // Ends a growth still under way, which would otherwise bring the arrow back after it is
        // set to nothing.
        arrow->killTweens();
        arrow->scale = {};
    });
}

Routine ThrowMatch::turn() {
    const ThrowVariant& variant = setup_.variant;
    setup_.panels[activePlayer_ - 1]->showActive();
    switchDetectors(false);
    if (setup_.failBand) setup_.failBand->setEnabled(false);
    const bool computer = !twoPlayers_ && activePlayer_ == 2;
    if (computer) {
        canControl_ = false;
        // Waits before the arrow and the delay, so the computer's half second starts in silence.
        if (variant.computerWaitsForVoice) co_await speech().quiet();
        showArrow();
        after(computerDelay, "computer", [this] {
            speech().hush(object());
            ball()->throwForComputer();
        });
    } else {
        // Must be set before the reminder starts, because that routine ends as soon as it finds
        // control withdrawn.
        canControl_ = true;
        showArrow();
        startRoutine(remindToThrow());
    }

    // The wait for a result counts from the throw, not from the turn's start: a child who touched
    // the ball and thought a while would else see her good throw called a miss as it left.
    co_await until([this] {
        return hitSeen_ || missSeen_ ||
               (ball()->isThrown() && Time::now() - thrownAt_ > noResultAfter);
    });
    // From here on submit drops what the detectors report, so a ball that bounces in during the
    // pause does not change the result.
    resultTaken_ = true;
    // A throw that ran out of time has neither flag set and so counts as a miss.
    const bool scored = hitSeen_;
    // Gives the ball something to land on; its bounce there sets landed_, which the wait below
    // looks for.
    if (setup_.ground) setup_.ground->setEnabled(true);
    hideHand();
    hideArrow();
    applyResult(scored);
    setup_.panels[activePlayer_ - 1]->showResult(scored);

    if (variant.waitsForLanding) {
        const double resultAt = Time::now();
        co_await until(
            [this, resultAt] { return landed_ || Time::now() - resultAt > landingAtMost; });
    }
    co_await seconds(variant.pauseAfterResult);
    // The player changes only now, since the points, the lines and the panel above all go by
    // activePlayer_. The round counts up after player 2, so both have thrown equally often when
    // the match ends.
    if (activePlayer_ == 1) {
        activePlayer_ = 2;
    } else {
        ++round_;
        activePlayer_ = 1;
    }
    resetShot();
    co_await nextFrame();
}

void ThrowMatch::applyResult(bool scored) {
    const bool first = activePlayer_ == 1;
    auto& player = first ? *setup_.player1 : *setup_.player2;
    if (AppManager::instance) {
        if (scored) {
            player.playYesAnimation(true);
        } else {
            player.playNoAnimation(true);
        }
    }
    if (scored) ++(first ? player1Points_ : player2Points_);
    const auto record = tracker();
    if (record) {
        record->CorrectAttempts = player1Points_;
        record->TotalAttempts = player1Points_ + (twoPlayers_ ? player2Points_ : 0);
        if (first && !scored) ++record->wrongAttempts;
    }
    // The computer's throws get the character's gesture and the crowd but no spoken line.
    if (first || twoPlayers_) {
        const auto& lines = scored ? setup_.variant.hitLines : setup_.variant.missLines;
        const std::string gender =
            first || !AppManager::instance ? std::string() : setup_.player2->getGender();
        if (!lines.empty()) sayFor(Random::pick(lines), gender, true);
    }
    if (setup_.crowd) {
        playEffect(*setup_.crowd, scored ? setup_.variant.cheer : setup_.variant.groan, 0.3f);
    }
}

void ThrowMatch::resetShot() {
    // Pending calls go first: a late "arm" would switch the band on during the next player's turn,
    // before any throw.
    cancelCalls("arm");
    cancelCalls("computer");
    hitSeen_ = missSeen_ = false;
    resultTaken_ = false;
    passedTop_ = false;
    failArmed_ = false;
    // Also clears the thrown state, so the update stops following heights and cannot arm the
    // target again.
    ball()->putBack();
    switchDetectors(false);
    setTargetArmed(false);
    if (setup_.front) setup_.front->ordered(setup_.backOrder);
    if (setup_.inside) setup_.inside->setEnabled(false);
    if (setup_.failBand) setup_.failBand->setEnabled(false);
    if (setup_.ground) setup_.ground->setEnabled(false);
}

Routine ThrowMatch::finish() {
    const ThrowVariant& variant = setup_.variant;
    if (const auto record = tracker()) record->isCompleted = 1;
    final_ = player1Points_ > player2Points_    ? MatchResult::won
             : player1Points_ == player2Points_ ? MatchResult::draw
                                                : MatchResult::lost;
    // The confetti falls over whoever won, the computer too, and a draw has none.
    if (setup_.confetti && final_ != MatchResult::draw) {
        const Vec2 at = final_ == MatchResult::won ? setup_.player1At : setup_.player2At;
        setup_.confetti->object().setPosition({at.x, setup_.confetti->object().position().y});
        setup_.confetti->play();
    }
    const GenderedClip& closing = final_ == MatchResult::won    ? variant.winLine
                                  : final_ == MatchResult::lost ? variant.loseLine
                                                                : variant.drawLine;
    // A draw ends as a win for the hub: 2 to 2 passes true, 2 to 3 passes false.
    const bool won = final_ != MatchResult::lost;
    if (variant.crowdAtEnd) {
        if (setup_.crowd) {
            const AudioClip& sound = final_ == MatchResult::won    ? variant.cheer
                                     : final_ == MatchResult::lost ? variant.groan
                                                                   : variant.even;
            playEffect(*setup_.crowd, sound, 0.3f);
        }
        co_await seconds(1.5f);
        if (AppManager::instance) hub().endGame(won, endScreenOpens);
        // As long as endScreenOpens, so the closing line is held back until about when the end
        // screen is due.
        co_await realSeconds(1);
        sayFor(closing, "", false);
    } else {
        // Here the order is reversed: the closing line gets 1.5 s before endGame is called.
        if (setup_.music) setup_.music->setActive(false);
        co_await seconds(0.3f);
        sayFor(closing, "", false);
        co_await seconds(1.5f);
        if (AppManager::instance) hub().endGame(won, endScreenOpens);
    }
}

}  // namespace Nimbrook
