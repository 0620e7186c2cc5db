// How the morning wash is seen and heard: the camera with its close views, the panel of section
// buttons with their ticks, the black fade, and the voice that names each step.
#pragma once

#include <vector>

#include "core/sound/Speech.h"
#include "games/care/washing/WashingRules.h"

namespace Nimbrook::Washing {

class WashingCamera : public Component {
public:
    struct View {
        Vec2 position;
        float size = 5;
    };
    // Each view is what it keeps in sight, on every screen's shape.
    struct Setup {
        Rect whole, washing, cleaningTeeth, dryingTeeth, dryingFace;
        AudioClip transition;
    };
    explicit WashingCamera(Setup setup) : setup_(std::move(setup)) {}

    View startView() const;
    void MoveToHandsWashing() { moveTo(startView()); }
    void MoveToFaceWashing() { moveTo(viewOf(setup_.washing)); }
    void MoveToBrushingTeeth() { moveTo(viewOf(setup_.cleaningTeeth)); }
    void MoveToTeethDrying() { moveTo(viewOf(setup_.dryingTeeth)); }
    void MoveToFaceDrying();
    void ResetCameraToStartPos();

    void OnStarted() override;

private:
    static View viewOf(const Rect& kept);
    void moveTo(const View& view);
    bool isAt(const View& view) const;
    Setup setup_;
};

class ButtonPanel : public Component {
public:
    struct Setup {
        // Hands, face and teeth.
        std::vector<Handle<Object>> buttons;
        std::vector<Handle<Object>> ticks;
        Handle<Object> background;
        Handle<Object> fade;
    };
    explicit ButtonPanel(Setup setup) : setup_(std::move(setup)) {}

    void HideButtons();
    void ShowButtons();
    void AddAndDeactivateFinishedGame(Section section);
    const std::vector<Section>& finished() const { return lstFinished_; }
    void MakeScreenFadeIn();
    void MakeScreenFadeOut();

    void OnCreated() override;

private:
    void ShowTickButton();
    Setup setup_;
    std::vector<Section> lstFinished_;
    float shownY_ = 0;
};

// The titles, and four numbered step lines of each section in the boy's and the girl's form.
class WashingVoice : public Component {
public:
    struct Setup {
        AudioClip handsTitle, faceTitle, teethTitle;
        std::vector<GenderedClip> hands, face, teeth;
    };
    explicit WashingVoice(Setup setup) : setup_(std::move(setup)) {}

    // After whatever is being said, and then `delay` seconds: the title for 0, else step line
    // `index`.
    void PlayStepAudio(Section section, int index, float delay);

private:
    Routine PlayAudio(GenderedClip clip, float delay);
    Setup setup_;
};

}  // namespace Nimbrook::Washing
