/*
 * Frames the scene, slides the section buttons in and out, fades the screen and speaks the step
 * lines. The camera turns a rectangle into a position and size, then glides or cuts there. The
 * panel keeps the list of finished sections and uses a section's number as index into its buttons
 * and ticks. Moves, fades and speech run on after the calls that start them have returned.
 */
#include "games/care/washing/WashingView.h"

#include "core/Look.h"
#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook::Washing {

// --- The camera

WashingCamera::View WashingCamera::viewOf(const Rect& kept) {
    // A close view keeps its rectangle below the header's bar, whatever the screen's shape.
    constexpr float headerShare = HeaderArea::barDepth / canvasHeight;
    // Size is half the view's height. With a header share of 0.1, an aspect of 2 and a rectangle 8
    // wide and 9 high, the height needs 9 / 0.9 = 10 and the width 8 / 2 = 4, so the size is 5.
    const float size =
        std::max(kept.size().y / (1 - headerShare), kept.size().x / Screen::aspect()) / 2;
    // In that example the view's top lies 1 above the rectangle and its bottom meets the
    // rectangle's. When the width decides, the spare room falls below.
    const float top = kept.max.y + 2 * size * headerShare;
    return {{kept.centre().x, top - size}, size};
}

WashingCamera::View WashingCamera::startView() const {
    return {setup_.whole.centre(), camera().sizeToShow(setup_.whole)};
}

void WashingCamera::OnStarted() {
    camera().keepVisible(setup_.whole);
}

bool WashingCamera::isAt(const View& view) const {
    const Vec2 away = camera().object().position() - view.position;
    // Allows for rounding, up to a distance of 0.00001. Only the position is compared, so views
    // must differ in their centre to be told apart.
    return glm::dot(away, away) < 1e-10f;
}

void WashingCamera::moveTo(const View& view) {
    if (isAt(view)) return;
    camera().object().moveTo(view.position, 0.75f).ease(Ease::InOutCubic);
    camera().zoomTo(view.size, 0.75f).ease(Ease::InOutCubic);
    playEffect(setup_.transition);
}

void WashingCamera::MoveToFaceDrying() {
    const View view = viewOf(setup_.dryingFace);
    if (isAt(view)) return;
    // The screen is black meanwhile.
    camera().object().killTweens();
    // Set after the tweens are killed, since a glide still running would pull the camera off
    // again.
    camera().object().setPosition(view.position);
    camera().size = view.size;
    playEffect(setup_.transition);
}

// Goes where MoveToHandsWashing goes, but without the sound and without testing whether the camera
// is there already.
void WashingCamera::ResetCameraToStartPos() {
    const View view = startView();
    camera().object().moveTo(view.position, 0.75f).ease(Ease::InOutCubic);
    camera().zoomTo(view.size, 0.75f).ease(Ease::InOutCubic);
}

// --- The panel

namespace {

// Wholly above the screen.
constexpr float hiddenY = 1000;
constexpr float awayY = 2000;
const Color shade{0, 0, 0, 0.5f};

Handle<Renderer> rendererOf(const Handle<Object>& object) {
    return object ? object->get<Renderer>() : nullptr;
}

}  // namespace

void ButtonPanel::OnCreated() {
    // Has to be read before the buttons are first moved away. The first button's height serves for
    // all of them when they return.
    if (!setup_.buttons.empty() && setup_.buttons.front())
        shownY_ = setup_.buttons.front()->localPosition.y;
    for (const auto& tick : setup_.ticks) {
        if (tick) tick->setActive(false);
    }
    if (setup_.fade) setup_.fade->setActive(false);
}

