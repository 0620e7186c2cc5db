/*
 * Fills a rig with the avatar's named animations, each a set of keyframe tracks on bones, with
 * cues for slots that show for a time. Times are in seconds; rotations and offsets rest at 0 and
 * scales at 1. Left and right limbs mostly take the same signs, because the right ones hang from
 * mirrored bones. Bones and slots are found by name, so a renamed bone has to be renamed here too.
 * Repeated movements come from swing, and the eating animations that chew start from addChewing.
 */
#include "avatar/figure/AvatarAnimations.h"

#include "avatar/figure/AvatarRig.h"
#include "avatar/figure/AvatarSlots.h"
#include "platform/animation/Rig.h"

namespace Nimbrook {

namespace {

using Keys = Rig::Keys;
constexpr auto rotation = Clip::rotation, x = Clip::x, y = Clip::y, scaleX = Clip::scaleX,
               scaleY = Clip::scaleY;

// A value that swings between two others, `times` times, over `seconds` from `start`.
Keys swing(float start, float seconds, int times, float from, float to, float rest = 0) {
    // Two keys for each swing, set half a step in from both ends so that the movement leaves and
    // rejoins rest gently. With start 0.1, 1.2 seconds and 3 swings the step is 0.2: rest at 0.1,
    // then keys at 0.2, 0.4, 0.6, 0.8, 1.0 and 1.2, and rest again at 1.3. Scale tracks must pass
    // 1 as rest, since the default of 0 would flatten the part.
    Keys keys{{start, rest}};
    const float step = seconds / (times * 2.f);
    for (int i = 0; i < times; ++i) {
        keys.push_back({start + step * (2 * i + 0.5f), from});
        keys.push_back({start + step * (2 * i + 1.5f), to});
    }
    keys.push_back({start + seconds, rest});
    return keys;
}

// Both eyes shut for a moment at each of these times.
void blinks(Rig::Animation& animation, std::initializer_list<float> times) {
    // One rig serves both genders, so both blink slots are cued. Each belongs to its gender's
    // skin, which keeps the other one out of sight.
    for (const bool isGirl : {false, true}) {
        for (const float at : times) animation.cue(AvatarSlots(isGirl).blink(), at, at + 0.13f);
    }
}

void addIdle(Rig& rig) {
    // Every track ends at 3.2 with the value it had at 0, so the loop has no jump. The second
    // blink is over at 3.03, before the loop begins again.
    auto& idle = rig.animation("Idle").ambient();
    idle.key("torso", scaleY, {{0, 1}, {1.5f, 1.022f}, {3.2f, 1}})
        .key("torso", scaleX, {{0, 1}, {1.5f, 1.012f}, {3.2f, 1}})
        .key("head", y, {{0, 0}, {1.5f, 3.5f}, {3.2f, 0}})
        .key("head", rotation, {{0, 0}, {0.8f, 1.6f}, {2.4f, -1.6f}, {3.2f, 0}})
        .key("arm_L", rotation, {{0, 0}, {1.5f, 3}, {3.2f, 0}})
        .key("arm_R", rotation, {{0, 0}, {1.5f, 3}, {3.2f, 0}})
        .key("forearm_L", rotation, {{0, 0}, {1.7f, -4}, {3.2f, 0}})
        .key("forearm_R", rotation, {{0, 0}, {1.7f, -4}, {3.2f, 0}})
        .key("brow_L", y, {{0, 0}, {2.2f, 0}, {2.35f, 5}, {2.6f, 0}})
        .key("brow_R", y, {{0, 0}, {2.2f, 0}, {2.35f, 5}, {2.6f, 0}});
    blinks(idle, {1.1f, 2.9f});
}

void addYes(Rig& rig) {
    // The right arm holds its lift of 62 and bend of 96 until 1.25 while the forearm swells twice,
    // at 0.5 and 0.9. The thumb's bone is turned back by the sum of the two, so the thumb is
    // upright only while this pose is held. The hips dip before the hop and again on landing.
    auto& yes = rig.animation("yes");
    yes.key("arm_R", rotation,
            {{0, 0}, {0.25f, yesArmLift, Ease::OutBack}, {1.25f, yesArmLift}, {1.6f, 0}})
        .key("forearm_R", rotation,
             {{0, 0}, {0.3f, yesElbowBend, Ease::OutBack}, {1.25f, yesElbowBend}, {1.6f, 0}})
        .key("forearm_R", Clip::scale,
             {{0.3f, 1}, {0.5f, 1.08f}, {0.7f, 1}, {0.9f, 1.08f}, {1.1f, 1}})
        .key("hips", y,
             {{0, 0},
              {0.15f, -10},
              {0.4f, 26, Ease::OutQuad},
              {0.65f, 0, Ease::InQuad},
              {0.75f, -6},
              {0.95f, 0}})
        .key("head", rotation, {{0, 0}, {0.35f, -7}, {1.2f, -7}, {1.6f, 0}})
        .key("arm_L", rotation, {{0, 0}, {0.4f, 14}, {1.2f, 14}, {1.6f, 0}})
        .key("brow_L", y, {{0, 0}, {0.3f, 7}, {1.3f, 7}, {1.6f, 0}})
        .key("brow_R", y, {{0, 0}, {0.3f, 7}, {1.3f, 7}, {1.6f, 0}});
}

void addNo(Rig& rig) {
    // The head shakes from 0.1 to 1.3 while the slumped body holds until 1.4 and straightens by
    // 1.7, so the shake is finished before the figure recovers.
    auto& no = rig.animation("No");
    no.key("head", rotation, swing(0.1f, 1.2f, 3, 8, -8))
        .key("head", y, {{0, 0}, {0.3f, -8}, {1.4f, -8}, {1.7f, 0}})
        .key("torso", scaleY, {{0, 1}, {0.3f, 0.965f}, {1.4f, 0.965f}, {1.7f, 1}})
        .key("arm_L", rotation, {{0, 0}, {0.3f, -5}, {1.4f, -5}, {1.7f, 0}})
        .key("arm_R", rotation, {{0, 0}, {0.3f, -5}, {1.4f, -5}, {1.7f, 0}})
        .key("brow_L", rotation, {{0, 0}, {0.3f, -12}, {1.4f, -12}, {1.7f, 0}})
        .key("brow_R", rotation, {{0, 0}, {0.3f, -12}, {1.4f, -12}, {1.7f, 0}});
}

// Chewing, and what the taste does to the rest of the body.
Rig::Animation& addChewing(Rig& rig, const char* name, float seconds, int chews) {
    // The usual mouth hangs on "mouth" and the special ones, such as the bite, on "expression".
    // Both get the same rhythm, so the chewing shows whichever is visible. The animation is
    // returned for the caller to add the body's movement.
    auto& eating = rig.animation(name);
    eating.key("expression", scaleY, swing(0, seconds, chews, 0.72f, 1.08f, 1))
        .key("mouth", scaleY, swing(0, seconds, chews, 0.7f, 1.05f, 1))
        .lasting(seconds);
    return eating;
}

void addEating(Rig& rig) {
    addChewing(rig, "eating", 1.8f, 4)
        .key("head", rotation, swing(0, 1.8f, 2, 4, -4))
        .key("hips", y, swing(0, 1.8f, 2, 10, 0))
        .key("arm_L", rotation, {{0, 0}, {0.3f, 28}, {1.5f, 28}, {1.8f, 0}})
        .key("arm_R", rotation, {{0, 0}, {0.3f, 28}, {1.5f, 28}, {1.8f, 0}})
        .key("forearm_L", rotation, {{0, 0}, {0.3f, -70}, {1.5f, -70}, {1.8f, 0}})
        .key("forearm_R", rotation, {{0, 0}, {0.3f, -70}, {1.5f, -70}, {1.8f, 0}});

    // Hot: the hands fan the mouth, and the body hops from foot to foot.
    addChewing(rig, "eating2", 1.8f, 6)
        .key("arm_L", rotation, swing(0, 1.8f, 5, 50, 30))
        .key("forearm_L", rotation, swing(0, 1.8f, 5, 100, 70))
        .key("head", rotation, swing(0, 1.8f, 4, 6, -6))
        .key("hips", y, swing(0, 1.8f, 4, 14, 0))
        .key("hips", rotation, swing(0, 1.8f, 4, 3, -3));

    // Yucky: the head pulls back and turns away, brows down, a shiver, and one hand raised in
    // front of the face waves the spoon away while the other holds the tummy.
    constexpr float wavingArm = 100, wavingElbow = 66, waveWidth = 22;
    // The waving rests at a bent elbow, not at 0, so swing alone cannot supply the whole track.
    // The elbow goes from 0 to 66 by 0.3, swings between 44 and 88 until 1.9, and returns to 0 at
    // 2.2, together with the other tracks.
    Keys waving{{0, 0}};
    std::ranges::copy(
        swing(0.3f, 1.6f, 4, wavingElbow - waveWidth, wavingElbow + waveWidth, wavingElbow),
        std::back_inserter(waving));
    waving.push_back({2.2f, 0});
    auto& yucky = rig.animation("eating3");
    yucky.key("head", rotation, {{0, 0}, {0.25f, 10}, {1.9f, 10}, {2.2f, 0}})
        .key("head", x, {{0, 0}, {0.25f, 8}, {1.9f, 8}, {2.2f, 0}})
        .key("head", y, {{0, 0}, {0.25f, -7}, {1.9f, -7}, {2.2f, 0}})
        .key("brow_L", rotation, {{0, 0}, {0.2f, 14}, {1.9f, 14}, {2.2f, 0}})
        .key("brow_R", rotation, {{0, 0}, {0.2f, 14}, {1.9f, 14}, {2.2f, 0}})
        .key("brow_L", y, {{0, 0}, {0.2f, -5}, {1.9f, -5}, {2.2f, 0}})
        .key("brow_R", y, {{0, 0}, {0.2f, -5}, {1.9f, -5}, {2.2f, 0}})
        .key("torso", scaleX, swing(0.1f, 0.6f, 4, 1.025f, 0.985f, 1))
        .key("arm_R", rotation,
             {{0, 0}, {0.3f, wavingArm, Ease::OutBack}, {1.9f, wavingArm}, {2.2f, 0}})
        .key("forearm_R", rotation, waving)
        .key("arm_L", rotation, {{0, 0}, {0.3f, 24}, {1.9f, 24}, {2.2f, 0}})
        .key("forearm_L", rotation, {{0, 0}, {0.3f, -80}, {1.9f, -80}, {2.2f, 0}})
        .key("hips", y, {{0, 0}, {0.25f, -8}, {1.9f, -8}, {2.2f, 0}})
        .lasting(2.2f);
}

void addJumps(Rig& rig) {
    // The two halves of a jump join: this one ends with hips at 6, arms at 105, thighs at 4, shins
    // at -6, thigh length at 0.85 and the head at 3 and 6, and "Jumping_2" starts from those
    // values. Changing one end without the other makes the figure twitch at the top.
    auto& rising = rig.animation("Jumping_1");
    rising.key("hips", y, {{0, 0}, {0.12f, -22}, {0.3f, 10, Ease::OutQuad}, {0.5f, 6}});
    for (const char* side : {"L", "R"}) {
        const std::string s = side;
        rising.key("arm_" + s, rotation, {{0, 0}, {0.12f, -8}, {0.3f, 105, Ease::OutBack}})
            .key("thigh_" + s, rotation, {{0, 0}, {0.12f, 14}, {0.3f, 4}})
            .key("shin_" + s, rotation, {{0, 0}, {0.12f, -26}, {0.3f, -6}})
            .key("thigh_" + s, scaleY, {{0.12f, 1}, {0.35f, 0.82f}, {0.5f, 0.85f}});
    }
    auto& falling = rig.animation("Jumping_2");
    // The legs are back to full length by 0.35, before the hips sink to -18 at 0.5 to take up the
    // landing.
    falling.key("hips", y, {{0, 6}, {0.4f, 0}, {0.5f, -18, Ease::OutQuad}, {0.7f, 0}});
    for (const char* side : {"L", "R"}) {
        const std::string s = side;
        falling.key("arm_" + s, rotation, {{0, 105}, {0.4f, 70}, {0.5f, 40}, {0.7f, 0}})
            .key("thigh_" + s, rotation, {{0, 4}, {0.4f, 8}, {0.5f, 14}, {0.7f, 0}})
            .key("shin_" + s, rotation, {{0, -6}, {0.4f, -10}, {0.5f, -26}, {0.7f, 0}})
            .key("thigh_" + s, scaleY, {{0, 0.85f}, {0.35f, 1}});
    }
    rising.key("head", rotation, {{0, 0}, {0.3f, 3}}).key("head", y, {{0, 0}, {0.3f, 6}});
    falling.key("head", rotation, {{0, 3}, {0.7f, 0}})
        .key("head", y, {{0, 6}, {0.5f, -6}, {0.7f, 0}});
}

// Seen from the front: a lifted knee comes towards us, so the thigh looks shorter.
void addRuns(Rig& rig) {
    // The left knee is highest at a quarter of the stride, 0.115 seconds, and the right at three
    // quarters, 0.345; the hips rise with each. First and last keys agree, so the run can loop.
    constexpr float stride = 0.46f, half = stride / 2;
    for (int tone = 0; tone < 3; ++tone) {
        // Moves nothing: on a track of its own it keeps the runner's body on while it stands.
        rig.animation(runningBodyPose(tone)).ambient().cue(runningBody(tone));
        auto& run = rig.animation(runningAnimation(tone));
        // The running body is a slot that shows only on cue, so without this line the animation
        // would move the bones but not bring on the tracksuit.
        run.cue(runningBody(tone))
            .key("hips", y, {{0, 0}, {half / 2, 12}, {half, 0}, {half * 1.5f, 12}, {stride, 0}})
            .key("torso", rotation, {{0, 2}, {half, -2}, {stride, 2}})
            .key("head", rotation, {{0, -1.5f}, {half, 1.5f}, {stride, -1.5f}})
            .key("thigh_L", scaleY, {{0, 1}, {half / 2, 0.6f}, {half, 1}, {stride, 1}})
            .key("shin_L", rotation, {{0, 0}, {half / 2, -14}, {half, 0}, {stride, 0}})
            .key("thigh_R", scaleY, {{0, 1}, {half, 1}, {half * 1.5f, 0.6f}, {stride, 1}})
            .key("shin_R", rotation, {{0, 0}, {half, 0}, {half * 1.5f, -14}, {stride, 0}})
            // The forearms swing towards us, and look shorter as they come.
            .key("arm_L", rotation, {{0, 22}, {half, 8}, {stride, 22}})
            .key("arm_R", rotation, {{0, 8}, {half, 22}, {stride, 8}})
            .key("forearm_L", rotation, {{0, 26}, {half, 8}, {stride, 26}})
            .key("forearm_R", rotation, {{0, 8}, {half, 26}, {stride, 8}})
            .key("forearm_L", scaleY, {{0, 0.55f}, {half, 0.95f}, {stride, 0.55f}})
            .key("forearm_R", scaleY, {{0, 0.95f}, {half, 0.55f}, {stride, 0.95f}});
    }
}

}  // namespace

void addAvatarAnimations(Rig& rig) {
    addIdle(rig);
    addYes(rig);
    addNo(rig);
    addEating(rig);
    addJumps(rig);
    addRuns(rig);
}

}  // namespace Nimbrook
