/*
 * Builds the parents' screen: the room and the two parents in world units, then the wall of
 * episodes, the episode card and the film player. Each part is a tree of child objects, and a
 * controller is added only after the objects it works on, because its Setup takes handles to them.
 * For the same reason the connection popup comes before the card, and the tiles before the
 * screen's controller. The parents' places and the wall's scale are worked out from the screen's
 * aspect once, during building.
 */
#include "home/parents/ParentsScene.h"

#include "analytics/Tracker.h"
#include "core/Look.h"
#include "core/popups/Popups.h"
#include "home/media/Films.h"
#include "home/parents/ButtonSectionParentsController.h"
#include "home/parents/DetailsParentsController.h"
#include "home/parents/ParentsScreenController.h"
#include "home/parents/ParentsTrackers.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

using ParentsSectionData::ButtonType;

constexpr int columns = 6;
constexpr Vec2 tileSize{200, 238};
constexpr Vec2 tilePitch{220, 256};
// 1320 by 768 units, which holds 6 columns of 3 rows, exactly the 18 episodes. More episodes would
// need another row here and a new middle row in addEpisodeTile.
constexpr Vec2 wallSize{columns * tilePitch.x, 3 * tilePitch.y};
constexpr float wallY = -50;
// From the middle, in world units, and the width that each takes on screen, in canvas units.
constexpr float parentsX = 7.75f;
constexpr float parentRoom = 270;
// Turns world units into canvas units, taking the view as 10 world units high.
constexpr float canvasPerUnit = canvasHeight / 10;
constexpr Color shade = Color::rgb(0x2E1A47, 0.72f);
constexpr Vec2 cardSize{1360, 820};
constexpr float cardY = -40;
// The picture and title stand on the right, where reading starts; the tip on the left.
constexpr float pictureX = 420;
constexpr float tipX = -225;
constexpr Vec2 tipArea{790, 470};
constexpr float tipY = 40;
constexpr float buttonsY = -305;
constexpr Vec2 roundButton{150, 158};

void addParent(Object& scene, const char* who, float x, float breathDelay) {
    auto& figure =
        scene.child(who).at(x, -4.45f).scaled(0.5f).sprite(std::string("home-people/") + who, 1);
    // A slow breath, so that the room is alive.
    figure.scaleYTo(0.51f, 1.6f)
        .delay(breathDelay)
        .ease(Ease::InOutSine)
        .loops(Tween::forever, Loop::yoyo)
        .ambient();
    // Order 0 puts the shadow behind the figure, which has order 1, and in front of the backdrop
    // at -10.
    scene.child(std::string(who) + "-shadow").at(x, -4.5f).scaled(1.5f).sprite("ui/shadow", 0);
}

// Tiles run from right to left and from the top down, centred on the wall. Episode 0 lands at
// (550, 256); episode 7 is row 1, column 1, so it lands at (330, 0); episode 17 ends the wall at
// (-550, -256).
Object& addEpisodeTile(Object& wall, ButtonType episode) {
    const int index = static_cast<int>(episode);
    const int row = index / columns, column = index % columns;
    const auto card = episodeCard(episode);
    auto& tile = wall.child(ParentsSectionData::episode(episode).buttonName)
                     .at((2.5f - static_cast<float>(column)) * tilePitch.x, (1 - row) * tilePitch.y)
                     .sized(tileSize.x, tileSize.y)
                     .image("ui/card")
                     .button();
    // The frame is 18 units larger than the picture, which leaves a rim of 9 on each side.
    tile.child("frame").at(0, 30).sized(170, 170).image("parents-room/frame");
    tile.child("picture").at(0, 30).sized(152, 152).image(card.picture);
    auto& label =
        tile.child("label").at(0, -78).sized(184, 62).image("ui/rounded").tinted(Palette::cream);
    label.child("title")
        .sized(172, 58)
        .text(card.title, 27, Palette::ink)
        .get<Text>()
        ->shrinkToFit = true;
    // The image handed over is the tile's own background, so the episode's colour tints that and
    // leaves the picture and the cream label alone.
    tile.add<ButtonSectionParentsController>(
        {.current = episode, .details = card, .image = tile.get<Image>()});
    return tile;
}

Object& addRoundButton(Object& card, std::string name, Picture picture, float x) {
    return card.child(std::move(name))
        .at(x, buttonsY)
        .sized(roundButton.x, roundButton.y)
        .image(std::move(picture))
        .button();
}

