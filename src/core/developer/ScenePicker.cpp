/*
 * Builds a grid of buttons over the start-up screen. A press does not change the scene itself: it
 * only writes a name into the picker's NavToScene, which acts on it at its next update and ignores
 * later presses.
 */
#include "core/developer/ScenePicker.h"

#include <cstdlib>

#include "core/Look.h"
#include "core/Scenes.h"
#include "core/developer/NavToScene.h"
#include "core/notifications/PushNotificationController.h"
#include "platform/Runtime.h"

namespace Nimbrook {
namespace {

constexpr Vec2 cell{270, 82};

void addEntry(Object& list, const std::string& label, Color color, std::function<void()> action) {
    auto& entry =
        list.child(label).sized(cell.x, cell.y).fill(color).button(list, std::move(action));
    entry.child("label").text(label, 20, Palette::ink);
}

}  // namespace

Handle<Object> addScenePicker(Object& parent) {
    // getenv gives null for an unset variable, which must be ruled out before a string_view is
    // made from it.
    const char* developer = std::getenv("NIMBROOK_DEVELOPER");
    if (!developer || std::string_view(developer) != "1") return nullptr;

    auto& picker = parent.canvas("scenePicker", CanvasOrder::developer);
    auto& nav = picker.add<NavToScene>();
    auto& list = picker.child("list").stretched().fill(Palette::ink).touchable();
    addEntry(list, NavToScene::skip, Palette::yellow,
             [&nav] { nav.activeScene = NavToScene::skip; });
    // Sends the notification first, then heads for the home screen like the skip entry.
    addEntry(list, "test notification", Palette::yellow, [&nav] {
        instanceOf<PushNotificationController>()->testPushNotification();
        nav.activeScene = NavToScene::skip;
    });
    for (const auto& scene : SceneManager::sceneNames()) {
        if (scene == Scenes::INIT_SCREEN || scene == Scenes::LOADING_SCREEN) continue;
        // The name is captured by value, since the press comes long after the loop variable is
        // gone.
        addEntry(list, scene, Palette::cream, [&nav, scene] { nav.activeScene = scene; });
    }
    list.add<Layout>({.cell = cell, .spacing = {12, 12}, .columns = 5});
    return picker;
}

}  // namespace Nimbrook
