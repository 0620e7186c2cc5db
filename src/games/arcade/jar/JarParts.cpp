/*
 * Runs the glitter jar: pouring, tilting, sounds, the lid, the tutorial and the session's figures.
 * While the lid is off, a finger held over the middle of the screen makes LiquidObjectCreator copy
 * drops, marbles or stars into the jar, and the counts go to the tracker and move the tutorial on.
 * Closing the lid through LiquidCoverTrigger stops the pouring, lets the relaxing messages be
 * spoken and raises the tutorial's last step; a tap takes it off again. The tutorial's MoveTo
 * methods just raise flags, which its routine picks up frame by frame.
 */
#include "games/arcade/jar/JarParts.h"

#include <algorithm>
#include <utility>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/sound/Speech.h"
#include "platform/device/Device.h"
#include "platform/scene/Label.h"

namespace Nimbrook {
namespace {

// Ask this before calling hub(): the scene can run without an AppManager, and then counts the
// tutorial as not playable.
bool hasHub() {
    return static_cast<bool>(AppManager::instance);
}

Handle<RelaxingJarAnalyticsTracker> tracker() {
    return RelaxingJarAnalyticsTracker::Instance();
}

const Vec2 restingGravity{0, -9.81f};

}  // namespace

// --- Colour

void MaterialColor::OnLateUpdate() {
    // Copied in the late update, so a colour that the setter changed during the same frame's
    // updates already shows.
    if (const auto renderer = object().get<Renderer>()) renderer->color = material_->color();
}

void LiquidMaterialSetter::OnCreated() {
    m_currentColor = setup_.defaultColor;
    setup_.material->setColor(m_currentColor);
}

void LiquidMaterialSetter::changeTo(Color target, bool atOnce) {
    // The tween reads its start after the current colour has become the target, so the change
    // shows at once and stays; it is written straight away rather than through a tween of a
    // component that may be on its way out with the scene.
    if (atOnce) setup_.material->setColor(target);
    m_currentColor = target;
    setup_.material->setColor(m_currentColor);
}

// --- Drops

void WaterSprkelsGlitters::Init(const std::string& glitter) {
    // The notices are matched letter for letter, capitals included: "Purple", "yellow" and "Stop".
    // Other text leaves the sparkle as it was.
    if (!setup_.particleGlitter) return;
    Particles& sparkle = *setup_.particleGlitter;
    if (glitter == "Purple" || glitter == "yellow") {
        sparkle.setup.colors = {glitter == "Purple" ? setup_.colorPurple : setup_.colorGold};
        sparkle.play();
    } else if (glitter == "Stop") {
        sparkle.stop();
    }
}

void LiquidLayerSetter::OnCreated() {
    insTime = Time::now();
    setLayer(object(), "Metaball");
}

// Turns a drop from "Metaball" to "MetaballSolid" once, and never back. A contact in the first
// half second does not count, so a drop that lands sooner changes at a later new contact.
void LiquidLayerSetter::OnCollisionEntered(const Collision& collision) {
    const auto label = object().get<Label>();
    if (!collision.other || (label && label->layer == "MetaballSolid")) return;
    const auto tag = tagOf(collision.other->object());
    if ((tag == "Liquid" || tag == "jarCollider") && Time::now() - insTime > 0.5)
        setLayer(object(), "MetaballSolid");
}

void LiquidDestroyer::OnCollisionEntered(const Collision& collision) {
    if (!collision.other || collision.other->object().name != "border") return;
    // The creator must hear of the loss, or the count would stay up and the jar would reach its
    // maximum with less in it.
    if (const auto creator = SceneManager::root().getInChildren<LiquidObjectCreator>())
        creator->SubtractObjectByDestroy(liquidType);
    object().destroy();
}

// --- Pouring

bool LiquidObjectCreator::allowed(Kind& kind, float threshold) const {
    // Answers whether enough time has passed since the last one of this kind, and on yes also
    // records the time. Ask it last, after the count has been checked, or a refused pour would use
    // up the interval. A negative time means that none has been poured yet.
    const double now = Time::now();
    if (kind.last >= 0 && now - kind.last <= threshold) return false;
    kind.last = now;
    return true;
}

Object& LiquidObjectCreator::copy(const Template& describe, Vec2 at, const char* name) {
    Object& parent = setup_.contents ? *setup_.contents : object();
    Object& made = parent.instantiate(name, describe);
    // A hair to either side, so that what is poured on one spot spreads as it lands.
    made.setPosition(at + Vec2(Random::between(-0.06f, 0.06f), 0));
    // The factor runs from 0.3 / 0.45, about 0.67, to 0.6 / 0.45, about 1.33, so the template's
    // own size lies between the two.
    made.scaled(Random::between(0.3f, 0.6f) / 0.45f);
    return made;
}

void LiquidObjectCreator::OnUpdate() {
    if (!m_CanCreateObjects) return;
    const Pointer& finger = worldPointer();
    const float across = finger.viewport().x;
    // Pouring works in the middle three fifths of the screen's width, from 0.2 to 0.8. A press
    // further out pours nothing.
    if (finger.held && across >= 0.2f && across <= 0.8f) {
        const Vec2 at = finger.world();
        switch (m_selectedObject) {
            case LiquidObject::Stars:
                pourStar(at);
                break;
            case LiquidObject::Marbles:
                pourMarble(at);
                break;
            // Plain water and both glitters end here: a glitter is a drop with a sparkle, and
            // counts as liquid.
            default:
                pourDrop(at);
                break;
        }
    } else if (finger.released && m_isPlayingWaterSound) {
        m_isPlayingWaterSound = false;
        if (setup_.soundController) setup_.soundController->StopLiquidSound();
    }
}

void LiquidObjectCreator::pourDrop(Vec2 at) {
    if (liquid_.count < setup_.liquidObjMaxCount && allowed(liquid_, setup_.liquidInstThreshol)) {
        Object& drop = copy(setup_.liquidObj, at, "drop");
        ++liquid_.count;
        reportCounts();
        // First called at the 31st drop and again for each one after it; the tutorial ignores the
        // repeats.
        if (liquid_.count > 30 && setup_.tutorial) setup_.tutorial->MoveToStarsMarble();
        if (const auto glitter = drop.get<WaterSprkelsGlitters>()) {
            // Drops already in the jar follow later choices through this notice. The handle is
            // tested because a drop may be gone, for example at the border, by the time the next
            // notice comes.
            OnGlitterChange.add(glitter, [glitter = Handle<WaterSprkelsGlitters>(glitter)](
                                             const std::string& notice) {
                if (glitter) glitter->Init(notice);
            });
            // The notice for the current choice went out before this drop existed, so the drop is
            // told directly.
            if (m_selectedObject == LiquidObject::GlitterPurple) glitter->Init("Purple");
            if (m_selectedObject == LiquidObject::GlitterYellow) glitter->Init("yellow");
        }
    }
    // The sound belongs to the pour and not to the drop: the flag starts the loop once, though
    // this method runs on each frame that the finger is held, including frames that make no drop.
    if (!m_isPlayingWaterSound) {
        m_isPlayingWaterSound = true;
        if (setup_.soundController) setup_.soundController->PlayLiquidSound();
    }
    if (liquid_.count >= setup_.liquidObjMaxCount && m_isPlayingWaterSound) {
        m_isPlayingWaterSound = false;
        if (setup_.soundController) setup_.soundController->StopLiquidSound();
    }
}

void LiquidObjectCreator::pourMarble(Vec2 at) {
    // Picking needs at least one marble to choose from.
    if (setup_.arrMarbelsObjects.empty()) return;
    const Template& marble = Random::pick(setup_.arrMarbelsObjects);
    if (marbles_.count >= setup_.marbelsObjMaxCount ||
        !allowed(marbles_, setup_.marblesInstThreshol))
        return;
    copy(marble, at, "marble");
    if (setup_.soundController) setup_.soundController->PlayMarblesSound();
    ++marbles_.count;
    reportCounts();
}

void LiquidObjectCreator::pourStar(Vec2 at) {
    if (stars_.count >= setup_.starsObjMaxCount || !allowed(stars_, setup_.starsInstThreshol))
        return;
    copy(setup_.starsObj, at, "star");
    if (setup_.soundController) setup_.soundController->PlayStarsSound();
    ++stars_.count;
    reportCounts();
    // The 11th star asks for the glitter step. If the tutorial still waits for water, the request
    // is ignored, and the next star asks again.
    if (stars_.count > 10 && setup_.tutorial) setup_.tutorial->MoveToGlitter();
}

void LiquidObjectCreator::BtnSelectLiquidObject_OnClick() {
    m_selectedObject = LiquidObject::Liquid;
    if (setup_.liquidMaterialSetter) setup_.liquidMaterialSetter->ReseMaterialToDefault();
    // Stops the sparkle on drops that are already poured, so the whole jar goes back to plain
    // water along with the material.
    OnGlitterChange("Stop");
}

// Colours the liquid, tells the drops already poured and keeps the choice for those to come. The
// burst is for a real change of glitter in a jar with something to change, so the old choice has
// to be compared before the last line overwrites it.
void LiquidObjectCreator::chooseGlitter(LiquidObject glitter) {
    const bool gold = glitter == LiquidObject::GlitterYellow;
    const auto& particle = gold ? setup_.yellowParticle : setup_.purpleParticle;
    if (m_selectedObject != glitter && CanPlayTransitionEffect() && particle) particle->play();
    if (setup_.liquidMaterialSetter) {
        if (gold) {
            setup_.liquidMaterialSetter->SetLiquidToGold();
        } else {
            setup_.liquidMaterialSetter->SetLiquidToPurple();
        }
    }
    OnGlitterChange(gold ? "yellow" : "Purple");
    m_selectedObject = glitter;
}

void LiquidObjectCreator::BtnSelectGlitterYellow_OnClick() {
    chooseGlitter(LiquidObject::GlitterYellow);
}

void LiquidObjectCreator::BtnSelectGlitterPurple_OnClick() {
    chooseGlitter(LiquidObject::GlitterPurple);
}

void LiquidObjectCreator::SubtractObjectByDestroy(LiquidObject kind) {
    const auto less = [](Kind& each, int most) {
        // Clamping keeps a count from going below zero: one that is already 0 becomes -1 and is
        // put back to 0.
        each.count = std::clamp(each.count - 1, 0, most);
    };
    switch (kind) {
        case LiquidObject::Stars:
            less(stars_, setup_.starsObjMaxCount);
            break;
        case LiquidObject::Marbles:
            less(marbles_, setup_.marbelsObjMaxCount);
            break;
        case LiquidObject::Liquid:
            less(liquid_, setup_.liquidObjMaxCount);
            break;
        default:
            break;
    }
    reportCounts();
}

// Decides whether the lid may go on: three drops, two marbles or two stars are enough, and a
// single piece of something is not.
bool LiquidObjectCreator::GetIsJarContainsStuff() const {
    return liquid_.count > 2 || marbles_.count > 1 || stars_.count > 1 ||
           GetYellowGlitterCount() > 1 || GetPurpleGlitterCount() > 1;
}

bool LiquidObjectCreator::CanPlayTransitionEffect() const {
    return GetPurpleGlitterCount() > 2 || GetYellowGlitterCount() > 2 || liquid_.count > 2;
}

// Writes the present counts over the old ones instead of adding to them, so pieces lost at the
// border are taken off the tracker's figures too.
void LiquidObjectCreator::reportCounts() const {
    if (const auto tracked = tracker()) {
        tracked->waterCount = liquid_.count;
        tracked->starsCount = stars_.count;
        tracked->marblesCount = marbles_.count;
    }
}

// --- Tilt

void AcceInput::OnStarted() {
    Screen::setOrientation(Screen::Orientation::landscapeRight);
}

void AcceInput::OnUpdate() {
    // The reading is optional: a device without an accelerometer gives none, and gravity is then
    // left alone unless an earlier reading had tilted it.
    const auto pull = device().acceleration();
    if (pull) {
        Physics::setGravity(*pull * gravityFactor);
    } else if (std::exchange(tilted_, false)) {
        // An accelerometer that goes leaves the jar standing, not tilted for ever.
        Physics::setGravity(restingGravity);
    }
    tilted_ = pull.has_value();
}

void AcceInput::OnDestroyed() {
    // Gravity belongs to the physics as a whole and not to this scene, so a tilt left behind would
    // carry over into whatever runs next.
    Physics::setGravity(restingGravity);
}

// --- Sounds

LiquidSoundController::LiquidSoundController(Setup setup)
    : MuteController(setup.music), setup_(std::move(setup)) {}

void LiquidSoundController::OnCreated() {
    // Two sources, so that a button's sound does not cut off the water. Water, marbles, stars and
    // the lid share the first one and replace each other on it.
    m_audioSource = &object().add<AudioSource>();
    m_UIaudioSource = &object().add<AudioSource>();
}

void LiquidSoundController::OnStarted() {
    // The tune plays from the start, heard or not as the music switch says.
    if (audioSource && !audioSource->isPlaying()) audioSource->play();
    MuteController::OnStarted();
    // A pour that runs on follows the switch, which the hub reads for us.
    onSfxSwitched.add(this, [this] {
        if (MuteController::IsSfxMuted() && m_audioSource) m_audioSource->stop();
    });
    // Runs from the start but stays silent until closing the lid allows the messages.
    startRoutine(relaxingMessages());
}

void LiquidSoundController::playOnce(AudioSource& source, const AudioClip& clip) {
    replaceEffect(source, clip);
}

void LiquidSoundController::PlayBtnSound() {
    if (m_UIaudioSource) playOnce(*m_UIaudioSource, setup_.effects.button);
}

void LiquidSoundController::PlayBtnGlitterSound() {
    if (m_UIaudioSource) playOnce(*m_UIaudioSource, setup_.effects.buttonGlitter);
}

void LiquidSoundController::PlayAlertSound() {
    if (m_UIaudioSource) playOnce(*m_UIaudioSource, setup_.effects.alert);
}

void LiquidSoundController::PlayLiquidSound() {
    if (!m_audioSource) return;
    m_audioSource->stop();
    m_audioSource->loop = true;
    m_audioSource->clip = setup_.effects.liquid;
    startEffect(*m_audioSource);
}

void LiquidSoundController::StopLiquidSound() {
    // The clip is compared because the source is shared: if marbles, stars or the lid have taken
    // it over, ending the pour must not silence them.
    if (m_audioSource && m_audioSource->clip == setup_.effects.liquid && m_audioSource->isPlaying())
        m_audioSource->stop();
}

void LiquidSoundController::PlayMarblesSound() {
    // A marble sound still playing is left to finish; otherwise a quick pour would start it again
    // with each marble.
    if (!m_audioSource ||
        (m_audioSource->clip == setup_.effects.marbles && m_audioSource->isPlaying()))
        return;
    // The water leaves the shared source looping, so this has to be cleared or the marbles would
    // repeat without end.
    m_audioSource->loop = false;
    playOnce(*m_audioSource, setup_.effects.marbles);
}

void LiquidSoundController::PlayStarsSound() {
    if (!m_audioSource ||
        (m_audioSource->clip == setup_.effects.stars && m_audioSource->isPlaying()))
        return;
    m_audioSource->loop = false;
    playOnce(*m_audioSource, setup_.effects.stars);
}

void LiquidSoundController::PlayJarCover() {
    if (!m_audioSource) return;
    m_audioSource->loop = false;
    playOnce(*m_audioSource, setup_.effects.jarCover);
}

void LiquidSoundController::say(const GenderedClip& line) {
    // Instructions cut in on whatever is being said, while the relaxing lines below are spoken
    // only if it is quiet.
    speech().say(line, Turn::interrupt, object(), {.isFeedback = true});
}

void LiquidSoundController::DisallowRelaxMessage() {
    canPlayRelaxMessage = false;
    isFirstRandom = false;
}

int LiquidSoundController::PlayInstructionRandomRelaxing() {
    const auto& lines = setup_.voices.relaxing;
    if (lines.empty()) return -1;
    int chosen = 0;
    if (!isFirstRandom) {
        isFirstRandom = true;
    } else if (lines.size() > 1) {
        // Any but the one drawn before; a list of one can only repeat itself.
        do {
            chosen = Random::range(0, static_cast<int>(lines.size()));
        } while (chosen == lastRandom);
        lastRandom = chosen;
    }
    speech().say(lines[chosen], Turn::ifQuiet, object(), {.isFeedback = true});
    return chosen;
}

// Waits until messages are allowed and nobody is speaking, with half a second before and after the
// wait for quiet, then speaks and rests.
Routine LiquidSoundController::relaxingMessages() {
    co_await seconds(3);
    while (true) {
        co_await nextFrame();
        co_await until([this] { return canPlayRelaxMessage; });
        co_await seconds(0.5f);
        co_await until([] { return !speech().isSpeaking(); });
        co_await seconds(0.5f);
        const int chosen = PlayInstructionRandomRelaxing();
        const float length = chosen >= 0 ? setup_.voices.relaxing[chosen].clip().length() : 0.f;
        // The line's length is added so that the pause counts from its end: after a line of 5
        // seconds the rest is 9 to 15 seconds, which leaves 4 to 10 of quiet.
        co_await seconds(Random::between(4, 10) + length);
    }
}

// --- Buttons and lid

void LiquidUI::highlight(Button button) {
    for (std::size_t index = 0; index < setup_.images.size(); ++index) {
        // An empty place is skipped but keeps its number, since the index is what matches a
        // picture to its button.
        if (!setup_.images[index]) continue;
        const bool chosen = static_cast<int>(index) == button;
        setup_.images[index]->picture = chosen ? setup_.spBtnActive : setup_.spBtnInactive;
        setup_.images[index]->color = chosen ? Color{} : setup_.originalColor;
    }
}

void LiquidUI::ShowButtons() {
    for (const auto& each : setup_.arrButtons) {
        if (each) each->setActive(true);
    }
}

void LiquidUI::HideButtons() {
    for (const auto& each : setup_.arrButtons) {
        if (each) each->setActive(false);
    }
}

void LiquidUI::AnimateJarButtonClick() {
    if (!setup_.jarCoverImage) return;
    setup_.jarCoverImage->scaleTo(setup_.jarCoverImage->scale * 1.15f, 0.35f)
        .ease(Ease::InOutCubic)
        .loops(10, Loop::yoyo);
}

void JarCover::BtnCover_OnClick() {
    if (!canCover || !transCover) return;
    isOpen = false;
    transCover->moveLocalYTo(0, 0.2f).ease(Ease::OutQuart);
}

void JarCover::BtnBack_OnClick() {
    if (!transCover) return;
    isOpen = true;
    canCover = true;
    // The cover's local height is 0 on the jar and 5.5 when lifted off.
    transCover->moveLocalYTo(5.5f, 0.2f).ease(Ease::InQuart);
}

// Closes the jar, or refuses with a sound and a shake of the button if too little is in it.
// Without a creator to ask, it closes unchecked.
void LiquidCoverTrigger::BtnJarCover_OnClick() {
    if (!isOpen) return;
    auto& creator = setup_.liquidObjectCreator;
    if (creator && !creator->GetIsJarContainsStuff()) {
        if (setup_.soundController) setup_.soundController->PlayAlertSound();
        if (canMakePunch && setup_.transJarButton) {
            // Held back until the shake ends, so quick taps do not start one shake on top of
            // another.
            canMakePunch = false;
            setup_.transJarButton->punch(0.05f, 0.5f).onComplete(this, [this] {
                canMakePunch = true;
            });
        }
        return;
    }
    isOpen = false;
    if (setup_.liquidUI) setup_.liquidUI->HideButtons();
    if (setup_.jarCover) setup_.jarCover->BtnCover_OnClick();
    if (setup_.soundController) setup_.soundController->PlayJarCover();
    if (setup_.liquidTutorial) setup_.liquidTutorial->MoveToRotateScreenTutorial();
    if (setup_.soundController) setup_.soundController->AllowRelaxMessages();
    // Stops the finger from pouring while the lid is on; OnTapped allows it again.
    if (creator) creator->m_CanCreateObjects = false;
    ++coverOnCount;
    reportLid();
}

void LiquidCoverTrigger::OnTapped() {
    // The trigger hears taps while the jar is open too, and those must not count as taking the lid
    // off.
    if (isOpen) return;
    isOpen = true;
    if (setup_.liquidUI) setup_.liquidUI->ShowButtons();
    if (setup_.jarCover) setup_.jarCover->BtnBack_OnClick();
    if (setup_.soundController) setup_.soundController->PlayJarCover();
    if (setup_.liquidObjectCreator) setup_.liquidObjectCreator->m_CanCreateObjects = true;
    if (setup_.soundController) setup_.soundController->DisallowRelaxMessage();
    ++coverOffCount;
    reportLid();
}

void LiquidCoverTrigger::OnUpdate() {
    if (isOpen) return;
    // Adds up over all closings despite its name: lid on for 10 seconds and later for 5 gives 15.
    lastCoverOnDuration += Time::delta();
    reportLid();
}

void LiquidCoverTrigger::reportLid() const {
    if (const auto tracked = tracker()) {
        tracked->PutsLid = coverOnCount;
        tracked->RemovesLid = coverOffCount;
        tracked->LengthShake = lastCoverOnDuration;
    }
}

// --- Tutorial

bool LiquidTutorial::CanPlayTutorial() {
    // False without a hub, in which case OnStarted enables the buttons at once.
    return hasHub() && !hub().getTutorialSeen();
}

// This and the next two methods form a chain, each accepting just the step before its own, so the
// steps cannot be skipped or reordered. The Showed flag is a request that the routine clears once
// it has acted; the Played flag stays set and keeps the step from coming twice.
void LiquidTutorial::MoveToStarsMarble() {
    if (isTutorialFinish || isMarblePlayed || activeTutorialStep != liquidTutorialStep::PutWater)
        return;
    isMarbleStarsShowed = isMarblePlayed = true;
    activeTutorialStep = liquidTutorialStep::PutStars;
}

void LiquidTutorial::MoveToGlitter() {
    if (isTutorialFinish || isGlitterPlayed || activeTutorialStep != liquidTutorialStep::PutStars)
        return;
    isGlitterShowed = isGlitterPlayed = true;
    activeTutorialStep = liquidTutorialStep::PutGlitter;
}

void LiquidTutorial::MoveToCloseJar() {
    if (isTutorialFinish || isCloseJarPlayed ||
        activeTutorialStep != liquidTutorialStep::PutGlitter)
        return;
    isCloseJarShowed = isCloseJarPlayed = true;
    activeTutorialStep = liquidTutorialStep::CloseJar;
}

// Checks no step, unlike the others: putting the lid on leads to the tutorial's end from wherever
// it stands. The lid also closes when no tutorial runs, hence the question first.
void LiquidTutorial::MoveToRotateScreenTutorial() {
    if (!CanPlayTutorial() || isTutorialFinish || isRotatePlayed) return;
    isRotateShowed = isRotatePlayed = true;
}

void LiquidTutorial::EnableAllButtons() {
    // The marbles and the second glitter are unlocked nowhere else in the tutorial, so a child who
    // has not finished it gets them at its end.
    for (const auto& each : {setup_.btnCloseJar, setup_.btnStars, setup_.btnMarbels,
                             setup_.btnGlitter1, setup_.btnGlitter2}) {
        if (each) each->setInteractable(true);
    }
}

void LiquidTutorial::OnStarted() {
    if (CanPlayTutorial()) {
        startRoutine(tutorial());
    } else {
        EnableAllButtons();
    }
}

void LiquidTutorial::hideHand() {
    if (!setup_.transHand) return;
    // The hand's pulse repeats for ever, so it is ended here and not merely hidden.
    setup_.transHand->killTweens();
    setup_.transHand->setActive(false);
}

// Moves the hand to a button and, if asked, on to the jar a second later. A delay other than 0
// first hides the hand for that many seconds. With closeJar set or no place given, it stops after
// the hiding.
Routine LiquidTutorial::SetHandIndicatorStep(Handle<Object> at, bool glitter, bool aboveJar,
                                             bool closeJar, float resetDelay) {
    if (!setup_.transHand) co_return;
    if (resetDelay != 0) {
        hideHand();
        co_await seconds(resetDelay);
    }
    if (closeJar || !at) co_return;
    Object& hand = *setup_.transHand;
    hand.setActive(true);
    hand.killTweens();
    hand.setPosition(at->position());
    // A tap on the button, or a press held over the jar.
    hand.scaleTo(glitter ? 0.85f : 0.9f, 0.35f).loops(Tween::forever, Loop::yoyo);
    if (aboveJar && setup_.transJarBody) {
        co_await seconds(1);
        hand.setPosition(setup_.transJarBody->position());
    }
}

Routine LiquidTutorial::tutorial() {
    // Together 6 seconds before the first instruction. Steps reached meanwhile are not lost, as
    // their flags wait for the loop.
    co_await seconds(2.5f);
    co_await seconds(3.5f);
    auto& sounds = setup_.soundController;
    if (sounds) sounds->PlayInstructionPutWater();
    startRoutine(SetHandIndicatorStep(setup_.transLiquid, false, true, false, 0));
    while (true) {
        bool raised = false;
        if (isMarbleStarsShowed) {
            raised = true;
            isMarbleStarsShowed = false;
            // The session counts as started from the stars step, once the child has poured enough
            // water, and not from the opening of the scene.
            if (const auto tracked = tracker()) tracked->isStarted = 1;
            if (setup_.btnStars) setup_.btnStars->setInteractable(true);
            if (sounds) sounds->PlayInstructionPutStars();
            startRoutine(SetHandIndicatorStep(setup_.transStars, false, true, false, 1));
        }
        if (isGlitterShowed) {
            raised = true;
            isGlitterShowed = false;
            if (setup_.btnGlitter1) setup_.btnGlitter1->setInteractable(true);
            if (sounds) sounds->PlayInstructionPutGlitter();
            startRoutine(SetHandIndicatorStep(setup_.transGlitter, true, false, false, 1));
        }
        if (isCloseJarShowed) {
            raised = true;
            isCloseJarShowed = false;
            if (setup_.btnCloseJar) setup_.btnCloseJar->setInteractable(true);
            if (sounds) sounds->PlayInstructionCloseJar();
            // There is no place for the hand here, so the call just hides it; the lid's button
            // draws the eye by its own animation instead.
            startRoutine(SetHandIndicatorStep({}, false, false, true, 1));
            if (setup_.uiController) setup_.uiController->AnimateJarButtonClick();
            hideHand();
        }
        // Leaves only after a pass that raised no step. If the lid goes on in the frame in which
        // the glitter step is raised, that step is handled first and the loop ends on the next
        // pass.
        if (!raised && isRotateShowed) break;
        co_await nextFrame();
    }
    if (sounds) sounds->PlayInstructionRotateScreen();
    if (const auto& picture = setup_.jarRotationImage) {
        picture->setActive(true);
        picture->opacity = 0;
        picture->fadeTo(1, 0.35f).ease(Ease::OutCubic);
        // The rotation picture stays for 7 seconds while the tutorial finishes without waiting for
        // it. The handle is tested again in each callback, since the picture may have gone by
        // then.
        after(7, "HideRotationImage", [this] {
            if (!setup_.jarRotationImage) return;
            setup_.jarRotationImage->fadeTo(0, 0.35f).ease(Ease::OutCubic).onComplete(this, [this] {
                if (setup_.jarRotationImage) setup_.jarRotationImage->setActive(false);
            });
        });
    }
    EnableAllButtons();
    isRotateShowed = false;
    // From here the MoveTo methods do nothing, though pouring still calls them.
    isTutorialFinish = true;
    if (const auto tracked = tracker()) tracked->demoCompleted = 1;
    // Remembered by the hub, so the next visit skips the tutorial and starts with the buttons
    // enabled.
    if (hasHub()) hub().setTutorialSeen(true);
}

// --- Tracker

RelaxingJarAnalyticsTracker::RelaxingJarAnalyticsTracker() : CaptureOnceTracker("Mason_Jar") {}

// Gathers the figures that the creator, the lid and the tutorial wrote into the tracker. Water,
// stars and rocks become yes or no from counts above 0, whereas PutsLid and RemovesLid are numbers
// of times and LengthShake is the time spent with the lid on.
Report RelaxingJarAnalyticsTracker::report() {
    // The live values carry the words "True" and "False" where the main values carry real
    // booleans.
    const auto truth = [](bool value) { return value ? "True" : "False"; };
    return {.event = AnalyticsNames::RelaxingJarSessionFileName,
            .values = {{"category", "Sharing"},
                       {"wrongAttempts", wrongAttempts},
                       {"totalItemsCount", totalItemsCount},
                       {"AddsWater", waterCount > 0},
                       {"AddsPurpleGlitter", false},
                       {"AddsGoldGlitter", false},
                       {"AddsStars", starsCount > 0},
                       {"AddsRocks", marblesCount > 0},
                       {"PutsLid", PutsLid},
                       {"RemovesLid", RemovesLid},
                       {"LengthShake", LengthShake}},
            .liveValues = {{"AddsWater", truth(waterCount > 0)},
                           {"AddsPurpleGlitter", truth(false)},
                           {"AddsGoldGlitter", truth(false)},
                           {"AddsStars", truth(starsCount > 0)},
                           {"AddsRocks", truth(marblesCount > 0)}},
            .keys =
                "userId deviceId sessionLength timestamp gameName category offlineSession "
                "homeButton exitApplication isCompleted isStarted isReplayed gameExit "
                "avatarGender wrongAttempts totalItemsCount AddsWater AddsPurpleGlitter "
                "AddsGoldGlitter AddsStars AddsRocks PutsLid RemovesLid LengthShake",
            .record =
                "category timestamp sessionLength isCompleted isStarted offlineSession "
                "userId deviceId avatarGender gameName wrongAttempts totalItemsCount "
                "AddsWater AddsPurpleGlitter AddsGoldGlitter AddsStars AddsRocks PutsLid "
                "RemovesLid LengthShake isReplayed homeButton gameExit demoCompleted "
                "exitApplication"};
}

}  // namespace Nimbrook
