// Boxes in depth, for a world seen in perspective: what runs along a road and what stands on it.
// No solver moves them. A `CharacterBody` goes where its owner tells it, and only the ground stops
// it; triggers tell both sides when they meet, whatever moved them.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

// An upright box about its object's world position and depth. It grows with the object's scale;
// its depth with the larger of the two.
class Volume : public Component {
public:
    struct Setup {
        Vec3 size{1, 1, 1};
        Vec3 offset;
        // Triggers overlap anything and report it. Other volumes are solid and report nothing
        // of their own.
        bool isTrigger = false;
        // What a body stands on and the ground ray sees. Never a trigger.
        bool isGround = false;
    };

    explicit Volume(Setup setup)
        : size(setup.size),
          offset(setup.offset),
          isTrigger(setup.isTrigger && !setup.isGround),
          isGround(setup.isGround) {}

    Vec3 size;
    Vec3 offset;
    bool isTrigger;
    bool isGround;

    // In the world: the centre and the half extents.
    Vec3 centre() const;
    Vec3 halfSize() const;
    bool overlaps(const Volume& other) const;

    void OnCreated() override;
};

// Moves its object by explicit displacements, stopped from below by ground volumes. Its box is
// given as a volume's is; it is not itself a trigger (add one beside it for contacts).
class CharacterBody : public Component {
public:
    struct Setup {
        Vec3 size{1, 1, 1};
        Vec3 offset;
    };

    explicit CharacterBody(Setup setup) : size(setup.size), offset(setup.offset) {}

    Vec3 size;
    Vec3 offset;

    // x and y move the object's place, z its depth. A fall ends on top of the ground below.
    void move(Vec3 displacement);
    Vec3 centre() const;
    Vec3 halfSize() const;

private:
    Vec3 box(bool half) const;
};

namespace Physics {

// How far below the point the top of the nearest ground volume is, if one lies within that length.
// Nothing else is seen.
std::optional<float> groundBelow(Vec3 from, float length);

}  // namespace Physics

// The volumes of the running engine, stepped after each fixed step of physics. Internal to the
// runtime.
class VolumeWorld {
public:
    void enrol(Volume& volume) { volumes_.emplace_back(volume); }
    void step();
    std::optional<float> groundBelow(Vec3 from, float length) const;

private:
    struct Meeting {
        Handle<Volume> first, second;
        bool operator==(const Meeting& other) const;
    };

    std::vector<Handle<Volume>> volumes_;
    std::vector<Meeting> meetings_;
};

}  // namespace Nimbrook
