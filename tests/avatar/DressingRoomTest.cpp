// Play-throughs of the gender screen and the dressing room, by taps alone.
#include <set>

#include "avatar/AvatarManager.h"
#include "avatar/figure/AvatarSlots.h"
#include "avatar/screens/AvatarController.h"
#include "avatar/screens/AvatarSfxController.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/loading/LoadingSceneController.h"
#include "platform/device/Preferences.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using namespace Scenes;
using testing::Contains;
using testing::Not;

using Slots = std::set<std::string>;

// What the profile says should be worn, as slots of the rig.
Slots storedSlots() {
    // Worked out from the stored look alone, without asking the figure, so that comparing it with
    // shownSlots tests the room. An outfit other than 0 hides the stored top and bottom, which
    // stay in the profile for when it comes off.
    const AvatarLook look = avatars().getLook();
    const AvatarSlots slots(look.isGirl);
    Slots worn;
    const auto wear = [&](const std::vector<std::string>& names) {
        worn.insert(names.begin(), names.end());
    };
    wear(slots.hair(look.hair));
    wear(slots.eyes(look.eyes));
    worn.insert(slots.mouth(look.mouth));
    if (look.outfit != 0) {
        wear(slots.outfit(look.outfit));
    } else {
        wear(slots.top(look.top));
        worn.insert(slots.bottom(look.bottom));
    }
    wear(slots.shoes(look.shoes));
    for (const auto& part : bodyParts) worn.insert(slots.bodyPart(part, look.skin));
    return worn;
}

// What the dressing room's character shows, leaving out the face's passing parts.
Slots shownSlots(Visit& visit) {
    // Slots with any opacity count as shown. Blinks, the yes sign, reaction hands and running
    // bodies come and go with animations and are in no profile, so they would make the comparison
    // depend on the moment. B_Hand_R stays in, as its name starts with the gender.
    auto& figure = *visit["character"].get<Skeleton>();
    Slots shown;
    for (const auto& slot : figure.rig().slots()) {
        const auto& name = slot.name;
        if (figure.slotColor(name).a <= 0 || name.find("_Mask") != name.npos ||
            name.ends_with("Blink") || name.starts_with("Hand_R") || name == "Yes" ||
            name.starts_with("Running_")) {
            continue;
        }
        shown.insert(name);
    }
    return shown;
}

// Marks the tutorial as seen for the current player only, under a key such as
// tutorial_Avatar_player_1. It has to run once a visit exists and before the dressing room opens;
// a profile made later still gets its own tutorial.
void seeTutorial() {
    prefs().setInt("tutorial_Avatar_player_" + std::to_string(avatars().getPlayerIndex()), 1);
}

// Scrolls its closet or rack until the thumbnail can be touched, and taps it.
void tapThumbnail(Visit& visit, const std::string& name) {
    const auto view = visit[name].getInParents<ScrollView>();
    // Steps through the scroll by tenths and stops at the first place where the thumbnail can be
    // touched; one already in reach moves nothing. The frame after each step lets the scroll take
    // effect before canTouch asks again.
    for (float value = 0; value <= 1 && !visit.canTouch(name); value += 0.1f) {
        view->setValue(value);
        visit.frame();
    }
    visit.tap(name);
}

// Looked up afresh at each call, because switching profiles reloads the room and replaces its
// controller. A reference kept across a reload would point to the old one.
AvatarController& screen(Visit& visit) {
    return *visit["AvatarController"].get<AvatarController>();
}

TEST(GenderScreen, TheFirstTapMakesTheFirstProfile) {
    Visit visit;
    visit.open(GENDER_SELECTION_SCREEN);
    EXPECT_FALSE(visit.sees("btnBack")) << "the first profile cannot be skipped";
    EXPECT_TRUE(visit.hears("avatar/choose", 1.5f));
    visit.snap("choose");
    // Three quick taps, of which the first decides: the profile is a girl's, and the other two
    // neither change her gender nor make a second profile.
    visit.tap("btnFemale");
    visit.tap("btnMale");
    visit.tap("btnFemale");
    EXPECT_TRUE(visit.hears("avatar/i-am-a-girl"));
    ASSERT_TRUE(visit.arrivesAt(AVATAR_SCREEN));
    // Profiles count from 1, and the same number ends the keys of what each one stores, as in
    // gender_1.
    EXPECT_EQ(prefs().getInt("profilesCount"), 1);
    EXPECT_EQ(prefs().getInt("activePlayerIndex"), 1);
    EXPECT_EQ(prefs().getInt("playerIndex"), 1);
    EXPECT_EQ(prefs().getString("gender_1"), "girl");
    EXPECT_FALSE(prefs().has("gender_2"));
    EXPECT_EQ(hub().newAvatarCreated, 1);
    EXPECT_EQ(screen(visit).gender(), "girl");
}

