// A visit to the home screen and the wheels, with empty stand-ins for the screens they lead to and
// a plain gate for the parents' section.
#pragma once

#include "core/AppManager.h"
#include "core/Scenes.h"
#include "home/carousel/HomeScene.h"
#include "home/carousel/RotationController.h"
#include "support/Visit.h"

namespace Nimbrook {

// A panel that the gate's hook shows, with one button that closes it as a wrong answer would.
class PlainGate : public Component {
public:
    static Template add() {
        return [](Object& scene) {
            auto& panel = scene.canvas("gate", 1500).child("plainGate").inactive();
            panel.child("shade").stretched().fill(Color::rgb(0x321B41, 0.5f)).touchable();
            panel.add<PlainGate>();
            panel.child("btnCloseGate").sized(300, 300).fill(Color::rgb(0xFE705A)).button();
        };
    }

    static void open(Owner, std::function<void()> onHidden) {
        auto gate = SceneManager::root().find("plainGate");
        gate->setActive(true);
        gate->get<PlainGate>()->onHidden_ = std::move(onHidden);
        hub().setPaused(true);
    }

    void OnCreated() override {
        object().find("btnCloseGate")->get<Button>()->onClick.add(this, [this] {
            object().setActive(false);
            hub().setPaused(false);
            if (onHidden_) onHidden_();
        });
    }

private:
    std::function<void()> onHidden_;
};

class HomeVisit : public Visit {
public:
    explicit HomeVisit(Child child, Vec2 size = wideScreen)
        : Visit({.size = size, .child = child, .scenes = scenes()}) {}

    static constexpr float introSeconds = 7.5f;

    RotationController& carousel() { return *(*this)["carousel"].get<RotationController>(); }

    // From the start of the app, through the splash and the intro.
    void arriveHome() {
        EXPECT_TRUE(arrivesAt(Scenes::HOME_SCREEN));
        EXPECT_TRUE(waitUntil([this] { return !carousel().isIntroPlaying(); }, introSeconds));
        wait(0.1f);
    }
    // The tutorial's hand is there all the time, at no size while it is not in use.
    bool showsHand(float seconds) {
        return waitUntil(
            [] {
                const auto hand = findActive("hand");
                return hand && hand->scale.x > 0.5f;
            },
            seconds);
    }
    // The sections that can be seen.
    std::string shown() {
        std::string names;
        for (const char* name :
             {"categoryAvatarsButton", "categoryParentsButton", "categoryVideosButton",
              "categorySongsButton", "categoryGamesButton"}) {
            if (findActive(name)) names += std::string(names.empty() ? "" : " ") + name;
        }
        return names;
    }

    const Vec2 middle = wideScreen / 2.f;
    const Vec2 swipe{300, 0};

private:
    static SceneTable scenes() {
        SceneTable table{{Scenes::HOME_SCREEN, [](Object& scene) {
                              buildHomeScene(scene,
                                             {.add = PlainGate::add(), .open = PlainGate::open});
                          }}};
        for (const auto& name : {Scenes::GENDER_SELECTION_SCREEN, Scenes::AVATAR_SCREEN,
                                 Scenes::SONGS_SCREEN, Scenes::VIDEOS_SCREEN}) {
            table.push_back({name, [](Object& scene) { scene.child("standIn"); }});
        }
        return table;
    }
};

}  // namespace Nimbrook
