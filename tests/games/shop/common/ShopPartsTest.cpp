// The shops' small parts on a bare scene: the basket's places, and the narrator's follow-ups.
#include <map>

#include "core/tutorial/TutorialProps.h"
#include "games/shop/common/ShopList.h"
#include "games/shop/common/ShopParts.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(ShopBasket, HandsOutItsPlacesInTurnAndMarksOnlyVegetablesAndBooks) {
    Visit visit = bareVisit([](Object& scene) {
        scene.child("basket").at(1, 2).add<Shop::BasketController>(
            {.listPositions = {{-1, 0}, {0, 0}, {1, 0}}});
        scene.child("book");
        scene.child("toy");
    });
    auto& basket = *visit["basket"].get<Shop::BasketController>();
    const Vec2 expected[] = {{0, 2}, {1, 2}, {2, 2}, {0, 2}};
    for (const Vec2 place : expected) EXPECT_EQ(basket.getPositions(), place);
    basket.resetItemsPositions();
    EXPECT_EQ(basket.getPositions(), Vec2(0, 2));

    basket.setVegetablesItem(visit["book"]);
    basket.setToysItem(visit["toy"]);
    EXPECT_TRUE(visit["book"].get<Shop::ItemPicker>());
    EXPECT_FALSE(visit["toy"].get<Shop::ItemPicker>());
    EXPECT_EQ(basket.listItems.size(), 2u);
}

TEST(ShopList, TicksTheRowOfANameAndNothingForAnother) {
    Visit visit = bareVisit([](Object& scene) {
        auto& panel = scene.child("list");
        std::vector<Handle<Object>> rows;
        for (int row = 0; row < 2; ++row) {
            auto& card = panel.child(fmt::format("row{}", row));
            card.child("picture").sprite(Picture());
            auto& tick = card.child("tick");
            card.add<Shop::BtnListOrderPref>({.tick = tick});
            rows.emplace_back(card);
        }
        panel.add<Shop::ListOrderController>({.listBtns = rows, .shownX = 0, .hiddenX = 20});
    });
    auto& list = *visit["list"].get<Shop::ListOrderController>();
    // No lesson seen without the shell: the first picture is taken, then the first of the rest.
    std::vector<Picture> pictures = {"ui/star", "ui/heart", "ui/sparkle"};
    list.prepareOrder(pictures, 1);
    list.prepareOrder(pictures, 0);
    EXPECT_EQ(list.l, (std::vector<std::string>{"heart", "star"}));
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_FALSE(list.showTick("sparkle"));
    EXPECT_TRUE(list.showTick("star"));
    visit.wait(0.3f);
    EXPECT_FALSE(visit["row0"].find("tick")->isActive());
    EXPECT_TRUE(visit["row1"].find("tick")->isActive());
    EXPECT_EQ(visit["row1"].find("tick")->scale, Vec2(1));
}

// A hand that shows a press goes down to 0.9 and starts again at its full size, press after press,
// not to and fro; both it and one that shows the way stand still between their showings, as a
// child thinks: the screen is then not drawn again at each frame.
TEST(ShopHands, PressFromTheFullSizeAndLeadWithARestBetweenShowings) {
    Visit visit = bareVisit([](Object& scene) {
        scene.child("presser").sized(1, 1).fill({1, 1, 1, 1});
        scene.child("leader").sized(1, 1).fill({1, 1, 1, 1});
        scene.child("owner");
    });
    auto& owner = visit["owner"].add<Shop::BasketController>(Shop::BasketController::Setup{});
    Shop::pulseHand(owner, visit["presser"], {0, 0}, "press");
    Shop::leadHand(
        owner, visit["leader"], {-2, 0}, [] { return Vec2(2, 0); }, 1, "lead", 0);
    // Grown in; then four seconds of showing.
    visit.wait(1.5f);
    struct Seen {
        int still = 0, moves = 0, restarts = 0;
    };
    std::map<std::string, Seen> seen;
    for (const char* name : {"presser", "leader"}) {
        Object& hand = visit[name];
        auto pose = std::pair(hand.position(), hand.scale);
        for (int frame = 0; frame < 4 * 60; ++frame) {
            visit.frame();
            const auto now = std::pair(hand.position(), hand.scale);
            (now == pose ? seen[name].still : seen[name].moves) += 1;
            if (now.second.x > pose.second.x + 0.05f) ++seen[name].restarts;
            pose = now;
        }
    }
    // Two presses or more of 0.37 s, each from the full size, with a rest of 1.2 s between two.
    EXPECT_GE(seen["presser"].restarts, 2);
    for (const char* name : {"presser", "leader"}) {
        EXPECT_GT(seen[name].moves, 40) << name << " shows it";
        EXPECT_GT(seen[name].still, 60) << name << " and rests";
    }
}

// Near the right edge or the bottom of any screen, a hand comes from the side that keeps it in
// view, its fingertip where it was; elsewhere it comes from the lower right.
TEST(ShopHands, FaceIntoTheScreenWhereverTheyPoint) {
    for (const Vec2 size : {squareScreen, wideScreen, widestScreen}) {
        Visit visit = bareVisit(
            [](Object& scene) {
                scene.child("owner");
                addHand(scene, "hand");
            },
            size);
        auto& owner = visit["owner"].add<Shop::BasketController>(Shop::BasketController::Setup{});
        const Rect view = camera().visibleRect();
        const struct {
            Vec2 at;
            bool fromLeft, fromAbove;
        } spots[] = {{{0, 0}, false, false},
                     {{view.max.x - 0.6f, 0}, true, false},
                     {{0, view.min.y + 0.6f}, false, true},
                     {{view.max.x - 0.6f, view.min.y + 0.6f}, true, true}};
        for (const auto& spot : spots) {
            Shop::pulseHand(owner, visit["hand"], spot.at, "press");
            visit.wait(1);
            const Rect shown = visit["hand"].worldBounds();
            EXPECT_TRUE(view.contains(shown.min) && view.contains(shown.max))
                << size.x << "x" << size.y << " at " << spot.at.x << "," << spot.at.y;
            EXPECT_EQ(visit["hand"].position(), spot.at);
            EXPECT_EQ(visit["hand/picture"].scale.x < 0, spot.fromLeft);
            EXPECT_EQ(visit["hand/picture"].scale.y < 0, spot.fromAbove);
        }
    }
}

TEST(ShopNarrator, ANewLineDropsTheFollowUpOfTheOneItCuts) {
    Visit visit = bareVisit([](Object& scene) {
        scene.child("narrator")
            .add<Shop::ShopVoManager>(
                {.lines = {
                     GenderedClip::neutral("praise/1"), GenderedClip::neutral("praise/2"), {}}});
    });
    auto& narrator = *visit["narrator"].get<Shop::ShopVoManager>();
    std::string heard;
    narrator.playVo(0, [&] { heard += "first "; });
    visit.wait(0.2f);
    narrator.playVo(1, [&] { heard += "second "; });
    const float length = AudioClip("praise/2").length();
    visit.wait(length + 0.8f);
    EXPECT_EQ(heard, "");
    visit.wait(0.4f);
    EXPECT_EQ(heard, "second ");
    // A kind without a line says the last one again.
    visit.forgetSounds();
    narrator.playVo(2, [&] { heard += "again"; });
    EXPECT_TRUE(visit.hears("praise/2", 0.1f));
    narrator.stopVo();
    visit.wait(length + 1.5f);
    EXPECT_EQ(heard, "second ");
}

}  // namespace
}  // namespace Nimbrook
