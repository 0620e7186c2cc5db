// The soap workshop: a work table under stone arches stacked with soap, the dish on a small stove
// in the middle, the bottles coming in from the right, the scents from the left, and the mould,
// the press and the packaging plate for the last steps.
#include "analytics/Tracker.h"
#include "core/motion/CastMember.h"
#include "core/motion/UIController.h"
#include "core/sound/MuteController.h"
#include "core/tutorial/TutorialProps.h"
#include "games/cooking/kit/CookingStove.h"
#include "games/cooking/soap/SoapGame.h"
#include "games/cooking/soap/SoapParts.h"
#include "games/cooking/soap/SoapTracker.h"
#include "games/engines/GlobeController.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

// A lower number is drawn further back. The dish is a sandwich: back 3, mass 4, front 6, so the
// front picture covers what lies low in the dish. Bubbles take massOrder + 1 = 5 and stay behind
// the front, while splashes take dishFrontOrder + 1 = 7 and show before it. Many pieces add such
// small offsets, so keep the gaps when changing a number.
constexpr int backdropOrder = -20;
constexpr int makerOrder = -10;
constexpr int tableOrder = -5;
constexpr int ovenOrder = 1;
constexpr int dishBackOrder = 3;
constexpr int massOrder = 4;
constexpr int dishFrontOrder = 6;
constexpr int bottleOrder = 12;
constexpr int mixerOrder = 10;
constexpr int mouldOrder = 2;
constexpr int plateOrder = 2;
constexpr int sliceOrder = 3;
constexpr int pressOrder = 14;
constexpr int clockOrder = 15;

// Behind the table, which hides the maker from the hips down.
constexpr Vec2 makerAt{-4.7f, -1.55f};
constexpr Vec2 ovenAt{0, -2.75f};
constexpr Vec2 dishAt{0, -1.6f};
// In each In/Out pair the first point is where the thing rests in view and the second is where it
// waits out of sight. The two share one coordinate, so the move is straight: bottles come sideways
// at y -1.2, the spoon straight down at x 0.
constexpr Vec2 bottleIn{3.6f, -1.2f}, bottleOut{15, -1.2f};
constexpr Vec2 mixerIn{0, -1.1f}, mixerOut{0, 9};
constexpr Vec2 holderIn{-4.3f, -2.4f}, holderOut{-17, -2.4f};
constexpr Vec2 closeButtonAt{-2.9f, 1.3f};
constexpr Vec2 clockIn{3.8f, 2.6f}, clockOut{3.8f, 9};
constexpr Vec2 mouldIn{3.2f, -2.3f}, mouldOut{15, -2.3f};
constexpr Vec2 plateAt{0, -2.3f};
constexpr Vec2 patternsIn{0, 2.4f}, patternsOut{0, 9};
constexpr Vec2 pressIn{0, -0.4f}, pressOut{0, 9};
constexpr float slideSeconds = 1;

constexpr Vec2 nablusOnTheMap{64, -96};

struct Essence {
    // The name also builds object and picture names: "rose" gives soap/essence-rose,
    // soap/essence-rose-held and soap/sticker-rose, so a new name needs pictures to match.
    std::string name;
    Color colour;
};
// By essence number; 0 is the plain mass, which has no bottle.
const std::vector<Essence> essences = {{"plain", Color::rgb(0xEFE2BC)},
                                       {"lavender", Color::rgb(0xCDB1EC)},
                                       {"rose", Color::rgb(0xF9BCD0)},
                                       {"mint", Color::rgb(0xB5E8CF)},
                                       {"orange", Color::rgb(0xFFD6A0)}};
// The position in this list is the itemId of the pattern the child picks and also the index of its
// stamped soap in finalPatterns. Both are built by looping over this list, which keeps the two
// numbers in step.
const std::vector<std::string> patterns = {"star", "flower", "olive"};

// Waits off screen, unless it starts in place.
AnimateObject& slides(Object& object, Vec2 in, Vec2 out, float seconds = slideSeconds,
                      bool startsIn = false) {
    // This overwrites any position given earlier, so a caller that has already placed its object
    // must pass that same place as `in`.
    object.localPosition = startsIn ? in : out;
    // OutBack runs a little past the target and then settles back. The returned component matters
    // for the scent rack and the pattern row, whose sliders are handed to the level controller.
    return object.add<AnimateObject>(AnimateObject::Setup{.insideScreenValue = in,
                                                          .outsideScreenValue = out,
                                                          .animateSpeed = seconds,
                                                          .ease = Ease::OutBack});
}

