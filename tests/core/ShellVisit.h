// A visit to the app's shell alone: every screen and game in it is an empty stand-in.
#pragma once

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/catalogue/ParentsSectionData.h"
#include "support/Visit.h"

namespace Nimbrook {

// Notes which scenes are loaded, and the leave flags of each capture.
class ShellVisit : public Tracked, public Visit {
public:
    explicit ShellVisit(Child child = Child::boy, Vec2 size = wideScreen)
        : Visit({.size = size, .child = child, .scenes = standIns()}) {
        SceneManager::activeSceneChanged().add(this, [this] { loads.push_back(scene()); });
        AppManager::trackGroupEventPush.add(this, [this] {
            captures.push_back(std::string(hub().isHomeClicked ? "back" : "") +
                               (hub().isBackClicked ? "replay" : "") +
                               (hub().isNextClicked ? "next" : ""));
        });
    }

    // Opens a scene and forgets the way there.
    void startIn(const std::string& name) {
        open(name);
        loads.clear();
        forgetSounds();
    }

    std::vector<std::string> loads;
    std::vector<std::string> captures;

private:
    class StandIn : public Component {
        void OnStarted() override { hub().hideLoadingScreen(); }
    };

    static SceneTable standIns() {
        auto names = ParentsSectionData::getListGamesInOrder();
        names.insert(names.end(),
                     {Scenes::HOME_SCREEN, Scenes::GAMES_NAVIGATOR_SCREEN, Scenes::SONGS_SCREEN,
                      Scenes::PARENTS_SCREEN, Scenes::FIND_THE_OBJECTS_GAME_GARBAGE});
        SceneTable table;
        for (const auto& name : names) {
            table.push_back({name, [](Object& scene) { scene.child("standIn").add<StandIn>(); }});
        }
        return table;
    }
};

}  // namespace Nimbrook
