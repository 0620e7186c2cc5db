/*
 * Builds the object trees of two screens and hands the pieces to their controllers.
 * buildAvatarScene lays out the room, the furniture, the figure and the tutorial hands, then gives
 * AvatarController handles to the containers together with functions that make buttons for them.
 * Touch areas and the tutorial points on the body are written in the figure's own units and pass
 * through onBody, so they stay on the figure when it is moved or resized. The touch areas are tied
 * to the controller, so that step follows its creation. buildGenderSelectionScene sets two dressed
 * children on a panel and passes them on as buttons.
 */
#include "avatar/AvatarScenes.h"

#include "avatar/AvatarHeadController.h"
#include "avatar/AvatarManager.h"
#include "avatar/figure/AvatarRig.h"
#include "avatar/screens/AvatarController.h"
#include "avatar/screens/AvatarSectionAnalyticsTracker.h"
#include "avatar/screens/AvatarSfxController.h"
#include "avatar/screens/GenderSelectionController.h"
#include "core/AppManager.h"
#include "core/Look.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

const AudioClip tune = "avatar-music/dressing";

// --- The dressing room. Canvas units; everything the child needs lies within 4:3.

constexpr float characterScale = 1.3f;
// The figure's origin. The sparkle, the touch areas and the tutorial points on the body are
// derived from it, while the furniture hands and pointWait have canvas positions of their own and
// do not follow a change here.
constexpr Vec2 feet{-260, -470};
constexpr float headsX = -618, firstHeadY = 262, headSpacing = 166;

// A place on the avatar, in its own picture units, as a point of the canvas.
Vec2 onBody(float x, float y) {
    // The scale has to be the one the figure is drawn with. For example, onBody(0, 330) is (-260,
    // -470 + 330 * 1.3) = (-260, -41).
    return feet + Vec2(x, y) * characterScale;
}

// One touchable rectangle, with min as its lower left and max as its upper right corner in picture
// units. An empty point means that the tutorial does not stop there, and hint is then unused.
struct BodyArea {
    const char* name;
    const char* point;
    Vec2 min, max;
    // Where the tutorial's fingertip rests on it: at its right-hand side, so that the hand lies
    // beside the face and the body, never over the eyes or the mouth.
    Vec2 hint;
};
// Hair, eyes and mouth are bands of the face; the skin is the two hands and forearms.
const BodyArea bodyAreas[] = {
    {"btnHair", "pointHair", {-160, 525}, {160, 650}, {112, 612}},
    {"btnEyes", "pointEye", {-140, 425}, {140, 525}, {122, 478}},
    {"btnMouth", "pointMouth", {-110, 330}, {110, 425}, {100, 372}},
    {"btnShirt", "pointShirt", {-62, 200}, {62, 330}, {50, 270}},
    {"btnSkin", "pointSkin", {62, 110}, {156, 300}, {140, 200}},
    {"btnSkin", "", {-156, 110}, {-62, 300}, {}},
    {"btnPants", "pointPant", {-75, 60}, {75, 200}, {60, 130}},
    {"btnShoes", "pointShoe", {-125, -35}, {125, 60}, {110, 15}},
};
// The body hand points to the left, its palm and cuff off to the right of its fingertip.
constexpr float bodyHandTurn = 45;
// The order in which the first visit teaches them.
const char* const tutorialOrder[] = {"pointHair",  "pointEye",  "pointMouth", "pointSkin",
                                     "pointShirt", "pointPant", "pointShoe"};

// The "worn" mark is created inactive, to be switched on when the item is on the figure. An empty
// picture leaves a bare card that is still a button.
Object& addThumbnail(Object& container, const std::string& name, const Picture& picture,
                     float size) {
    auto& card = container.child(name).sized(size, size);
    card.child("card")
        .sized(size, size * 154 / 150)
        .at(0, -size * 0.013f)
        .image("avatar-room/card");
    if (picture) {
        const Rect box = picture.box();
        // The longer side of the box becomes 78% of the card: at size 138 that is 107.64, so a box
        // of 200 by 100 is scaled by about 0.54. The box must have some extent, as its longer side
        // is the divisor.
        const float fit = size * 0.78f / std::max(box.size().x, box.size().y);
        // Scaling works about the picture's origin, which need not be the middle of its box. The
        // centre is therefore scaled as well before it is subtracted, or an off-centre picture
        // would miss the middle of the card.
        card.child("picture").at(-box.centre() * fit).scaled(fit).sprite(picture);
    }
    card.child("worn")
        .at(size * 0.36f, size * 0.36f)
        .sized(44, 46)
        .image("avatar-room/worn")
        .inactive();
    card.button();
    return card;
}