// The overlay's circle closes over the dressing room with its globe in it, however long the room
// asks it to wait: never a bare disc of sky.
TEST(GenderScreen, TheCircleClosesOverTheDressingRoomWithItsGlobe) {
    Visit visit({.size = squareScreen});
    visit.open(GENDER_SELECTION_SCREEN);
    visit.wait(1);
    visit.tap("btnFemale");
    // The least share of its full scale that the globe has while the circle is measured. It starts
    // at 1, so that a measured frame can only lower it.
    float barest = 1;
    ASSERT_TRUE(visit.waitUntil(
        [&] {
            const auto mask = findActive("loadingScreen/mask");
            const auto globe = findActive("mask/globe");
            // Measures only while the circle is wider than a quarter of the canvas height and
            // narrower than all of it. Outside these sizes the globe's scale is not judged.
            if (mask && globe && mask->size.x > canvasHeight / 4 && mask->size.x < canvasHeight) {
                barest = std::min(barest, globe->scale.x / LoadingSceneController::fullGlobeScale);
            }
            // Waits for the room and for the overlay to be gone as well; stopping at the room's
            // arrival would leave out the rest of the closing, which this test is about.
            return visit.scene() == AVATAR_SCREEN && !findActive("loadingScreen");
        },
        10));
    EXPECT_GT(barest, 0.5f);
}

TEST(GenderScreen, WithEveryProfileTakenChangesNothingAndOpensTheDressingRoom) {
    Visit visit({.child = Child::girl});
    // Only the count is raised to four. The tap on the boy's button must leave gender_1 a girl's,
    // which shows that no profile was written over.
    prefs().setInt("profilesCount", 4);
    visit.open(GENDER_SELECTION_SCREEN);
    visit.tap("btnMale");
    ASSERT_TRUE(visit.arrivesAt(AVATAR_SCREEN));
    EXPECT_EQ(prefs().getInt("profilesCount"), 4);
    EXPECT_EQ(prefs().getString("gender_1"), "girl");
    EXPECT_EQ(hub().newAvatarCreated, 0);
    EXPECT_FALSE(visit.sees("btnAddAvatar")) << "four is the most";
}

// Whatever a damaged file says, there are at most four profiles, and the first is made afresh.
TEST(GenderScreen, StoredProfileNumbersBeyondFourReadAsNoProfileYet) {
    // One above the limit, the lowest 32-bit integer, and numbers past the signed 64-bit range:
    // 18446744073709551615 is 2^64 - 1 and would turn into -1 if it were simply wrapped.
    const std::string files[] = {
        R"({"profilesCount":5,"activePlayerIndex":5,"playerIndex":5})",
        R"({"profilesCount":-2147483648,"activePlayerIndex":0,"playerIndex":-2147483648})",
        R"({"profilesCount":18446744073709551615,"playerIndex":18446744073709551614})",
    };
    for (const auto& file : files) {
        // The file is written while the visit is prepared, so that the damaged numbers are what
        // the preferences start from.
        Visit visit({.prepare = [&](const TemporaryFolder& data) {
            data.write("preferences.json", file);
        }});
        EXPECT_EQ(hub().getProfilesCount(), 0) << file;
        visit.open(GENDER_SELECTION_SCREEN);
        visit.wait(1.5f);
        visit.tap("btnFemale");
        ASSERT_TRUE(visit.arrivesAt(AVATAR_SCREEN)) << file;
        // One head and no second: the new profile took number 1, rather than following on from the
        // number in the file.
        EXPECT_TRUE(visit.sees("head1")) << file;
        EXPECT_FALSE(visit.sees("head2")) << file;
        EXPECT_EQ(prefs().getString("gender_1"), "girl") << file;
        EXPECT_EQ(hub().getProfilesCount(), 1) << file;
        EXPECT_EQ(avatars().getPlayerIndex(), 1) << file;
    }
}

