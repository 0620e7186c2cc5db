/*
 * Keeps each profile's avatar in the preferences as text, one key for each property and profile.
 * All getters and setters build their key from the current player index, so the profile must be
 * chosen before anything is read or written. Stored text is checked only on reading, where
 * `getLook` replaces unusable values with defaults.
 */
#include "avatar/AvatarManager.h"

#include <fmt/format.h>

#include <charconv>

#include "core/AppManager.h"
#include "core/settings/SfxMusicPlayerSettingsController.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

Handle<AvatarManager> AvatarManager::instance;

namespace {

// Whole decimal numbers only: "3a" or " 3" are not options.
std::optional<int> parseOption(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void AvatarManager::OnCreated() {
    // A second manager destroys its own object and leaves the first in place, so the stored handle
    // does not change.
    if (instance && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
}

void AvatarManager::setPlayerIndex(int index, bool isFullCharacter) {
    // After `setPlayerIndex(3, false)` everything reads and writes profile 3, though the stored
    // choice is untouched. Only a call with true ends this, and it also stores the index it is
    // given.
    isFullCharacter_ = isFullCharacter;
    if (isFullCharacter) {
        prefs().setInt("playerIndex", index);
    } else {
        headIndex_ = index;
    }
}

int AvatarManager::getPlayerIndex() const {
    return isFullCharacter_ ? SfxMusicPlayerSettingsController::getPlayerIndex() : headIndex_;
}

void AvatarManager::activateProfile(int index) {
    hub().setCurrentAvatarIndex(index);
    setPlayerIndex(index, true);
}

std::string AvatarManager::keyOf(const char* property) const {
    // The hair of profile 2 is stored under "hair_2".
    return fmt::format("{}_{}", property, getPlayerIndex());
}

void AvatarManager::write(const char* property, const std::string& value) {
    prefs().setString(keyOf(property), value);
}

std::string AvatarManager::getGender() const {
    // Anything other than "girl", a missing entry included, counts as a boy.
    return prefs().getString(keyOf("gender")) == "girl" ? "girl" : "boy";
}

std::string AvatarManager::getGenderShortcut() const {
    return prefs().getString(keyOf("genderShortcut"), "1");
}

int AvatarManager::readOption(const char* property, int first, int last, int fallback) const {
    const auto value = parseOption(prefs().getString(keyOf(property)));
    // With 5 hair styles a stored "9" gives the fallback, and so does "3a".
    return value && *value >= first && *value <= last ? *value : fallback;
}

AvatarLook AvatarManager::getLook() const {
    // The gender is read first because it sets both defaults and ranges: bottom 8 is valid for a
    // boy, but a girl has 6 and gets her default, 1.
    AvatarLook look = AvatarLook::initial(getGender() == "girl");
    const OptionCounts& options = look.options();
    look.skin = readOption("skinColor", 0, static_cast<int>(charSkinColor.size()) - 1, look.skin);
    look.hair = readOption("hair", 1, options.hair, look.hair);
    look.eyes = readOption("eyes", 1, options.eyes, look.eyes);
    look.mouth = readOption("mouth", 1, options.mouth, look.mouth);
    look.top = readOption("shirt", 1, options.top, look.top);
    look.bottom = readOption("pant", 1, options.bottom, look.bottom);
    look.shoes = readOption("shoes", 1, options.shoes, look.shoes);
    // The boy's one outfit is never worn, so only a girl's counts.
    look.outfit = look.isGirl ? readOption("fullCloth", 0, options.outfit, 0) : 0;
    return look;
}

// A stored outfit would be drawn in place of the new choice, so it is reset along with it.
void AvatarManager::setPant(const std::string& pant) {
    write("pant", pant);
    setFullCloth("");
}

void AvatarManager::setShirt(const std::string& shirt) {
    write("shirt", shirt);
    setFullCloth("");
}

}  // namespace Nimbrook
