// How both shops lay out what stays on screen while the child goes from section to section: the
// list at the right, the side panel at the left with a button for each section and the arrows,
// and the door that the child comes in by and leaves by.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/shop/common/ShopList.h"
#include "games/shop/common/ShopScenes.h"

namespace Nimbrook::Shop {

struct FloorLook {
    // The sheet of the shop's pictures: its "list-card", "tick", "tab-<section>", "entrance",
    // "basket" and "basket-full".
    std::string sheet;
    // As the panel's buttons are named, "btn" and the section, and as their pictures are.
    std::vector<std::string> sections;
    std::vector<std::string> sectionPictures;
    std::string listName;
    // Behind the rows, if any.
    Picture listBoard;
    float rowTop = 2.05f;
    float rowStep = 1.5f;
    float rowPictureScale = 0.58f;
    // From the screen's right edge.
    float listInset = 1.1f;
    int order = 60;
};

struct FloorPanels {
    Handle<ListOrderController> list;
    Handle<Object> panel;
    std::vector<Handle<Object>> tabs;
    Handle<Object> previous, next;
};

// The list slides within the right edge, and the tabs' panel ("leftPanel") within the left: their
// x is from that edge of the screen.
FloorPanels addFloorPanels(Object& floor, const FloorLook& look);

// Whoever keeps the shop, watching from behind a little counter in the corner below the list,
// under its sheet's "<keeper>" and "kiosk". It cheers a right choice and shakes its head kindly at
// a wrong one, and takes no press.
using Judged = std::function<void(bool right)>;
Judged addKeeper(Object& floor, const FloorLook& look, const std::string& keeper, int order);

struct Door {
    Handle<Object> intro;
};

// The child walking into the first section while the view widens, and the puff in which it goes.
struct Walker {
    Handle<Object> character;
    Handle<Object> puff;
};
Walker addWalker(Object& section, Vec2 at, int order);

// The child at the shop's door with an empty basket, and home again with a full one.
Door addDoor(Object& scene, const FloorLook& look, int order, bool narrow,
             IntroOutroSceneController::Setup outro);

}  // namespace Nimbrook::Shop