TEST(DressingRoom, ThumbnailsComeFromTheFolderOfTheirKindUnderAvatarAssets) {
    // The picture is named by the path's last part, as shirts/B_Up_1 gives avatar-closet/B_Up_1.
    // Later rows put the same name under another kind's folder or under none, so that the name by
    // itself cannot be enough to find it.
    const std::pair<std::string, std::string> cases[] = {
        {"AvatarAssets/boy/clothes/shirts/B_Up_1", "avatar-closet/B_Up_1"},
        {"AvatarAssets/girl/clothes/full/G_Full_5", "avatar-closet/G_Full_5"},
        {"AvatarAssets/girl/clothes/pants/G_Down_6", "avatar-closet/G_Down_6"},
        {"AvatarAssets/boy/shoes/B_Shoe_L_6", "avatar-closet/B_Shoe_L_6"},
        {"AvatarAssets/girl/accessories/gAccessory_2", "avatar-closet/gAccessory_2"},
        {"AvatarAssets/girl/clothes/full/G_Full_6", ""},
        {"AvatarAssets/boy/shoes/B_Up_1", ""},
        {"AvatarAssets/boy/clothes/full/B_Full_1", ""},
        {"AvatarAssets/B_Up_1", ""},
        {"avatar-closet/B_Up_1", ""},
    };
    for (const auto& [path, picture] : cases) {
        const auto sprite = AvatarController::loadSprite(path);
        EXPECT_EQ(sprite ? sprite->name() : "", picture) << path;
    }
}

