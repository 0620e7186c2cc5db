// What leads the child through a find-the-object room: the pointing hand, the narrator, the bag
// that takes the found objects at the end, and the forest's magnifier, which the child holds over
// an object instead of tapping it.
#pragma once

#include <optional>
#include <vector>

#include "core/sound/Narrator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace Nimbrook::FindObject {

class LevelManager;

class HandTutorial : public Component {
public:
    // How much the hand swells as it beckons.
    static constexpr float pulse = 1.2f;

    // Flies the hand from where it waits to a requested object, and marks that object as the one
    // the child may choose first. With none to point at, play simply opens.
    Routine PlayTutorial(float delay);
    // Shows the way to the next thing later in the tutorial: a slower flight, without beckoning.
    void pointAt(Vec2 at);

    void OnCreated() override;

private:
    Handle<LevelManager> levelManager_;
    std::optional<Vec2> restScale_;
};

// The room's narrator, who ignores the effects switch.
class FTONarrationController : public Narrator {
public:
    struct Setup {
        // By number: 0 and 1 the intro, 2 the ending, 3 the second find of a first visit.
        std::vector<GenderedClip> narration;
    };

    explicit FTONarrationController(Setup setup) : Narrator(std::move(setup.narration)) {}

    // What the narrator says now, or said last.
    float clipLength() const { return lastLine().length(); }
};

class FillBagWithItems : public Component {
public:
    struct Setup {
        Handle<Object> particle;
        float finalScaleUpValue = 1;
        // What peeks out of the open bag: the pictures of the strip, one each.
        std::vector<Handle<Object>> items;
        std::vector<Handle<Object>> strip;
        // The flap that shuts it.
        Handle<Object> flap;
        AudioClip audioClip;
        bool haveStartAndEndAnimation = true;
    };

    explicit FillBagWithItems(Setup setup) : setup_(std::move(setup)) {}

    void SlideIn();
    void ShowItems();
    void CloseBag();
    void HideItems();
    // Shrinks away and stops its sparkles.
    void Leave(float seconds);

    void OnCreated() override;

private:
    void playSound();

    Setup setup_;
    Handle<AudioSource> audioSource_;
};

// Glides after the finger while it is down, anywhere on the screen, at full size; rests at half
// size where it was let go.
class FTOMagnifier : public Component {
public:
    struct Setup {
        // Shown when the game starts.
        Handle<Object> contentHolder;
        // From the finger to where the lens settles, so that the finger does not hide it.
        Vec2 mouseOffset;
        float followSpeed = 8;
        float scaleDownVal = 0.5f;
    };

    explicit FTOMagnifier(Setup setup) : setup_(std::move(setup)) {}

    bool canFollowMouse = false;
    bool canMoveMagnifier = true;
    // Held by the child: room objects time only a held lens.
    bool magnifierActivated = false;

    const Handle<Object>& contentHolder() const { return setup_.contentHolder; }

    void OnCreated() override;
    void OnUpdate() override;

private:
    Setup setup_;
    float cachedScaleUpVal_ = 1;
    Handle<LevelManager> levelManager_;
};

// Keeps its object, which carries the lens's view, at the magnifier plus an offset, and at the
// magnifier's scale, so that the lens enlarges alike whether it is held or rests.
class FTOCameraFollow : public Component {
public:
    struct Setup {
        Vec2 offset;
    };

    explicit FTOCameraFollow(Setup setup) : setup_(setup) {}

    void OnStarted() override;
    // After the magnifier has moved in this frame.
    void OnLateUpdate() override;

private:
    Setup setup_;
    Handle<FTOMagnifier> fTOMagnifier_;
};

}  // namespace Nimbrook::FindObject
