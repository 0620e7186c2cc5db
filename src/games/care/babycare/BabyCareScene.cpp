// The baby's home: the nursery by day and by night, and the bathroom. The baby sits on its rug in
// the middle; five need buttons hang from the ceiling on their ropes and drop when it cries; the
// rattle, the bottle, the diaper pile and the soap come out only in their own round, and the light
// switch is on the wall.
#include "analytics/Tracker.h"
#include "core/Look.h"
#include "core/sound/Effects.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/care/babycare/BabyAnalyticsTracker.h"
#include "games/care/babycare/BabyCareFeedbacks.h"
#include "games/care/babycare/BabyCareGame.h"
#include "games/care/babycare/BabyCareParts.h"
#include "games/care/babycare/BabyCareTutorial.h"
#include "platform/Runtime.h"
#include "platform/animation/FlipBook.h"
#include "platform/particles/Particles.h"
#include "platform/render/Backdrop.h"

namespace Nimbrook {

using namespace BabyCare;

namespace {

// Higher is nearer the viewer: the bathroom goes on nightOrder + 1 and so covers the night, the
// need buttons go on chainOrder + 1 and so cover their rope, and the drag item at 30 passes in
// front of both the baby and the chains.
constexpr int backdropOrder = -20;
constexpr int nightOrder = -19;
constexpr int rugOrder = -5;
constexpr int babyOrder = 5;
constexpr int itemOrder = 10;
constexpr int chainOrder = 20;
constexpr int dragOrder = 30;
constexpr int sparkleOrder = 40;

// What must be seen whole on every screen: the baby, its things and the hanging buttons.
const Rect keptInView{{-8.7f, -5}, {8.7f, 5}};

constexpr Vec2 babyAt{0, -4.1f};
constexpr float babyScale = 0.85f;
constexpr Vec2 rattleAt{-4.2f, -3.2f};
constexpr Vec2 bottleAt{4.2f, -3};
constexpr Vec2 pileAt{-4.4f, -3.4f};
constexpr Vec2 soapAt{4.2f, -3.6f};
constexpr Vec2 switchAt{7.4f, 0.6f};

// The need buttons, and the height of their hooks: out of sight above, and hanging.
struct Need {
    const char* name;
    InputType type;
    // Its place among the chains, from the middle one.
    float place;
};
// The order here is relied on: chainSpacing takes the last entry as the outermost, the drop is
// staggered along it, and the tutorial pairs each chain with the name at the same index. The names
// also make up the picture names, such as need-sleep, and the gesture names, such as tap-sleep.
constexpr Need needs[] = {{"sleep", InputType::Sleep, -2},
                          {"play", InputType::Play, -1},
                          {"eat", InputType::Eat, 0},
                          {"diaper", InputType::Diper, 1},
                          {"bath", InputType::Bath, 2}};
// How far apart the chains hang at most, and how far the outer ones keep from the band of the
// header's buttons.
constexpr float widestSpacing = 3.55f;
constexpr float clearOfTheButtons = 0.6f;
// With the hook at 11 the button's centre is at 11 - 3 * 0.55 - 0.8 = 8.55 and its lower edge at
// 7.75, above the 5 that keptInView reaches. With the hook at 4.5 the centre hangs at 2.05.
constexpr float hookUp = 11;
constexpr float hookDown = 4.5f;
constexpr int linkCount = 3;
constexpr float linkLength = 0.55f;
constexpr float swingDrag = 1.5f;
constexpr float buttonRadius = 0.8f;

// With playOnEnable off, nothing is thrown when the scene appears; the burst comes when an effect
// plays it.
Particles::Setup sparkles() {
    return {.pictures = {"babycare/sparkle"},
            .colors = {Color::rgb(0xFFE27A), Color::rgb(0xFFFFFF), Color::rgb(0xFFB3D1)},
            .burst = 24,
            .lifetime = {0.6f, 1.1f},
            .speed = {150, 380},
            .width = {22, 46},
            .drag = 1.5f,
            .endScale = 0.3f,
            .playOnEnable = false};
}

// A short puff: at 14 a second for 0.3 seconds, one play gives about four bubbles, so the rubbing
// has to keep asking for more.
Particles::Setup bubbles() {
    return {.pictures = {"babycare/bubble"},
            .rate = 14,
            .duration = 0.3f,
            .lifetime = {0.9f, 1.6f},
            .speed = {40, 110},
            .angle = {50, 130},
            .width = {24, 60},
            .area = {260, 160},
            .gravity = {0, 40},
            .playOnEnable = false};
}

// The foam that thickens round the baby while the soap is rubbed; its rate is the scrubbing's.
Particles::Setup thickeningFoam() {
    return {.pictures = {"babycare/bubble"},
            .colors = {Color::rgb(0xFFFFFF), Color::rgb(0xCDEBFF), Color::rgb(0xFFDDF0)},
            .lifetime = {1.2f, 2},
            .speed = {10, 40},
            .angle = {60, 120},
            .width = {60, 120},
            .area = {300, 140},
            .gravity = {0, 15},
            .playOnEnable = false};
}
constexpr float foamGrowth = 0.4f;
constexpr float foamMost = 24;

// Pictures are numbered from 1, so "cry" with a count of 2 gives baby-cry-1 and baby-cry-2. The
// sequences below set either both a number of rounds and the `next` to go on to, or neither.
FlipBook::Sequence frames(const std::string& name, int count, float secondsEach, int rounds = 0,
                          std::string next = {}) {
    FlipBook::Sequence sequence{
        .secondsEach = secondsEach, .rounds = rounds, .next = std::move(next)};
    for (int frame = 1; frame <= count; ++frame) {
        sequence.pictures.emplace_back(fmt::format("babycare/baby-{}-{}", name, frame));
    }
    return sequence;
}

FlipBook::Setup babySequences() {
    auto idle = frames("idle", 2, 0.2f);
    // Eyes open for a while, a blink.
    idle.pictures = {"babycare/baby-idle-1", "babycare/baby-idle-1", "babycare/baby-idle-1",
                     "babycare/baby-idle-1", "babycare/baby-idle-1", "babycare/baby-idle-1",
                     "babycare/baby-idle-1", "babycare/baby-idle-1", "babycare/baby-idle-1",
                     "babycare/baby-idle-1", "babycare/baby-idle-1", "babycare/baby-idle-2"};
    return {.sequences = {{"idle", idle},
                          {"cry", frames("cry", 2, 0.35f)},
                          {"happy", frames("happy", 2, 0.25f, 4, "idle")},
                          {"giggle", frames("happy", 2, 0.18f, 2, "idle")},
                          {"sleep", frames("sleep", 2, 0.9f)},
                          {"play", frames("play", 2, 0.2f)},
                          {"drink", frames("drink", 2, 0.45f)},
                          {"change", frames("change", 2, 0.3f, 3, "happy")},
                          {"bath", frames("bath", 2, 0.3f)}},
            .first = "idle"};
}

struct Chain {
    Handle<Object> root;
    Handle<NeedChain> chain;
    Handle<Object> button;
};

// A hook above the ceiling, a rope of links on hinges, and the button at its end. The air slows a
// swing so that it dies down within a few seconds and the chain then hangs still; the swing shows
// in the scenery's slow steps, with the baby's breath.
// The chains hang from the ceiling between the header's buttons, closer together on a narrower
// screen, where the view is the width that it keeps and as tall as that shape makes it.
float chainSpacing() {
    const float aspect = Screen::aspect();
    // The view grows along one axis to fit the screen's shape: its half size is 10 by 5 at an
    // aspect of 2, and 8.7 by 5.8 at 1.5.
    const float halfWidth = std::max(keptInView.max.x, keptInView.max.y * aspect);
    const float halfHeight = std::max(keptInView.max.y, keptInView.max.x / aspect);
    // The buttons' reach is measured on the canvas, so it is turned into the view's units before
    // it is taken off the half width.
    const float buttons = HeaderArea::buttonsReach / canvasHeight * 2 * halfHeight;
    const float outer = needs[std::size(needs) - 1].place;
    // The outermost chain stands 2 places from the middle, so the width that is left is divided by
    // 2. With 6 units left the chains hang 3 apart; from 7.1 on the spacing stays at 3.55.
    return std::min(widestSpacing, (halfWidth - buttons - clearOfTheButtons) / outer);
}

// Builds from the top down, because each hinge needs the body above it: `above` starts as the
// hook, moves on to each link, and the button hangs from the last one. The hook is kinematic, so
// the swing does not pull it away, and it travels with the root, which is what the drop and the
// raise move. The bodies are gathered in the same order, the button last, as NeedChain expects.
Chain addChain(Object& scene, const Need& need, Effects onChosen) {
    auto& root =
        scene.child(fmt::format("chain-{}", need.name)).at(need.place * chainSpacing(), hookUp);
    auto& hook = root.child("hook");
    auto& hookBody = hook.add<Body>(Body::Setup{.isKinematic = true});
    std::vector<Handle<Body>> links;
    Handle<Body> above = &hookBody;
    for (int index = 0; index < linkCount; ++index) {
        // The centres lie at -0.275, -0.825 and -1.375, so that each hinge, half a length above
        // its link's centre, falls on the hook or on the lower end of the link before.
        auto& link = root.child(fmt::format("link-{}", index))
                         .at(0, -linkLength * (index + 0.5f))
                         .sprite("babycare/rope", chainOrder);
        link.add<Collider>({.size = {0.12f, linkLength}, .takesTouches = false});
        auto& body = link.add<Body>(
            Body::Setup{.mass = 0.5f, .drag = swingDrag, .angularDrag = 0.6f, .ambient = true});
        link.add<Hinge>({.connectedTo = above, .anchor = {0, linkLength / 2}});
        links.emplace_back(&body);
        above = &body;
    }
    // The rope ends at -1.65 and the button's centre lies one radius lower, at -2.45, so the hinge
    // at its upper rim meets the rope's end.
    const float buttonY = -linkLength * linkCount - buttonRadius;
    auto& button = root.child(fmt::format("btn-{}", need.name))
                       .at(0, buttonY)
                       .sprite(fmt::format("babycare/need-{}", need.name), chainOrder + 1);
    // The full circle of radius 0.8 is a trigger and takes the touch. The weight inside it, of
    // radius 0.56, is the solid part and takes none, just like the rope.
    auto& collider = button.add<Collider>({.radius = buttonRadius, .isTrigger = true});
    button.child("weight").add<Collider>({.radius = buttonRadius * 0.7f, .takesTouches = false});
    auto& buttonBody = button.add<Body>(
        Body::Setup{.mass = 1, .drag = swingDrag, .angularDrag = 0.8f, .ambient = true});
    button.add<Hinge>({.connectedTo = above, .anchor = {0, buttonRadius}});
    links.emplace_back(&buttonBody);
    button.add<NeedButton>(need.type, std::move(onChosen));
    auto& chain = root.add<NeedChain>({.type = need.type, .links = links, .button = &collider});
    return {&root, &chain, &button};
}

}  // namespace

// Builds in the order that the references need: the objects and the single effects first, then the
// lists made of them, then the inputs, the tutorial and the rounds. The lists run long after this
// function has returned, so what they capture must be a copy or a reference to something that the
// scene owns, not to a local of this function.
void buildBabyCareScene(Object& scene) {
    camera().keepVisible(keptInView);
    scene.child("nursery").ordered(backdropOrder).add<Backdrop>("babycare/nursery");
    // The night and the bathroom lie over the nursery from the start and are shown and hidden by
    // fading their opacity alone.
    auto& night = scene.child("night").ordered(nightOrder);
    night.add<Backdrop>("babycare/nursery-night");
    night.opacity = 0;
    auto& bathroom = scene.child("bathroom").ordered(nightOrder + 1);
    bathroom.add<Backdrop>("babycare/bathroom");
    bathroom.opacity = 0;
    scene.child("rug").at(0, -4.6f).scaled(0.85f).sprite("babycare/rug", rugOrder);

    scene.child("music").add<SceneMusic>({.clip = "babycare/lullaby"});
    auto& loop = scene.child("baby-loop");
    loop.add<AudioSource>({.clip = "babycare/baby-loop", .loop = true, .volume = 0.5f});
    loop.add<EffectLoop>();
    addTracker<BabyAnalyticsTracker>(scene.child("analytics"));
    auto& voice = scene.child("voice").add<BabyCareVoiceController>(
        std::vector<GenderedClip>{"babycare/end", "babycare/sleep", "babycare/play", "babycare/eat",
                                  "babycare/diaper", "babycare/bath"});

    // The baby, and the area on it that takes what is given.
    auto& baby =
        scene.child("baby").at(babyAt).scaled(babyScale).sprite("babycare/baby-idle-1", babyOrder);
    auto& book = baby.add<FlipBook>(babySequences());
    // The area spans 0.1 to 3.5 above the baby's origin, and the centre child below sits at its
    // middle. With the scale of 0.85 that middle is 1.53 above babyAt, at y -2.57.
    baby.add<Collider>({.size = {3, 3.4f}, .offset = {0, 1.8f}, .isTrigger = true});
    setTag(baby, BabyCare::receiverTag);
    baby.add<BabyCare::Baby>({.giggle = "babycare/giggle"});
    auto& babyCentre = baby.child("centre").at(0, 1.8f);

    auto& sparkle = scene.child("sparkle").at(babyAt + Vec2(0, 2)).ordered(sparkleOrder);
    auto& sparkleBurst = sparkle.add<Particles>(sparkles());
    auto& foam = scene.child("foam").at(babyAt + Vec2(0, 2.4f)).ordered(sparkleOrder);
    auto& foamBubbles = foam.add<Particles>(bubbles());
    auto& clouds = scene.child("foam-clouds").at(babyAt + Vec2(0, 1.8f)).ordered(sparkleOrder);
    auto& foamClouds = clouds.add<Particles>(thickeningFoam());
    auto& scrubbing = foam.add<BathBubbles>(BathBubbles::Setup{.increaseRate = foamGrowth,
                                                               .maxRate = foamMost,
                                                               .bubbles = foamBubbles,
                                                               .clouds = foamClouds});

    // One piece of every effect, for the lists below.
    const auto says = [&voice](BabyCareVoiceController::Line line) {
        return [&voice, line] { voice.PlayAudio(line); };
    };
    const auto sequence = [&book](std::string name) { return [&book, name] { book.play(name); }; };
    const auto sound = [](AudioClip clip) { return [clip] { playEffect(clip); }; };
    // The tracker and the tutorial are looked up when an effect runs, not while the lists are
    // built: the tutorial is added only near the end of this function. If there is none, the
    // effect does nothing.
    const auto counts = [](AnalyticsType type) {
        return [type] {
            if (auto tracker = BabyAnalyticsTracker::Instance())
                tracker->AddAnalyticCountByType(type);
        };
    };
    const auto chosen = [](ScenarioType need) {
        return [need] {
            if (auto tutorial = BabyTutorialController::Instance())
                tutorial->SubmitPlayerChoice(need);
        };
    };
    const auto finished = [](TutorialStepType step) {
        return [step] {
            if (auto tutorial = BabyTutorialController::Instance())
                tutorial->SubmitTutorialFinish(step);
        };
    };
    // Starts from a scale of 0.2 each time, so that an item shown again in a later round pops up
    // afresh instead of standing there at once.
    const auto showFor = [](Object& item) {
        return [&item] {
            item.setActive(true);
            item.scale = Vec2(0.2f);
            item.scaleTo(1, 0.35f).ease(Ease::OutBack);
        };
    };
    const auto hide = [](Object& item) { return [&item] { item.setActive(false); }; };
    const auto fade = [](Object& layer, float to) {
        return [&layer, to] { layer.fadeTo(to, 0.8f).ease(Ease::OutCubic); };
    };
    const auto burst = [&sparkleBurst] { sparkleBurst.play(); };
    const auto gentle = [&baby] { baby.shakeRotation({.seconds = 0.4f, .strength = 6}); };

    // The things of the rounds, each hidden until its own round.
    auto& dragItem = scene.child("drag-item").at(0, -20).ordered(dragOrder);
    dragItem.sprite("babycare/diaper");
    // Takes no touches, so that it does not catch the finger it follows; it only has to meet the
    // baby's tagged area.
    dragItem.add<Collider>({.size = {1.2f, 1.2f}, .isTrigger = true, .takesTouches = false});

    auto& lightSwitch =
        scene.child("light-switch").at(switchAt).sprite("babycare/switch-on", itemOrder);
    lightSwitch.add<Collider>({.size = {1.3f, 1.8f}, .isTrigger = true});
    const auto switchedOff = [&lightSwitch] {
        lightSwitch.get<Sprite>()->picture = "babycare/switch-off";
    };
    const auto switchedOn = [&lightSwitch] {
        lightSwitch.get<Sprite>()->picture = "babycare/switch-on";
    };

    auto& rattle = scene.child("rattle").at(rattleAt).sprite("babycare/rattle", itemOrder);
    rattle.add<Collider>({.size = {1.6f, 2.2f}, .isTrigger = true});
    auto& bottle =
        scene.child("bottle").at(bottleAt).scaled(1.4f).sprite("prop/baby-bottle", itemOrder);
    bottle.add<Collider>({.size = {1.2f, 1.4f}, .isTrigger = true});
    auto& pile = scene.child("diaper-pile").at(pileAt).sprite("babycare/diaper-pile", itemOrder);
    pile.add<Collider>({.size = {2.2f, 1.6f}, .isTrigger = true});
    auto& soap = scene.child("soap").at(soapAt).scaled(1.2f).sprite("prop/soap", itemOrder);
    soap.add<Collider>({.size = {1.3f, 1.1f}, .isTrigger = true});

    // The chains, which drop when the baby cries and go up once a need is chosen.
    std::vector<Chain> chains;
    // The buttons get no effects of their own: what a choice sets off is in the correctFirst
    // lists, which run once the round has judged it.
    for (const Need& need : needs) chains.push_back(addChain(scene, need, {}));
    std::vector<Handle<NeedChain>> chainList;
    for (const auto& chain : chains) chainList.push_back(chain.chain);
    scene.child("chains").add<NeedChains>(chainList);

    Effects dropChains, raiseChains;
    for (std::size_t index = 0; index < chains.size(); ++index) {
        // A copy, since the vector is gone by the time the effects run.
        const Chain chain = chains[index];
        // The chains drop one after another: the first arrives after 0.9 seconds, the fifth after
        // 0.48 + 0.9 = 1.38.
        const float delay = 0.12f * static_cast<float>(index);
        // Held in its pose on the way down, it starts to swing when it arrives.
        dropChains.emplace_back([chain, delay, index] {
            chain.chain->ResetChain(0, std::nullopt);
            chain.root->moveLocalYTo(hookDown, 0.9f).delay(delay).ease(Ease::OutBack);
            // Even and odd chains are pushed opposite ways, so that they do not swing as one.
            const float push = index % 2 == 0 ? 0.7f : -0.7f;
            // This wait repeats the start and the length of the drop above. If either changes, it
            // has to change too, or the chain is freed while it still travels.
            chain.chain->after(delay + 0.9f, [chain, push] {
                chain.chain->ActivateChainByActivator();
                chain.chain->nudge(push);
            });
        });
        raiseChains.emplace_back([chain] {
            // Off first, so that no second need can be chosen while the chains go up. The chains
            // arrive at different times: a tap on the first one after 1 second finds the other
            // four still waiting for their call.
            chain.chain->button()->setEnabled(false);
            // A chain chosen past before it arrived is not freed on the way up.
            chain.chain->cancelAllCalls();
            chain.chain->ResetChain(0, std::nullopt);
            chain.root->moveLocalYTo(hookUp, 0.7f).ease(Ease::InCubic);
        });
    }

    const Effects cryStart = {sequence("cry"), sound("babycare/cry")};
    const auto hint = [] {
        if (auto tutorial = BabyTutorialController::Instance()) tutorial->PlayRandomHint();
    };

    // What every chosen need shares, and what every need done shares.
    const auto choosing = [&](ScenarioType need, AnalyticsType count, Effects own) {
        // The raising effects are copied in here, so raiseChains must be filled before the first
        // call. The need's own effects come last.
        Effects effects = {counts(count), chosen(need), sound("fx/pop")};
        effects.insert(effects.end(), raiseChains.begin(), raiseChains.end());
        effects.insert(effects.end(), own.begin(), own.end());
        return effects;
    };
    // The counterpart for the second answer. It leaves the chains alone, as the first answer has
    // already sent them up.
    const auto doing = [&](TutorialStepType step, AnalyticsType count, Effects own) {
        Effects effects = {counts(count), finished(step), burst, sound("fx/sparkle")};
        effects.insert(effects.end(), own.begin(), own.end());
        return effects;
    };

    std::vector<Scenario> scenarios;
    // Each round starts with this one, and only its start actions are used: the first answer swaps
    // in the need's own scenario before the judging, and the waits and end actions are then taken
    // from there. For the same reason the five below have no start actions. As all five needs are
    // listed, a first answer always finds its match, so wrongFirst stays empty.
    scenarios.push_back({.type = ScenarioType::Any, .startActions = [&] {
                             Effects effects = cryStart;
                             effects.insert(effects.end(), dropChains.begin(), dropChains.end());
                             effects.push_back(hint);
                             return effects;
                         }()});
    // The first Sleep answer, from the hanging button, brings out the switch; the second, from the
    // switch, brings the night. The night lasts for the short pause and endWait, 3.1 seconds
    // together, before the end actions bring back the day. They also put back the lit switch
    // picture, so that a later Sleep round starts with it.
    scenarios.push_back(
        {.type = ScenarioType::Sleep,
         .endWait = 3,
         .endActions = {fade(night, 0), switchedOn, hide(lightSwitch), sequence("happy")},
         .correctFirst =
             choosing(ScenarioType::Sleep, AnalyticsType::StartLightsoff, {showFor(lightSwitch)}),
         .correctSecond =
             doing(TutorialStepType::Sleeping, AnalyticsType::FinishLightsoff,
                   {switchedOff, sound("babycare/switch"), fade(night, 1), sequence("sleep")}),
         .wrongSecond = {gentle}});
    // The waits keep their defaults of 1 second: the end actions come 1.1 seconds after the right
    // answer, and the next round can start a second later.
    scenarios.push_back(
        {.type = ScenarioType::Play,
         .endActions = {hide(rattle), sequence("happy")},
         .correctFirst =
             choosing(ScenarioType::Play, AnalyticsType::StartRattles, {showFor(rattle)}),
         .correctSecond = doing(TutorialStepType::Playing, AnalyticsType::FinishRattle,
                                {sequence("play"), sound("babycare/giggle"), hide(rattle)}),
         .wrongSecond = {gentle}});
    // The drinking gets 2.5 seconds instead of the default 1 before the end actions turn to happy.
    scenarios.push_back(
        {.type = ScenarioType::Eat,
         .endWait = 2.5f,
         .endActions = {hide(bottle), sequence("happy")},
         .correctFirst = choosing(ScenarioType::Eat, AnalyticsType::StartFood, {showFor(bottle)}),
         .correctSecond = doing(TutorialStepType::MilkDrinking, AnalyticsType::FinishFood,
                                {sequence("drink"), sound("babycare/drink"), hide(bottle)}),
         .wrongSecond = {gentle}});
    scenarios.push_back(
        {.type = ScenarioType::Diper,
         .endActions = {hide(pile), sequence("happy")},
         .correctFirst = choosing(ScenarioType::Diper, AnalyticsType::StartDiaper, {showFor(pile)}),
         .correctSecond = doing(TutorialStepType::DiperChange, AnalyticsType::FinishDiaper,
                                {sequence("change"), sound("babycare/pat"), hide(pile)}),
         .wrongSecond = {gentle}});
    // The bathroom fades in with the first answer, not with the second as the night does, because
    // the rubbing already takes place there. The foam comes from the rubbing and not from these
    // lists, so the end actions have to clear the bubbles and stop the clouds themselves.
    scenarios.push_back(
        {.type = ScenarioType::Bath,
         .endWait = 2.5f,
         .endActions = {fade(bathroom, 0), hide(soap), sequence("happy"),
                        [&foamBubbles, &foamClouds] {
                            foamBubbles.clear();
                            foamClouds.stop();
                        }},
         .correctFirst = choosing(ScenarioType::Bath, AnalyticsType::StartBath,
                                  {fade(bathroom, 1), showFor(soap)}),
         .correctSecond = doing(TutorialStepType::BathTaking, AnalyticsType::FinishBath,
                                {sequence("bath"), sound("babycare/bubbles"), hide(soap)}),
         .wrongSecond = {gentle}});

    // The inputs.
    lightSwitch.add<NeedButton>(InputType::Sleep, Effects{}, true);
    rattle.add<AudioSource>({.clip = "babycare/rattle", .loop = true});
    auto& shaking = rattle.add<SoundToggle>({.clip = "babycare/rattle"});
    // onShake runs at the press and at the release alike, so a single call has to serve for both.
    // The threshold of 2 replaces the default of 6, so less shaking is needed.
    rattle.add<Rattle>({.inputThreshold = 2,
                        .onShake = {[&shaking] { shaking.RunFeedback(); }},
                        .oneTime = {sequence("play")}});
    // Added before the bottle and the pile, which both need its handle. The need of the drag picks
    // the list: milk that ends away from the baby brings the bottle back, while a diaper only
    // rocks the baby and makes a sound.
    auto& drag = dragItem.add<DragItem>(
        {.notSubmitted = {{InputType::Eat, {[&bottle] { bottle.setActive(true); }, gentle}},
                          {InputType::Diper, {gentle, sound("fx/boing")}}}});
    // Both thresholds are well under their defaults, 0.15 against 0.3 and 1.2 against 5. inputType
    // stays at its default, Eat, which has to match a key of notSubmitted above.
    bottle.add<Bottle>({.shakeThreshold = 0.15f,
                        .inputThreshold = 1.2f,
                        .shaken = "babycare/bottle-shaken",
                        .dragItem = &drag,
                        .sparkle = &sparkle,
                        .ready = {burst, sound("fx/magic")},
                        .onClick = {sound("fx/pick-up")},
                        .onShake = {sound("babycare/slosh")}});
    pile.add<DiaperPile>(
        {.picture = "babycare/diaper", .dragItem = &drag, .feedbacks = {sound("fx/pick-up")}});
    // Nearness is taken from the baby's centre, not from its origin. The soap's own place is about
    // 4.3 from there, beyond the threshold of 2.4, so it has to be brought to the baby before the
    // rubbing counts.
    soap.add<Soap>({.bathIncrement = 1,
                    .inputThreshold = 70,
                    .distanceThreshold = 2.4f,
                    .baby = &babyCentre,
                    .bubbles = {[&scrubbing] { scrubbing.RunFeedback(); }},
                    .onPress = {sound("babycare/bubbles")}});
    // From here on each of these waits for the showFor in its need's correctFirst list.
    for (auto* item : {&lightSwitch, &rattle, &bottle, &pile, &soap}) item->setActive(false);

    // The tutorial: the hand shows the button, then what to do with the need's thing.
    auto& hand = addHand(scene, "hand");
    hand.opacity = 0;
    std::map<std::string, GestureHand::Gesture> gestures;
    // `chains` was filled in the order of `needs`, so one index fits both. A tap is aimed at the
    // button object and not at a fixed spot, because the button drops and swings.
    for (std::size_t index = 0; index < chains.size(); ++index) {
        gestures[fmt::format("tap-{}", needs[index].name)] = {.at = chains[index].button};
    }
    gestures["switch"] = {.at = &lightSwitch};
    gestures["rattle"] = {.kind = GestureHand::Kind::shakeSideways, .at = &rattle};
    gestures["bottle"] = {.kind = GestureHand::Kind::shakeUpAndDown, .at = &bottle};
    // The milk takes two gestures, the shaking and then this drag, since the bottle is given only
    // once it is ready.
    gestures["feed"] = {.kind = GestureHand::Kind::drag, .at = &bottle, .to = &babyCentre};
    gestures["diaper"] = {.kind = GestureHand::Kind::drag, .at = &pile, .to = &babyCentre};
    gestures["soap"] = {.kind = GestureHand::Kind::rub, .at = &babyCentre};
    auto& handGestures = hand.add<GestureHand>(gestures);
    const auto gesture = [&handGestures](std::string name) {
        return [&handGestures, name] { handGestures.setTrigger(name); };
    };
    // A step is one tap action, which carries the need's input and the spoken line, followed by an
    // action of 3 seconds for each name in `shows`. Eating has two names, so its step holds three
    // actions. The names must be keys of `gestures`; they are plain strings, so the compiler does
    // not notice a wrong one.
    const auto step = [&](TutorialStepType type, InputType input, const char* button,
                          BabyCareVoiceController::Line line, std::vector<const char*> shows) {
        TutorialStep built{.type = type};
        const auto tap = gesture(fmt::format("tap-{}", button));
        const auto say = says(line);
        built.actions.push_back(
            {.input = input, .duration = 1.2f, .transitionDelay = 0.6f, .run = [tap, say] {
                 tap();
                 say();
             }});
        for (const char* name : shows) {
            built.actions.push_back({.duration = 3, .run = gesture(name)});
        }
        return built;
    };
    // The type of each step is the one that its need's correctSecond list reports through
    // `finished`, so the two must be changed together.
    scene.child("tutorial")
        .add<BabyTutorialController>(
            {.hints = {"babycare/hint-sleep", "babycare/hint-play", "babycare/hint-eat",
                       "babycare/hint-diaper", "babycare/hint-bath"},
             .steps = {step(TutorialStepType::Sleeping, InputType::Sleep, "sleep",
                            BabyCareVoiceController::sleep, {"switch"}),
                       step(TutorialStepType::Playing, InputType::Play, "play",
                            BabyCareVoiceController::play, {"rattle"}),
                       step(TutorialStepType::MilkDrinking, InputType::Eat, "eat",
                            BabyCareVoiceController::eat, {"bottle", "feed"}),
                       step(TutorialStepType::DiperChange, InputType::Diper, "diaper",
                            BabyCareVoiceController::diaper, {"diaper"}),
                       step(TutorialStepType::BathTaking, InputType::Bath, "bath",
                            BabyCareVoiceController::bath, {"soap"})}});

    // The scenarios are moved in, so nothing may use the local list after this. endVoice must
    // return the length of the goodbye line, because the end screen waits that long before it ends
    // the game.
    scene.child("rounds").add<ScenarioManager>(
        {.scenarios = std::move(scenarios), .totalSelectionCount = 4, .endVoice = [&voice] {
             return voice.PlayEndScreenVoice();
         }});
}

}  // namespace Nimbrook
