// The dressing corner of a costume shop: curtains, a mirror and a rail of costumes around a round
// rug, on which the child's own figure stands. Three carousels dress it, hats at the head, shirts
// at the chest and trousers at the legs, each turned by its arrows or a swipe. The figure's wish
// shows in a bubble beside its face.
#include "avatar/AvatarHeadController.h"
#include "avatar/figure/AvatarSlots.h"
#include "core/motion/Liveliness.h"
#include "core/sound/Effects.h"
#include "core/sound/SceneMusic.h"
#include "core/tutorial/TutorialProps.h"
#include "games/creative/joboutfit/JobOutfitAnalyticsTracker.h"
#include "games/creative/joboutfit/JobOutfitGame.h"
#include "games/creative/joboutfit/OutfitAssetsController.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"
#include "platform/render/Backdrop.h"

namespace Nimbrook {
namespace {

constexpr int backdropOrder = -20;
constexpr int rugOrder = -5;
constexpr int glowOrder = -2;
constexpr int bodyOrder = 1;
constexpr int trousersOrder = 2;
constexpr int shirtOrder = 3;
constexpr int headOrder = 4;
constexpr int hatOrder = 6;
constexpr int arrowOrder = 10;
constexpr int bubbleOrder = 12;
constexpr int sparkleOrder = 20;

// The room and the figure in it, seen whole on every screen.
const Rect keptInView{{-6.5f, -5}, {6.5f, 5}};
constexpr float musicVolume = 0.4f;

// The figure's feet; its clothes are drawn about the same point.
constexpr Vec2 feetAt{0, -4.55f};
// The middle of its face, above the feet, and the head's size against the rig's.
constexpr Vec2 faceFromFeet{0, 4.95f};
constexpr float headScale = 0.8f;
// The whole figure, with its clothes, against the units of its pictures.
constexpr float figureScale = 1.1f;
constexpr float breathSeconds = 2.8f;

// The carousels: where each row's touch area lies above the feet, and how far out its arrows
// stand, the hats' clear of the widest brim. The width of a row is the step between its items.
struct Row {
    const char* name;
    OutfitPiece piece;
    int order;
    float middle;
    float height;
    float arrowsAt;
    std::vector<const char*> items;
};
constexpr float rowWidth = 7.4f;

const std::vector<Row> rows = {
    {"hats",
     OutfitPiece::HAT,
     hatOrder,
     6.3f,
     1.6f,
     3.45f,
     {"yellow-cap", "chef-toque", "noHat", "firefighter-helmet", "police-cap", "farmer-straw-hat",
      "painter-beret"}},
    {"shirts",
     OutfitPiece::SHIRT,
     shirtOrder,
     2.95f,
     2.1f,
     2.95f,
     {"striped-tshirt", "police-shirt", "painter-smock", "doctor-coat", "farmer-plaid-shirt",
      "chef-jacket", "firefighter-jacket"}},
    {"trousers",
     OutfitPiece::PANT,
     trousersOrder,
     0.95f,
     1.8f,
     2.5f,
     {"blue-shorts", "farmer-overalls", "firefighter-trousers", "chef-trousers", "painter-trousers",
      "doctor-trousers", "police-trousers"}},
};

const std::vector<std::string> jobs = {"doctor", "chef",   "firefighter",
                                       "farmer", "police", "painter"};
const std::vector<std::string> hatlessJobs = {"doctor"};

// The bubble, between the face and the right edge, and its two small puffs towards the face.
constexpr Vec2 bubbleAt{4.9f, 0.85f};
constexpr float bubbleScale = 1.1f;
constexpr Vec2 puffsAt[] = {{1.85f, 0.7f}, {2.65f, 0.85f}};
constexpr float bubblePictureScale = 1.05f;

Particles::Setup confetti() {
    return {.pictures = {"outfit/star", "outfit/confetti"},
            .colors = {Color::rgb(0xFFC502), Color::rgb(0xFE705A), Color::rgb(0x4AC6F2),
                       Color::rgb(0x59C260), Color::rgb(0xF58A9C)},
            .burst = 36,
            .lifetime = {0.9f, 1.5f},
            .speed = {300, 640},
            .angle = {20, 160},
            .width = {22, 44},
            .area = {3, 0.5f},
            .gravity = {0, -380},
            .drag = 0.8f,
            .endScale = 0.6f,
            .playOnEnable = false};
}

std::vector<AudioClip> wishes(const char* form) {
    std::vector<AudioClip> clips;
    for (const auto& job : jobs) clips.emplace_back(fmt::format("outfit/wish-{}-{}", job, form));
    return clips;
}

std::vector<JobPicture> jobPictures(const char* form) {
    std::vector<JobPicture> pictures;
    for (const auto& job : jobs) {
        pictures.push_back({job, Picture(fmt::format("outfit/job-{}-{}", job, form))});
    }
    return pictures;
}

}  // namespace

void buildJobOutfitScene(Object& scene) {
    camera().keepVisible(keptInView);
    scene.child("shop").ordered(backdropOrder).add<Backdrop>("outfit/shop");
    scene.child("rug").at(feetAt + Vec2(0, 0.05f)).sprite("outfit/rug", rugOrder);
    auto& music = scene.child("music");
    music.add<SceneMusic>({.clip = "outfit/music", .volume = musicVolume});
    addTracker<JobOutfitAnalyticsTracker>(scene.child("analytics"));

    // The figure: a body in the child's skin, the child's own head, and the carousels' clothes.
    auto& figure = scene.child("figure").at(feetAt).scaled(figureScale);
    auto& pose = figure.child("pose");
    // The chest breathes, and the head and hat rise on it; the legs and the glows stand, so that
    // a breath redraws half of the figure.
    auto& bust = pose.child("bust");
    Liveliness::breathe(bust, breathSeconds);
    auto& body = pose.child("body").sprite("outfit/body-tan", bodyOrder);
    auto& head = addAvatarHead(
        bust.child("head").at(faceFromFeet).scaled(headScale).ordered(headOrder), "face");
    auto& sparkle = scene.child("sparkle").at(feetAt + Vec2(0, 7.8f)).ordered(sparkleOrder);
    auto& burst = sparkle.add<Particles>(confetti());

    auto& game = scene.child("game");
    auto& controls = scene.child("controls").at(feetAt);
    std::vector<Handle<OutfitAssetsController>> carousels;
    for (const Row& row : rows) {
        const float middle = row.middle;
        auto& glow = pose.child(fmt::format("{}-light", row.name))
                         .at(0, middle)
                         .sprite("outfit/glow", glowOrder);
        auto& area = controls.child(fmt::format("{}-area", row.name))
                         .at(0, middle * figureScale)
                         .sized(rowWidth, row.height * figureScale);
        area.touchable();
        auto& next = controls.child(fmt::format("{}-next", row.name))
                         .at(row.arrowsAt, middle * figureScale)
                         .sprite("outfit/arrow-next", arrowOrder);
        auto& previous = controls.child(fmt::format("{}-previous", row.name))
                             .at(-row.arrowsAt, middle * figureScale)
                             .sprite("outfit/arrow-previous", arrowOrder);
        auto& strip = (row.piece == OutfitPiece::PANT ? pose : bust)
                          .child(fmt::format("{}-row", row.name))
                          .ordered(row.order);
        std::vector<Handle<Object>> items;
        for (const char* name : row.items) {
            auto& item = strip.child(name);
            if (name != noHatItem) item.sprite(fmt::format("outfit/{}", name));
            items.emplace_back(&item);
        }
        carousels.emplace_back(&strip.add<OutfitAssetsController>(
            {.type = row.piece,
             .items = items,
             .btnNext = &next,
             .btnPrev = &previous,
             .swipeArea = &area,
             .step = rowWidth / figureScale,
             .light = &glow,
             .praise = {"outfit/great-1", "outfit/great-2", "outfit/great-3"}}));
    }

    auto& bubble = scene.child("bubble");
    std::vector<Handle<Object>> parts;
    for (std::size_t index = 0; index < std::size(puffsAt); ++index) {
        parts.emplace_back(&bubble.child(fmt::format("puff-{}", index + 1))
                                .at(puffsAt[index])
                                .sprite(fmt::format("outfit/puff-{}", index + 1), bubbleOrder));
    }
    auto& cloud =
        bubble.child("cloud").at(bubbleAt).scaled(bubbleScale).sprite("outfit/bubble", bubbleOrder);
    auto& wished = cloud.child("job")
                       .scaled(bubblePictureScale)
                       .sprite("outfit/job-doctor-boy", bubbleOrder + 1);
    parts.emplace_back(&cloud);
    auto& indicator = bubble.add<OutfitJobsIndicatorController>({.parts = parts,
                                                                 .picture = &wished,
                                                                 .opening = "outfit/opening",
                                                                 .wishesBoy = wishes("boy"),
                                                                 .wishesGirl = wishes("girl"),
                                                                 .speaker = &figure});

    auto& hand = addTappingHand(controls, "hand");
    const auto twirl = [&figure, &head, &burst] {
        figure.scaleXTo(-figureScale, 0.22f).ease(Ease::InOutSine).loops(2, Loop::yoyo);
        figure.jumpLocalTo(figure.localPosition, 0.45f, 1, 0.44f);
        // The glad face alone: a head has no arm to hold its thumb up.
        head.playYesAnimation(true);
        for (const auto& thumb : yesHands) head.skeleton().showSlot(thumb, false);
        burst.play();
        playEffect("fx/sparkle");
    };
    const auto pleased = [&figure] {
        figure.punch(0.04f, 0.3f);
        playEffect("fx/pop");
    };
    const auto hmm = [&head] {
        head.object().shakeRotation({.seconds = 0.6f, .strength = 6, .vibrato = 5});
        playEffect("fx/boing", 0.5f);
    };
    game.add<OutfitJobsController>({.jobsBoy = jobPictures("boy"),
                                    .jobsGirl = jobPictures("girl"),
                                    .jobsWithBlankHat = hatlessJobs,
                                    .bubble = &indicator,
                                    .avatar = &head,
                                    .body = &body,
                                    .bodyTan = "outfit/body-tan",
                                    .bodyDark = "outfit/body-dark",
                                    .bodyLight = "outfit/body-light",
                                    .tutorialLine = "outfit/tutorial",
                                    .hand = &hand,
                                    .tutorialPositions = {carousels[0], carousels[0], carousels[1],
                                                          carousels[1], carousels[2], carousels[2]},
                                    .carousels = carousels,
                                    .onOutfit = twirl,
                                    .onRightPiece = pleased,
                                    .onWrongPiece = hmm});
}

}  // namespace Nimbrook
