/*
 * Builds avatars on a bare canvas, loads them from the stored profile or at random, and checks
 * what they wear by the names of the slots their skeletons show. buildSheet lays the avatars out,
 * sheetAvatars collects them in the same order, and expectWellDressed holds the visible slots of
 * one against its own look. The profile behind avatars() is shared by the whole sheet, so gender,
 * tone and outfit have to be set before the loadAvatar that should follow them. The later tests
 * play reactions and animations on a loaded avatar and check what they show and what they must
 * leave as it was.
 */
#include "avatar/AvatarHeadController.h"
#include "avatar/AvatarManager.h"
#include "avatar/figure/AvatarRig.h"
#include "avatar/figure/AvatarSlots.h"
#include "core/Look.h"
#include "platform/device/Preferences.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using testing::Contains;
using testing::Not;

// Avatar i stands in column i % 8 and row i / 8, so indexes 0 to 7 are the top row and 16 to 23
// the last. The tests pick rows by these indexes.
constexpr int sheetColumns = 8, sheetRows = 3;

// Two dozen avatars on a canvas, the first row drawn from the profile, the rest at random.
void buildSheet(Object& scene) {
    camera().background = Palette::cream;
    scene.child("profiles").add<AvatarManager>();
    auto& canvas = scene.canvas("sheet");
    for (int i = 0; i < sheetColumns * sheetRows; ++i) {
        const int column = i % sheetColumns, row = i / sheetColumns;
        auto& avatar = addAvatar(canvas, "avatar" + std::to_string(i));
        // Eight columns run from x = -840 to -840 + 7 * 240 = 840, even about the middle; the rows
        // lie at y = 190, -170 and -530.
        avatar.object().at(-840 + column * 240.f, 190 - row * 360.f).scaled(0.5f);
    }
}

// Found by name in the order buildSheet made them. The scene has to be built already, as each
// lookup is used without a check.
std::vector<Handle<AvatarHeadController>> sheetAvatars() {
    std::vector<Handle<AvatarHeadController>> all;
    for (int i = 0; i < sheetColumns * sheetRows; ++i) {
        all.push_back(findActive("avatar" + std::to_string(i))->get<AvatarHeadController>());
    }
    return all;
}

bool startsWith(const std::string& text, std::string_view start) {
    return text.starts_with(start);
}

// What no load may leave visible: the other gender, other tones, masks, an extra garment.
void expectWellDressed(const AvatarHeadController& avatar, bool isFullCharacter) {
    const AvatarLook& look = avatar.look();
    const AvatarSlots slots(look.isGirl);
    const auto visible = avatar.skeleton().visibleSlots();
    const std::string own = look.isGirl ? "G_" : "B_", other = look.isGirl ? "B_" : "G_";
    for (const auto& slot : visible) {
        EXPECT_FALSE(startsWith(slot, other)) << slot;
        EXPECT_EQ(slot.find("_Mask"), std::string::npos) << slot;
        // The body's own hand carries its gender first, as B_Hand_R, and passes; a bare Hand_R is
        // a hand that a reaction brings, such as Hand_R4 in a yes.
        EXPECT_FALSE(slot.starts_with("Hand_R")) << slot;
    }
    for (const auto& part : bodyParts) {
        for (int tone = 0; tone < 3; ++tone) {
            // Of the three tones of a part just the look's own may show, and once: with skin 1,
            // tone 1 counts one and tones 0 and 2 none. A head alone shows its head in that tone
            // and no other part.
            const bool seen = tone == look.skin && (isFullCharacter || part == "_Head");
            EXPECT_EQ(std::ranges::count(visible, slots.bodyPart(part, tone)), seen ? 1 : 0)
                << slots.bodyPart(part, tone);
        }
    }
    for (const auto& slot : slots.eyes(look.eyes)) EXPECT_THAT(visible, Contains(slot));
    EXPECT_THAT(visible, Contains(slots.hair(look.hair)[0]));
    EXPECT_THAT(visible, Contains(slots.mouth(look.mouth)));
    if (!isFullCharacter) return;
    // Outfit 0 means none. Any other number takes the place of both top and bottom, so each of
    // those must then count zero.
    const bool inOutfit = look.outfit != 0;
    EXPECT_EQ(std::ranges::count(visible, slots.top(look.top)[0]), inOutfit ? 0 : 1);
    EXPECT_EQ(std::ranges::count(visible, slots.bottom(look.bottom)), inOutfit ? 0 : 1);
    if (inOutfit) {
        EXPECT_THAT(visible, Contains(slots.outfit(look.outfit)[0]));
    }
    for (const auto& shoe : slots.shoes(look.shoes)) EXPECT_THAT(visible, Contains(shoe));
    // Counts garments of any number, which catches a leftover that the checks by the look's own
    // numbers would miss. Sleeves end in _L or _R and are left out, or G_Full_3_L would count as a
    // second garment.
    const auto garments = std::ranges::count_if(visible, [&](const std::string& slot) {
        return (slot.find("_Up_") != std::string::npos ||
                slot.find("_Down_") != std::string::npos ||
                slot.find("_Full_") != std::string::npos) &&
               !slot.ends_with("_L") && !slot.ends_with("_R");
    });
    EXPECT_EQ(garments, inOutfit ? 1 : 2);
}

