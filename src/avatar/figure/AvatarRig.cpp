/*
 * Builds the one skeleton that avatars share, with a slot for each garment, face and body part,
 * and hands it out through avatarRig. makeRig adds the bones first, then the slots from back to
 * front, and last the animations, which refer to both by name. Most slots start hidden and belong
 * to a gender's skin, so dressing is a matter of showing some of them; others wait for an
 * animation's cue. A slot may hang pictures on several bones, which is how one garment follows
 * both legs.
 */
#include "avatar/figure/AvatarRig.h"

#include <fmt/format.h>

#include "avatar/figure/AvatarAnimations.h"
#include "avatar/figure/AvatarSlots.h"

namespace Nimbrook {

namespace {

// Where the joints stand, in picture units with y up and the feet on the origin. The art of each
// part has its origin on its joint (see the comments of the avatar sheets).
constexpr float hipHeight = 182;
// Measured back from the face, so that a change of hipHeight leaves the head where the rest of the
// program expects it.
constexpr float neckFromHips = avatarFaceHeight - hipHeight;
// Counted from the torso's bone, which lies on the hips: the shoulders are 182 + 125 = 307 above
// the ground.
constexpr Vec2 shoulder{56, 125};
constexpr float upperArm = 60, forearm = 58;
// Arms hang a little away from the body.
constexpr float armsOut = 5;
// Thigh and shin bring the foot's joint to 182 - 72 - 76 = 34 above the ground. Longer legs need a
// higher hipHeight, or the feet sink below the origin.
constexpr float hipWidth = 26, thigh = 72, shin = 76;
constexpr Vec2 ear{128, -16}, brow{54, 28};
constexpr float mouthBelowFace = 80;

// Indexed by the tone number that slot names use, so the order decides which drawing a tone gets.
const std::array<const char*, 3> toneNames{"tan", "dark", "light"};

std::string picture(const char* sheet, const std::string& id) {
    return fmt::format("avatar-{}/{}", sheet, id);
}

// Sides: "L" is the figure's left, on the right of the screen, as the art is drawn. The right side
// hangs from a mirrored bone, so that one key moves both limbs outwards.
void addLimbs(Rig& rig) {
    // The mirroring sits in a parent bone with scale -1, so everything below it uses the left
    // side's numbers. The right shoulder is at (-56, 125), yet a positive rotation lifts either
    // arm outwards, and one drawing serves both sides.
    for (const char* side : {"L", "R"}) {
        const float x = side[0] == 'L' ? 1 : -1;
        const std::string s = side;
        rig.bone("shoulder_" + s, "torso", {shoulder.x * x, shoulder.y}, 0, {x, 1})
            .bone("arm_" + s, "shoulder_" + s, {0, 0}, armsOut)
            .bone("forearm_" + s, "arm_" + s, {0, -upperArm})
            .bone("hand_" + s, "forearm_" + s, {0, -forearm});
        rig.bone("hip_" + s, "hips", {hipWidth * x, 0}, 0, {x, 1})
            .bone("thigh_" + s, "hip_" + s)
            .bone("shin_" + s, "thigh_" + s, {0, -thigh})
            .bone("foot_" + s, "shin_" + s, {0, -shin});
        rig.bone("brow_" + s, "head", {brow.x * x, brow.y}, 0, {x, 1});
        rig.bone("ear_" + s, "head", {ear.x * x, ear.y}, 0, {x, 1});
    }
    // Upright while the arm is in its yes pose.
    rig.bone("thumb_R", "forearm_R", {0, -forearm}, -(yesArmLift + yesElbowBend));
}

// "mouth" and "expression" share a place but are separate bones: a special face can replace what
// hangs on the first and still be moved by the second. The limbs come last, as they hang from the
// torso, hips and head made here.
void addBones(Rig& rig) {
    rig.bone("root")
        .bone("hips", "root", {0, hipHeight})
        .bone("torso", "hips")
        .bone("head", "torso", {0, neckFromHips})
        .bone("eyes", "head")
        .bone("mouth", "head", {0, -mouthBelowFace})
        .bone("expression", "head", {0, -mouthBelowFace})
        .bone("hat", "head");
    addLimbs(rig);
}

// The bone of each body part, and the picture it shows.
struct PartArt {
    const char* bone;
    const char* art;
};
// Art names lack the tone, which addBodyPart appends: "forearm" becomes "forearm-tan". An unknown
// part makes at() throw std::out_of_range. "_Head" is not in the table, because it needs several
// bones and is handled before this is called.
PartArt partArt(const std::string& part) {
    static const std::map<std::string, PartArt> art{
        {"_Arm_R_1", {"arm_R", "upper-arm"}},   {"_Arm_R_2", {"forearm_R", "forearm"}},
        {"_Hand_R", {"hand_R", "hand"}},        {"_Arm_L_1", {"arm_L", "upper-arm"}},
        {"_Arm_L_2", {"forearm_L", "forearm"}}, {"_Hand_L", {"hand_L", "hand"}},
        {"_Leg_R_1", {"thigh_R", "thigh"}},     {"_Leg_R_2", {"shin_R", "shin"}},
        {"_Foot_R", {"foot_R", "foot"}},        {"_Leg_L_1", {"thigh_L", "thigh"}},
        {"_Leg_L_2", {"shin_L", "shin"}},       {"_Foot_L", {"foot_L", "foot"}},
        {"_Body", {"torso", "torso"}}};
    return art.at(part);
}

// One slot for each gender and tone. Both genders share the drawings.
void addBodyPart(Rig& rig, const std::string& part) {
    for (const bool isGirl : {false, true}) {
        const AvatarSlots slots(isGirl);
        for (int tone = 0; tone < 3; ++tone) {
            auto& slot = rig.slot(slots.bodyPart(part, tone)).hidden().inSkin(slots.skinName());
            const std::string t = toneNames[tone];
            if (part == "_Head") {
                slot.on("ear_L", picture("body", "ear-" + t))
                    .on("ear_R", picture("body", "ear-" + t))
                    .on("head", picture("body", "head-" + t))
                    .on("head", picture("body", "nose-" + t));
                continue;
            }
            const PartArt art = partArt(part);
            slot.on(art.bone, picture("body", std::string(art.art) + "-" + t));
        }
    }
}

// A garment's pieces: the body on the hips, and on each limb the piece drawn for it.
void addGarment(Rig::Slot& slot, const std::string& art, std::initializer_list<const char*> limbs,
                const char* side) {
    // Adds just the limb pieces; callers put the garment's body on the hips or torso themselves.
    // With side "L", the sleeve of "boy-top-4" is the picture "boy-top-4-sleeve" on the bone
    // arm_L; a null side puts each piece on both limbs.
    for (const char* limb : limbs) {
        const std::string piece = art + "-" + limb;
        // Not every garment covers every limb. A top without a forearm drawing leaves the forearm
        // bare.
        if (!Picture::exists(picture("clothes", piece))) continue;
        const std::string bone = std::string(limb) == "sleeve" ? "arm" : limb;
        if (side) {
            slot.on(bone + "_" + side, picture("clothes", piece));
        } else {
            for (const char* s : {"L", "R"}) slot.on(bone + "_" + s, picture("clothes", piece));
        }
    }
}

const char* artGender(const AvatarSlots& slots) {
    return slots.isGirl() ? "girl" : "boy";
}

// The AvatarSlots object lives only for the duration of the call, so a callback must not keep a
// reference to it.
template <class Each>
void forBoth(Each each) {
    for (const bool isGirl : {false, true}) each(AvatarSlots(isGirl));
}

// Only the girls' hair has a part behind the body. It is the second slot of each hairstyle, and
// addHeadwear fills the first; both have to be shown for the style to be whole.
void addBackLayers(Rig& rig) {
    const AvatarSlots girl(true);
    for (int n = 1; n <= girlOptions.hair; ++n) {
        rig.slot(girl.hair(n)[1])
            .hidden()
            .inSkin("Girl")
            .on("head", picture("hair", fmt::format("girl-hair-{}-back", n)));
    }
}

// A runner in a tracksuit, whoever is running: the head is the child's own.
void addRunningBodies(Rig& rig) {
    // The whole body is one slot, so a single cue brings it on or takes it off. Each garment
    // follows the limb it covers: shoe after foot, trousers after legs, sleeves after arms. No
    // skin is named, so it serves both genders.
    for (int tone = 0; tone < 3; ++tone) {
        auto& slot = rig.slot(runningBody(tone)).onlyOnCue();
        const std::string t = toneNames[tone];
        for (const char* s : {"L", "R"}) {
            const std::string side = s;
            slot.on("thigh_" + side, picture("body", "thigh-" + t))
                .on("shin_" + side, picture("body", "shin-" + t))
                .on("foot_" + side, picture("body", "foot-" + t))
                .on("foot_" + side, picture("clothes", "boy-shoe-3"));
        }
        slot.on("torso", picture("body", "torso-" + t))
            .on("hips", picture("clothes", "boy-bottom-4"));
        addGarment(slot, "boy-bottom-4", {"thigh", "shin"}, nullptr);
        slot.on("torso", picture("clothes", "boy-top-4"));
        for (const char* s : {"L", "R"}) {
            const std::string side = s;
            slot.on("arm_" + side, picture("body", "upper-arm-" + t))
                .on("forearm_" + side, picture("body", "forearm-" + t))
                .on("hand_" + side, picture("body", "hand-" + t));
        }
        addGarment(slot, "boy-top-4", {"sleeve", "forearm"}, nullptr);
    }
}

// The order dresses the figure: legs, shoes, torso, bottoms, and then outfits and tops, which fall
// over the waistband. Only the first slot of an outfit or top is filled here, since its sleeves
// must lie over the arms that addArm adds later.
void addLegsAndBody(Rig& rig) {
    for (const char* part :
         {"_Leg_L_1", "_Leg_L_2", "_Foot_L", "_Leg_R_1", "_Leg_R_2", "_Foot_R"}) {
        addBodyPart(rig, part);
    }
    forBoth([&rig](const AvatarSlots& slots) {
        for (int n = 1; n <= slots.options().shoes; ++n) {
            const auto names = slots.shoes(n);
            const auto art = picture("clothes", fmt::format("{}-shoe-{}", artGender(slots), n));
            rig.slot(names[0]).hidden().inSkin(slots.skinName()).on("foot_L", art);
            rig.slot(names[1]).hidden().inSkin(slots.skinName()).on("foot_R", art);
        }
    });
    addBodyPart(rig, "_Body");
    forBoth([&rig](const AvatarSlots& slots) {
        for (int n = 1; n <= slots.options().bottom; ++n) {
            const auto art = fmt::format("{}-bottom-{}", artGender(slots), n);
            auto& slot = rig.slot(slots.bottom(n)).hidden().inSkin(slots.skinName());
            addGarment(slot, art, {"thigh", "shin"}, nullptr);
            slot.on("hips", picture("clothes", art));
        }
    });
    forBoth([&rig](const AvatarSlots& slots) {
        for (int n = 1; n <= slots.options().outfit; ++n) {
            const auto art = fmt::format("{}-outfit-{}", artGender(slots), n);
            auto& slot = rig.slot(slots.outfit(n)[0]).hidden().inSkin(slots.skinName());
            addGarment(slot, art, {"thigh", "shin"}, nullptr);
            slot.on("hips", picture("clothes", art));
        }
        for (int n = 1; n <= slots.options().top; ++n) {
            rig.slot(slots.top(n)[0])
                .hidden()
                .inSkin(slots.skinName())
                .on("hips", picture("clothes", fmt::format("{}-top-{}", artGender(slots), n)));
        }
    });
}

void addArm(Rig& rig, const char* side) {
    const std::string s = side;
    for (const auto& part : {"_Arm_" + s + "_1", "_Arm_" + s + "_2", "_Hand_" + s}) {
        addBodyPart(rig, part);
    }
    // In the slots of a top or outfit, 0 is the body, 1 the left sleeve and 2 the right.
    const int sleeve = s == "L" ? 1 : 2;
    forBoth([&](const AvatarSlots& slots) {
        for (int n = 1; n <= slots.options().top; ++n) {
            auto& slot = rig.slot(slots.top(n)[sleeve]).hidden().inSkin(slots.skinName());
            addGarment(slot, fmt::format("{}-top-{}", artGender(slots), n), {"sleeve", "forearm"},
                       side);
        }
        for (int n = 1; n <= slots.options().outfit; ++n) {
            auto& slot = rig.slot(slots.outfit(n)[sleeve]).hidden().inSkin(slots.skinName());
            addGarment(slot, fmt::format("{}-outfit-{}", artGender(slots), n),
                       {"sleeve", "forearm"}, side);
        }
    });
}

void addFace(Rig& rig) {
    addBodyPart(rig, "_Head");
    forBoth([&rig](const AvatarSlots& slots) {
        const char* g = artGender(slots);
        // The picture depends on the tone alone, but the slots are named by eyes and tone
        // together, so each pair gets its own.
        for (int n = 1; n <= slots.options().eyes; ++n) {
            for (int tone = 0; tone < 3; ++tone) {
                rig.slot(slots.eyeMask(n, tone))
                    .hidden()
                    .inSkin(slots.skinName())
                    .on("head", picture("body", fmt::format("lid-crease-{}", toneNames[tone])));
            }
        }
        // Each pair of eyes has three slots: eyeballs, eyes and brows. The first two hang on the
        // "eyes" bone, which a blink replaces, while the brows have bones of their own and stay
        // visible.
        for (int n = 1; n <= slots.options().eyes; ++n) {
            const auto names = slots.eyes(n);
            rig.slot(names[0])
                .hidden()
                .inSkin(slots.skinName())
                .on("eyes", picture("face", fmt::format("{}-eyeballs-{}", g, n)));
            auto& lids = rig.slot(names[1]).hidden().inSkin(slots.skinName());
            lids.on("eyes", picture("face", fmt::format("{}-eyes-{}", g, n)));
            // Glasses and freckles stay while the eyes are shut.
            const auto extra = picture("face", fmt::format("{}-eyes-{}-extra", g, n));
            if (Picture::exists(extra)) lids.on("head", extra);
            const auto brow = picture("face", fmt::format("{}-brow-{}", g, n));
            rig.slot(names[2])
                .hidden()
                .inSkin(slots.skinName())
                .on("brow_L", brow)
                .on("brow_R", brow);
        }
        // Appears when an animation cues it, as the idle does for 0.13 seconds at a time, and
        // takes the place of whatever hangs on "eyes" meanwhile.
        rig.slot(slots.blink())
            .hidden()
            .onlyOnCue()
            .replaces("eyes")
            .inSkin(slots.skinName())
            .on("head", picture("face", fmt::format("{}-blink", g)));
        for (int n = 1; n <= slots.options().mouth; ++n) {
            rig.slot(slots.mouth(n))
                .hidden()
                .inSkin(slots.skinName())
                .on("mouth", picture("face", fmt::format("{}-mouth-{}", g, n)));
        }
    });
    rig.slot("Food_Sad")
        .hidden()
        .on("head", picture("face", "hot-face"))
        .on("hat", picture("face", "steam"), Affine::from({150, 10}));
    // The laugh is added before any skin is named and so belongs to both genders; the glad eyes
    // after each inSkin belong to that one. Moving the laugh below inSkin("Boy") would take it
    // from the girls.
    rig.slot("Yes")
        .hidden()
        .replaces("mouth")
        .replaces("eyes")
        .on("expression", picture("face", "laugh"))
        .inSkin("Boy")
        .on("head", picture("face", "boy-glad-eyes"))
        .inSkin("Girl")
        .on("head", picture("face", "girl-glad-eyes"));
    // The eyes are not replaced, so the chosen ones stay visible behind the tear.
    rig.slot("Sad")
        .hidden()
        .replaces("mouth")
        .on("expression", picture("face", "pout"))
        .on("head", picture("face", "tear"), Affine::from({-70, -22}));
    rig.slot("Mouth_eating3").hidden().replaces("mouth").on("expression", picture("face", "bite"));
    // Eyes squeezed shut, the nose wrinkled and the tongue out: a face that says "yuck" kindly.
    rig.slot("Yuck").hidden().replaces("mouth").replaces("eyes").on("head",
                                                                    picture("face", "yuck-face"));
}

// Added after the face so that a fringe lies over it, and the cooking hat after the hair. The hat
// names no skin and fits either gender.
void addHeadwear(Rig& rig) {
    forBoth([&rig](const AvatarSlots& slots) {
        for (int n = 1; n <= slots.options().hair; ++n) {
            rig.slot(slots.hair(n)[0])
                .hidden()
                .inSkin(slots.skinName())
                .on("head", picture("hair", fmt::format("{}-hair-{}", artGender(slots), n)));
        }
    });
    rig.slot(cookingHatSlot).hidden().on("hat", picture("hair", "cooking-hat"));
}

// Takes the place of the right hand. Its bone is turned by -(62 + 96) = -158 degrees, which undoes
// the arm's lift and bend in the yes pose; in another pose the thumb would point elsewhere.
void addYesHands(Rig& rig) {
    for (int tone = 0; tone < 3; ++tone) {
        rig.slot(yesHands[tone])
            .hidden()
            .replaces("hand_R")
            .on("thumb_R", picture("body", fmt::format("thumbs-up-{}", toneNames[tone])));
    }
}

std::shared_ptr<Rig> makeRig() {
    auto rig = std::make_shared<Rig>();
    addBones(*rig);
    // Back to front.
    addBackLayers(*rig);
    // Behind the ordinary body parts and the head, so the child's own face and hair are drawn over
    // the runner.
    addRunningBodies(*rig);
    addLegsAndBody(*rig);
    addArm(*rig, "L");
    addArm(*rig, "R");
    addFace(*rig);
    addHeadwear(*rig);
    addYesHands(*rig);
    addAvatarAnimations(*rig);
    return rig;
}

}  // namespace

// The static pointer is weak: callers share one rig while somebody holds it, and after the last
// one lets go it is freed and built anew on the next call. A caller must therefore keep the
// returned pointer for as long as it uses the rig.
std::shared_ptr<const Rig> avatarRig() {
    static std::weak_ptr<const Rig> shared;
    auto rig = shared.lock();
    if (!rig) {
        rig = makeRig();
        shared = rig;
    }
    return rig;
}

// Tones count from 0 in the code but from 1 in the names: tone 0 runs as "Running_F_1". The
// animations and the slots both take their names from these functions, which keeps them matched.
std::string runningAnimation(int skin) {
    return fmt::format("Running_F_{}", skin + 1);
}

std::string runningBody(int skin) {
    return fmt::format("Running_Body_{}", skin + 1);
}

// Names an animation, not a slot: the still pose whose cue keeps the slot of runningBody visible.
std::string runningBodyPose(int skin) {
    return fmt::format("Running_Body_Pose_{}", skin + 1);
}

}  // namespace Nimbrook
