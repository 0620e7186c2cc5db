/*
 * Deals pictures of things to fetch into the rows of a list, ticks rows by name, and slides the
 * strip of sections together with its sign, wash, basket and bag. prepareOrder adds a name to l
 * for each row it fills, and showTick finds the row by its place in l. A slide sets its parts
 * moving at once, and the strip's arrival calls onArrived and then the caller's callback. The
 * heights to return to are read in OnCreated, so slides must come after it.
 */
#include "games/shop/common/ShopList.h"

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "platform/Runtime.h"

namespace Nimbrook::Shop {

namespace {

constexpr float panelSeconds = 0.55f;
constexpr float panelFadeSeconds = 0.11f;
constexpr float panelHideDelay = 0.44f;
constexpr float showPanelDelay = 1.2f;
constexpr float arrowsSeconds = 0.35f;

constexpr float chartUpSeconds = 0.12f;
constexpr float chartDownSeconds = 0.4f;
constexpr float washWait = 0.1f;
constexpr float washHold = 0.27f;
constexpr float slideSeconds = 0.55f;
constexpr float basketSeconds = 0.3f;
constexpr float basketDelay = 0.45f;
constexpr float bagSwap = 7;
constexpr float bagDelay = 0.4f;

// "library/animalBook3" is "animalBook3".
std::string ownName(const Picture& picture) {
    const std::string& name = picture.name();
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

void ListOrderController::OnCreated() {
    showHidePanel(false, false);
}

// Past the last row, or with no pictures left, a call changes nothing and onListPrepared is not
// called. first is held to the last picture: with 3 left and first at 5, it becomes 2.
void ListOrderController::prepareOrder(std::vector<Picture>& pictures, int first) {
    if (pictures.empty() || index_ >= static_cast<int>(setup_.listBtns.size())) return;
    const int count = static_cast<int>(pictures.size());
    first = std::min(first, count - 1);
    const int at = tutorialSeen() ? Random::range(first, count) : first;
    if (const auto row = setup_.listBtns[index_]) {
        if (const auto picture = row->find("picture")) {
            if (const auto sprite = picture->get<Sprite>()) sprite->picture = pictures[at];
        }
    }
    // The name goes in even when the row or its picture is missing, so that l and index_ grow
    // together and a place in l stays the place of its row.
    l.push_back(ownName(pictures[at]));
    pictures.erase(pictures.begin() + at);
    ++index_;
    if (onListPrepared) onListPrepared();
    after(showPanelDelay, "showPanelAfterDelay", [this] { showHidePanel(true, true); });
}

void slidePanel(Object& panel, bool show, bool animate, float shownX, float hiddenX) {
    const float x = show ? shownX : hiddenX;
    if (!animate) {
        panel.localPosition.x = x;
        panel.opacity = show ? 1 : 0;
        return;
    }
    if (show) {
        panel.fadeTo(1, panelFadeSeconds).ease(Ease::OutBack);
        panel.moveLocalXTo(x, panelSeconds).ease(Ease::OutBack);
    } else {
        // The fade waits until the slide is nearly over: 0.44 and 0.11 make the 0.55 seconds of
        // the move, so both end together.
        panel.fadeTo(0, panelFadeSeconds).delay(panelHideDelay).ease(Ease::InBack);
        panel.moveLocalXTo(x, panelSeconds).ease(Ease::InBack);
    }
}

void ListOrderController::showHidePanel(bool show, bool animate) {
    slidePanel(object(), show, animate, setup_.shownX, setup_.hiddenX);
}

bool ListOrderController::showTick(std::string_view name) {
    for (std::size_t row = 0; row < l.size() && row < setup_.listBtns.size(); ++row) {
        if (l[row] != name) continue;
        if (const auto button = setup_.listBtns[row]) {
            if (const auto pref = button->get<BtnListOrderPref>()) pref->showTick();
        }
        return true;
    }
    return false;
}

void ListOrderController::showHideNavigationButtons(bool show) {
    // Each arrow goes with a pointer to its own field, so the size noted on hiding outlasts the
    // call. Before a first hiding the fields hold 1.
    const std::pair<Handle<Object>, Vec2*> arrows[] = {{setup_.btnNext, &btnNextScaleState_},
                                                       {setup_.btnPrev, &btnPrevScaleState_}};
    for (const auto& [arrow, scale] : arrows) {
        if (!arrow) continue;
        if (show) {
            arrow->scaleTo(*scale, arrowsSeconds).ease(Ease::OutBack);
        } else {
            *scale = arrow->scale;
            arrow->scaleTo(0, arrowsSeconds).ease(Ease::InBack);
        }
    }
}

void ScenesSliderController::OnCreated() {
    if (setup_.chart) chartPosY_ = setup_.chart->localPosition.y;
    if (setup_.basket) basketDefPosY_ = setup_.basket->position().y;
    if (setup_.bag) bagDefPosY_ = setup_.bag->position().y;
}

// beforeSlide gets the index as asked for, while onArrived gets it held to the sections there are.
// One callback is kept at a time, so a second slide replaces the first one's.
void ScenesSliderController::onSlideToScene(int index, std::function<void()> onSlideCompleted) {
    if (beforeSlide) beforeSlide(index);
    onSlideCompletedCallback_ = std::move(onSlideCompleted);
    if (index == setup_.bagScene && setup_.bag) {
        if (setup_.basket && setup_.bagIsOpen && setup_.bagIsOpen()) {
            const auto bag = setup_.bag;
            // The bag starts 7 below its place while the basket sinks in 0.3 seconds; the bag then
            // waits 0.4 and rises in 0.3, a second in all. With the bag shut, the basket is left
            // alone.
            bag->setPosition({bag->position().x, bagDefPosY_ - bagSwap});
            setup_.basket->moveYTo(basketDefPosY_ - bagSwap, basketSeconds)
                .ease(Ease::InBack)
                .onComplete(*this, [this, bag] {
                    if (bag) {
                        bag->moveYTo(bagDefPosY_, basketSeconds)
                            .delay(bagDelay)
                            .ease(Ease::OutBack);
                    }
                });
        }
    } else if (setup_.basket) {
        setup_.basket->moveYTo(basketDefPosY_, basketSeconds)
            .delay(basketDelay)
            .ease(Ease::OutBack);
    }
    // With 4 sections, 9 becomes 3 and -1 becomes 0. The inner max keeps the upper bound from
    // falling to -1 when there are none.
    sceneIndex = std::clamp(index, 0, std::max(0, static_cast<int>(setup_.listScenes.size()) - 1));
    if (const auto chart = setup_.chart) {
        // A copy, since sceneIndex may have moved on by the time the sign is up.
        const int shown = sceneIndex;
        chart->moveLocalYTo(chartPosY_ + setup_.chartRise, chartUpSeconds)
            .onComplete(*chart, [this, chart, shown] {
                if (shown < static_cast<int>(setup_.listChartSprites.size())) {
                    if (const auto sprite = chart->get<Sprite>()) {
                        sprite->picture = setup_.listChartSprites[shown];
                    }
                }
                chart->moveLocalYTo(chartPosY_, chartDownSeconds).ease(Ease::OutBounce);
            });
    }
    for (const auto& scene : setup_.listScenes) {
        if (scene) startRoutine(blink(scene->get<SectionMainController>()));
    }
    playEffect(setup_.slideSfx);
    // Section 2 at a width of 22 puts the strip at -44. With no strip, neither callback is called.
    if (const auto strip = setup_.scenesContainer) {
        const int arrived = sceneIndex;
        strip->moveLocalXTo(-setup_.sectionWidth * static_cast<float>(sceneIndex), slideSeconds)
            .ease(Ease::InOutCubic)
            .onComplete(*this, [this, arrived] {
                if (onArrived) onArrived(arrived);
                if (onSlideCompletedCallback_) onSlideCompletedCallback_();
            });
    }
}

void ScenesSliderController::hideChart() {
    if (setup_.chart) {
        setup_.chart->moveLocalYTo(chartPosY_ + setup_.chartRise, chartUpSeconds);
    }
}

// The section is tested again after each wait, as it may be gone by then. Washed at 0.1 seconds,
// held for 0.27 and faded out in another 0.1, it is clear before the strip arrives at 0.55.
Routine ScenesSliderController::blink(Handle<SectionMainController> section) {
    co_await seconds(washWait);
    if (!section) co_return;
    section->onApplyBlurred(true, true);
    co_await seconds(washHold);
    if (section) section->onApplyBlurred(true, false);
}

}  // namespace Nimbrook::Shop