// Below the bottle's mouth; a bottle that the dish tips a quarter round pours straight down.
Object& stream(Object& bottle, Vec2 at, float turn = -90) {
    // The picture falls straight down when unturned, as the mould's own stream shows. Here -90
    // cancels the bottle's tip of +90, leaving 0. The offset is in the bottle's own space, so the
    // stream stays at the mouth as the bottle turns. The scent bottles pass 0 instead.
    auto& flow = bottle.child("stream").at(at).turned(turn).sprite("soap/stream", bottleOrder - 1);
    return flow.inactive();
}

// The keys hold full y positions, not offsets from where the hand stands, so they are worked out
// from `at`. For a hand at y -1.8 the clip runs from -2.05 up to -1.8 at 0.4 s, back to -2.05 at
// 0.8 s, then holds for showingRest before it loops. Moving a hand later means building its clip
// again.
Object& pointingHand(Object& scene, std::string name, Vec2 at) {
    auto& hand = addHand(scene, std::move(name)).at(at);
    Clip clip;
    // A press, and a rest before the next.
    clip.track(hand, Clip::y,
               {{0, at.y - 0.25f},
                {0.4f, at.y},
                {0.8f, at.y - 0.25f},
                {0.8f + showingRest, at.y - 0.25f}})
        .looping();
    hand.add<Animator>(clip);
    // Hidden from the start; the piece that receives the handle shows and hides it through
    // SetHandTut.
    return hand.inactive();
}

// The template argument picks the class of the piece, and `name` serves as both object name and
// picture name.
template <class Bottle>
Handle<Bottle> addBottle(Object& scene, const std::string& name, AudioClip pour) {
    auto& bottle = scene.child(name).sprite("soap/" + name, bottleOrder);
    bottle.collider({1.6f, 2});
    bottle.add<AudioSource>();
    // The three bottles share one resting place and one waiting place, so they rely on the
    // controller bringing them in one after another. Two at once would lie on top of each other.
    slides(bottle, bottleIn, bottleOut);
    // The hand hangs on the scene, not on the bottle, so it stays at the resting place and does
    // not follow the bottle as it slides or is carried.
    auto& hand = pointingHand(scene, name + "-hand", bottleIn + Vec2(0.2f, -0.6f));
    // No itemId is given, so it stays 0 for all three bottles; their classes tell them apart, not
    // the number. The collider and the sound source are already on the object when this component
    // is added.
    return &bottle.add<Bottle>(
        SoapNablusIngredientItem::Setup{.handTut = hand,
                                        .fillingParticles = stream(bottle, {0.3f, 0.9f}),
                                        .pouringSfx = std::move(pour)});
}

// Returns a recipe that can be run for any number of puffs, since it captures nothing.
Template cloud() {
    return [](Object& puff) {
        puff.sprite("soap/cloud", sliceOrder + 3);
        // The puff grows from 0.4 to full size in 0.4 s. Its fade starts at 0.3 s and ends at 0.9
        // s, just before the object is destroyed at 1 s; a longer fade needs a later destroyAfter,
        // or the puff vanishes while still visible.
        puff.scaled(0.4f).scaleTo(1, 0.4f).ease(Ease::OutBack);
        puff.fadeTo(0, 0.6f).delay(0.3f);
        puff.destroyAfter(1);
    };
}