Object& addAccessory(Object& container, const std::string& name, const Picture& picture) {
    auto& item = container.child(name).sized(140, 110);
    if (picture) {
        const Rect box = picture.box();
        const float fit = 104 / std::max(box.size().x, box.size().y);
        item.child("picture").at(-box.centre() * fit).scaled(fit).sprite(picture);
    }
    item.button();
    return item;
}

// Profiles count from 1: the first head stands at y = 262, the second at 96, the third at -70.
Object& addHeadButton(Object& container, int profile) {
    auto& button = container.child("head" + std::to_string(profile))
                       .at(0, firstHeadY - headSpacing * (profile - 1))
                       .sized(160, 160);
    button.child("plate").sized(160, 166).at(0, -3).image("avatar-room/plate");
    button.child("highlight").sized(184, 184).image("avatar-room/plate-ring").inactive();
    auto& head = addAvatarHead(button, "face");
    head.object().at(0, 4).scaled(0.38f);
    button.button();
    return button;
}

// The sparkle that stays on the home button while it bounces.
void describeHint(Object& hint) {
    hint.ordered(CanvasOrder::header + 1)
        .add<Particles>({.pictures = {"ui/star-white", "ui/confetti"},
                         .colors = {Palette::yellow, Palette::white},
                         .rate = 7,
                         .lifetime = {0.7f, 1.2f},
                         .speed = {30, 90},
                         .width = {18, 34},
                         .area = {150, 150},
                         .endScale = 0.3f});
}

// A scroll view of thumbnails inside a piece of furniture.
Object& addShelfView(Object& parent, const char* name, Vec2 place, Vec2 window,
                     ScrollView::Axis axis, Layout::Setup layout) {
    auto& view = parent.child(name).at(place).sized(window.x, window.y);
    const bool vertical = axis == ScrollView::Axis::vertical;
    // Anchor and pivot are both the edge where scrolling begins. As the layout fits the content to
    // its items, the content grows away from that edge and the first items keep their place.
    auto& content = view.child("content")
                        .anchored(vertical ? Anchor::top : Anchor::left)
                        .pivoted(vertical ? Anchor::top : Anchor::left);
    content.add<Layout>(layout);
    view.add<ScrollView>({.content = content, .axis = axis});
    return content;
}

struct Furniture {
    Handle<Object> closet, shoes, accessories;
};

Furniture addFurniture(Object& canvas, bool isGirl) {
    // Without the accessory shelf, the closet moves over into its place.
    const float closetX = isGirl ? 290 : 400;
    canvas.child("wardrobe").at(closetX, 40).scaled(0.9f).sprite("avatar-room/wardrobe");
    // Two columns take 2 * 138 + 14 + 2 * 10 = 310, which just fits the window's width of 316. A
    // wider cell or spacing needs a wider window.
    auto& closet =
        addShelfView(canvas, "closet", {closetX, 36}, {316, 498}, ScrollView::Axis::vertical,
                     {.cell = {138, 138},
                      .spacing = {14, 14},
                      .columns = 2,
                      .fitSize = true,
                      .padding = {10, 14}});
    canvas.child("shoeRack").at(330, -392).scaled(0.85f).sprite("avatar-room/rack");
    // A single row: the cell and its padding, 122 + 2 * 7, fill the window's height of 136
    // exactly.
    auto& shoes =
        addShelfView(canvas, "shoes", {330, -378}, {612, 136}, ScrollView::Axis::horizontal,
                     {.cell = {122, 122}, .spacing = {18, 0}, .fitSize = true, .padding = {14, 7}});
    // This object and its "items" are made for a boy too, so the returned handle refers to a real
    // container; the shelf picture alone depends on the gender.
    auto& shelf = canvas.child("accessories").at(612, 6);
    if (isGirl) shelf.child("shelf").scaled(0.85f).sprite("avatar-room/shelf");
    // One on each ledge of the shelf.
    auto& accessories = shelf.child("items").at(0, 7).sized(140, 526);
    // Five cells with four gaps come to 5 * 104 + 4 * 1.4 = 525.6, the height of the container.
    accessories.add<Layout>(Layout::Setup{.cell = {140, 104}, .spacing = {0, 1.4f}, .columns = 1});
    return {closet, shoes, accessories};
}

}  // namespace