TEST(DressingRoom, TheHandAndTheVoiceTeachEachPartInTurn) {
    // No seeTutorial here, so the room opens with its lesson. The test then follows it to the end:
    // seven body parts by taps, then the closet and the shoe rack by themselves.
    Visit visit({.child = Child::boy});
    visit.open(AVATAR_SCREEN);
    EXPECT_TRUE(visit.hears("avatar/tutorial-boy", 1));
    ASSERT_TRUE(visit.sees("handTutorial"));
    visit.snap("tutorial");
    const Slots before = shownSlots(visit);
    // Sounds heard so far are dropped, so that the silence checked below is that of this tap. The
    // shoes are the last part taught and so are out of turn now.
    visit.forgetSounds();
    visit.tap("btnShoes");
    EXPECT_EQ(shownSlots(visit), before) << "only the part the hand points at answers";
    EXPECT_FALSE(visit.hears("fx/"));

    // On the canvas, where hands and body areas lie: a part's rectangle, and the middle of the
    // face, the eyes and the mouth, which the hand never covers.
    const auto areaOf = [&](const char* part) {
        // Takes the object's position as its middle and half its scaled size to each side.
        const Object& area = visit[part];
        const Vec2 half = area.size * area.worldScale() / 2.f;
        return Rect{area.position() - half, area.position() + half};
    };
    const auto inside = [](Vec2 point, const Rect& rect) {
        return glm::all(glm::greaterThanEqual(point, rect.min)) &&
               glm::all(glm::lessThanEqual(point, rect.max));
    };
    const Rect eyes = areaOf("btnEyes"), mouth = areaOf("btnMouth");
    // Three tenths of the eyes' width to each side of their middle: eyes 200 wide would give a
    // face 120 wide. It reaches from the bottom of the mouth to the top of the eyes, with y
    // growing upwards.
    const float faceMiddle = 0.3f * eyes.size().x;
    const Rect face{{eyes.centre().x - faceMiddle, mouth.min.y},
                    {eyes.centre().x + faceMiddle, eyes.max.y}};
    for (const char* part :
         {"btnHair", "btnEyes", "btnMouth", "btnSkin", "btnShirt", "btnPants", "btnShoes"}) {
        // Kept from before the tap, to see afterwards that the hand has moved on to the next part.
        const Vec2 hand = visit["handTutorial"].position();
        const auto& point = screen(visit).tutorialStep();
        EXPECT_TRUE(screen(visit).isTutorial()) << part;
        const Object& pointer = visit["handTutorial"];
        const Vec2 tip = pointer.position();
        // The hand's position is its fingertip, so the palm is taken from the middle of the hand's
        // bounds, brought from its own space into the world's.
        const Vec2 palm = pointer.toWorld(pointer.localBounds().centre());
        EXPECT_TRUE(inside(tip, areaOf(part))) << "the fingertip rests on " << part;
        EXPECT_FALSE(inside(tip, face)) << "the finger lies on the face at " << part;
        // By the floor the hand points from above, over the legs, to stay whole on the screen.
        if (std::string_view(part) != "btnShoes") {
            // A palm farther from the middle of the face than the fingertip means that the hand
            // reaches in from outside and does not lie across the face.
            EXPECT_GT(glm::distance(palm, face.centre()), glm::distance(tip, face.centre()))
                << "the hand lies over the face at " << part;
        }
        visit.tap(part);
        EXPECT_TRUE(visit.hears("fx/")) << part;
        // After the shoes there is no further body part, so the check that the hand moved on is
        // left out.
        if (std::string(part) == "btnShoes") break;
        visit.wait(0.3f);
        EXPECT_NE(visit["handTutorial"].position(), hand) << part << " at step " << point;
    }
    // From the last body tap: the unseen hand's walk to the closet, the closet's two rises, the
    // walk to the shoe rack, the rack's two slides and the hand's shrinking away.
    const double lastTap = Time::now();
    // isTutorial covers the body parts alone: it is already false here, while the hands for the
    // closet and the rack are still to come.
    EXPECT_FALSE(screen(visit).isTutorial());
    visit.frame();
    ASSERT_TRUE(visit.sees("handTutorial"));
    EXPECT_EQ(visit["handTutorial"].opacity, 0) << "the body's hand walks unseen";
    ASSERT_TRUE(visit.sees("handCloset", 0.5f));
    const double closetShown = Time::now();
    // The unseen walk takes 0.225 seconds. Each stage is timed from the one before, so the
    // tolerance of 0.05 does not add up along the way.
    EXPECT_NEAR(closetShown - lastTap, 0.225, 0.05);
    // The content's height is followed for 80 frames, and its lowest and highest are compared, as
    // no single frame can be relied on to be a turning point.
    float highest = visit["closet/content"].localPosition.y, lowest = highest;
    for (int frame = 0; frame < 80; ++frame) {
        visit.frame();
        highest = std::max(highest, visit["closet/content"].localPosition.y);
        lowest = std::min(lowest, visit["closet/content"].localPosition.y);
    }
    EXPECT_GT(highest - lowest, 90) << "the closet rises and falls";
    visit.snap("closet");
    visit.tap("btnHair");
    EXPECT_TRUE(visit.sees("handShoes", 2.5f)) << "a tap dresses but does not step the tutorial";
    const double shoesShown = Time::now();
    // Two rises of the closet, 2.4 seconds, and the walk to the rack, 0.225: 2.625 in all, which
    // the tap on the hair in between must neither shorten nor stretch.
    EXPECT_NEAR(shoesShown - closetShown, 2.4 + 0.225, 0.05);
    visit.wait(1.2f);
    visit.snap("shoes");
    // The flag that seeTutorial sets by hand is stored here by the room itself, at the end of the
    // lesson: 2.4 seconds of slides and 0.25 of shrinking after the rack's hand appears.
    ASSERT_TRUE(visit.waitUntil([] { return prefs().getInt("tutorial_Avatar_player_1") == 1; }, 2));
    EXPECT_NEAR(Time::now() - shoesShown, 2.4 + 0.25, 0.05);
    EXPECT_TRUE(visit.sees("btnBack/hint"));
    EXPECT_TRUE(visit.hears("avatar/home-boy"));
    EXPECT_TRUE(visit.hears("app/your-turn-boy", 7.5f));
}

// Taps in any order: after each, the avatar wears just what its profile stores.
void dressAtRandom(Visit& visit, int taps) {
    // The thumbnails are gathered from the open room, so the dressing room has to be open already,
    // and the list follows the child's gender by itself.
    const std::vector<std::string> body{"btnHair",  "btnEyes",  "btnMouth", "btnSkin",
                                        "btnShirt", "btnPants", "btnShoes"};
    std::vector<std::string> thumbnails;
    for (const auto& container : {"closet/content", "shoes/content"}) {
        for (const auto& item : visit[container].children()) {
            thumbnails.push_back(std::string(container) + "/" + item->name);
        }
    }
    for (int tap = 0; tap < taps; ++tap) {
        const bool onBody = Random::range(0, 2) == 0;
        const auto& target = onBody ? Random::pick(body) : Random::pick(thumbnails);
        if (!onBody) {
            // The closet and rack scroll to show it.
            const auto view = visit[target].getInParents<ScrollView>();
            view->setValue(Random::between(0, 1));
            visit.frame();
            // A thumbnail that this chance scroll leaves out of reach is passed over, so fewer
            // garments may be tapped than the count asks for.
            if (!visit.canTouch(target)) continue;
        }
        visit.tap(target);
        const Slots stored = storedSlots();
        // A failure here ends this helper alone; the test that called it goes on with its next
        // step.
        ASSERT_EQ(shownSlots(visit), stored) << "after " << target << ", tap " << tap;
        for (const auto& thumbnail : thumbnails) {
            // The name after the last slash is also the slot's name: closet/content/B_Up_2 gives
            // B_Up_2. So each thumbnail's worn mark can be held against the stored slots, both
            // where it should show and where it should not.
            const auto name = thumbnail.substr(thumbnail.rfind('/') + 1);
            EXPECT_EQ(visit[thumbnail].find("worn")->isActiveSelf(), stored.contains(name))
                << name << " after " << target;
        }
    }
}