TEST(AvatarFigure, AnUndressedProfileWearsTheDefaultsOfItsGender) {
    Visit visit = bareVisit(buildSheet);
    auto& avatar = *sheetAvatars()[0];
    EXPECT_TRUE(avatar.skeleton().visibleSlots().empty()) << "nothing shows before a load";

    // The arguments ask for the whole figure rather than the head, for a random look rather than
    // the profile's, and for the cooking hat.
    avatar.loadAvatar(true, false, false);
    EXPECT_EQ(avatar.look(), AvatarLook::initial(false));
    expectWellDressed(avatar, true);
    const auto visible = avatar.skeleton().visibleSlots();
    for (const char* slot :
         {"B_Hair_4", "B_Mouth_1", "B_Eyes_4", "B_Up_4", "B_Down_2", "B_Shoe_L_3", "B_Body"}) {
        EXPECT_THAT(visible, Contains(slot));
    }
    EXPECT_THAT(visible, Not(Contains("Cooking_Hat")));

    // The same avatar is loaded again as a girl in an outfit, so the boy's slots from the first
    // load must all have gone.
    avatars().setGender("girl");
    avatars().setFullCloth("3");
    avatar.loadAvatar(true, false, true);
    expectWellDressed(avatar, true);
    EXPECT_EQ(avatar.getActiveSkinColor(), "_W");
    EXPECT_THAT(avatar.skeleton().visibleSlots(), Contains("G_Full_3_L"));
    EXPECT_THAT(avatar.skeleton().visibleSlots(), Contains("Cooking_Hat"));
}

// This scene has no AvatarManager, unlike the sheet. A plain load must then give the initial boy,
// and a random one must still dress him whole.
TEST(AvatarFigure, WithoutProfilesAScenesAvatarIsANewBoy) {
    Visit visit = bareVisit([](Object& scene) { addAvatar(scene.canvas("c"), "lonely"); });
    auto& avatar = *findActive("lonely")->get<AvatarHeadController>();
    avatar.loadAvatar(true, false, false);
    EXPECT_EQ(avatar.look(), AvatarLook::initial(false));
    avatar.loadAvatar(true, true, false);
    expectWellDressed(avatar, true);
}