// Builds the plain block and, hidden on the same plate, one ready-cut soap for each pattern. That
// makes 3 x 6 = 18 slices up front, so choosing a pattern needs only ActivateFinalPattern to
// reveal a set and nothing has to be created during play.
Handle<SoapNablusFinalMold> addPlate(Object& scene, Object& hand) {
    // The plain soap as it comes out of the mould, on its plate.
    auto& plate = scene.child("plate").at(plateAt).sprite("soap/soap-block", sliceOrder);
    plate.child("tray").at(0, -0.1f).sprite("soap/plate", plateOrder);
    plate.add<AudioSource>({.clip = "soap/wrap"});
    std::vector<Handle<SoapNablusFinalPattern>> stamped;
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        auto& pattern = plate.child("stamped-" + patterns[index]).inactive();
        std::vector<Handle<Object>> slices;
        for (int slice = 0; slice < 6; ++slice) {
            // Three columns by two rows, filled from the top left. Slice 4 has column 4 % 3 = 1
            // and row 4 / 3 = 1, so it lands at x 0, y -0.36. The division must stay in whole
            // numbers: casting before it would give every slice its own height.
            const Vec2 at{-0.78f + 0.78f * static_cast<float>(slice % 3),
                          0.36f - 0.72f * static_cast<float>(slice / 3)};
            auto& piece = pattern.child(fmt::format("slice{}", slice))
                              .at(at)
                              .scaled(0.75f)
                              .sprite("soap/slice", sliceOrder)
                              .collider({0.96f, 0.96f});
            piece.child("stamp").sprite("soap/stamp-" + patterns[index], sliceOrder + 1);
            // The layers rise from slice 3 and stamp 4 to wrap 5 and sticker 6, so the wrap hides
            // the stamp and the sticker lies on the wrap. Both stay hidden until needed.
            auto& wrap = piece.child("wrap").sprite("soap/wrap", sliceOrder + 2).inactive();
            auto& sticker = piece.child("sticker").sprite("soap/sticker-plain", sliceOrder + 3);
            sticker.inactive();
            piece.add<SoapNablusFinalPatternSlice>(
                {.sticker = sticker, .facesToBePainted = {wrap}});
            slices.emplace_back(piece);
        }
        stamped.emplace_back(&pattern.add<SoapNablusFinalPattern>(slices));
    }
    // One sticker per essence number, in the order of `essences`, the same order as the dish's
    // colours. An essence number therefore finds a matching colour and sticker, and 0, the dish's
    // starting addedEssenceId, finds the plain ones.
    std::vector<Picture> stickers;
    for (const auto& essence : essences) stickers.emplace_back("soap/sticker-" + essence.name);
    auto& finalMold = plate.add<SoapNablusFinalMold>({.finalPackagingColor = Color::rgb(0xFFF4DC),
                                                      .handTut = hand,
                                                      .finalPatterns = stamped,
                                                      .sticker = stickers});
    // Hiding the plate hides the block, the tray and every stamped set with it. The sets are also
    // inactive in their own right, so showing the plate later reveals the plain block alone.
    plate.inactive();
    return &finalMold;
}

}  // namespace

