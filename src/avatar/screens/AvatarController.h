// The dressing room: the active profile's avatar in the middle, with touch areas on its hair, eyes,
// mouth, skin, top, trousers and shoes that put on the next option; a closet and a shoe rack of
// thumbnails; a head for each profile and a button that adds one. Every change is stored at once.
// A profile's first visit is a guided one, and later the home button is pointed out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "avatar/AvatarLook.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class AvatarManager;
class AvatarSfxController;
class Particles;

class AvatarController : public Component {
public:
    // Makes a thumbnail button of that name in a container, showing the picture if there is one.
    using ThumbnailMaker =
        std::function<Object&(Object& container, const std::string& name, const Picture& picture)>;
    // Makes the head button of a profile; its AvatarHeadController is loaded by the screen.
    using HeadMaker = std::function<Object&(Object& container, int profile)>;

    struct Setup {
        Handle<Object> btnAddAvatar;
        Template hintPref;
        Handle<Object> btnsContainer;
        HeadMaker btnAvatarPref;
        Handle<Object> avatarCharacter;
        Handle<Object> closetContainer;
        ThumbnailMaker btnClothPref;
        Handle<Object> shoesContainer;
        ThumbnailMaker btnShoesPref;
        Handle<Object> accessoryContainer;
        ThumbnailMaker btnAccessoryPref;
        Handle<AvatarSfxController> sfxController;
        // Bursts over the avatar at every change.
        Handle<Particles> changeSparkle;
        Handle<Object> handTutorial;
        Handle<Object> handClosetTutorial;
        Handle<Object> handShoesTutorial;
        Handle<Object> handHomeButton;
        // The body parts in the order that the tutorial asks for them, then where the hand waits
        // before the shoe rack. Their names are those of the table in `onBodyTapped`.
        std::vector<Handle<Object>> listTutorialPoints;
        // How far the demonstrations move the closet up and the shoe rack along.
        float closetDemoRise = 100;
        float shoeRackDemoShift = -175;
    };

    explicit AvatarController(Setup setup) : setup_(std::move(setup)) {}

    // A touch area of the body, by its name: "btnHair", "btnEyes", "btnMouth", "btnSkin",
    // "btnPants", "btnShirt" or "btnShoes".
    void onBodyTapped(const std::string& area);
    void playYesAnimationHandler(bool backToIdle);
    void hideYesNoMouths();

    // A thumbnail of the app's own, by its resource path: "AvatarAssets/boy/clothes/shirts/B_Up_1".
    // None for a path that names no thumbnail.
    static std::optional<Picture> loadSprite(const std::string& path);

    // What the screen counts on, for tests and for the head buttons.
    const std::string& gender() const { return gender_; }
    bool isTutorial() const { return isTutorial_; }
    int tutorialStep() const { return tutorialStep_; }
    Skeleton& character() const { return *skeletonBoy_; }

    void OnStarted() override;
    void OnDestroyed() override;

private:
    const OptionCounts& options() const;
    // Takes the current profile's gender, and the add button away once the profiles are full.
    void initParams();
    void loadCurrentAvatar();
    void loadAvatars();
    void hilightActiveAvatarButton();
    void loadAssets();
    // A thumbnail whose picture is missing stays, empty, unless `onlyWithPicture`.
    void addThumbnails(Object& container, const ThumbnailMaker& make, const std::string& folder,
                       const std::string& kind, int count, const std::function<void(int)>& onClick,
                       bool onlyWithPicture = false);
    void loadAccessories();

    // Body taps.
    bool acceptsTap(const char* point) const;
    void switchFacePart(const char* point, int count, int last,
                        void (AvatarController::*set)(int, bool),
                        void (AvatarManager::*store)(const std::string&));
    void onHairSwitch();
    void onEyesSwitch();
    void onMouthSwitch();
    void onSkinSwitch();
    void onPantSwitch();
    void onShirtSwitch();
    void onShoesSwitch();
    void afterBodyTap();
    void refreshActiveHead();
    void markWornThumbnails();
    // A change answers at once with a bounce and a burst of stars.
    void celebrateChange();
    void playYesAnimation();

    // Profiles.
    void loadAvatar(int avatarIndex);
    void onAddUser();

    // Dressing from the profile, and the slot operations.
    void dressFromProfile();
    void setHair(int i, bool visible);
    void setMouth(int i, bool visible);
    void setEyes(int i, bool visible);
    void setTshirt(int i, bool visible);
    void setPants(int i, bool visible);
    void setShoes(int i, bool visible);
    void setFullClothes(int i, bool visible);
    void setClothesFull(int i, bool visible);
    void setSkinColor();
    void setCookingHat(bool visible);
    void showClothes(bool show);
    // False if the rig has no such slot, as for option 0.
    bool showSlot(const std::string& slot, bool visible);
    void mark(int property);

    // The change operations, from thumbnails and body taps.
    void putOn(int count, int ind, void (AvatarController::*set)(int, bool),
               void (AvatarManager::*store)(const std::string&), int clickMark,
               std::optional<bool> show);
    void changeShirt(int ind);
    void changePant(int ind);
    void changeFullClothes(int ind);
    void changeShoes(int ind);

    // The tutorial and the hints.
    void onLoaded();
    void startTutorial();
    void removeTutorial();
    void startCupboardTutorial();
    void showCloset();
    void startShoesTutorial();
    void showShoeRack();
    // Moves the body's hand, unseen, to the tutorial's current point; then hides it and goes on.
    void walkUnseenHand(std::function<void()> then);
    void endTutorial();
    void bounceHomeButton();
    void addHintParticle(Object& rect);
    void showHandHomeButtonTutorial();
    void setClosetScrolled();
    void setShoesRackScrolled();

    Setup setup_;
    Handle<Skeleton> skeletonBoy_;
    std::vector<Handle<Object>> listAvatarBottuns_;
    int oldClothFullIndex_ = 0, oldShirtIndex_ = 0, oldPantIndex_ = 0, oldShoesIndex_ = 0;
    int skinLastIndex_ = 0, hairLastIndex_ = 0, eyesLastIndex_ = 0, mouthLastIndex_ = 3,
        shirtLastIndex_ = 0, pantLastIndex_ = 2, shoesLastIndex_ = 0;
    std::string gender_ = "boy";
    int playYesCounterMax_ = 0, playYesCounter_ = 0;
    Vec2 handHomeButtonFullScale_{1, 1};
    int tutorialStep_ = 0;
    bool isTutorial_ = false;
    // From the end of the body steps to the end of the shoe rack's demonstration.
    bool demonstrating_ = false;
    bool isShoeRackScrolled_ = false, isClosetScrolled_ = false;
    bool leaving_ = false;
    Handle<Object> hint_;
};

// A touch area over the avatar's body; its object's name says which part it is.
class AvatarBodyArea : public Component {
public:
    explicit AvatarBodyArea(Handle<AvatarController> screen) : screen_(screen) {}
    void OnTapped() override {
        if (screen_) screen_->onBodyTapped(object().name);
    }

private:
    Handle<AvatarController> screen_;
};

}  // namespace Nimbrook