TEST(DressingRoom, WhatIsWornIsWhatIsStoredAfterAnyTapsAndARestart) {
    for (const Child child : {Child::boy, Child::girl}) {
        Visit visit({.child = child, .seed = child == Child::boy ? 3u : 8u});
        seeTutorial();
        visit.open(AVATAR_SCREEN);
        // Within the first moment too, before the screen has settled.
        tapThumbnail(visit,
                     child == Child::girl ? "closet/content/G_Full_2" : "closet/content/B_Up_2");
        ASSERT_EQ(shownSlots(visit), storedSlots());
        dressAtRandom(visit, 60);
        visit.snap(child == Child::girl ? "girl" : "boy");
        // What was on the screen is kept, rather than read from the profile again, so that a loss
        // in storing cannot pass by being the same on both sides.
        const Slots worn = shownSlots(visit);

        visit.restart();
        seeTutorial();
        visit.open(AVATAR_SCREEN);
        EXPECT_EQ(shownSlots(visit), worn);
    }
}

TEST(DressingRoom, AGirlOutOfHerOutfitWearsHerStoredTopAgain) {
    Visit visit({.child = Child::girl});
    seeTutorial();
    // A top, trousers and an outfit are all stored, and the outfit hides the other two. Picking
    // G_Down_1 takes it off, and top 2 must come back without being picked.
    avatars().setShirt("2");
    avatars().setPant("4");
    avatars().setFullCloth("3");
    visit.open(AVATAR_SCREEN);
    tapThumbnail(visit, "closet/content/G_Down_1");
    EXPECT_THAT(shownSlots(visit), Contains("G_Up_2"));
    EXPECT_EQ(shownSlots(visit), storedSlots());

    // Tops, then outfits, then the first top again.
    tapThumbnail(visit, "closet/content/G_Up_4");
    // Each tap on the shirt goes one further: from G_Up_4 to the last top, through the five
    // outfits, and round to G_Up_1 at the seventh.
    for (const char* expected :
         {"G_Up_5", "G_Full_1", "G_Full_2", "G_Full_3", "G_Full_4", "G_Full_5", "G_Up_1"}) {
        visit.tap("btnShirt");
        EXPECT_THAT(shownSlots(visit), Contains(expected));
        EXPECT_EQ(shownSlots(visit), storedSlots()) << expected;
    }

    // Out of the outfits by a top, then into one from the closet: it comes off with the next top.
    tapThumbnail(visit, "closet/content/G_Full_4");
    EXPECT_THAT(shownSlots(visit), Contains("G_Full_4_L")) << "with its sleeves";
    tapThumbnail(visit, "closet/content/G_Up_3");
    EXPECT_EQ(shownSlots(visit), storedSlots());

    // Her own head reloads the room at once, and an outfit picked in its first moment still
    // takes the top and trousers off.
    const Handle<AvatarController> before = &screen(visit);
    visit.tap("head1");
    // The scene keeps its name through this reload, so arriving at it would prove nothing. The
    // handle to the old controller turning empty shows that the room was replaced.
    ASSERT_TRUE(visit.waitUntil([&] { return !before; }, 1));
    visit.wait(0.4f);
    // Top 3 is stored from the step before and would be put on as the room opens, so the outfit
    // has to remove it as well as show itself.
    tapThumbnail(visit, "closet/content/G_Full_1");
    EXPECT_EQ(shownSlots(visit), storedSlots());
    EXPECT_THAT(shownSlots(visit), Not(Contains("G_Up_3")));
}

