/*
 * Builds the five sections from one table. sectionButtons pairs each name with a function that
 * fills the button later, when the wheel calls it; describe then adds the click handler, rug,
 * rigged figure, extras and title plate. makeRig gives all figures the same animation names, so
 * the one CategoryAnimationPlayer type serves every section. The figure moves by its skeleton,
 * while the extras and the plate pop in through PopIn, timed by delays to match the figure's
 * build-up.
 */
#include "home/carousel/SectionButtons.h"

#include <cmath>
#include <memory>

#include "core/Look.h"
#include "core/motion/Liveliness.h"
#include "home/carousel/CategoryAnimationPlayer.h"
#include "home/carousel/CategoryController.h"
#include "home/wheel/WheelScenery.h"
#include "platform/animation/Rig.h"

namespace Nimbrook {
namespace {

// In the units of `addWheelArt`: the globe is a circle of radius 6 whose top is at y = -1.5.
constexpr float globeTop = -1.5f;
constexpr float globeRadius = 6;

float groundAt(float x) {
    return globeTop - globeRadius + std::sqrt(globeRadius * globeRadius - x * x);
}

// A picture of the button's figure, on a bone of its own that stands on the root.
struct Piece {
    const char* bone;
    Picture picture;
    // Where its pivot stands; a piece on the ground gives only its x.
    float x;
    // Without a value the piece stands at groundAt(x); with one, that height is used as it is.
    std::optional<float> y;
    float scale = 1;
    float turn = 0;
    // The same with shut eyes, for a character.
    Picture blink{};
};

std::string eyesOf(const std::string& bone) {
    return bone + "-eyes";
}

constexpr float pictureUnits = pictureUnitsPerWorldUnit;

// One recipe for all five: the ground swells up, the pieces pop in one after another and wobble,
// a swipe leans the whole scene the finger's way, and the exit folds it back into the ground.
std::shared_ptr<const Rig> makeRig(const std::vector<Piece>& pieces) {
    auto rig = std::make_shared<Rig>();
    // The root stands on the top of the globe, so scaling it folds the scene towards the ground
    // and not towards the picture's middle.
    rig->bone("root", {}, Vec2(0, globeTop) * pictureUnits);
    std::vector<std::string> bones, blinkers;
    for (const auto& piece : pieces) {
        const Vec2 at(piece.x, piece.y.value_or(groundAt(piece.x)));
        // Bones are placed relative to the root, so its own position is taken off first and the
        // rest turned into picture units.
        rig->bone(piece.bone, "root", (at - Vec2(0, globeTop)) * pictureUnits, piece.turn,
                  Vec2(piece.scale));
        if (piece.blink) {
            // The open eyes hang on a bone of their own, for the shut ones to replace.
            rig->bone(eyesOf(piece.bone), piece.bone);
            rig->slot(piece.bone).on(eyesOf(piece.bone), piece.picture);
            rig->slot(eyesOf(piece.bone))
                .on(piece.bone, piece.blink)
                .onlyOnCue()
                .replaces(eyesOf(piece.bone));
            // This name serves for both the bone of the open eyes and the slot of the shut ones;
            // the cues below use it for the slot.
            blinkers.emplace_back(eyesOf(piece.bone));
        } else {
            rig->slot(piece.bone).on(piece.bone, piece.picture);
        }
        // The order of the table is the order of popping in, and the exit runs it backwards.
        bones.emplace_back(piece.bone);
    }
    const int count = static_cast<int>(bones.size());

    rig->animation("Defult").key("root", Clip::scale, {{0, 1}});
    // Starts and ends at 1, so it can repeat without a jump; the width shrinks a little as the
    // height grows.
    rig->animation("Idle")
        .ambient()
        .key("root", Clip::scaleY, {{0, 1}, {0.9f, 1.03f}, {1.8f, 1}})
        .key("root", Clip::scaleX, {{0, 1}, {0.9f, 0.99f}, {1.8f, 1}});

    auto& build = rig->animation("Buildup");
    build.key("root", Clip::scaleY, {{0, 0.2f}, {0.25f, 1.1f, Ease::OutQuad}, {0.4f, 1}})
        .key("root", Clip::scaleX, {{0, 0.6f}, {0.25f, 1, Ease::OutQuad}});
    for (int k = 0; k < count; ++k) {
        // Each piece starts 0.12 seconds after the one before. The third starts at 0.34,
        // overshoots to 1.12 at 0.64, rests at full size at 0.79 and stops wobbling at 1.09.
        const float t = 0.1f + 0.12f * static_cast<float>(k);
        build.key(bones[k], Clip::scale,
                  {{0, 0}, {t, 0}, {t + 0.3f, 1.12f, Ease::OutQuad}, {t + 0.45f, 1}});
        build.key(bones[k], Clip::rotation,
                  {{t + 0.3f, 0}, {t + 0.45f, 5}, {t + 0.6f, -3}, {t + 0.75f, 0}});
    }

    // The characters blink as they settle, and as they spring back from a lean.
    const float settled = 0.1f + 0.12f * static_cast<float>(count) + 0.75f;
    constexpr float blinkSeconds = 0.15f;
    for (const auto& eyes : blinkers) build.cue(eyes, settled, settled + blinkSeconds);
    // With three pieces the wobble is over at 1.09, the blink begins at 1.21 and the animation
    // lasts 1.36 seconds. The length is set even for a section with no one to blink.
    build.lasting(settled + blinkSeconds);

    auto& exit = rig->animation("Buildup_Reverse");
    for (int k = 0; k < count; ++k) {
        // The last piece goes first. With three, it starts at 0 and the first piece at 0.16, gone
        // by 0.56; the ground then finishes folding at 0.64, so nothing is left standing on it.
        const float t = 0.08f * static_cast<float>(count - 1 - k);
        exit.key(bones[k], Clip::scale, {{t, 1}, {t + 0.15f, 1.12f}, {t + 0.4f, 0, Ease::InQuad}});
    }
    const float folded = 0.08f * static_cast<float>(count) + 0.4f;
    exit.key("root", Clip::scaleY, {{folded - 0.2f, 1}, {folded, 0, Ease::InQuad}});

    // The two directions are mirror images: side flips the sign of each lean and shift. Each
    // reverse starts from the pose its swipe ends in, 6 degrees and 25 units, so that playing one
    // after the other shows no jump, and it swings slightly past the middle before resting.
    for (const float side : {1.f, -1.f}) {
        const bool left = side > 0;
        constexpr float lean = 6, shift = -25, pieceLean = 4;
        auto& swipe = rig->animation(left ? "SwipeTo_L" : "SwipeTo_R");
        swipe.key("root", Clip::rotation, {{0, 0}, {0.4f, side * lean, Ease::OutQuad}})
            .key("root", Clip::x, {{0, 0}, {0.4f, side * shift, Ease::OutQuad}});
        auto& back = rig->animation(left ? "SwipeTo_L_Reverse" : "SwipeTo_R_Reverse");
        back.key("root", Clip::rotation, {{0, side * lean}, {0.25f, -side * 2}, {0.45f, 0}})
            .key("root", Clip::x, {{0, side * shift}, {0.3f, -side * 5}, {0.45f, 0}});
        for (const auto& bone : bones) {
            swipe.key(bone, Clip::rotation, {{0, 0}, {0.4f, side * pieceLean}});
            back.key(bone, Clip::rotation, {{0, side * pieceLean}, {0.3f, -side * 2}, {0.45f, 0}});
        }
        for (const auto& eyes : blinkers) back.cue(eyes, 0.1f, 0.1f + blinkSeconds);
    }
    return rig;
}

// Grows in from nothing each time its button is shown, in step with the figure's build-up.
class PopIn : public Component {
public:
    explicit PopIn(float delay) : delay_(delay) {}