void buildAvatarScene(Object& scene) {
    camera().background = Palette::cream;
    auto& canvas = scene.canvas("screen");
    canvas.child("room").sprite("avatar-room/room", -10);
    auto& sfx =
        scene.child("sounds").add<AvatarSfxController>({.listClicksSfx = {"fx/click", "fx/pop"},
                                                        .voClickOnHomeButton = "avatar/home",
                                                        .voTutorial = "avatar/tutorial",
                                                        .bgMusic = tune});
    addTracker<AvatarSectionAnalyticsTracker>(scene.child("analytics"));

    auto& heads = canvas.child("heads").at(headsX, 0);
    const int profiles = hub().getProfilesCount();
    // Takes the place that addHeadButton would give to the next profile. With two profiles that is
    // 262 - 166 * 2 = -70, just below the second head.
    auto& add = heads.child("btnAddAvatar")
                    .at(0, firstHeadY - headSpacing * profiles)
                    .sized(140, 146)
                    .image("avatar-room/add");
    add.button();

    // The gender is read once, while the scene is built, so the furniture keeps this arrangement
    // for as long as the scene stands.
    const Furniture furniture = addFurniture(canvas, hub().isGirl());

    // Position and scale are the same two constants that onBody uses; a different value here would
    // pull the figure away from its touch areas.
    auto& character = canvas.child("character").at(feet).scaled(characterScale).inactive();
    character.add<Skeleton>(avatarRig());
    auto& sparkle = canvas.child("sparkle")
                        .at(onBody(0, 330))
                        .add<Particles>({.pictures = {"ui/star-white"},
                                         .colors = {Palette::yellow, Palette::white, Palette::pink,
                                                    Palette::blue},
                                         .burst = 12,
                                         .lifetime = {0.5f, 0.9f},
                                         .speed = {120, 320},
                                         .width = {22, 40},
                                         .area = {380, 640},
                                         .drag = 1.5f,
                                         .endScale = 0.2f,
                                         .playOnEnable = false});

    auto& areas = canvas.child("body");
    std::map<std::string, Handle<Object>> points;
    // The corners are converted first, and place and size follow from them. The shirt runs from
    // (-340.6, -210) to (-179.4, -41), which gives a centre of (-260, -125.5) and a size of 161.2
    // by 169.
    for (const auto& area : bodyAreas) {
        const Vec2 low = onBody(area.min.x, area.min.y), high = onBody(area.max.x, area.max.y);
        auto& touch =
            areas.child(area.name).at((low + high) * 0.5f).sized(high.x - low.x, high.y - low.y);
        touch.touchable();
        // The second "btnSkin" has an empty point: both hands can be touched, but the tutorial
        // shows just one of them.
        if (*area.point) {
            points[area.point] = areas.child(area.point).at(onBody(area.hint.x, area.hint.y));
        }
    }
    auto& hands = canvas.child("hands").ordered(handOrder);
    std::vector<Handle<Object>> tutorialPoints;
    // The table is ordered by body part and the lesson differs, hence the lookup by name. A name
    // in tutorialOrder that has no entry in bodyAreas makes at() throw std::out_of_range.
    for (const char* point : tutorialOrder) tutorialPoints.push_back(points.at(point));
    // The last point belongs to no body part. It stands in canvas units to the right of the
    // figure, whose widest area ends at x = -260 + 160 * 1.3 = -52.
    tutorialPoints.push_back(areas.child("pointWait").at(90, -400));

    // One position serves both arrangements: x = 380 lies inside the closet's window whether it
    // spans 132 to 448 for a girl or 242 to 558 for a boy.
    auto& closetHand = addHand(hands, "handCloset").at(380, 60).turned(-20);
    auto& shoesHand = addHand(hands, "handShoes").at(470, -372).turned(-20);
    auto& bodyHand = addHand(hands, "handTutorial").turned(bodyHandTurn);
    auto& homeHand = addHand(canvas, "handHomeButton").scaled(0.9f);

    auto& screen = scene.child("AvatarController")
                       .add<AvatarController>({
                           .btnAddAvatar = add,
                           .hintPref = describeHint,
                           .btnsContainer = heads,
                           .btnAvatarPref = addHeadButton,
                           .avatarCharacter = character,
                           .closetContainer = furniture.closet,
                           .btnClothPref = [](Object& container, const std::string& name,
                                              const Picture& picture) -> Object& {
                               // The size equals the closet layout's cell, just as 122 below
                               // equals that of the shoe rack. Cell and thumbnail have to change
                               // together.
                               return addThumbnail(container, name, picture, 138);
                           },
                           .shoesContainer = furniture.shoes,
                           .btnShoesPref = [](Object& container, const std::string& name,
                                              const Picture& picture) -> Object& {
                               return addThumbnail(container, name, picture, 122);
                           },
                           .accessoryContainer = furniture.accessories,
                           .btnAccessoryPref = addAccessory,
                           .sfxController = sfx,
                           .changeSparkle = sparkle,
                           .handTutorial = bodyHand,
                           .handClosetTutorial = closetHand,
                           .handShoesTutorial = shoesHand,
                           .handHomeButton = homeHand,
                           .listTutorialPoints = tutorialPoints,
                       });
    // The children of "body" are touch areas and tutorial points mixed, told apart by the prefix.
    // An area whose name does not begin with "btn" would get no AvatarBodyArea.
    for (const auto& touch : areas.children()) {
        if (touch->name.starts_with("btn")) touch->add<AvatarBodyArea>(screen);
    }
}

