// One visit of the dressing room: how long it lasted, which parts of the avatar changed, and
// whether the closet and the shoe rack were used. Its event and its queue are both
// "Avatar_Section".
#pragma once

#include <array>

#include "analytics/Tracker.h"

namespace Nimbrook {

class AvatarSectionAnalyticsTracker : public RestartableTracker {
public:
    enum class AvatarProperties {
        isHairChanged,
        isEyesChanged,
        isMouthChanged,
        isSkinChanged,
        isPantChanged,
        isShoesChanged,
        isTShirtChanged,
        isFullClothChanged,
        userClicksCloset,
        userClicksShoeRack,
        userSwipesCloset,
        userSwipesShoeRack,
    };

    AvatarSectionAnalyticsTracker();

    static Handle<AvatarSectionAnalyticsTracker> Instance() {
        return trackerOf<AvatarSectionAnalyticsTracker>();
    }

    // The flags only rise during a visit.
    void setAvatarProperty(AvatarProperties property);
    int flag(AvatarProperties property) const { return flags_.at(static_cast<int>(property)); }
    void setIsDemoCompleted() { isDemoCompleted = 1; }

    int isDemoCompleted = 0;

private:
    void reset() override;
    Report report() override;

    std::array<int, 12> flags_{};
};

}  // namespace Nimbrook
