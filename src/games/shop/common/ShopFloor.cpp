#include "games/shop/common/ShopFloor.h"

#include "avatar/AvatarHeadController.h"
#include "core/motion/Resident.h"
#include "platform/Runtime.h"
#include "platform/scene/ShapeLayout.h"
#include "platform/ui/Controls.h"

namespace Nimbrook::Shop {

namespace {

constexpr int rows = 3;
constexpr float listHiddenBeyond = 2.5f;
constexpr float tabTop = 1.6f;
constexpr float tabStep = 1.55f;
constexpr float tabUnusable = 0.55f;
constexpr float arrowsY = -3.55f;
constexpr float arrowScale = 0.8f;

constexpr float basketScale = 0.55f;
// The child stands with the head below the shop's sign at the door, and walks in no taller than
// what stands in the shop.
constexpr float childScale = 0.8f;

// Over the whole child, from the feet up.
constexpr Vec2 puffAbove{0, 3.1f};
constexpr Vec2 puffSize{5.2f, 7};
constexpr int puffOrder = 1000;

// The keeper is drawn to the waist: the counter hides where the picture ends, and the head stays
// below the list's last row.
constexpr float keeperFromEdge = 1.45f;
constexpr float keeperY = -3.05f;
constexpr float keeperScale = 0.72f;
constexpr float kioskY = -4.1f;

// Half the width that the camera shows now.
float halfWidth() {
    return camera().visibleRect().size().x / 2;
}

// Keeps the object that far from the left (-1) or the right (1) edge of the screen, also after a
// change of the screen's shape.
Object& fromTheEdge(Object& object, float side, float inset) {
    layOutByShape(
        object, [&object, side, inset] { object.localPosition.x = side * (halfWidth() - inset); });
    return object;
}

}  // namespace

FloorPanels addFloorPanels(Object& floor, const FloorLook& look) {
    const auto picture = [&look](const std::string& name) { return look.sheet + "/" + name; };
    const int order = look.order;
    // The list and the tabs slide in and out at the screen's edges, from which they are placed.
    auto& listPanel =
        fromTheEdge(floor.child("rightEdge"), 1, 0).child(look.listName).ordered(order);
    if (look.listBoard) {
        const float middle = look.rowTop - look.rowStep * (rows - 1) / 2;
        listPanel.child("board").at(0, middle).sprite(look.listBoard, order);
    }
    std::vector<Handle<Object>> cards;
    for (int row = 0; row < rows; ++row) {
        auto& card = listPanel.child(fmt::format("row{}", row))
                         .at(0, look.rowTop - look.rowStep * static_cast<float>(row))
                         .sprite(picture("list-card"), order + 1);
        card.child("picture")
            .at(-0.2f, 0)
            .scaled(look.rowPictureScale)
            .sprite(Picture(), order + 2);
        auto& tick = card.child("tick").at(0.55f, -0.3f).sprite(picture("tick"), order + 3);
        card.add<BtnListOrderPref>({.tick = tick});
        cards.emplace_back(card);
    }
    FloorPanels panels;
    auto& panel = fromTheEdge(floor.child("leftEdge"), -1, 0).child("leftPanel").ordered(order);
    for (std::size_t section = 0; section < look.sections.size(); ++section) {
        auto& tab = panel.child("btn" + look.sections[section])
                        .at(0, tabTop - tabStep * static_cast<float>(section))
                        .sprite(picture("tab-" + look.sectionPictures[section]), order)
                        .button();
        tab.get<Button>()->unusableOpacity = tabUnusable;
        panels.tabs.emplace_back(tab);
    }
    panels.panel = panel;
    panels.previous = fromTheEdge(floor.child("btnPrev")
                                      .at(0, arrowsY)
                                      .scaled(arrowScale)
                                      .sprite("ui/arrow-left", order)
                                      .button(),
                                  -1, 0.85f);
    panels.next = fromTheEdge(floor.child("btnNext")
                                  .at(0, arrowsY)
                                  .scaled(arrowScale)
                                  .sprite("ui/arrow-right", order)
                                  .button(),
                              -1, 2.25f);
    panels.list = &listPanel.add<ListOrderController>({.listBtns = cards,
                                                       .shownX = -look.listInset,
                                                       .hiddenX = listHiddenBeyond,
                                                       .btnNext = panels.next,
                                                       .btnPrev = panels.previous});
    return panels;
}

Walker addWalker(Object& section, Vec2 at, int order) {
    auto& walker = addAvatar(section, "walker");
    walker.object().at(at).scaled(childScale).ordered(order);
    walker.loadAvatar(true, false, false);
    auto& puff = walker.object()
                     .child("zoomFader")
                     .at(puffAbove)
                     .scaled(puffSize.x, puffSize.y)
                     .sprite("ui/puff", puffOrder);
    return {.character = walker.object(), .puff = puff};
}

Door addDoor(Object& scene, const FloorLook& look, int order, bool narrow,
             IntroOutroSceneController::Setup outro) {
    const auto picture = [&look](const std::string& name) { return look.sheet + "/" + name; };
    auto& intro = scene.child("intro").grouped().ordered(order);
    // The shop behind the door takes no press while the door shows.
    intro.child("backdrop").sprite(picture("entrance"), 0).touchable();
    auto& child = addAvatar(intro, "avatar");
    child.object().at(narrow ? -2.9f : -1.6f, -3.7f).scaled(childScale).ordered(2);
    child.loadAvatar(true, false, false);
    auto& basketEmpty = intro.child("basketEmpty")
                            .at(narrow ? -1.5f : -0.2f, -3.1f)
                            .scaled(basketScale)
                            .sprite(picture("basket"), 3);
    auto& basketFull =
        intro.child("basketFull").scaled(basketScale).sprite(picture("basket-full"), 3);
    basketFull.setActive(false);
    outro.avatar = child.object();
    outro.basketEmpty = basketEmpty;
    outro.basketFull = basketFull;
    intro.add<IntroOutroSceneController>(std::move(outro));
    return {intro};
}

Judged addKeeper(Object& floor, const FloorLook& look, const std::string& keeper, int order) {
    const std::string picture = look.sheet + "/" + keeper;
    auto& figure =
        fromTheEdge(floor.child(keeper).at(0, keeperY).scaled(keeperScale).sprite(picture, order),
                    1, keeperFromEdge);
    fromTheEdge(floor.child("kiosk").at(0, kioskY).sprite(look.sheet + "/kiosk", order + 1), 1,
                keeperFromEdge);
    // It answers the child's choices, not a finger: between two sections nothing is asked of it,
    // and a press on it would take the child nowhere.
    const Handle<Resident> life(&figure.add<Resident>(Resident::Setup{.picture = picture}));
    return [life](bool right) {
        if (!life) return;
        if (right) {
            life->cheer();
        } else {
            life->console();
        }
    };
}

}  // namespace Nimbrook::Shop
