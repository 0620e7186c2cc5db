/*
 * Checks the avatar profiles through avatars(), both by what its getters return and by the
 * preference keys written underneath. Keys end in the index of the current profile, so one
 * profile's choices stay out of another's. The last test opens a scene that ends at once and looks
 * at the slots visible on the end screen's avatar.
 */
#include "avatar/AvatarHeadController.h"
#include "avatar/AvatarManager.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "platform/device/Preferences.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

using testing::Contains;

// Field order must match the initialiser in stored() and the expected lists below, since every
// field is a string and a swap would still compile.
struct Options {
    std::string skin, hair, eyes, mouth, outfit, bottom, top, shoes;
    bool operator==(const Options&) const = default;
};

Options stored() {
    auto& a = avatars();
    return {a.getSkinColor(), a.getHair(), a.getEyes(),  a.getMouth(),
            a.getFullCloth(), a.getPant(), a.getShirt(), a.getShoes()};
}

TEST(Profiles, ReadTheDefaultsOfTheirOwnGenderUntilDressed) {
    Visit visit;
    EXPECT_EQ(avatars().getPlayerIndex(), 1);
    EXPECT_EQ(avatars().getGender(), "boy");
    EXPECT_EQ(avatars().getGenderShortcut(), "1");
    EXPECT_EQ(stored(), (Options{"0", "4", "4", "1", "0", "2", "4", "3"}));

    avatars().setGender("girl");
    EXPECT_EQ(stored(), (Options{"2", "4", "4", "3", "0", "1", "3", "3"}));
    EXPECT_EQ(hub().getUserGender(), AppManager::Genders::female) << "the voices follow";

    // What a hand-edited or older file may hold reads as the default, never as a wrong option.
    const std::pair<const char*, const char*> broken[] = {
        {"hair_1", "6"}, {"eyes_1", "x"}, {"mouth_1", "-2"},    {"shirt_1", "3 "},
        {"pant_1", "7"}, {"shoes_1", ""}, {"skinColor_1", "3"}, {"fullCloth_1", "9"}};
    // The girl set above still applies, so each rejected value falls back to her defaults: hair
    // "6" reads as "4" and shirt "3 ", with its trailing space, as "3".
    for (const auto& [key, value] : broken) prefs().setString(key, value);
    EXPECT_EQ(stored(), (Options{"2", "4", "4", "3", "0", "1", "3", "3"}));
}

TEST(Profiles, ATopOrABottomTakesTheOutfitOff) {
    Visit visit;
    avatars().setGender("girl");
    avatars().setFullCloth("2");
    EXPECT_EQ(avatars().getFullCloth(), "2");
    avatars().setShirt("5");
    // The fallback "unset" tells a key stored as empty from one that is absent; the getter then
    // reads the empty value as "0".
    EXPECT_EQ(prefs().getString("fullCloth_1", "unset"), "");
    EXPECT_EQ(avatars().getFullCloth(), "0");
    EXPECT_EQ(avatars().getShirt(), "5");
    avatars().setFullCloth("4");
    avatars().setPant("2");
    EXPECT_EQ(avatars().getFullCloth(), "0");
}

TEST(Profiles, KeepTheirKeysApartAndAHeadReadsOneWithoutChangingTheActive) {
    Visit visit;
    avatars().setPlayerIndex(2, true);
    avatars().setShoes("5");
    EXPECT_EQ(prefs().getInt("playerIndex"), 2);
    EXPECT_EQ(prefs().getString("shoes_2"), "5");
    EXPECT_FALSE(prefs().has("shoes_1"));

    // Passing false moves reads and writes to profile 3 but leaves the stored playerIndex at 2,
    // which is what the restart below returns to.
    avatars().setPlayerIndex(3, false);
    avatars().setHair("2");
    EXPECT_EQ(prefs().getString("hair_3"), "2");
    EXPECT_EQ(avatars().getHair(), "2");
    EXPECT_EQ(prefs().getInt("playerIndex"), 2);

    visit.restart();
    EXPECT_EQ(avatars().getPlayerIndex(), 2) << "a new run starts on the stored profile";
    EXPECT_EQ(avatars().getShoes(), "5");
}

// A game that ends at once, in a scene whose cook wears the hat.
void buildQuickGame(Object& scene) {
    scene.child("game").add<Component>();
    hub().hideLoadingScreen();
    hub().isWon = true;
    hub().ShowEndScreen(1.5f);
}

TEST(Profiles, TheEndScreenShowsTheActiveAvatarReacting) {
    Visit visit({.child = Child::girl, .scenes = {{Scenes::COOKING_GAME_SALAD, buildQuickGame}}});
    // The hair is chosen before the scene opens, so the avatar must pick up "3" from the profile.
    avatars().setHair("3");
    visit.open(Scenes::COOKING_GAME_SALAD);
    ASSERT_TRUE(visit.reachesEndScreen());
    auto& avatar = *visit["endScreen/character/avatar"].get<AvatarHeadController>();
    const auto visible = avatar.skeleton().visibleSlots();
    EXPECT_THAT(visible, Contains("G_Hair_3_F"));
    EXPECT_THAT(visible, Contains("G_Body_W"));
    EXPECT_THAT(visible, Contains("Cooking_Hat"));
    visit.snap("won");
}

}  // namespace
}  // namespace Nimbrook
