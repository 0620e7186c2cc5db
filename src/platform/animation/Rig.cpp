/*
 * Builds the description of a figure and poses it for a given time. Bones and slots are named
 * while building but stored as indices, and the rest pose has one entry per bone and per slot at
 * those same indices. An animation writes its keyed values over a pose that the caller supplies,
 * measured from the rest pose, and leaves the rig itself unchanged.
 */
#include "platform/animation/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Nimbrook {

Rig::Slot& Rig::Slot::on(std::string_view bone, Picture picture, Affine placement) {
    // The piece takes the skin in force now, so inSkin has to come before the pictures it is meant
    // for.
    pieces.push_back({rig_.boneIndex(bone), std::move(picture), placement, skin_});
    return *this;
}

Rig::Slot& Rig::Slot::inSkin(std::string skin) {
    skin_ = std::move(skin);
    return *this;
}

Rig::Slot& Rig::Slot::hidden() {
    setupColor.a = 0;
    return *this;
}

Rig::Slot& Rig::Slot::onlyOnCue() {
    rig_.rest_.cued[rig_.slotIndex(name)] = false;
    return *this;
}

Rig::Slot& Rig::Slot::replaces(std::string_view bone) {
    replacedBones.push_back(rig_.boneIndex(bone));
    return *this;
}

Rig::Animation& Rig::Animation::key(std::string_view bone, Clip::Property property, Keys keys) {
    // Keys of equal time pass and make a jump; an empty list is refused because apply needs a
    // value for every curve.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Clip::Key::time)) {
        throw std::logic_error(fmt::format("give the bone '{}' keys in order of time", bone));
    }
    lasting(keys.back().time);
    curves_.push_back({rig_.boneIndex(bone), property, std::move(keys)});
    return *this;
}

Rig::Animation& Rig::Animation::cue(std::string_view slot, float from, float to) {
    cues_.push_back({rig_.slotIndex(slot), from, to});
    return *this;
}

Rig::Animation& Rig::Animation::lasting(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

// Values start from the rest pose, not from what the pose holds, so applying twice adds nothing: a
// rest rotation of 10 with a key value of 25 gives 35 each time. Of two curves for the same
// property of a bone, the later one added wins.
void Rig::Animation::apply(float time, Pose& pose) const {
    for (const Curve& curve : curves_) {
        const BonePose& rest = rig_.rest_.bones[curve.bone];
        BonePose& bone = pose.bones[curve.bone];
        const float value = Clip::valueAt(curve.keys, time);
        // clang-format off
        switch (curve.property) {
            case Clip::x:        bone.position.x = rest.position.x + value; break;
            case Clip::y:        bone.position.y = rest.position.y + value; break;
            case Clip::rotation: bone.rotation = rest.rotation + value; break;
            case Clip::scale:    bone.scale = rest.scale * value; break;
            case Clip::scaleX:   bone.scale.x = rest.scale.x * value; break;
            case Clip::scaleY:   bone.scale.y = rest.scale.y * value; break;
            case Clip::opacity:  bone.opacity = value; break;
        }
        // clang-format on
    }
    for (const Cue& cue : cues_) {
        // Only ever switches a slot on, so the caller must start from the rest pose's flags for a
        // cue to end. The end time is excluded: cues from 0 to 0.2 and from 0.2 to 0.4 never
        // overlap.
        if (time >= cue.from && time < cue.to) pose.cued[cue.slot] = true;
    }
}

Rig& Rig::bone(std::string name, std::string_view parent, Vec2 position, float rotation, Vec2 scale,
               float opacity) {
    // The parent must exist already, so its index is always lower than the child's, and one pass
    // in order meets parents first.
    bones_.push_back({std::move(name), parent.empty() ? -1 : boneIndex(parent)});
    rest_.bones.push_back({position, rotation, scale, opacity});
    return *this;
}

Rig::Slot& Rig::slot(std::string name) {
    if (!slotIndices_.emplace(name, static_cast<int>(slots_.size())).second) {
        throw std::logic_error(fmt::format("the rig has a slot '{}' already; rename one", name));
    }
    rest_.cued.push_back(true);
    // A deque keeps the returned reference valid while further slots are added at its end.
    return slots_.emplace_back(*this, std::move(name));
}

Rig::Animation& Rig::animation(const std::string& name) {
    // Map entries stay where they are, so the reference holds as more animations are added. Asking
    // for a known name goes on building the same animation.
    return animations_.try_emplace(name, *this).first->second;
}

int Rig::boneIndex(std::string_view name) const {
    const auto bone = std::ranges::find(bones_, name, &Bone::name);
    if (bone == bones_.end()) {
        throw std::logic_error(fmt::format("the rig has no bone '{}'; add it first", name));
    }
    return static_cast<int>(bone - bones_.begin());
}

int Rig::slotIndex(std::string_view name) const {
    const auto entry = slotIndices_.find(name);
    if (entry == slotIndices_.end()) {
        throw std::logic_error(fmt::format("the rig has no slot '{}'; add it first", name));
    }
    return entry->second;
}

const Rig::Animation* Rig::findAnimation(std::string_view name) const {
    const auto entry = animations_.find(name);
    return entry == animations_.end() ? nullptr : &entry->second;
}

}  // namespace Nimbrook
