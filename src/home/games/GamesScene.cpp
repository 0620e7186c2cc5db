/*
 * Builds the games screen: scenery, analytics, the wheel with its rules, and the picture strip on
 * a canvas above it. Wheel and strip need each other, so the rotator is made first and passed to
 * addStrip, and the controller that comes back is then put into the rotator. Both number the games
 * through wheelOrder over the full list, which gives a thumbnail the same index as its game's card
 * on the wheel. The title sounds sit on the rotator's own object, because that is where it looks
 * for them.
 */
#include "home/games/GamesScene.h"

#include "core/AppManager.h"
#include "core/catalogue/Games.h"
#include "home/NotificationChoices.h"
#include "home/games/GameButtonController.h"
#include "home/games/GameSectionAnalyticsTracker.h"
#include "home/games/GameSectionRotator.h"
#include "home/games/QuickNavigationController.h"
#include "home/games/SfxGamesSceneManager.h"
#include "home/wheel/WheelScenery.h"

namespace Nimbrook {
namespace {

constexpr int firstPhaseGames = 18;
// A card's collider covers the middle half of the widest screen, where a tap opens it.
const Vec2 tapZone{44, 20};

constexpr float stripWidth = 1380;
constexpr float stripHeight = 190;
constexpr float lineHeight = 12;
const Vec2 thumbnail{166, 128};
constexpr float thumbnailGap = 14;
const Vec2 toggleSize{200, 127};

void describeThumbnail(Object& button) {
    // The image starts empty, as the picture arrives later through loadImage, which looks for an
    // Image on this same object.
    button.sized(thumbnail.x, thumbnail.y).image({}).button();
    button.add<QuickNavigationLoadImageController>();
}

Handle<QuickNavigationController> addStrip(Object& scene, GameSectionRotator& rotator) {
    auto& canvas = scene.canvas("quickNavigationCanvas", sceneCanvasOrder + 10);
    auto& strip = canvas.child("quickNavigation")
                      .anchored(Anchor::bottom)
                      .pivoted(Anchor::bottom)
                      .sized(stripWidth, stripHeight);
    auto& bg = strip.child("bg").sized(stripWidth, stripHeight).image("wheel/strip");
    auto& line = strip.child("line")
                     .anchored(Anchor::top)
                     .at(0, -lineHeight / 2 - 4)
                     .sized(stripWidth / 2, lineHeight)
                     .image("wheel/strip-line");
    // 36 cells of 166 with 35 gaps of 14 take 6466 before padding, against a view 1340 wide, hence
    // the scrolling.
    auto& view = strip.child("view").sized(stripWidth - 40, thumbnail.y + 10).at(0, -6);
    auto& content = view.child("content").anchored(Anchor::left).pivoted(Anchor::left);
    content.add<Layout>(Layout::Setup{.cell = thumbnail,
                                      .spacing = {thumbnailGap, 0},
                                      .rightToLeft = true,
                                      .fitSize = true,
                                      .padding = {thumbnailGap, 0}});
    auto& scroll = view.add<ScrollView>(
        ScrollView::Setup{.content = content, .axis = ScrollView::Axis::horizontal});
    // At the strip's start, which is on the right, clear of the card's title.
    auto& toggle = strip.child("btnShowHide")
                       .anchored(Anchor::topRight)
                       .at(-toggleSize.x / 2 - 20, 52)
                       .sized(toggleSize.x, toggleSize.y)
                       .image("wheel/strip-close")
                       .button();
    // Looks for its controller among its parents only when it starts, since that controller joins
    // the strip further down. The toggle's centre is 52 above the strip's top edge, which keeps it
    // in reach while the strip is hidden.
    toggle.add<QuickNavigationButtonController>();

    std::vector<Picture> pictures;
    // Pictures go in list order, not wheel order: the controller turns each position into a wheel
    // index itself.
    for (const auto& game : wheelGames()) pictures.push_back(gameCard(game.button));
    return strip.add<QuickNavigationController>(
        QuickNavigationController::Setup{.gameSectionRotator = rotator,
                                         .container = content,
                                         .scroll = scroll,
                                         .btnGamePref = describeThumbnail,
                                         .listGamesSpr = std::move(pictures),
                                         .showSpr = "wheel/strip-close",
                                         .hideSpr = "wheel/strip-open",
                                         .btnShowHideNavigation = toggle,
                                         .bg = bg,
                                         .line = line});
}

}  // namespace

void describeGameButton(Object& button, const Game& game) {
    addWheelCard(button, gameCard(game.button), std::string(game.title));
    button.collider(tapZone);
    // Finds its scene from the object's name, which therefore has to be the game's button name.
    button.add<GameButtonController>();
}

void buildGamesScene(Object& scene) {
    const auto parts = buildWheelScenery(scene, WheelSky::day);
    auto& analytics = scene.child("analytics");
    addTracker<GameSectionAnalyticsTracker>(analytics);
    analytics.add<NotificationChoices>(NotificationChoices::Setup{.onGame = [](const auto& name) {
        if (auto tracker = GameSectionAnalyticsTracker::Instance()) tracker->setSelectionGame(name);
    }});

    const auto games = wheelGames();
    const int allGames = static_cast<int>(games.size());
    const int count = hub().isPhase1 ? firstPhaseGames : allGames;
    // Ordered over all the games, not over count, so a position holds the same game in both
    // phases. With 36 games the first phase takes positions 0 to 17, which are game 0 and then
    // games 35 down to 19.
    const auto order = wheelOrder(allGames);
    std::vector<WheelButton> buttons;
    for (int i = 0; i < count; ++i) {
        const Game& game = games[order[i]];
        // The lambda keeps a reference to the game, which must still exist when the wheel calls
        // it.
        buttons.push_back({std::string(game.button),
                           [&game](Object& button) { describeGameButton(button, game); }});
    }
    auto& rules = scene.child("gamesWheel");
    auto& rotator = rules.add<GameSectionRotator>(parts, std::move(buttons));
    rules.add<SfxGamesSceneManager>();
    rotator.quickNavigationController = addStrip(scene, rotator);
}

}  // namespace Nimbrook
