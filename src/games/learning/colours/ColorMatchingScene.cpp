// The colouring studio. After the journey the child picks one of four drawings; it then stands on
// the easel beside its coloured model in a frame, and the jars of paint stand on the work table.
#include "games/learning/colours/ColorMatchingScene.h"
#include <numbers>

#include "analytics/AnalyticsNames.h"
#include "core/Look.h"
#include "core/motion/CastMember.h"
#include "core/motion/Liveliness.h"
#include "core/popups/PopUpController.h"
#include "core/popups/Popups.h"
#include "core/tutorial/TutorialProps.h"
#include "games/engines/GlobeController.h"
#include "games/learning/LearningScenes.h"
#include "games/learning/colours/ColorMatchingController.h"
#include "games/learning/colours/ColorMatchingImageController.h"
#include "games/learning/colours/ColorMatchingImagePickController.h"
#include "games/learning/colours/ColorMatchingPocketsController.h"
#include "games/learning/colours/MatchingColorAnalyticsTracker.h"
#include "platform/Runtime.h"
#include "platform/render/ScreenSteps.h"

namespace Nimbrook {

namespace {

constexpr int backdropOrder = -10;
constexpr int frameOrder = 0;
constexpr int regionOrder = 1;
constexpr int linesOrder = 2;
constexpr int jarOrder = 3;
constexpr int splashOrder = 4;

// The canvas's places, before the picture's own scale.
constexpr Vec2 pictureAt{0, 10};
constexpr Vec2 jarsAt{0, -436};
constexpr Vec2 modelAt{-520, 0};
constexpr Vec2 paintingAt{230, 0};
// The drawings are 800 by 600; the model shows them at half size, the easel nearly whole.
constexpr Vec2 modelDrawingAt{0, -2};
constexpr float modelDrawingScale = 0.5f;
constexpr Vec2 paintingDrawingAt{0, 2};
constexpr float paintingDrawingScale = 0.9f;
constexpr Vec2 jarSize{167, 157};
constexpr float jarSpacing = 46;
constexpr Vec2 jarShadowAt{0, -78};
constexpr float jarShadowScale = 0.85f;
// Mirel watches from the corner of the table.
constexpr Vec2 painterAt{135, 18};
constexpr float painterScale = 0.55f;
constexpr int painterOrder = 5;
// How far beside its ink a region still takes a tap, in its own units.
constexpr float fingerReach = 20;
constexpr int fingerDirections = 8;
// Unpainted paper.
constexpr Color unpainted = Palette::white;

// The picker shows the studio: two drawings pegged to a line across its wall, clear of the header,
// and two on small easels standing on the floor below them.
struct Sheet {
    Picture look;
    Vec2 at;
    Vec2 size;
    // Where the paper's middle is, from the sheet's.
    Vec2 paper;
    // How far it sways either way, in degrees.
    float sway;
    // The band at its top that holds the pegs: not a place to touch, and under the header's
    // buttons on a narrow screen.
    float pegs = 0;
};
const std::vector<Sheet> sheets = {
    {"colours/sheet", {-300, 178}, {480, 360}, {0, -5}, 1.6f, 40},
    {"colours/sheet", {300, 178}, {480, 360}, {0, -5}, 1.6f, 40},
    {"colours/sheet-easel", {-300, -275}, {500, 520}, {0, 65}, 0.8f},
    {"colours/sheet-easel", {300, -275}, {500, 520}, {0, 65}, 0.8f},
};
constexpr float sheetDrawingScale = 0.5f;
// A slow sway, a leg each way.
constexpr float swaySeconds = 2.6f;

// Where on the globe's map the studio is, and what its marker shows.
constexpr Vec2 studioOnTheMap{75, -95};

struct Region {
    std::string name;
    Vec2 at;
    Color colour;
};

struct Drawing {
    std::string name;
    // Drawn in this order, the later over the earlier.
    std::vector<Region> regions;
    // The first is the one that the tutorial teaches.
    std::vector<Color> jars;
};

using namespace Palette;

const std::vector<Drawing> drawings = {
    {"house",
     {{"sun", {-290, 195}, yellow},
      {"grass", {0, -235}, green},
      {"wall", {0, -92.5f}, yellow},
      {"roof", {0, 106}, coral},
      {"windows", {0, -70}, blue},
      {"door", {0, -120}, purple}},
     {coral, yellow, blue, green, purple}},
    {"boat",
     {{"sea", {0, -212.5f}, blue},
      {"hull", {-150, -115}, orange},
      {"sail", {-63, 86.5f}, yellow},
      {"jib", {-231, 74}, coral},
      {"flag", {-93, 265}, coral},
      {"fish", {243, -90}, orange}},
     {orange, yellow, coral, blue}},
    {"balloon",
     {{"envelope", {0, 80}, purple},
      {"stripe", {0, 80}, yellow},
      {"basket", {0, -231}, orange},
      {"sandbags", {0, -236}, teal},
      {"bird", {300, 195}, teal}},
     {purple, yellow, orange, teal}},
    {"flower",
     {{"pot", {0, -223}, blue},
      {"stem", {0, -42.5f}, green},
      {"petals", {0, 130}, pink},
      {"middle", {0, 130}, yellow},
      {"butterfly", {280, 181}, yellow}},
     {pink, yellow, green, blue}},
};

// A finger that lands just beside a small region still paints it; where two regions are near, the
// upper one wins.
bool isNearInk(const Image& paint, Vec2 local) {
    if (paint.isSolidAt(local)) return true;
    for (int step = 0; step < fingerDirections; ++step) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(step) / fingerDirections;
        if (paint.isSolidAt(local + Vec2(std::cos(angle), std::sin(angle)) * fingerReach)) {
            return true;
        }
    }
    return false;
}

Picture regionPicture(const Drawing& drawing, const Region& region) {
    return "colours/" + drawing.name + "-" + region.name;
}

// The regions of a drawing, each coloured, and its lines over them. Gives the regions.
std::vector<Handle<Object>> drawRegions(Object& drawing, const Drawing& look, bool coloured) {
    std::vector<Handle<Object>> regions;
    for (const auto& region : look.regions) {
        auto& part = drawing.child(region.name).at(region.at).ordered(regionOrder);
        part.image(regionPicture(look, region)).tinted(coloured ? region.colour : unpainted);
        regions.emplace_back(part);
    }
    drawing.child("lines").ordered(linesOrder).sprite("colours/" + look.name + "-lines");
    return regions;
}

Template picture(const Drawing& look) {
    return [look](Object& root) {
        auto& model = root.child("model").at(modelAt).ordered(frameOrder).sprite("colours/frame");
        auto& modelDrawing =
            model.child("drawing").at(modelDrawingAt).scaled(modelDrawingScale).grouped();
        const auto modelRegions = drawRegions(modelDrawing, look, false);

        auto& painting =
            root.child("painting").at(paintingAt).ordered(frameOrder).sprite("colours/easel");
        auto& drawing =
            painting.child("drawing").at(paintingDrawingAt).scaled(paintingDrawingScale);
        const auto regions = drawRegions(drawing, look, false);
        for (const auto& region : regions) {
            const Handle<Image> paint = region->get<Image>();
            auto& area = *region->touchable().get<Touchable>();
            area.margin = fingerReach;
            area.filter = [paint](Vec2 local) { return paint && isNearInk(*paint, local); };
            region->button().get<Button>()->givesWay = false;
        }

        std::vector<Color> colours;
        for (const auto& region : look.regions) colours.push_back(region.colour);
        root.add<ColorMatchingImageController>({.leftImage = model,
                                                .rightImage = painting,
                                                .listColorsInOrder = colours,
                                                .listColoredObjectsInOrder = modelRegions,
                                                .listButtonsInOrder = regions});
    };
}

Template jars(const Drawing& look) {
    return [look](Object& root) {
        root.add<Layout>(Layout::Setup{.cell = jarSize, .spacing = {jarSpacing, 0}});
        std::vector<Handle<Object>> pockets;
        for (std::size_t index = 0; index < look.jars.size(); ++index) {
            auto& jar = root.child(fmt::format("jar{}", index))
                            .ordered(jarOrder)
                            .sized(jarSize.x, jarSize.y);
            jar.child("shadow").at(jarShadowAt).scaled(jarShadowScale).sprite("ui/shadow");
            jar.child("paint").stretched().image("colours/jar-paint").tinted(look.jars[index]);
            jar.child("glass").stretched().image("colours/jar-glass");
            jar.button();
            pockets.emplace_back(jar);
        }
        root.add<ColorMatchingPocketsController>(
            {.listPocketsButtonsInOrder = pockets, .listColorsInOrder = look.jars});
    };
}

Particles::Setup splashOf(std::vector<Picture> pictures, int burst, Particles::Range speed) {
    return {.pictures = std::move(pictures),
            .burst = burst,
            .lifetime = {0.45f, 0.9f},
            .speed = speed,
            .width = {28, 64},
            .gravity = {0, -900},
            .drag = 1.2f,
            .endScale = 0.5f};
}

void addPicker(Object& scene) {
    auto& picker = scene.canvas("picker", scenePopupOrder);
    auto& shield = picker.child("shield").stretched().touchable();
    auto& mask = picker.child("mask");
    auto& circle = mask.add<Mask>(Mask::Shape::circle);
    auto& board = picker.child("bgChoseImage")
                      .sized(2400, 1080)
                      .image("colours/picker-board")
                      .maskedBy(circle);
    std::vector<Handle<Object>> buttons;
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const Sheet& place = sheets.at(index);
        // The sheet is what takes the touch, and its picture reaches up over the pegs.
        const Vec2 belowPegs{0, -place.pegs / 2};
        auto& sheet = board.child(fmt::format("sheet{}", index))
                          .at(place.at + belowPegs)
                          .sized(place.size.x, place.size.y - place.pegs);
        sheet.child("look").at(-belowPegs).sized(place.size.x, place.size.y).image(place.look);
        sheet.button();
        auto& drawing =
            sheet.child("drawing").at(place.paper - belowPegs).scaled(sheetDrawingScale).grouped();
        drawRegions(drawing, drawings[index], true);
        // The sheets sway in turn, one at a time, and at the ambient steps once a step shows: a
        // slow breeze that keeps the board alive while the child chooses.
        sheet.rotation = -place.sway;
        const float turns = static_cast<float>(drawings.size());
        Tweens::value(&sheet, -place.sway, place.sway, swaySeconds,
                      [&sheet, corners = std::vector<Vec2>{}](float degrees) mutable {
                          if (!Time::ambientStep()) return;
                          const float shown = sheet.rotation;
                          sheet.rotation = degrees;
                          if (!ScreenSteps::shows(sheet, corners)) sheet.rotation = shown;
                      })
            .delay(2 * swaySeconds * static_cast<float>(index))
            .ease(Ease::InOutSine)
            .loops(Tween::forever, Loop::yoyo)
            .rests(2 * swaySeconds * (turns - 1));
        buttons.emplace_back(sheet);
    }
    picker.add<PopUpController>({.listButtons = buttons, .mask = mask, .shield = shield});
    picker.add<ColorMatchingImagePickController>(
        {.listButtons = buttons, .bgChoseImage = board, .shield = shield});
}