void ButtonPanel::HideButtons() {
    float delay = 0;
    for (const auto& button : setup_.buttons) {
        if (button) button->moveLocalYTo(hiddenY, 0.35f).delay(delay).ease(Ease::OutCubic);
        // Grows for a missing button too, so the others keep their turn. Three buttons start at 0,
        // 0.15 and 0.3 and the last is gone at 0.65, just after the shade has faded at 0.6.
        delay += 0.15f;
    }
    if (auto background = rendererOf(setup_.background)) {
        background->colorTo(shade.withAlpha(0), 0.15f)
            .delay(0.45f)
            .ease(Ease::OutCubic)
            .onComplete(this, [this] {
                // Out of the way of the fingers.
                if (setup_.background) setup_.background->localPosition = {0, awayY};
            });
    }
}

void ButtonPanel::ShowButtons() {
    if (setup_.background) setup_.background->localPosition = {0, 0};
    if (auto background = rendererOf(setup_.background))
        background->colorTo(shade, 0.15f).ease(Ease::OutCubic);
    // The first button starts when the shade has reached its full colour.
    float delay = 0.15f;
    for (const auto& button : setup_.buttons) {
        if (button) button->moveLocalYTo(shownY_, 0.35f).delay(delay).ease(Ease::OutBack);
        delay += 0.15f;
    }
}

void ButtonPanel::AddAndDeactivateFinishedGame(Section section) {
    // A section played again is not listed twice.
    if (std::ranges::count(lstFinished_, section) > 0) return;
    lstFinished_.push_back(section);
    ShowTickButton();
}

void ButtonPanel::ShowTickButton() {
    for (const Section section : lstFinished_) {
        // Buttons and ticks must stand in the order of the Section values; a number beyond either
        // list is passed over.
        const auto index = static_cast<std::size_t>(section);
        if (index < setup_.ticks.size() && setup_.ticks[index]) {
            setup_.ticks[index]->setActive(true);
        }
        // Still usable: a section done may be played again.
        if (index < setup_.buttons.size()) {
            if (auto face = rendererOf(setup_.buttons[index])) face->color = {0.5f, 0.5f, 0.5f, 1};
        }
    }
}

void ButtonPanel::MakeScreenFadeIn() {
    if (!setup_.fade) return;
    // Ends a fade-out still running, which would otherwise work against this one.
    setup_.fade->killTweens();
    setup_.fade->setActive(true);
    setup_.fade->fadeTo(1, 0.2f).ease(Ease::InCubic);
}

void ButtonPanel::MakeScreenFadeOut() {
    if (!setup_.fade) return;
    setup_.fade->fadeTo(0, 0.2f).ease(Ease::OutCubic).onComplete(this, [this] {
        // Switched off only when fully transparent; the handle is tested again because the object
        // may have gone during the fade.
        if (setup_.fade) setup_.fade->setActive(false);
    });
}

// --- The voice

void WashingVoice::PlayStepAudio(Section section, int index, float delay) {
    const AudioClip* title = nullptr;
    const std::vector<GenderedClip>* steps = nullptr;
    switch (section) {
        case Section::washingHands:
            title = &setup_.handsTitle;
            steps = &setup_.hands;
            break;
        case Section::washingFace:
            title = &setup_.faceTitle;
            steps = &setup_.face;
            break;
        case Section::cleaningTeeth:
            title = &setup_.teethTitle;
            steps = &setup_.teeth;
            break;
        case Section::Idle:
            return;
    }
    if (index == 0) {
        // Index 0 is the title and step lines count from 1: with four lines, 4 plays element 3 and
        // 5 says nothing. A negative index turns into a huge unsigned number and is refused as
        // well.
        startRoutine(PlayAudio(GenderedClip::neutral(*title), delay));
    } else if (static_cast<std::size_t>(index) <= steps->size()) {
        startRoutine(PlayAudio((*steps)[static_cast<std::size_t>(index - 1)], delay));
    }
}

// The clip is taken by value because the routine outlives the call that starts it, and a reference
// to the temporary title clip would dangle.
Routine WashingVoice::PlayAudio(GenderedClip clip, float delay) {
    co_await until([] { return !speech().isSpeaking(); });
    co_await seconds(delay);
    // Said over whatever another step began meanwhile.
    speech().say(clip, Turn::interrupt, object());
}

}  // namespace Nimbrook::Washing