void addEpisodeCard(Object& scene, PopUpController& connectionError) {
    auto& popup = scene.canvas("parentsDetails", scenePopupOrder);
    // At rest the disc is 80 units across; the controller scales it by 50, to 4000. It is
    // touchable so that, once grown, it catches taps meant for the tiles beneath.
    auto& fader = popup.child("faderMask").sized(80, 80).image("ui/disc").tinted(shade).touchable();

    auto& card =
        popup.child("popupDetails").at(0, cardY).sized(cardSize.x, cardSize.y).image("ui/panel");
    card.child("frame").at(pictureX, 110).sized(350, 350).image("parents-room/frame");
    // This picture only fills the place until setData puts in the chosen episode's own; the title
    // and the tip start empty for the same reason.
    auto& picture = card.child("txtTitleImg")
                        .at(pictureX, 110)
                        .sized(312, 312)
                        .image("episodes-round/try-new-things");
    auto& title =
        card.child("txtTitle").at(pictureX, -125).sized(470, 120).text("", 54, Palette::purple);
    // Titles differ in length and share one fixed box, so a long one shrinks.
    title.get<Text>()->shrinkToFit = true;

    auto& heading = card.child("tipHeading").at(tipX, 322);
    heading.child("bulb").at(250, 0).sized(70, 70).image("prop/light-bulb");
    heading.child("words").at(-30, 0).text("نَصِيحَةٌ لِلْأَهْلِ", 46, Palette::ink);
    card.child("tipSheet").at(tipX, tipY).sized(tipArea.x + 40, tipArea.y + 30).image("ui/rounded");
    auto& area = card.child("detailsTxtParent").at(tipX, tipY).sized(tipArea.x, tipArea.y);
    auto& tip =
        area.child("txtDetails").sized(tipArea.x - 30, tipArea.y).text("", 42, Palette::ink);
    tip.get<Text>()->align = Text::Align::right;
    // The controller makes the text at least as tall as the view, so a short tip has to start from
    // the top to stay beside the heading.
    tip.get<Text>()->fromTop = true;
    // The view is the fixed area and the tip is the content that moves in it. The controller
    // resizes only the tip.
    auto& scroll = area.add<ScrollView>({.content = tip});

    // Listen and mute share one place because the controller shows one of them at a time. The
    // remaining buttons follow to the left, 265 units apart.
    auto& listen = addRoundButton(card, "btnListen", "ui/speaker", pictureX);
    auto& mute = addRoundButton(card, "btnMute", "ui/speaker-off", pictureX);
    auto& video = addRoundButton(card, "btnVideo", "media/video-sign", 40);
    auto& song = addRoundButton(card, "btnSong", "media/song-sign", -225);
    auto& game = addRoundButton(card, "btnGame", "ui/button-orange", -490);
    game.child("joystick").at(0, 4).sized(84, 84).image("prop/video-game");
    auto& close = card.child("btnClose").at(600, 330).sized(124, 131).image("ui/close").button();

    popup.add<DetailsParentsController>({.detailsTxtParent = scroll,
                                         .txtDetails = tip.get<Text>(),
                                         .txtTitleImg = picture.get<Image>(),
                                         .txtTitle = title.get<Text>(),
                                         .btnListen = listen.get<Button>(),
                                         .btnMute = mute.get<Button>(),
                                         .btnClose = close.get<Button>(),
                                         .popupDetails = card,
                                         .faderMask = fader,
                                         .btnVideo = video.get<Button>(),
                                         .btnSong = song.get<Button>(),
                                         .btnGame = game.get<Button>(),
                                         .connectionError = connectionError});
    addTracker<ParentsInnerSectionAnalyticsTracker>(popup);
}

}  // namespace

void buildParentsScene(Object& scene) {
    scene.child("backdrop").sprite("parents-room/backdrop", -10);
    // The father and the mother stand beside the wall; where the screen is too narrow for both,
    // they keep to its edges and the wall narrows between them.
    const float halfWidth = Screen::aspect() * canvasHeight / 2;
    // A parent's middle stays at least half of parentRoom, 135 canvas units, from the screen's
    // edge. On a wide screen the first value wins and the parents stand at 7.75 units.
    const float parentX = std::min(parentsX, (halfWidth - parentRoom / 2) / canvasPerUnit);
    // The wall gets the width between the parents' inner edges and never grows past its full size.
    // If 1056 canvas units are left between them, the scale is 1056 / 1320 = 0.8.
    const float wallScale =
        std::min(1.f, 2 * (parentX * canvasPerUnit - parentRoom / 2) / wallSize.x);
    addParent(scene, "father", -parentX, 0);
    // Half of one 1.6 s stretch behind the father, so that the two don't breathe in step.
    addParent(scene, "mother", parentX, 0.8f);

    auto& canvas = scene.canvas("parentsScreen");
    auto& banner = canvas.child("heading").at(0, 446).sized(600, 130).image("ui/banner");
    banner.child("words").at(0, 4).text("رُكْنُ الْأَهْلِ", 66, Palette::ink);

    auto& wall = canvas.child("buttonsContainer")
                     .at(0, wallY)
                     .sized(wallSize.x, wallSize.y)
                     .scaled(wallScale);
    std::vector<Handle<Object>> tiles;
    // The cast relies on the ButtonType values running from 0 to 17 without a gap, in the order of
    // the wall.
    for (int episode = 0; episode < ButtonSectionParentsController::episodeCount; ++episode) {
        tiles.push_back(addEpisodeTile(wall, static_cast<ButtonType>(episode)));
    }

    addTracker<ParentsSectionAnalyticsTracker>(scene.child("analytics"));
    // Ten orders above the episode card, since the card opens this popup over itself when the
    // device is offline.
    auto& connectionError = addConnectionLostPopup(scene, scenePopupOrder + 10);
    addEpisodeCard(scene, connectionError);
    addFilmPlayer(scene);
    scene.add<ParentsScreenController>({.buttonsContainer = wall, .listMainButtons = tiles});
}

}  // namespace Nimbrook
