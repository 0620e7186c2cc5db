// The description of a cut-out figure: bones, the pictures they carry, and its animations.
// Lengths are picture units, y up. Any number of Skeletons may share one rig.
//
//     auto rig = std::make_shared<Rig>();
//     rig->bone("body").bone("tail", "body", {-60, 40});
//     rig->slot("tail").on("tail", "fox/tail");
//     rig->slot("body").on("body", "fox/body");
//     rig->animation("wag").key("tail", Clip::rotation, {{0, 0}, {0.2f, 25}, {0.4f, 0}});
//     fox.add<Skeleton>(rig).setAnimation(0, "wag", true);
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/base/Math.h"

namespace Nimbrook {

// Naming a bone or slot that has not been added yet throws.
class Rig {
public:
    using Keys = std::vector<Clip::Key>;

    // Where a bone stands in its parent. Opacity is handed down like the rest.
    struct BonePose {
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
        float opacity = 1;
    };
    struct Pose {
        std::vector<BonePose> bones;
        // For each slot, whether animations let it be seen.
        std::vector<bool> cued;
    };
    struct Bone {
        std::string name;
        int parent;
    };

    // Pictures that are coloured, shown and hidden as one. They may ride on different bones.
    class Slot {
    public:
        struct Piece {
            int bone;
            Picture picture;
            Affine placement;
            std::string skin;
        };

        Slot(Rig& rig, std::string name) : name(std::move(name)), rig_(rig) {}

        // Adds a picture above the slot's others, its pivot on the bone unless placed otherwise.
        Slot& on(std::string_view bone, Picture picture, Affine placement = {});
        // The pictures added after this are seen only while that skin is worn.
        Slot& inSkin(std::string skin);
        // Its colour starts with alpha 0.
        Slot& hidden();
        // Whatever its colour, it is seen only where an animation cues it.
        Slot& onlyOnCue();
        // While it is seen, nothing on that bone or below is: shut eyes replace open ones.
        Slot& replaces(std::string_view bone);

        std::string name;
        Color setupColor;
        std::vector<Piece> pieces;
        std::vector<int> replacedBones;

    private:
        Rig& rig_;
        std::string skin_;
    };

    // What it does not key stays at rest. It never touches a slot's colour.
    class Animation {
    public:
        explicit Animation(const Rig& rig) : rig_(rig) {}

        // Positions and rotations are added to the bone's rest pose and scales multiply it, so 0
        // and 1 are at rest. Opacity is taken as it is. The first and last keys hold.
        Animation& key(std::string_view bone, Clip::Property property, Keys keys);
        // Lets an `onlyOnCue` slot be seen from one time to another, by default throughout.
        Animation& cue(std::string_view slot, float from = 0, float to = 1e9f);
        // An animation is as long as its last key, or as this if that is longer.
        Animation& lasting(float seconds);
        // A slow, endless motion, a breath: it moves at the ambient steps and holds between them.
        Animation& ambient() {
            ambient_ = true;
            return *this;
        }
        bool isAmbient() const { return ambient_; }

        float length() const { return length_; }
        void apply(float time, Pose& pose) const;

    private:
        struct Curve {
            int bone;
            Clip::Property property;
            Keys keys;
        };
        struct Cue {
            int slot;
            float from, to;
        };

        const Rig& rig_;
        std::vector<Curve> curves_;
        std::vector<Cue> cues_;
        float length_ = 0;
        bool ambient_ = false;
    };

    Rig() = default;
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Without a parent it hangs on the skeleton's object.
    Rig& bone(std::string name, std::string_view parent = {}, Vec2 position = {0, 0},
              float rotation = 0, Vec2 scale = {1, 1}, float opacity = 1);
    // Slots are drawn in the order in which they are added.
    Slot& slot(std::string name);
    // Adds the animation, or gives the one that has this name already.
    Animation& animation(const std::string& name);

    const std::vector<Bone>& bones() const { return bones_; }
    const std::deque<Slot>& slots() const { return slots_; }
    const Pose& restPose() const { return rest_; }
    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;
    bool hasSlot(std::string_view name) const { return slotIndices_.contains(name); }
    // Null if there is none.
    const Animation* findAnimation(std::string_view name) const;

private:
    std::vector<Bone> bones_;
    std::deque<Slot> slots_;
    std::map<std::string, int, std::less<>> slotIndices_;
    std::map<std::string, Animation, std::less<>> animations_;
    Pose rest_;
};

}  // namespace Nimbrook
