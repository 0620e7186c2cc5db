// The stored avatars of the profiles. It lives for the whole run; reach it with `avatars()`.
// The hub counts the profiles, and keeps a second copy of the active index for analytics.
#pragma once

#include <string>

#include "avatar/AvatarLook.h"
#include "core/AppManager.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class AvatarManager : public Component {
public:
    static constexpr int maxProfiles = AppManager::maxProfiles;
    static Handle<AvatarManager> instance;

    // Chooses the profile, from 1, that every caller reads and writes. With `isFullCharacter` the
    // choice is stored; without, it is a passing one to draw a head by, and must be undone.
    void setPlayerIndex(int index, bool isFullCharacter);
    int getPlayerIndex() const;
    // Makes it the active profile, here and in the hub.
    void activateProfile(int index);

    // "boy" or "girl".
    std::string getGender() const;
    void setGender(const std::string& gender) { write("gender", gender); }
    std::string getGenderShortcut() const;
    void setGenderShortcut(const std::string& letter) { write("genderShortcut", letter); }

    // An option that is missing, no number or out of range reads as the gender's default.
    AvatarLook getLook() const;
    std::string getSkinColor() const { return std::to_string(getLook().skin); }
    std::string getHair() const { return std::to_string(getLook().hair); }
    std::string getEyes() const { return std::to_string(getLook().eyes); }
    std::string getMouth() const { return std::to_string(getLook().mouth); }
    std::string getFullCloth() const { return std::to_string(getLook().outfit); }
    std::string getPant() const { return std::to_string(getLook().bottom); }
    std::string getShirt() const { return std::to_string(getLook().top); }
    std::string getShoes() const { return std::to_string(getLook().shoes); }

    void setSkinColor(const std::string& skin) { write("skinColor", skin); }
    void setHair(const std::string& hair) { write("hair", hair); }
    void setEyes(const std::string& eyes) { write("eyes", eyes); }
    void setMouth(const std::string& mouth) { write("mouth", mouth); }
    void setFullCloth(const std::string& outfit) { write("fullCloth", outfit); }
    void setShoes(const std::string& shoes) { write("shoes", shoes); }
    // These two take the full outfit off.
    void setPant(const std::string& pant);
    void setShirt(const std::string& shirt);

    void OnCreated() override;

private:
    std::string keyOf(const char* property) const;
    void write(const char* property, const std::string& value);
    int readOption(const char* property, int first, int last, int fallback) const;

    bool isFullCharacter_ = true;
    int headIndex_ = 0;
};

inline AvatarManager& avatars() {
    return *AvatarManager::instance;
}

}  // namespace Nimbrook
