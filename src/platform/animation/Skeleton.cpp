/*
 * Plays a rig's animations and turns its bones into tinted pictures. OnUpdate moves the tracks'
 * first entries on by the scaled time and then, unless only slow motions play between two ambient
 * steps, rebuilds pose_ from rest, the tracks and the fade. Placed pieces are not kept: draw,
 * bounds, look and visibleSlots ask placePieces, which works from pose_, slotColors_ and the skin
 * of that moment. Bones and slots go by their index in the rig, so these lists must keep its
 * order.
 */
#include "platform/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Painter.h"
#include "platform/render/ScreenSteps.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace Nimbrook {
namespace {

// The rotation is counted back from the target by the share of the turn still to go, so at amount
// 1 it is exactly the target's.
Rig::BonePose mix(const Rig::BonePose& from, const Rig::BonePose& to, float amount) {
    return {glm::mix(from.position, to.position, amount),
            to.rotation + shortestTurn(to.rotation, from.rotation) * (1 - amount),
            glm::mix(from.scale, to.scale, amount), glm::mix(from.opacity, to.opacity, amount)};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)), pose_(rig_->restPose()) {
    setSlotsToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    slotColors_.clear();
    for (const auto& slot : rig_->slots()) slotColors_.push_back(slot.setupColor);
}

std::vector<std::string> Skeleton::visibleSlots() const {
    std::vector<std::string> names;
    // placePieces gives the pieces slot by slot, so comparing with the last name is enough to list
    // a slot of three pieces once.
    for (const auto& piece : placePieces()) {
        if (names.empty() || names.back() != piece.slot->name) names.push_back(piece.slot->name);
    }
    return names;
}

Vec2 Skeleton::bonePosition(std::string_view bone) const {
    return object().toWorld(placeBones()[rig_->boneIndex(bone)].placement.origin);
}

Skeleton::TrackEntry& Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    tracks_.erase(track);
    return addAnimation(track, name, loop);
}

Skeleton::TrackEntry& Skeleton::addAnimation(int track, const std::string& name, bool loop,
                                             float delay) {
    Track& entries = tracks_[track];
    TrackEntry& entry = *entries.emplace_back(std::make_unique<TrackEntry>());
    entry.name = name;
    entry.loop = loop;
    entry.delay_ = delay;
    entry.animation_ = rig_->findAnimation(name);
    if (!entry.animation_ && !name.empty()) Log::defect("the rig has no animation '{}'", name);
    // The first on its track shows at once. Before any update there is no fade; later the fade is
    // at its very start here, so the bones hold until time moves.
    if (entries.size() == 1) {
        beginMix();
        updatePose();
    }
    return entry;
}

std::string Skeleton::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    // A track in the map has at least one entry: it is made with one, and advance drops the first
    // only if another waits.
    return found == tracks_.end() ? "" : found->second.front()->name;
}

void Skeleton::OnUpdate() {
    if (paused) return;
    hasPlayed_ = true;
    mixLeft_ = std::max(0.f, mixLeft_ - Time::delta());
    // Completion handlers may set and clear tracks.
    std::vector<int> playing;
    for (const auto& track : tracks_) playing.push_back(track.first);
    for (const int track : playing) {
        // A handler on an earlier track may have cleared this one.
        if (tracks_.contains(track)) advance(track, Time::delta() * timeScale);
    }
    if (tracks_.empty()) return;
    // Only slow motions playing, and none fading into another: the pose moves at the ambient steps.
    const bool ambient = mixLeft_ <= 0 && std::ranges::all_of(tracks_, [](const auto& track) {
                             const auto* animation = track.second.front()->animation_;
                             return animation && animation->isAmbient();
                         });
    if (!ambient || !posed_) {
        updatePose();
        // Makes the next ambient step take its pose without comparing.
        shown_ = {};
    } else if (Time::ambientStep()) {
        stepPose();
    }
    posed_ = true;
}

void Skeleton::stepPose() {
    const Rig::Pose before = pose_;
    updatePose();
    Look now = look();
    // The comparison is with the last look accepted, not the last tried, so small moves add up: at
    // 0.2 pixels a step, the third, 0.6 away, passes the half pixel.
    const bool same = !shown_.corners.empty() && now.pictures == shown_.pictures &&
                      now.tints == shown_.tints &&
                      !ScreenSteps::showsAMove(shown_.corners, now.corners);
    if (same) {
        // updatePose has written over pose_; put back, it keeps bounds and drawing at what was
        // last shown.
        pose_ = before;
    } else {
        shown_ = std::move(now);
    }
}

Skeleton::Look Skeleton::look() const {
    Look look;
    for (const auto& piece : placePieces()) {
        look.pictures.push_back(piece.picture);
        look.tints.push_back(piece.tint);
        const Rect box = piece.picture->box();
        const Vec2 corners[] = {piece.placement(box.min), piece.placement({box.max.x, box.min.y}),
                                piece.placement(box.max), piece.placement({box.min.x, box.max.y})};
        for (const Vec2 corner : ScreenSteps::onScreen(object(), corners)) {
            look.corners.push_back(corner);
        }
    }
    return look;
}

