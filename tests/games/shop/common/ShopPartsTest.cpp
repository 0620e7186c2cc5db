// The shops' small parts on a bare scene: the basket's places, and the narrator's follow-ups.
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

// A hand that shows a press or a way again and again stands still between its showings, as a child
// thinks: the screen is then not drawn again at each frame.
TEST(ShopHands, PressAndLeadWithARestBetweenShowings) {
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
    for (const char* name : {"presser", "leader"}) {
        Object& hand = visit[name];
        auto pose = std::pair(hand.position(), hand.scale);
        int still = 0, moves = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            visit.frame();
            const auto now = std::pair(hand.position(), hand.scale);
            (now == pose ? still : moves) += 1;
            pose = now;
        }
        EXPECT_GT(moves, 60) << name << " shows it";
        EXPECT_GT(still, 60) << name << " and rests";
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