    // The resting scale is taken here, before OnEnabled sets it to zero, so the object must be
    // scaled before PopIn is added. Reading it on each showing could catch a half-grown size.
    void OnCreated() override { rest_ = object().scale; }
    void OnEnabled() override {
        // A button hidden and shown again in mid-growth would otherwise have two tweens pulling at
        // its scale.
        object().killTweens();
        object().scale = {0, 0};
        object().scaleTo(rest_, popSeconds).delay(delay_).ease(Ease::OutBack);
    }

private:
    static constexpr float popSeconds = 0.4f;
    float delay_;
    Vec2 rest_{1, 1};
};

// Something that lives beside the figure: it pops in, and then moves by itself.
Object& addExtra(Object& art, const char* name, Vec2 at, float scale, float delay) {
    auto& holder = art.child(name).at(at).scaled(scale).ordered(12);
    holder.add<PopIn>(delay);
    // The picture is a child of its own, so that its endless movement and the holder's pop-in do
    // not fight over one scale, and PopIn's killTweens on the holder does not aim at it.
    return holder.child("picture");
}

struct Section {
    const char* name;
    const char* title;
    Picture rug;
    std::vector<Piece> pieces;
    void (*addLife)(Object& art);
};

void avatarLife(Object& art) {
    // The two sparkles have different periods, 1.3 and 1.7, so they do not pulse in step.
    Liveliness::pulse(addExtra(art, "sparkle", {-1.3f, 2.6f}, 0.55f, 0.7f).sprite("prop/sparkles"),
                      0.2f, 1.3f);
    Liveliness::pulse(addExtra(art, "sparkle", {1.5f, 2.2f}, 0.4f, 0.85f).sprite("prop/sparkles"),
                      0.25f, 1.7f);
}

void parentsLife(Object& art) {
    auto& lock = addExtra(art, "lock", {1.75f, 1.9f}, 0.95f, 0.8f).sprite("sections/lock");
    Liveliness::sway(lock, 5, 2.6f);
    auto& heart = addExtra(art, "heart", {-0.35f, 2.95f}, 0.45f, 1).sprite("prop/red-heart");
    Liveliness::pulse(Liveliness::bob(heart, 0.1f, 1.8f), 0.12f, 0.9f);
}

void videoLife(Object& art) {
    auto& reel = addExtra(art, "reel", {-2.85f, 0.9f}, 1.05f, 0.7f).sprite("sections/reel");
    Liveliness::spin(reel, 3);
    auto& play = addExtra(art, "play", {2.85f, 0.75f}, 1.1f, 0.85f).sprite("sections/play");
    Liveliness::pulse(play, 0.1f, 1.2f);
}

void songLife(Object& art) {
    struct Note {
        Picture picture;
        Vec2 at;
        float delay, seconds;
    };
    const Note notes[]{{"sections/note", {-1.9f, 2.3f}, 0.7f, 2.1f},
                       {"sections/note-teal", {0.15f, 2.75f}, 0.8f, 2.7f},
                       {"sections/note-purple", {2.0f, 2.2f}, 0.9f, 2.4f}};
    for (const auto& note : notes) {
        auto& picture = addExtra(art, "note", note.at, 0.75f, note.delay).sprite(note.picture);
        // The sway takes 1.3 times as long as the bob, 2.73 against 2.1 for the first note, so the
        // path does not repeat with every bob.
        Liveliness::sway(Liveliness::bob(picture, 0.22f, note.seconds), 10, note.seconds * 1.3f);
    }
}

void gameLife(Object& art) {
    auto& wheel =
        addExtra(art, "fair-wheel", {-1.55f, 1.15f}, 0.62f, 0.45f).sprite("sections/fair-wheel");
    Liveliness::spin(wheel, 9);
    // addExtra returned the inner picture, so the holder is looked up by name. Its order drops
    // from 12 to 8, below the figure's 10, to put the wheel behind the stand.
    art.find("fair-wheel")->ordered(8);
    auto& balloons =
        addExtra(art, "balloons", {3.25f, 0.75f}, 0.75f, 0.9f).sprite("sections/balloons");
    Liveliness::sway(Liveliness::bob(balloons, 0.18f, 2.4f), 5, 3.3f);
}

const std::vector<Section>& sections() {
    // Static, because the functions made by sectionButtons keep references to these entries and
    // run after it has returned.
    static const std::vector<Section> all{
        {"categoryAvatarsButton",
         "شَخْصِيَّتِي",
         "sections/rug-purple",
         {{"wardrobe", "sections/wardrobe", 0, globeTop + 0.05f, 0.56f},
          {"girl", "home-people/girl", -2.35f, {}, 0.46f, 6, "home-people/girl-blink"},
          {"boy", "home-people/boy", 2.35f, {}, 0.46f, -6, "home-people/boy-blink"}},
         avatarLife},
        {"categoryParentsButton",
         "رُكْنُ الْأَهْلِ",
         "sections/rug",
         {{"house", "sections/house", 0.1f, globeTop + 0.05f, 0.56f},
          {"father", "home-people/father", -2.3f, {}, 0.38f, 6, "home-people/father-blink"},
          {"mother", "home-people/mother", 2.35f, {}, 0.37f, -6, "home-people/mother-blink"}},
         parentsLife},
        {"categoryVideosButton",
         "الْحَلَقَاتُ",
         "sections/rug-blue",
         {{"television", "sections/television", 0, globeTop + 0.05f, 0.6f},
          {"popcorn", "prop/popcorn", -1.9f, -1.85f, 0.8f, 8}},
         videoLife},
        {"categorySongsButton",
         "الْأَغَانِي",
         "sections/rug-sand",
         {{"stage", "sections/stage", 0, globeTop + 0.05f, 0.56f},
          {"microphone", "sections/microphone", 0, -1.35f, 0.75f},
          {"drum", "sections/drum", -2.55f, {}, 0.95f, 6},
          {"oud", "sections/oud", 2.6f, -1.75f, 0.95f, -14}},
         songLife},
        {"categoryGamesButton",
         "الْأَلْعَابُ",
         "sections/rug-blue",
         {{"stand", "sections/fair-stand", -1.55f, {}, 0.62f},
          {"slide", "sections/slide", 1.55f, {}, 0.6f},
          {"blocks", "sections/blocks", 0.1f, {}, 0.72f},
          {"ball", "sections/ball", 2.95f, -1.65f, 0.9f}},
         gameLife},
    };
    return all;
}

void describe(Object& button, const Section& section) {
    // RotationController::applyClick fetches this from the button itself, while it looks for the
    // animation player among the children.
    button.add<CategoryController>();
    auto& art = addWheelArt(button);
    art.child("rug").at(0, globeTop - 0.12f).scaled(1.f, 0.9f).sprite(section.rug, 4);
    auto& figure = art.child("figure").ordered(10);
    figure.add<Skeleton>(makeRig(section.pieces));
    figure.add<CategoryAnimationPlayer>();
    section.addLife(art);
    auto& plate = art.child("title").at(0, -2.75f).scaled(0.85f);
    // Added after the plate is scaled, so that 0.85 is the size it grows back to.
    plate.add<PopIn>(0.6f);
    addTitlePlate(plate, section.title);
}

}  // namespace

std::vector<WheelButton> sectionButtons() {
    std::vector<WheelButton> buttons;
    for (const auto& section : sections()) {
        // The place in this list is the button's index on the wheel, which introButton in
        // RotationController relies on.
        buttons.push_back(
            {section.name, [&section](Object& button) { describe(button, section); }});
    }
    return buttons;
}

}  // namespace Nimbrook