TEST(AvatarFigure, RandomAvatarsAreWholeAndFollowTheProfilesOutfit) {
    Visit visit = bareVisit(buildSheet, {1920, 1080});
    avatars().setGender("girl");
    int boys = 0, outfits = 0;
    const auto all = sheetAvatars();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The last row dresses as a profile in an outfit.
        if (i == 2 * sheetColumns) avatars().setFullCloth("2");
        // The hat goes to avatars 3, 10 and 17, so it is tried both before and after the profile
        // puts on its outfit at 16.
        all[i]->loadAvatar(true, true, i % 7 == 3);
        expectWellDressed(*all[i], true);
        boys += all[i]->getGender() == "male";
        outfits += all[i]->look().outfit != 0;
        if (!all[i]->look().isGirl) {
            EXPECT_EQ(all[i]->look().outfit, 0);
        }
    }
    // Gender is drawn at random, so the bounds are wide: 5 to 19 boys of the 24 will do. They
    // still catch a draw that gives one gender to nearly all.
    EXPECT_GT(boys, 4);
    EXPECT_LT(boys, 20);
    EXPECT_GT(outfits, 0);
    EXPECT_EQ(avatars().getGender(), "girl") << "a random load changes no profile";
    visit.wait(1.2f);
    visit.snap("sheet");
}

TEST(AvatarFigure, AHeadAloneShowsNoBodyAndDoesNotBlinkOutsideTheRun) {
    Visit visit = bareVisit(buildSheet);
    auto& avatar = *sheetAvatars()[1];
    avatar.loadAvatar(false, true, false);
    expectWellDressed(avatar, false);
    avatar.skeleton().setAnimation(0, "Idle", true);
    // Idle is looped for 200 frames and looked at after each one, as a blink is short and a single
    // look could miss it.
    for (int frame = 0; frame < 200; ++frame) {
        visit.frame();
        EXPECT_THAT(avatar.skeleton().visibleSlots(),
                    Not(Contains(AvatarSlots(avatar.look().isGirl).blink())));
    }
}

TEST(AvatarFigure, ReactionsReturnToIdleWithTheFaceRestored) {
    Visit visit = bareVisit(buildSheet);
    auto& avatar = *sheetAvatars()[0];
    avatar.loadAvatar(true, false, false);
    Skeleton& figure = avatar.skeleton();

    // True asks the figure to go back to Idle when the reaction ends; the no below passes false
    // and keeps its last face.
    avatar.playYesAnimation(true);
    visit.wait(0.5f);
    EXPECT_THAT(figure.visibleSlots(), Contains("Yes"));
    EXPECT_THAT(figure.visibleSlots(), Contains("Hand_R4"));
    EXPECT_THAT(figure.visibleSlots(), Not(Contains("B_Hand_R"))) << "the thumb replaces the hand";
    EXPECT_THAT(figure.visibleSlots(), Not(Contains("B_Mouth_1")));
    // A second yes during the first must not break it: the animation is still yes now, and is back
    // at Idle two seconds later.
    avatar.playYesAnimation(true);
    EXPECT_EQ(figure.currentAnimation(), "yes");
    visit.wait(2);
    EXPECT_EQ(figure.currentAnimation(), "Idle");
    EXPECT_THAT(figure.visibleSlots(), Not(Contains("Yes")));
    EXPECT_THAT(figure.visibleSlots(), Contains("B_Mouth_1"));
    EXPECT_THAT(figure.visibleSlots(), Contains("B_Hand_R"));

    avatar.playNoAnimation(false);
    visit.wait(2.5f);
    EXPECT_EQ(figure.currentAnimation(), "No");
    EXPECT_THAT(figure.visibleSlots(), Contains("Sad")) << "without going back, the face stays";

    // Starts from the sad face left by the no, so this also shows that going back clears a face
    // that an earlier reaction left.
    avatar.playEatingYukkyAnimation(false);
    visit.wait(2.5f);
    EXPECT_EQ(figure.currentAnimation(), "Idle") << "yucky always goes back";
    EXPECT_THAT(figure.visibleSlots(), Not(Contains("Sad")));
}