TEST(DressingRoom, ABoyNodsYesAfterAFewTapsAndAGirlNever) {
    for (const Child child : {Child::boy, Child::girl}) {
        Visit visit({.child = child});
        seeTutorial();
        visit.open(AVATAR_SCREEN);
        std::vector<int> yesAt;
        // With a nod at most 11 taps after the last, 24 taps hold at least two, by taps 11 and 22,
        // so there is a gap between nods to measure as well as a first one.
        for (int tap = 1; tap <= 24; ++tap) {
            visit.tap("btnHair");
            visit.frame();
            if (screen(visit).character().currentAnimation() == "yes") {
                yesAt.push_back(tap);
                // Lets the nod end, so that the next tap does not count the same one again.
                visit.wait(2);
            }
        }
        if (child == Child::girl) {
            EXPECT_TRUE(yesAt.empty());
            continue;
        }
        ASSERT_FALSE(yesAt.empty());
        EXPECT_GE(yesAt[0], 5);
        EXPECT_LE(yesAt[0], 11);
        for (std::size_t i = 1; i < yesAt.size(); ++i) {
            EXPECT_GE(yesAt[i] - yesAt[i - 1], 5);
            EXPECT_LE(yesAt[i] - yesAt[i - 1], 11);
        }
    }
}

TEST(DressingRoom, FourProfilesAreMadeAndSwitched) {
    Visit visit({.child = Child::boy});
    seeTutorial();
    visit.open(AVATAR_SCREEN);
    for (int profile = 2; profile <= 4; ++profile) {
        visit.tap("btnAddAvatar");
        ASSERT_TRUE(visit.arrivesAt(GENDER_SELECTION_SCREEN, 2));
        visit.wait(1.5f);
        // Profiles 2 and 4 are girls and 3 is a boy, so going back to profile 2 also changes the
        // gender.
        visit.tap(profile % 2 ? "btnMale" : "btnFemale");
        ASSERT_TRUE(visit.arrivesAt(AVATAR_SCREEN));
        EXPECT_EQ(prefs().getInt("activePlayerIndex"), profile);
        EXPECT_TRUE(screen(visit).isTutorial() || visit.sees("handTutorial", 1));
        // Only profile 2 has its hair tapped, so the hair_2 and G_Hair_5_F looked for below can
        // come from no other profile's change.
        visit.tap(profile == 2 ? "btnHair" : "btnEyes");
    }
    EXPECT_FALSE(visit.sees("btnAddAvatar"));
    EXPECT_TRUE(visit.sees("head4/highlight"));
    visit.snap("four");

    visit.tap("head2");
    // The highlight on the second head shows that the room has opened again for that profile.
    ASSERT_TRUE(visit.waitUntil([&] { return bool(findActive("head2/highlight")); }, 2));
    visit.wait(1);
    EXPECT_EQ(prefs().getInt("activePlayerIndex"), 2);
    EXPECT_EQ(prefs().getInt("playerIndex"), 2);
    EXPECT_EQ(screen(visit).gender(), "girl");
    EXPECT_EQ(prefs().getString("hair_2"), "5") << "each profile kept its own change";
    EXPECT_EQ(shownSlots(visit), storedSlots());
    EXPECT_THAT(shownSlots(visit), Contains("G_Hair_5_F"));

    // Each switch closed the visit of the profile that was being dressed.
    const auto events = sentEvents("Avatar_Section");
    // Four visits have closed by now: three by adding a profile, and the fourth profile's by the
    // tap on head2. That one is the last event.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events.back().keys(),
              "userId deviceId sessionLength timestamp offlineSession homeButton exitApplication "
              "isReplayed isNext avatarGender Sessionlength_peravatar userAvatarGender "
              "isHairChanged isEyesChanged isMouthChanged isSkinChanged isPantChanged "
              "isShoesChanged isTShirtChanged isFullClothChanged avatarsPerDevice "
              "userClicksCloset userClicksShoeRack userSwipesCloset userSwipesShoeRack");
    // The last nine characters, the length of _Avatar_4: the event belongs to the profile that was
    // left, not to the one just opened.
    EXPECT_EQ(events.back().text("userId").substr(events.back().text("userId").size() - 9),
              "_Avatar_4");
    EXPECT_EQ(events.back().integer("isEyesChanged"), 1);
}