// --- The gender screen

namespace {

Object& addChoice(Object& panel, bool isGirl, float x) {
    auto& button = panel.child(isGirl ? "btnFemale" : "btnMale").at(x, -30).sized(470, 470);
    button.child("medallion")
        .sized(470, 483)
        .at(0, -6)
        .image(isGirl ? "avatar-room/medallion-girl" : "avatar-room/medallion-boy");
    auto& child = addAvatar(button, "child");
    child.object().at(0, -166).scaled(0.68f);
    // The default look of each, in the middle tone.
    AvatarLook look = AvatarLook::initial(isGirl);
    look.skin = isGirl ? 0 : 1;
    look.hair = isGirl ? 1 : 4;
    child.wear(look, true);
    // The two breathe and blink each in their own time.
    child.skeleton().setAnimation(0, "Idle", true).time = isGirl ? 1.4f : 0;
    button.button();
    return button;
}

}  // namespace

void buildGenderSelectionScene(Object& scene) {
    camera().background = Palette::cream;
    auto& canvas = scene.canvas("screen");
    canvas.child("room").sprite("avatar-room/room", -10);
    canvas.child("shade").stretched().fill(Palette::ink.withAlpha(0.25f));
    scene.child("music").add<SceneMusic>({.clip = tune});
    auto& panel = canvas.child("popupBg").at(0, -10).sized(1120, 690).image("avatar-room/panel");
    // Shares the panel's centre and stays inside it: 1040 by 600 leaves a margin of 40 at the
    // sides and 45 above and below.
    canvas.child("twinkles")
        .at(0, -10)
        .add<Particles>({.pictures = {"ui/star-white"},
                         .colors = {Palette::yellow, Palette::white, Palette::pink},
                         .rate = 4,
                         .lifetime = {1.2f, 2},
                         .speed = {10, 30},
                         .width = {16, 30},
                         .spin = {-60, 60},
                         .area = {1040, 600},
                         .endScale = 0.2f,
                         .ambient = true});
    // Each choice is 470 wide, so centres at 262 on either side leave a gap of 54 between them.
    // They hang on the canvas, not on the panel, and do not move with it.
    auto& boy = addChoice(canvas, false, -262);
    auto& girl = addChoice(canvas, true, 262);
    scene.child("GenderSelectionController")
        .add<GenderSelectionController>({.btnMale = boy,
                                         .btnFemale = girl,
                                         .popupBg = panel,
                                         .boyVoice = "avatar/i-am-a-boy",
                                         .girlVoice = "avatar/i-am-a-girl",
                                         .question = "avatar/choose"});
}

}  // namespace Nimbrook