std::vector<AudioClip> lines(const std::string& name, int count, const char* form) {
    std::vector<AudioClip> clips;
    for (int index = 1; index <= count; ++index) {
        clips.emplace_back(fmt::format("colours/{}{}-{}", name, index, form));
    }
    return clips;
}

}  // namespace

void buildColouringStudio(Object& scene, bool asButterflyGarden) {
    auto& studio = scene.canvas("studio");
    studio.child("room").ordered(backdropOrder).sprite("colours/studio");
    auto& pictureContainer = studio.child("imageContainer").at(pictureAt);
    auto& jarsContainer = studio.child("pocketsContainer").at(jarsAt);
    auto& hand = addTappingHand(studio);
    auto& painter = addCastMember(studio, "mirel", "wave");
    painter.object()
        .anchored(Anchor::bottomLeft)
        .at(painterAt)
        .scaled(painterScale)
        .ordered(painterOrder);

    std::vector<Template> pictures, rows;
    std::vector<AudioClip> butterflyIntro;
    for (const auto& look : drawings) {
        pictures.push_back(picture(look));
        rows.push_back(jars(look));
        butterflyIntro.emplace_back("colours/about-" + look.name);
    }
    addTracker<MatchingColorAnalyticsTracker>(scene.child("analytics"));
    studio.child("game").add<ColorMatchingController>(
        {.bgMusic = "colours/music",
         .listColorApplyPref = {splashOf({"colours/drop", "colours/speck"}, 16, {250, 650}),
                                splashOf({"ui/sparkle", "colours/speck"}, 12, {150, 420})},
         .splashOrder = splashOrder,
         .imageContainer = pictureContainer,
         .pocketsContainer = jarsContainer,
         .listImages = pictures,
         .listPockets = rows,
         .sfxColorApply = "fx/brush",
         .listVoWrong = {"colours/wrong-girl", "colours/wrong-boy", "fx/wrong"},
         .listVoCorrect = {"fx/right"},
         .listButterflyIntro = butterflyIntro,
         .listIntroMale = lines("intro", 2, "boy"),
         .listIntroFemale = lines("intro", 2, "girl"),
         .listTutorialVoMale = lines("tutorial", 2, "boy"),
         .listTutorialVoFemale = lines("tutorial", 2, "girl"),
         .handPocket = hand.object(),
         .choseImgVoMale = "colours/choose-boy",
         .choseImgVoFemale = "colours/choose-girl",
         .painter = painter,
         .isButterflyGame = asButterflyGarden});
    addPicker(scene);
}

void buildColorMatchingScene(Object& scene) {
    buildColouringStudio(scene);
    addTravelGlobe(scene,
                   {.destination = studioOnTheMap,
                    .landmark = "prop/artist-palette",
                    .narration = "colours/journey",
                    .onArrived = [] {
                        if (const auto picker = instanceOf<ColorMatchingImagePickController>()) {
                            picker->onShowImageSelection();
                        }
                    }});
}

}  // namespace Nimbrook
