// Shows a Rig and plays its animations, in the world or on a canvas.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Rig.h"
#include "platform/base/Callback.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

class Skeleton : public Renderer {
public:
    // One playing of an animation. It lasts until another takes its place on its track.
    struct TrackEntry : Tracked {
        std::string name;
        bool loop = false;
        float time = 0;
        // At the end, or at the end of each round of a loop. Never if it is replaced before that.
        Callback<> onComplete;

    private:
        friend class Skeleton;
        const Rig::Animation* animation_ = nullptr;
        float delay_ = 0;
        int rounds_ = 0;
    };

    explicit Skeleton(std::shared_ptr<const Rig> rig);

    // 0 freezes the animations.
    float timeScale = 1;
    // Holds the pose whatever the time scale. (A disabled skeleton, like any renderer, is unseen.)
    bool paused = false;
    // How long one animation takes to fade into the next. The time scale does not slow this.
    float mixSeconds = 0.12f;

    const Rig& rig() const { return *rig_; }

    void setSkin(std::string skin) { skin_ = std::move(skin); }
    const std::string& skin() const { return skin_; }
    void setSlotsToSetupPose();
    // Throws if the rig has no such slot.
    Color& slotColor(std::string_view slot) { return slotColors_[rig_->slotIndex(slot)]; }
    void showSlot(std::string_view slot, bool shown = true) { slotColor(slot).a = shown ? 1 : 0; }
    // The slots of which something can be seen in the present pose, back to front.
    std::vector<std::string> visibleSlots() const;
    // In the world.
    Vec2 bonePosition(std::string_view bone) const;

    // Replaces all that plays or waits on a track. An animation that does not loop holds its last
    // pose, and stays the current one. Higher tracks override what they key.
    TrackEntry& setAnimation(int track, const std::string& name, bool loop);
    // Starts `delay` seconds after the one before it completes, or at once on an empty track.
    TrackEntry& addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Lets what the track moved return to rest.
    void setEmptyAnimation(int track) { setAnimation(track, {}, false); }
    // Leaves the figure in the pose it has.
    void clearTracks() { tracks_.clear(); }
    bool hasAnimation(std::string_view name) const { return rig_->findAnimation(name); }
    // Empty if there is none.
    std::string currentAnimation(int track = 0) const;

    void OnUpdate() override;
    void draw(Painter& painter) const override;
    Rect bounds() const override;

private:
    // The first entry plays and the others wait.
    using Track = std::deque<std::unique_ptr<TrackEntry>>;
    struct PlacedBone {
        Affine placement;
        float opacity;
    };
    struct PlacedPiece {
        const Rig::Slot* slot;
        const Picture* picture;
        Affine placement;
        Color tint;
    };

    void advance(int track, float seconds);
    void beginMix();
    void updatePose();
    // At an ambient step: takes the next pose only if it shows, by half a pixel somewhere or
    // another picture, so that a small figure's breath is not redrawn for nothing.
    void stepPose();
    // Where the corners of its pieces lie on the screen, and what they show.
    struct Look {
        std::vector<const Picture*> pictures;
        std::vector<Color> tints;
        std::vector<Vec2> corners;
    };
    Look look() const;
    std::vector<PlacedBone> placeBones() const;
    std::vector<PlacedPiece> placePieces() const;

    std::shared_ptr<const Rig> rig_;
    std::string skin_;
    std::vector<Color> slotColors_;
    std::map<int, Track> tracks_;
    Rig::Pose pose_;
    std::vector<Rig::BonePose> mixFrom_;
    float mixLeft_ = 0;
    bool hasPlayed_ = false;
    // Whether the pose has been worked out once since it began to play.
    bool posed_ = false;
    // As it was when the ambient steps last moved it; empty when something else has since.
    Look shown_;
};

}  // namespace Nimbrook