TEST(AvatarFigure, AnimationsNeverChangeWhatDressingShowed) {
    Visit visit = bareVisit(buildSheet);
    auto& avatar = *sheetAvatars()[0];
    avatar.loadAvatar(true, false, false);
    Skeleton& figure = avatar.skeleton();
    std::vector<float> alphas;
    // The opacity of every slot, hidden ones too, in the rig's own order, so that index i below
    // means the same slot.
    for (const auto& slot : figure.rig().slots()) alphas.push_back(figure.slotColor(slot.name).a);
    for (const char* animation : {"Idle", "yes", "No", "eating", "eating2", "eating3", "Jumping_1",
                                  "Jumping_2", "Running_F_1", "Running_F_2", "Running_F_3"}) {
        ASSERT_TRUE(figure.hasAnimation(animation)) << animation;
        // Set on the skeleton itself and not through the controller's reactions, so no code that
        // restores a face can hide a change made by the animation.
        figure.setAnimation(0, animation, false);
        visit.wait(0.9f);
    }
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        EXPECT_EQ(figure.slotColor(figure.rig().slots()[i].name).a, alphas[i]);
    }
}

TEST(AvatarFigure, TheRunBringsABodyInTheSkinTone) {
    Visit visit = bareVisit(buildSheet);
    auto& avatar = *sheetAvatars()[0];
    avatars().setSkinColor("1");
    // Loaded as a head alone: the body seen below can come only from the run. Tone 1 plays
    // Running_F_2, as the tones count from 0 and these animations from 1.
    avatar.loadAvatar(false, false, false);
    avatar.playRunningAnimation();
    visit.wait(0.3f);
    EXPECT_EQ(avatar.skeleton().currentAnimation(), "Running_F_2");
    EXPECT_THAT(avatar.skeleton().visibleSlots(), Contains(runningBody(1)));
    EXPECT_THAT(avatar.skeleton().visibleSlots(), Not(Contains(runningBody(0))));
}

// Pictures of every animation, a boy above and a girl below, at three moments.
TEST(AvatarFigure, EveryAnimationHasItsFrames) {
    Visit visit = bareVisit(buildSheet, {1920, 1080});
    const std::vector<std::string> animations{"Idle",    "yes",     "No",        "eating",
                                              "eating2", "eating3", "Jumping_1", "Jumping_2"};
    const auto all = sheetAvatars();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto column = i % sheetColumns;
        // The profile is rewritten before each load, so one sheet holds both genders and, by
        // column, tones 0, 1, 2, 0, 1, 2, 0, 1.
        avatars().setGender(i < sheetColumns ? "boy" : "girl");
        avatars().setSkinColor(std::to_string(column % 3));
        if (i >= 2 * sheetColumns) {
            // The last row runs, one tone after another; its avatars load as heads, since the run
            // brings the body.
            all[i]->loadAvatar(false, false, false);
            all[i]->skeleton().setAnimation(0, runningAnimation(column % 3), true);
            continue;
        }
        all[i]->loadAvatar(true, false, animations[column] == "eating");
        auto& figure = *all[i];
        if (animations[column] == "yes")
            figure.playYesAnimation(false);
        else if (animations[column] == "No")
            figure.playNoAnimation(false);
        else if (animations[column] == "eating")
            figure.playEatingNormalAnimation(false);
        else if (animations[column] == "eating2")
            figure.playEatingHotAnimation(false);
        else if (animations[column] == "eating3")
            figure.playEatingYukkyAnimation(false);
        else
            figure.skeleton().setAnimation(0, animations[column], true);
    }
    for (const float moment : {0.15f, 0.35f, 0.8f}) {
        // The waits add up: the pictures are taken about 0.15, 0.5 and 1.3 seconds in, while their
        // names give each wait alone.
        visit.wait(moment);
        visit.snap(fmt::format("{:.2f}", moment));
    }
}

}  // namespace
}  // namespace Nimbrook