void Skeleton::advance(int track, float seconds) {
    const Handle<TrackEntry> entry = tracks_[track].front().get();
    const float length = entry->animation_ ? entry->animation_->length() : 0;
    entry->time += seconds;

    // A loop counts whole rounds: 5 seconds of a length of 2 give 2. Otherwise it is 1 from the
    // end on. A step across several rounds still calls onComplete once.
    const int rounds = entry->loop && length > 0 ? static_cast<int>(entry->time / length)
                                                 : static_cast<int>(entry->time >= length);
    if (rounds > entry->rounds_) {
        entry->rounds_ = rounds;
        entry->onComplete();
        // The handler may have replaced or cleared this track, and the entry with it.
        if (!entry) return;
        // With another waiting, a loop stops after this round and holds its last pose through the
        // delay.
        if (tracks_[track].size() > 1) entry->loop = false;
    }

    Track& entries = tracks_[track];
    // Three rounds of 2 seconds and a delay of 0.5 hand over at 6.5. The least of 1 keeps an entry
    // in its first round from giving way as soon as its time reaches the delay.
    if (entries.size() > 1 && !entry->loop &&
        entry->time >= length * std::max(entry->rounds_, 1) + entries[1]->delay_) {
        entries.pop_front();
        beginMix();
    }
}

void Skeleton::beginMix() {
    // Taken from the pose as it stands, even halfway through a fade, so a new change does not
    // jump.
    mixFrom_ = pose_.bones;
    mixLeft_ = hasPlayed_ ? mixSeconds : 0;
}

void Skeleton::updatePose() {
    pose_ = rig_->restPose();
    for (const auto& track : tracks_) {
        const TrackEntry& entry = *track.second.front();
        if (!entry.animation_) continue;
        const float length = entry.animation_->length();
        // fmod by a length of 0 would give no number.
        const bool wraps = entry.loop && length > 0;
        entry.animation_->apply(
            wraps ? std::fmod(entry.time, length) : std::min(entry.time, length), pose_);
    }
    // mixSeconds may be lowered during a fade: a longer mixLeft_ would give a negative share, so
    // the fade is skipped. With 0.03 of 0.12 left, the new pose counts for 0.75.
    if (mixLeft_ > 0 && mixLeft_ <= mixSeconds) {
        for (std::size_t i = 0; i < mixFrom_.size(); ++i) {
            pose_.bones[i] = mix(mixFrom_[i], pose_.bones[i], 1 - mixLeft_ / mixSeconds);
        }
    }
}

std::vector<Skeleton::PlacedBone> Skeleton::placeBones() const {
    const PlacedBone root{Affine::from({0, 0}, 0, Vec2(object().pictureUnit())), 1};
    std::vector<PlacedBone> placed;
    for (const auto& bone : rig_->bones()) {
        const Rig::BonePose& pose = pose_.bones[placed.size()];
        // Parents must come before their children in the rig, or placed[bone.parent] would not
        // exist yet.
        const PlacedBone parent = bone.parent < 0 ? root : placed[bone.parent];
        placed.push_back({parent.placement * Affine::from(pose.position, pose.rotation, pose.scale),
                          parent.opacity * std::clamp(pose.opacity, 0.f, 1.f)});
    }
    return placed;
}

std::vector<Skeleton::PlacedPiece> Skeleton::placePieces() const {
    const auto isWorn = [this](const Rig::Slot::Piece& piece) {
        return piece.skin.empty() || piece.skin == skin_;
    };
    std::vector<std::size_t> shown;
    std::vector<bool> replaced(rig_->bones().size());
    for (std::size_t i = 0; i < slotColors_.size(); ++i) {
        if (slotColors_[i].a <= 0 || !pose_.cued[i]) continue;
        const Rig::Slot& slot = rig_->slots()[i];
        if (std::ranges::none_of(slot.pieces, isWorn)) continue;
        shown.push_back(i);
        for (const int bone : slot.replacedBones) replaced[bone] = true;
    }
    // Parents come first here too, so one pass carries the hiding down to all descendants.
    for (std::size_t i = 0; i < replaced.size(); ++i) {
        const int parent = rig_->bones()[i].parent;
        if (parent >= 0 && replaced[parent]) replaced[i] = true;
    }

    const auto bones = placeBones();
    std::vector<PlacedPiece> pieces;
    for (const std::size_t i : shown) {
        const Rig::Slot& slot = rig_->slots()[i];
        for (const auto& piece : slot.pieces) {
            const PlacedBone& bone = bones[piece.bone];
            if (!isWorn(piece) || replaced[piece.bone] || bone.opacity <= 0) continue;
            pieces.push_back({&slot, &piece.picture, bone.placement * piece.placement,
                              slotColors_[i] * color * Color{}.withAlpha(bone.opacity)});
        }
    }
    return pieces;
}

void Skeleton::draw(Painter& painter) const {
    for (const auto& piece : placePieces()) {
        painter.draw(*piece.picture, piece.placement, piece.tint);
    }
}

Rect Skeleton::bounds() const {
    // Stays the default Rect when no piece shows.
    Rect all{};
    for (const auto& piece : placePieces()) {
        all = all.united(piece.placement.around(piece.picture->box()));
    }
    return all;
}

}  // namespace Nimbrook