// Pieces are built before whatever needs their handles: hands before their pieces, the plate
// before the mould, and the level controller after them all. The links that run the other way,
// from the close button and the clock to the controller, go through the shared `game` handle.
void buildSoapScene(Object& scene) {
    camera().size = 5;
    scene.child("workshop").ordered(backdropOrder).add<Backdrop>("soap/workshop");
    scene.child("table").sprite("soap/table", tableOrder);

    auto& music = scene.child("music").add<AudioSource>(
        {.clip = "soap/music", .loop = true, .playOnEnable = true});
    scene.child("sounds").add<MuteController>(music);
    auto& uiSounds = scene.child("ui-sounds");
    uiSounds.add<AudioSource>();
    uiSounds.add<UIController>();
    addTracker<SoapNablusAnalyticsTracker>(scene.child("analytics"));

    // The order here is the order of the steps. The narration counter starts at -1 and is raised
    // before each line, so the first call plays entry 0, "hydroxide", and the twelfth plays entry
    // 11, "done". Adding, removing or moving a line shifts every later instruction against its
    // step.
    std::vector<GenderedClip> lines;
    for (const char* line : {"hydroxide", "water", "oil", "heat", "heat-off", "essence", "mould",
                             "cool", "turn-out", "pattern", "wrap", "done"}) {
        lines.emplace_back(std::string("soap/") + line);
    }
    auto& narration = scene.child("narration").add<SoapNablusNarrationController>(lines);

    // The soap maker stands behind the table on the left, and shows the way.
    auto& maker = addCastMember(scene, "mirel", "wave");
    maker.object().at(makerAt).scaled(0.8f).ordered(makerOrder);

    // The stove, and the dish on it.
    const auto stove = addStove(scene, {.at = ovenAt,
                                        .order = ovenOrder,
                                        .flamesOrder = dishFrontOrder + 1,
                                        .knobAt = {0, -0.9f}});
    auto& oven = stove.oven.add<SoapNablusMakingOven>();
    // The stove starts in place, so its slider is there for sending it away, straight down to y
    // -9.
    slides(stove.oven, ovenAt, {ovenAt.x, -9}, slideSeconds, true);
    auto& knobHand = pointingHand(scene, "knob-hand", ovenAt + Vec2(0.15f, -1.25f));
    auto& knob = stove.knobHolder;
    knob.add<Collider>({.size = {1.6f, 1.6f}});
    knob.add<AudioSource>();
    // The resting place is read back from where addStove put the knob, so knobAt alone decides it.
    // The knob needs a slider of its own because it is handled as a separate object from the
    // stove.
    slides(knob, knob.localPosition, {knob.localPosition.x, -9}, slideSeconds, true);
    auto& ovenKnob =
        knob.add<SoapNablusOvenKnob>({.innerKnobKey = stove.knob, .handTut = knobHand});

    auto& dish = scene.child("dish").at(dishAt);
    dish.child("back").sprite("soap/dish-back", dishBackOrder);
    auto& mass = dish.child("mass").at(0, -1.3f).sprite("soap/mass", massOrder);
    // A tint for the time before the oil is stirred in. It is not in `essences`; entry 0 there is
    // the colour that follows the stirring.
    mass.get<Sprite>()->color = Color::rgb(0xE8F4F8);
    // The boiling loop has a source of its own, apart from the one on the dish, so boiling and
    // pouring can sound together.
    mass.add<AudioSource>({.clip = "tagine/boil", .loop = true});
    dish.child("front").at(0, 0.05f).sprite("soap/dish-front", dishFrontOrder);
    std::vector<Handle<Object>> boiling;
    for (int side = 0; side < 2; ++side) {
        auto& bubbles = dish.child(fmt::format("boiling{}", side))
                            .at(side == 0 ? -0.6f : 0.6f, 0.1f)
                            .ordered(massOrder + 1);
        bubbles.add<Particles>(Particles::Setup{.pictures = {"ui/bubble"},
                                                .colors = {Color::rgb(0xFFFFFF)},
                                                .rate = 4,
                                                .lifetime = {0.6f, 1},
                                                .speed = {20, 40},
                                                .angle = {80, 100},
                                                .width = {14, 24},
                                                .area = {0.8f, 0.1f}});
        boiling.emplace_back(bubbles.inactive());
    }
    std::vector<Handle<Particles>> splashes;
    // Left first, then right, as boundariesParticles expects. The spoon's default bounds are world
    // x -1.2 and 1.2, and with the dish at x 0 these points lie just beyond them. Moving dishAt
    // sideways would mean moving the spoon's bounds too.
    for (const float x : {-1.3f, 1.3f}) {
        auto& splash = dish.child("splash").at(x, 0.1f).ordered(dishFrontOrder + 1);
        splashes.emplace_back(
            &splash.add<Particles>(Particles::Setup{.pictures = {"ui/bubble"},
                                                    .colors = {Color::rgb(0xF6EBCB)},
                                                    .burst = 6,
                                                    .lifetime = {0.3f, 0.5f},
                                                    .speed = {80, 160},
                                                    .angle = {60, 120},
                                                    .width = {12, 20},
                                                    .gravity = {0, -600},
                                                    .playOnEnable = false}));
    }
    // A trigger reports what enters without blocking it. With the dish at y -1.6 it covers x -1.5
    // to 1.5 and y -2 to -0.4. A resting bottle reaches left only to 3.6 - 0.8 = 2.8, so it cannot
    // set off a pour before the child carries it over.
    dish.add<Collider>({.size = {3, 1.6f}, .offset = {0, 0.4f}, .isTrigger = true});
    dish.add<AudioSource>();
    slides(dish, dishAt, {-16, dishAt.y}, slideSeconds, true);
    auto& dishHand = pointingHand(scene, "dish-hand", {-1.5f, -2.1f});
    // Indexed by essence number, with the plain mass at 0, so a bottle's itemId can serve directly
    // as the colour number.
    std::vector<Color> colours;
    for (const auto& essence : essences) colours.push_back(essence.colour);
    auto& soapDish = dish.add<SoapNablusMakingDish>({.essenceColor = colours,
                                                     .liquid = mass,
                                                     .particles = boiling,
                                                     .handTut = dishHand,
                                                     .boundariesParticles = splashes});

    const auto hydroxide = addBottle<SoapNablusHydroxide>(scene, "hydroxide", "soap/pour");
    const auto water = addBottle<SoapNablusWater>(scene, "water", "tagine/pour");
    const auto oil = addBottle<SoapNablusOil>(scene, "oil", "soap/pour");

    auto& mixerHand = pointingHand(scene, "mixer-hand", mixerIn + Vec2(0.3f, -0.2f));
    auto& spoon = scene.child("mixer").scaled(1.4f).sprite("soap/mixer", mixerOrder);
    // The offset lifts the touch area so that it runs from 0.3 below the spoon's origin to 2.1
    // above it, before scaling.
    spoon.collider({1.2f, 2.4f}, {0, 0.9f});
    spoon.add<AudioSource>();
    slides(spoon, mixerIn, mixerOut);
    auto& mixer = spoon.add<SoapNablusMixer>({.handTut = mixerHand});

    // The scents, on a rack that comes in from the left, and the button that ends them.
    auto& rack = scene.child("essences");
    rack.child("rack").at(0, -0.55f).sprite("soap/rack", bottleOrder - 2);
    // One slider moves the whole rack. Places, bottles and the hand are its children and ride
    // along, so the scent bottles have no sliders of their own.
    auto& holder = slides(rack, holderIn, holderOut);
    // Starting at 1 skips the plain mass and keeps `id - 1` from wrapping below zero. The bottles
    // stand 0.8 apart: id 1 at x -1.2, id 4 at x 1.2. A fifth scent would stand at 2.0, off the
    // centre of the rack.
    for (std::size_t id = 1; id < essences.size(); ++id) {
        const auto& name = essences[id].name;
        const Vec2 standsAt{-1.2f + 0.8f * static_cast<float>(id - 1), 0.4f};
        // The place is a sibling of the bottle, not its child, so it stays in the rack when the
        // bottle is carried off and can then show the empty picture.
        auto& place =
            rack.child("place-" + name).at(standsAt).sprite("soap/essence-place", bottleOrder - 1);
        auto& bottle =
            rack.child("essence-" + name).at(standsAt).sprite("soap/essence-" + name, bottleOrder);
        bottle.collider({0.8f, 1.6f});
        bottle.add<AudioSource>();
        auto& drops = stream(bottle, {0, -0.2f}, 0);
        drops.get<Sprite>()->color = essences[id].colour;
        // Only the first bottle gets a hand. The others pass an empty handle, so code that uses
        // handTut on a scent must allow for that.
        Handle<Object> hand;
        if (id == 1) hand = pointingHand(rack, "essence-hand", {-1.0f, -0.3f});
        bottle.add<SoapNablusEssence>(
            SoapNablusIngredientItem::Setup{.itemId = static_cast<int>(id),
                                            .handTut = hand,
                                            .fillingParticles = drops,
                                            .pouringSfx = "soap/drip"},
            SoapNablusEssence::Pictures{.holdingSprite = "soap/essence-" + name + "-held",
                                        .baseImage = place.get<Sprite>(),
                                        .baseBottleSprite = "soap/essence-place-empty"});
    }
    auto& closeHand = pointingHand(scene, "close-hand", closeButtonAt + Vec2(0.2f, -0.6f));
    auto& close = scene.child("btnEssencesDone")
                      .at(closeButtonAt)
                      .scaled(0.8f)
                      .sprite("ui/button-green", bottleOrder);
    close.child("icon").sprite("ui/ok", bottleOrder + 1);
    // The callbacks below are made before the controller exists. They share this pointer, so they
    // all see the handle once it is filled in after the controller is built; capturing the handle
    // itself would copy it while still empty. Until then the check inside each callback makes it
    // do nothing.
    auto game = std::make_shared<Handle<SoapNablusMakingLevelController>>();
    close.button(close, [game] {
        if (*game) (*game)->AfterAddingEssence();
    });
    // Hidden until the controller offers it through offerCloseButton.
    close.inactive();

    // The clock is what ends the cooling: when it rings, the callback moves the game on to turning
    // out the soap.
    auto& clock = addCookingClock(scene, {.insideScreenVal = clockIn,
                                          .outsideScreenVal = clockOut,
                                          .leavesWhenRung = true,
                                          .rung = [game] {
                                              if (*game) (*game)->OnMoldCoolingDownDone();
                                          }});
    clock.object().ordered(clockOrder);

    // The mould, the plate it is turned out onto, the patterns and the press.
    auto& plateHand = pointingHand(scene, "plate-hand", plateAt + Vec2(0.5f, -0.6f));
    const auto plate = addPlate(scene, plateHand);
    auto& mould = scene.child("mould").sprite("soap/mould", mouldOrder);
    mould.child("mass").at(0, 0.02f).sprite("soap/mould-mass", mouldOrder + 1).inactive();
    auto& cover = mould.child("cover").at(0, 0.35f).sprite("soap/mould-cover", mouldOrder + 2);
    cover.inactive();
    auto& cooling = mould.child("cooling").at(0, 0.4f).ordered(mouldOrder + 3);
    cooling.add<Particles>(Particles::Setup{.pictures = {"ui/puff"},
                                            .colors = {Color::rgb(0xFFFFFF)},
                                            .rate = 3,
                                            .lifetime = {1.2f, 1.8f},
                                            .speed = {30, 50},
                                            .angle = {80, 100},
                                            .width = {24, 40},
                                            .area = {2, 0.1f},
                                            .endScale = 2});
    cooling.faded(0.6f).inactive();
    // This stream belongs to the mould and not to the dish, so it does not turn with the dish and
    // needs no counter-turn. The mould receives it as its fillingParticles.
    auto& pourStream = mould.child("stream").at(-0.9f, 1.5f).scaled(1.4f, 0.9f);
    pourStream.sprite("soap/stream", mouldOrder + 4).inactive();
    mould.add<Collider>({.size = {2.8f, 1.2f}, .isTrigger = true});
    mould.add<AudioSource>();
    slides(mould, mouldIn, mouldOut);
    auto& mouldHand = pointingHand(scene, "mould-hand", mouldIn + Vec2(0.3f, -0.5f));
    // The mould reuses the bottles' setup but is given no pouringSfx; the sound for pouring the
    // mass is in the dish's setup.
    auto& soapMold = mould.add<SoapNablusMold>(
        SoapNablusIngredientItem::Setup{.handTut = mouldHand, .fillingParticles = pourStream},
        SoapNablusMold::Parts{
            .targetMoldOffset = plate, .finalCover = cover, .particles = cooling});

    auto& row = scene.child("patterns");
    auto& patternsHolder = slides(row, patternsIn, patternsOut);
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        // Three patterns stand at x -2.2, 0 and 2.2. The start and the step suit exactly three, so
        // a longer list would run off to the right unless the start moves too.
        auto& pattern = row.child("pattern-" + patterns[index])
                            .at(-2.2f + 2.2f * static_cast<float>(index), 0)
                            .scaled(1.1f)
                            .sprite("soap/pattern-" + patterns[index], bottleOrder)
                            .collider();
        pattern.add<AudioSource>();
        pattern.add<SoapNablusPattern>({.itemId = static_cast<int>(index)});
    }
    auto& press = scene.child("press").sprite("soap/press", pressOrder);
    press.add<AudioSource>();
    // The press comes down in 0.6 s, quicker than the usual one second.
    slides(press, pressIn, pressOut, 0.6f);
    auto& makbas = press.add<SoapNablusMakingMakbas>();

    auto& level = scene.child("level").add<SoapNablusMakingLevelController>(
        {.soapNablusHydroxide = hydroxide,
         .soapNablusWater = water,
         .soapNablusMixer = mixer,
         .soapNablusOil = oil,
         .soapNablusMakingOven = oven,
         .soapNablusOvenKnob = ovenKnob,
         .essenceHolder = holder,
         .EssenceHolderHand = closeHand,
         .closeEssenceHolderButton = close.get<Button>(),
         .soapNablusClock = clock,
         .soapNablusMold = soapMold,
         .patternsHolder = patternsHolder,
         .soapNablusMakbas = makbas,
         .soapNablusMakingDish = soapDish,
         .soapNablusFinalMold = plate,
         .cloudForPackaging = cloud(),
         .soapNablusNarrationController = narration,
         .soapMaker = maker});
    *game = &level;

    // Arrival on the globe starts the first step; building the scene does not. Keep this after the
    // shared handle is filled, because an arrival that found it empty would pass without starting
    // anything.
    addTravelGlobe(
        scene, {.destination = nablusOnTheMap, .landmark = "soap/landmark", .onArrived = [game] {
                    if (*game) (*game)->StartMakingSequence();
                }});
}

}  // namespace Nimbrook
