/*
 * Builds the home screen in order: camera, scenery, analytics, voices, tutorial hand and parents'
 * gate, then the carousel. The carousel comes last because its setup takes the scenery's parts,
 * the voices and the hand, which must exist by then.
 */
#include "home/carousel/HomeScene.h"

#include <cmath>

#include "core/tutorial/TutorialProps.h"
#include "home/NotificationChoices.h"
#include "home/carousel/MainScreenAnalyticsTracker.h"
#include "home/carousel/SectionButtons.h"
#include "home/wheel/WheelScenery.h"

namespace Nimbrook {
namespace {

// The intro needs depth; from here a camera of this angle sees what the others' do.
constexpr float fieldOfView = 60;
constexpr float idleSeconds = 8;
// Clear of the arrows.
constexpr float handReach = 20;
// Over the middle of the centred section, and as large as it would be in a game.
const Vec2 handPlace{0, 27};

}  // namespace

void buildHomeScene(Object& scene, const ParentsGate& gate) {
    auto& eye = camera();
    eye.fieldOfView = fieldOfView;
    // Sets the distance at which half the view spans 5 times wheelArtScale at z 0. Half of 60
    // degrees has a tangent of about 0.577, so the camera stands about 8.66 times wheelArtScale
    // back.
    eye.object().z = -5 * wheelArtScale / std::tan(glm::radians(fieldOfView / 2));
    const auto parts = buildWheelScenery(scene, WheelSky::morning, 5);

    auto& analytics = scene.child("analytics");
    addTracker<MainScreenAnalyticsTracker>(analytics);
    analytics.add<NotificationChoices>(
        NotificationChoices::Setup{.onSection = [](const auto& label) {
            // Looked up when the choice arrives, so the callback holds no tracker and does nothing
            // if there is none.
            if (auto tracker = MainScreenAnalyticsTracker::Instance()) {
                tracker->selectionSessionType = label;
            }
        }});
    auto& voices = scene.child("voices").add<VoSfxHomeManager>(
        VoSfxHomeManager::Setup{.music = "home-music/carousel",
                                .welcome = "home/welcome",
                                .avatar = "home/avatar",
                                .parents = "home/parents",
                                .games = "home/games",
                                .videos = "home/videos",
                                .songs = "home/songs"});
    auto& hand = addSwipingHand(scene, handReach);
    hand.object().at(handPlace).scaled(wheelArtScale).ordered(900);
    // The gate is optional here: an empty add leaves the scene without one. Its open function is
    // still passed to the carousel below.
    if (gate.add) gate.add(scene);

    scene.child("carousel")
        .add<RotationController>(RotationController::Setup{.parts = parts,
                                                           .buttons = sectionButtons(),
                                                           .voManager = voices,
                                                           .handTutorail = hand,
                                                           .userIdleTimeout = idleSeconds,
                                                           .openParentsGate = gate.open});
}

}  // namespace Nimbrook
