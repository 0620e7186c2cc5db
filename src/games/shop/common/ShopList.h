// The shopping list and the strip of sections that slides beneath it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/shop/common/ShopParts.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"

namespace Nimbrook::Shop {

// Slides a panel in from the screen's side, or out of view, as both shops' panels do.
void slidePanel(Object& panel, bool show, bool animate, float shownX, float hiddenX);

// A panel of rows, each showing one thing to fetch, which slides in from the screen's side.
class ListOrderController : public Component {
public:
    struct Setup {
        // Top to bottom, each with a BtnListOrderPref and a sprite child named "picture".
        std::vector<Handle<Object>> listBtns;
        // The panel's local x when shown, and when out of view.
        float shownX = 0;
        float hiddenX = 0;
        // The shop's arrows, which the list may take out of sight for a while.
        Handle<Object> btnNext, btnPrev;
    };

    explicit ListOrderController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    // Fills the next row from the pictures, which are named as the things they show, and takes
    // the one shown out of them: the one at `first` in a tutorial run, else any from `first` on.
    void prepareOrder(std::vector<Picture>& pictures, int first = 0);
    void showHidePanel(bool show, bool animate);
    // Ticks the first row of that name; false if there is none.
    bool showTick(std::string_view name);
    // Shrinks the arrows away, or grows them back to the sizes they had then.
    void showHideNavigationButtons(bool show);

    // The names of the rows, in order.
    std::vector<std::string> l;
    std::function<void()> onListPrepared;

private:
    Setup setup_;
    int index_ = 0;
    Vec2 btnNextScaleState_{1}, btnPrevScaleState_{1};
};

// Slides the strip to a section, drops that section's sign, washes the sections over for a
// moment and brings the basket back up.
class ScenesSliderController : public Component {
public:
    struct Setup {
        Handle<Object> scenesContainer;
        std::vector<Handle<Object>> listScenes;
        float sectionWidth = 22;
        // The sign, which leaves upwards and drops back with the section's picture.
        Handle<Object> chart;
        std::vector<Picture> listChartSprites;
        float chartRise = 3;
        Handle<Object> basket;
        // A section may take the basket out of sight and bring up its own bag while it is open.
        Handle<Object> bag;
        int bagScene = -1;
        std::function<bool()> bagIsOpen;
        AudioClip slideSfx;
    };

    explicit ScenesSliderController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void onSlideToScene(int index, std::function<void()> onSlideCompleted = {});
    void hideChart();

    int sceneIndex = 0;
    // Before each slide, and when the strip has arrived.
    std::function<void(int index)> beforeSlide;
    std::function<void(int index)> onArrived;

private:
    Routine blink(Handle<SectionMainController> section);

    Setup setup_;
    float chartPosY_ = 0;
    float basketDefPosY_ = 0;
    float bagDefPosY_ = 0;
    std::function<void()> onSlideCompletedCallback_;
};

}  // namespace Nimbrook::Shop
