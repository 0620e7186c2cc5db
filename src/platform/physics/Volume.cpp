/*
 * Tests upright boxes in depth against one another and finds the ground below a point. Volumes
 * enrol themselves when created; each step then pairs the running ones, compares the meetings with
 * those of the step before and tells both objects what began or ended. A character's move uses the
 * ground search to cut its fall short.
 */
#include "platform/physics/Volume.h"

#include <algorithm>

#include "platform/engine/Services.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

using Hearing = SceneGraph::Hearing;

Vec3 worldCentre(const Object& object, Vec3 offset) {
    const glm::vec4 centre = object.worldMatrix() * glm::vec4(offset, 1);
    return {centre.x, centre.y, centre.z};
}

// Scales may be negative on mirrored objects, hence the absolute value. A size of (1, 1, 1) at
// scale (-2, 1) gives the halves (1, 0.5, 1).
Vec3 worldHalf(const Object& object, Vec3 size) {
    const Vec2 scale = glm::abs(object.worldScale());
    return size * Vec3(scale, std::max(scale.x, scale.y)) / 2.f;
}

bool boxesOverlap(Vec3 centreA, Vec3 halfA, Vec3 centreB, Vec3 halfB) {
    // Negative on all three axes means overlap; boxes that only touch have a gap of 0 and do not.
    const Vec3 gap = glm::abs(centreA - centreB) - halfA - halfB;
    return gap.x < 0 && gap.y < 0 && gap.z < 0;
}

// Whether a point lies above the ground's footprint.
bool isOver(const Volume& ground, Vec3 point, Vec3 reach = {}) {
    const Vec3 centre = ground.centre();
    const Vec3 half = ground.halfSize() + reach;
    return std::abs(point.x - centre.x) <= half.x && std::abs(point.z - centre.z) <= half.z;
}

}  // namespace

Vec3 Volume::centre() const {
    return worldCentre(object(), offset);
}

Vec3 Volume::halfSize() const {
    return worldHalf(object(), size);
}

bool Volume::overlaps(const Volume& other) const {
    return boxesOverlap(centre(), halfSize(), other.centre(), other.halfSize());
}

void Volume::OnCreated() {
    services().volumes.enrol(*this);
}

Vec3 CharacterBody::centre() const {
    return worldCentre(object(), offset);
}

Vec3 CharacterBody::halfSize() const {
    return worldHalf(object(), size);
}

// Only a downward move is checked, against the ground under the place before the move. With the
// bottom at 1 and ground at 0.4, a fall of 2 becomes 0.6.
void CharacterBody::move(Vec3 displacement) {
    if (displacement.y < 0) {
        const Vec3 centre = this->centre();
        const Vec3 half = halfSize();
        const float bottom = centre.y - half.y;
        if (const auto below =
                services().volumes.groundBelow({centre.x, bottom, centre.z}, -displacement.y)) {
            displacement.y = -*below;
        }
    }
    object().setPosition(object().position() + Vec2(displacement.x, displacement.y));
    object().z += displacement.z;
}

bool VolumeWorld::Meeting::operator==(const Meeting& other) const {
    return (first == other.first && second == other.second) ||
           (first == other.second && second == other.first);
}

// Ground whose top is above the point is passed over, so nothing is lifted onto a platform
// overhead. Handles may be empty until the next step clears them.
std::optional<float> VolumeWorld::groundBelow(Vec3 from, float length) const {
    std::optional<float> nearest;
    for (const auto& volume : volumes_) {
        if (!volume || !volume->isGround || !volume->isRunning() || !isOver(*volume, from))
            continue;
        const float top = volume->centre().y + volume->halfSize().y;
        // A point a hair inside the top still stands on it.
        const float distance = std::max(0.f, from.y - top);
        if (from.y - top >= -1e-4f && distance <= length && (!nearest || distance < *nearest))
            nearest = distance;
    }
    return nearest;
}

void VolumeWorld::step() {
    // The loops below dereference without a check.
    std::erase(volumes_, nullptr);
    std::vector<Meeting> present;
    for (auto a = volumes_.begin(); a != volumes_.end(); ++a) {
        if (!(*a)->isRunning()) continue;
        for (auto b = a + 1; b != volumes_.end(); ++b) {
            // Each pair comes up once and needs at least one trigger.
            if (!(*b)->isRunning() || !((*a)->isTrigger || (*b)->isTrigger)) continue;
            if (&(*a)->object() != &(*b)->object() && (*a)->overlaps(**b))
                present.push_back({*a, *b});
        }
    }
    // The new meetings are complete before anyone is told, so a listener may create volumes
    // without disturbing the loops above.
    const auto before = std::exchange(meetings_, present);
    const auto tellBoth = [](const Meeting& meeting, Hearing hearing, auto call) {
        if (!meeting.first || !meeting.second) return;
        for (const auto& [own, other] :
             {std::pair(meeting.first, meeting.second), std::pair(meeting.second, meeting.first)}) {
            // The first listener may have destroyed either volume.
            if (!own || !other) continue;
            services().graph.tell(
                own->object(), [&](Component& component) { (component.*call)(*other); }, hearing);
        }
    };
    for (const auto& meeting : before) {
        if (std::ranges::count(meetings_, meeting) == 0)
            tellBoth(meeting, Hearing::evenIfInactive, &Component::OnVolumeExited);
    }
    for (const auto& meeting : meetings_) {
        if (std::ranges::count(before, meeting) == 0)
            tellBoth(meeting, Hearing::whileRunning, &Component::OnVolumeEntered);
    }
}

namespace Physics {

std::optional<float> groundBelow(Vec3 from, float length) {
    return services().volumes.groundBelow(from, length);
}

}  // namespace Physics

}  // namespace Nimbrook