TEST(DressingRoom, TapsThroughTheSettingsChangeNothing) {
    Visit visit({.child = Child::boy});
    seeTutorial();
    visit.open(AVATAR_SCREEN);
    const Slots before = shownSlots(visit);
    // The place is taken before the settings open, so that the tap below lands where the hair was,
    // whatever now lies over it.
    const Vec2 hair = Spot("btnHair").pixels();
    visit.tap("btnSettings");
    visit.wait(0.5f);
    ASSERT_TRUE(hub().paused);
    visit.tap(hair);
    // Calls the room's own handler past the touch, so the room itself must refuse while the game
    // is paused, and not just be covered.
    screen(visit).onBodyTapped("btnHair");
    EXPECT_EQ(shownSlots(visit), before);
    // The fallback comes back only if nothing is stored, so this shows that no hair was written at
    // all.
    EXPECT_EQ(prefs().getString("hair_1", "unset"), "unset");
}

TEST(DressingRoom, LeavesNothingOnTheShellWhenItCloses) {
    // Offline, so that the visit's record stays in the queue, where it is read below.
    Visit visit({.child = Child::girl, .offline = true});
    seeTutorial();
    visit.open(AVATAR_SCREEN);
    EXPECT_TRUE(visit.hears("avatar/home-girl", 31)) << "the home button is pointed out";
    EXPECT_TRUE(visit.sees("btnBack/hint"));
    EXPECT_TRUE(visit.sees("btnBack/handHomeButton", 15));
    visit.wait(0.5f);
    visit.snap("home hint");
    visit.tap("btnHair");
    visit.back();
    ASSERT_TRUE(visit.arrivesAt(HOME_SCREEN));
    EXPECT_FALSE(visit.sees("hint"));
    EXPECT_FALSE(visit.sees("handHomeButton"));
    // The home button belongs to the shell and outlives the room, so the hint, the hand and any
    // change of size have to be undone when the room closes.
    EXPECT_EQ(hub().btnBack->scale, Vec2(1, 1));
    visit.forgetSounds();
    // Long enough to catch a reminder that was still waiting when the room closed and would speak
    // over the home screen.
    visit.wait(15);
    EXPECT_FALSE(visit.hears("avatar/"));

    const auto records = queuedRecords("Avatar_Section");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].keys(),
              "timestamp sessionLength offlineSession userId deviceId homeButton exitApplication "
              "Sessionlength_peravatar userAvatarGender isHairChanged isEyesChanged "
              "isMouthChanged isSkinChanged isPantChanged isShoesChanged isTShirtChanged "
              "isFullClothChanged avatarsPerDevice userClicksCloset userClicksShoeRack "
              "userSwipesCloset userSwipesShoeRack");
    EXPECT_EQ(records[0].text("userAvatarGender"), "female");
    EXPECT_EQ(records[0].integer("isHairChanged"), 1);
    EXPECT_EQ(records[0].integer("isSkinChanged"), 0);
    EXPECT_EQ(records[0].integer("userClicksCloset"), 0);
    // One avatar was dressed for the whole visit, so its own length has to equal the session's.
    EXPECT_DOUBLE_EQ(records[0].number("Sessionlength_peravatar"),
                     records[0].number("sessionLength"));
}

TEST(DressingRoom, ItsTuneAndClicksObeyTheirSwitchesAndItsVoicesDoNot) {
    Visit visit({.child = Child::boy});
    // Switched off before the room opens, while the tutorial is left unseen, so that its voice has
    // a reason to play.
    hub().setSfxButtonState(false);
    visit.open(AVATAR_SCREEN);
    EXPECT_TRUE(visit.hears("avatar/tutorial-boy", 1)) << "voices play whatever the switch";
    const auto& sounds = *visit["sounds"].get<AvatarSfxController>();
    EXPECT_FALSE(sounds.audioSourceBgMusic->isPlaying()) << "music starts switched off";
    // The switch has to act at once in the open room, and the tune starts from its beginning: its
    // time is still under a tenth of a second.
    hub().setMusicButtonState(true);
    EXPECT_TRUE(sounds.audioSourceBgMusic->isPlaying());
    EXPECT_LT(sounds.audioSourceBgMusic->time(), 0.1f);

    visit.forgetSounds();
    // The hair is the lesson's first part, so the tap counts. It has to be silent and still store
    // its change.
    visit.tap("btnHair");
    EXPECT_FALSE(visit.hears("fx/"));
    EXPECT_EQ(prefs().getString("hair_1"), "5");
}

}  // namespace
}  // namespace Nimbrook
