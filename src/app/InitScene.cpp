/*
 * Builds the first scene and the loading scene. The first has two layers: the hub's object with
 * its popups, sounds and services, made once, and the splash, controller and scene picker, made at
 * each visit. Within the hub, parts are created first and then linked to one another and to the
 * app manager, which is handed to analytics at the end.
 */
#include "app/InitScene.h"

#include "analytics/AnalyticsObjects.h"
#include "app/AvatarWiring.h"
#include "app/Splash.h"
#include "core/AppManager.h"
#include "core/Look.h"
#include "core/album/StickerAlbum.h"
#include "core/developer/ScenePicker.h"
#include "core/endscreen/EndScreen.h"
#include "core/header/BackButtonManager.h"
#include "core/header/Header.h"
#include "core/loading/DeviceOrientationController.h"
#include "core/loading/InitController.h"
#include "core/loading/Overlay.h"
#include "core/notifications/PushNotificationController.h"
#include "core/settings/ResetProgressController.h"
#include "core/settings/SettingsPopup.h"
#include "core/sound/SfxAppManager.h"
#include "core/sound/Speech.h"
#include "home/parents/ParentsGate.h"
#include "platform/Runtime.h"
#include "platform/device/Preferences.h"

namespace Nimbrook {

namespace {

SfxAppManager::Setup appClips() {
    // Designated initializers must follow the order in which `Setup` declares its members, so a
    // new clip goes in at its declared place.
    return {.ProgressbarStarSfx = "fx/star",
            .listBtnCategodySfx = {"fx/click"},
            .swipeCategodySfxList = {"fx/swipe"},
            .listBgPopupSfx = {"fx/whoosh"},
            .popupButtonSmall = "fx/pop",
            .popoutButtonMain = "fx/pick-up",
            .bgBirdMusic = "fx/birds",
            .listEndScreenWinSfx = {"fx/win"},
            .endScreenLoseSfx = "fx/lose",
            .yourTurnVo = "app/your-turn",
            .youWinVo = "app/you-win",
            .youLoseVo = "app/you-lose"};
}

// Everything here is on or below the hub's object, which is kept across scenes.
void addPersistentObjects(Object& scene) {
    auto& root = scene.child("AppManager");
    auto& app = root.add<AppManager>();
    addProfiles(root, app);
    root.add<Speech>();
    root.add<SfxAppManager>(appClips());
    root.add<DeviceOrientationController>();
    root.add<BackButtonManager>();

    auto& header = addHeader(root);
    auto& settings = addSettingsPopup(root);
    // The gate's callback runs much later, so it holds a handle and checks it before the reset.
    const Handle<ResetProgressController> wipe(&root.child("reset").add<ResetProgressController>());
    settings.resetGate = addGrownUpsGate(root, "resetGate", [wipe] {
                             if (wipe) wipe->onReset();
                         }).object();
    auto& endScreen = addEndScreen(root);
    showAvatarOnEndScreen(endScreen);
    // The header's one back button serves both the settings popup and the app manager, so the
    // header has to be built before this.
    settings.btnHome = header.getBackButton();
    header.stickersBook = addStickerAlbum(root);
    addNotifications(root);

    app.headerController = header;
    app.btnBack = header.getBackButton();
    app.settingsScreen = settings.object();
    app.endScreen = endScreen.object();
    app.progressBar = addProgressBar(root);
    app.loadingScreen = addOverlay(root);

    addAnalytics(app);
}

}  // namespace

void buildInitScene(Object& scene) {
    // On a return to this scene the hub is still there; building it again would give a second set
    // of its objects.
    if (!AppManager::instance) addPersistentObjects(scene);

    auto& splash = addSplash(scene);
    auto& init = scene.child("InitController").add<InitController>();
    init.navToScene = addScenePicker(scene);
    // The controller gets the splash only through this callback, so the splash is made first.
    init.onLeave = {splash, [&splash] { dismissSplash(splash); }};
}

void buildLoadingScene(Object&) {
    // This scene adds no objects of its own, just the background colour.
    camera().background = Palette::blue;
}

}  // namespace Nimbrook
