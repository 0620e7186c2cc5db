#include "avatar/screens/AvatarSectionAnalyticsTracker.h"

#include "analytics/AnalyticsNames.h"
#include "core/AppManager.h"

namespace Nimbrook {

namespace {

constexpr std::array<const char*, 12> flagNames{
    "isHairChanged",    "isEyesChanged",      "isMouthChanged",   "isSkinChanged",
    "isPantChanged",    "isShoesChanged",     "isTShirtChanged",  "isFullClothChanged",
    "userClicksCloset", "userClicksShoeRack", "userSwipesCloset", "userSwipesShoeRack"};

// The order of both lists is what the readers of the events rely on.
constexpr auto flagKeys =
    "isHairChanged isEyesChanged isMouthChanged isSkinChanged isPantChanged isShoesChanged "
    "isTShirtChanged isFullClothChanged avatarsPerDevice userClicksCloset userClicksShoeRack "
    "userSwipesCloset userSwipesShoeRack";

}  // namespace

AvatarSectionAnalyticsTracker::AvatarSectionAnalyticsTracker()
    : RestartableTracker(
          {.clock = SessionClock::mainScreen, .clockStart = ClockStart::withNewSession}) {}

void AvatarSectionAnalyticsTracker::setAvatarProperty(AvatarProperties property) {
    const auto index = static_cast<std::size_t>(property);
    if (index < flags_.size()) flags_[index] = 1;
}

void AvatarSectionAnalyticsTracker::reset() {
    flags_.fill(0);
    isDemoCompleted = 0;
}

Report AvatarSectionAnalyticsTracker::report() {
    Report report{
        .event = AnalyticsNames::AvatarSessionFileName,
        .values = {{"Sessionlength_peravatar", sessionLength_},
                   {"userAvatarGender", nameOf(hub().getUserGender())},
                   {"avatarsPerDevice", 0}},
        .keys = std::string("userId deviceId sessionLength timestamp offlineSession homeButton "
                            "exitApplication isReplayed isNext avatarGender "
                            "Sessionlength_peravatar userAvatarGender ") +
                flagKeys,
        .record = std::string("timestamp sessionLength offlineSession userId deviceId homeButton "
                              "exitApplication Sessionlength_peravatar userAvatarGender ") +
                  flagKeys};
    for (std::size_t i = 0; i < flags_.size(); ++i) {
        report.values.push_back({flagNames[i], flags_[i]});
    }
    return report;
}

}  // namespace Nimbrook
